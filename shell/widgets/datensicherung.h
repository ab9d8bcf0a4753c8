#pragma once
// The window TDatensicherung of the automatic backup: shown without
// blocking while the files are copied, each file with its target. Created
// once at start.
#include <QDialog>

class QFrame;
class QLabel;
class QLineEdit;

class TDatensicherung : public QDialog {
  Q_OBJECT

 public:
  explicit TDatensicherung(QWidget* parent = nullptr);
  ~TDatensicherung() override;

  // The automatic backup run, when the options switch it on (otherwise
  // nothing happens and the result is true): the data files into the day's
  // folder of the stored backup target. False, after its message, when the
  // backup could not be made whole.
  bool Lesen();

  QFrame* Panel1;
  QLabel* Label1;
  QLabel* Label2;
  QLineEdit* Edit1;  // the file being copied
  QLabel* Label4;
  QLineEdit* Edit2;  // where it goes
  QLabel* Label3;

 public Q_SLOTS:
  void FormCreate();
};

extern TDatensicherung* Datensicherung;
