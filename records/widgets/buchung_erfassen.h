#pragma once
// The booking entry dialog: new bookings of the active house, one after the
// other; "Speichern >>" stores each in date order, optionally once for every
// flat of the house, and clears the inputs for the next.
#include "records/widgets/buchungsformular.h"

class TForm2 : public TBuchungsformular {
  Q_OBJECT

 public:
  explicit TForm2(QWidget* parent = nullptr);
  ~TForm2() override;

  // The command "Daten erfassen" (an active house is checked by the
  // command): empty inputs, the pick lists of the house, the look and
  // captions of the settings; shown modally, then the data screen is back.
  void Oeffnen();

  QLineEdit* EBemerkung;  // the note input (Bemerkungsfeld)
  QCheckBox* CheckBox2;   // store once per flat
  QPushButton* Button1;   // "Speichern >>"
  QPushButton* Button2;   // "Beenden"
  QPushButton* Button3;   // "Hilfe"
  QPushButton* Button4;   // "<< Zurück"
  QPushButton* Button5;   // "Kundendienst"
  QPushButton* Button6;   // "Hersteller"

  // The amount text without blanks, as the last save read it.
  QString Zahltext;

 public Q_SLOTS:
  void Button1Click();
  void Button2Click();
  void Button3Click() { Hilfe_zeigen(); }
  void Button4Click() { Kontakt_zurueck(); }
  void Button5Click() { Kundendienst_oeffnen(); }
  void Button6Click() { Hersteller_oeffnen(); }

 protected:
  int Hilfekontext() const override { return 250; }
  void Knoepfe_platzieren() override;
  void Rubrik_gewaehlt(const QString& rubrik) override;
};

// The entry dialog of the run (created once at start).
extern TForm2* Form2;
