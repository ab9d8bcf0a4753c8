#pragma once
#include <QMainWindow>

class QLabel;

// The main window.
class TForm1 : public QMainWindow {
  Q_OBJECT
 public:
  explicit TForm1(QWidget* parent = nullptr);

  void Titel_setzen();
  void Statustext(const QString& text);

 private:
  QLabel* StatusPanel0_;
};
