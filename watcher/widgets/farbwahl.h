#pragma once
// Mahnwart's settings dialog "Farb- und Schriftwahl": visual style, font,
// font sizes and colours of the watcher window, and the sound.
#include <QCheckBox>
#include <QColor>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QToolButton>
#include <functional>

#include <optional>
#include "platform/core/record.h"

namespace waechter {

class Tanzeigen;

class TForm15 : public QDialog {
  Q_OBJECT
 public:
  explicit TForm15(Tanzeigen* fenster);

  // Fills the dialog from the current settings, in style mode.
  void Oeffnen();
  // Shows the watcher's default settings after they were set.
  void Grundwerte_zeigen();

  void FormCreate();
  void Button5Click();  // "Style ändern"
  void Button6Click();  // "Schriften ändern"
  void ListBox1Click();
  void ListBox1DblClick();
  void SpeedButton1Click();
  void SpeedButton2Click();
  void SpeedButton3Click();
  void colored();
  void CheckBox1Click();
  void CheckBox2Click();
  void Button1Click();  // "Speichern >>"
  void Button2Click();  // "Beenden"
  void Button3Click();  // "Grundeinst."
  void Button4Click();  // "Hilfe"

  // The colour choice; tests replace it. Empty on "Abbrechen".
  std::function<std::optional<QColor>()> Farbe_waehlen;

  QPushButton *Button5, *Button6;
  QLabel *Label2, *Label3;
  QSpinBox *RxSpinEdit1, *RxSpinEdit2;
  QCheckBox* CheckBox2;
  QLabel *Label4, *Label5, *Label6;
  QToolButton *SpeedButton1, *SpeedButton2, *SpeedButton3;
  QCheckBox* CheckBox1;
  QLabel* Label1;
  QLineEdit* Edit5;
  QLabel* Panel3;
  QListWidget* ListBox1;
  QPushButton *Button1, *Button2, *Button3, *Button4;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  // One colour button: choose, preview on the caption and the window, keep
  // the custom colours.
  void Farbe_aendern(Int32Field feld, QLabel* beschriftung, const QList<QLabel*>& fensterteile);
  void Knoepfe_legen();
  void Farbbeschriftungen_zeigen();
  Tanzeigen* fenster_;
  QWidget* leiste_;
};

}  // namespace waechter
