#pragma once
#include <QSplashScreen>

// The window shown while the program creates its dialogs.
class TSplash : public QSplashScreen {
  Q_OBJECT
 public:
  TSplash();
};
