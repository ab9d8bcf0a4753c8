#pragma once
// The chart kind dialog TE_Diagr_art "Diagrammart": bars or lines for the
// energy charts. A choice is stored in the options at once and holds for
// every later chart; the dialog has no confirm or cancel. Created once per
// run, shown modally by the main window's command.
#include <QDialog>

class QFrame;
class QLabel;
class QPushButton;
class QRadioButton;

class TE_Diagr_art : public QDialog {
  Q_OBJECT

 public:
  explicit TE_Diagr_art(QWidget* parent = nullptr);
  ~TE_Diagr_art() override;

  // The command's way in: the stored kind checked, the panels coloured, shown modally.
  void Oeffnen();

  QFrame* Panel2;              // the choices
  QRadioButton* RadioButton1;  // "Balkendiagramm"
  QLabel* Image1;
  QRadioButton* RadioButton2;  // "Liniendiagramm"
  QLabel* Image2;
  QFrame* Panel1;        // button bar
  QPushButton* Button1;  // "Schliessen"

 public Q_SLOTS:
  void FormCreate();
  void RadioButton1Click();
  void RadioButton2Click();
  void Button1Click();

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
};

extern TE_Diagr_art* E_Diagr_art;
