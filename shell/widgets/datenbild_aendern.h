#pragma once
// The layout editor TForm52 "Datenbildschirm verändern": width, height and
// the two offsets of the main window's data screen for the current screen,
// changed with four spin fields while the panel moves and resizes at once.
// A change goes into the entry of every screen class the screen satisfies;
// "Speichern" writes the table to "Datenbild.dtb". Created once at start.
#include <QDialog>
#include <functional>

#include "shell/widgets/datenbildschirm.h"

class QFrame;
class QLabel;
class QPushButton;
class QSpinBox;

// The text of a spin field that holds no whole number.
QString Kein_Integerwert_Text(const QString& text);

class TForm52 : public QDialog {
  Q_OBJECT

 public:
  explicit TForm52(QWidget* parent = nullptr, TDatenbildschirm* datenbild = nullptr);
  ~TForm52() override;

  // The opener's share: the table read again, the current entry into the
  // four fields (the change handlers asleep meanwhile), the colours, then
  // shown modally.
  void Oeffnen();

  // The screen the layout rule counts (the primary screen, with this
  // window's pixels per inch, unless a test sets one).
  std::function<Bildschirmmass()> Bildschirm_geben;

  QFrame* Panel2;
  QLabel* Label4;
  QSpinBox* RxSpinEdit1;  // width
  QLabel* Label1;
  QSpinBox* RxSpinEdit2;  // height
  QLabel* Label2;
  QSpinBox* RxSpinEdit3;  // left offset
  QLabel* Label3;
  QSpinBox* RxSpinEdit4;  // top offset
  QFrame* Panel1;
  QPushButton* Button1;  // "Speichern"
  QPushButton* Button2;  // "Grundeinstellung"
  QPushButton* Button3;  // "Hilfe"

 public Q_SLOTS:
  void RxSpinEdit1Change();
  void RxSpinEdit2Change();
  void RxSpinEdit3Change();
  void RxSpinEdit4Change();
  void Button1Click();
  void Button2Click();
  void Button3Click();
  void FormCreate();

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  // The four fields into every entry of the screen and the panel placed;
  // `knoepfe`: the "Wasser" and "Heizöl" buttons moved about its middle.
  void aendern(bool knoepfe);
  void Panel_zeigen();

  TDatenbildschirm* datenbild_;
};

extern TForm52* Form52;
