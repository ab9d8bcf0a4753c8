/*
 * Turns the typed inputs into new bookings of the active house, one after the other. Opening
 * resets the form and its lists before the modal run. Saving checks the inputs in a fixed order,
 * fills the shared record Neuer_Objektsatz, stores it once or once per flat and clears most inputs
 * for the next booking. The widgets, the keyboard handling and the scan come from the base form,
 * and its Scan_offen decides whether a picture must reach the disk before the booking. Picking
 * "Miete" or "Nebenkosten" fills in an income booking from the flat's own file.
 */
#include "records/widgets/buchung_erfassen.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <cmath>

#include <QListView>

#include "platform/core/dates.h"
#include "platform/core/numbers.h"
#include "platform/widgets/dialogbausteine.h"
#include "platform/widgets/eingabefelder.h"
#include "platform/widgets/messages.h"
#include "records/core/beleg.h"
#include "records/core/beschriftung.h"
#include "records/core/buchungsscans.h"
#include "records/core/datenhaltung.h"
#include "records/core/hauptfenster_dienste.h"
#include "records/core/hausdateien.h"
#include "records/core/objektdatei.h"
#include "records/core/wohnung.h"
#include "records/widgets/befehlsrahmen.h"

TForm2* Form2 = nullptr;

TForm2::TForm2(QWidget* parent) : TBuchungsformular(TForm2_Listen, parent) {
  setObjectName(QStringLiteral("Form2"));
  setWindowTitle(QStringLiteral("Artikeldaten eingeben"));
  GroupBox2->setTitle(QStringLiteral("Daten eingeben"));
  EBemerkung = Bemerkungsfeld;

  CheckBox2 = new QCheckBox(QStringLiteral("Daten auf alle Wohnungen  des aktuellen Objekts verteilen. "), GroupBox2);
  CheckBox2->setObjectName(QStringLiteral("CheckBox2"));
  // The base constructor has put its event filter on the widgets that existed by then. This box
  // comes later and needs its own, or Enter would not move the focus on from it.
  CheckBox2->installEventFilter(this);
  Eingaberaster->addWidget(CheckBox2, 15, 0, 1, 3);

  Button1 = Speichernknopf;
  Button2 = Beendenknopf;
  Button3 = Hilfeknopf;
  Button4 = Zurueckknopf;
  Button5 = Kundendienstknopf;
  Button6 = Herstellerknopf;
  Button1->setObjectName(QStringLiteral("Button1"));
  Button2->setObjectName(QStringLiteral("Button2"));
  Button3->setObjectName(QStringLiteral("Button3"));
  Button4->setObjectName(QStringLiteral("Button4"));
  Button5->setObjectName(QStringLiteral("Button5"));
  Button6->setObjectName(QStringLiteral("Button6"));
  // The other four buttons are connected by the base form already; connecting them here as well
  // would run their action twice per click.
  connect(Button1, &QPushButton::clicked, this, &TForm2::Button1Click);
  connect(Button2, &QPushButton::clicked, this, &TForm2::Button2Click);

  // Tab order of the input group: the inputs, the due-date watch, the
  // choices, the dates and the amount; the buttons beside the inputs last.
  Tabfolge_setzen({EWohnung,      ERubrik,    EBezeichnung,  EGekauft_bei, EBild_Beleg,  ESonstiges,   EHersteller,
                   EKundendienst, EBemerkung, CheckBox1,     RxSpinEdit1,  RadioButton1, RadioButton2, CheckBox2,
                   DateEdit1,     DateEdit2,  CurrencyEdit1, Button6,      Button5,      Button9});

  resize(1040, 680);
  Form2 = this;
}

TForm2::~TForm2() {
  // Cleared only while it still points here, so that a dialog created later keeps its entry.
  if (Form2 == this) Form2 = nullptr;
}

void TForm2::Oeffnen() {
  Bild_vorhanden = false;
  Scan_offen = 0;
  Auswahllisten_fuellen();
  Wohnungsliste_fuellen();
  Belegliste_auffrischen();

  Aussehen_setzen(Eingabe_Aussehen());
  Beschriftungen_setzen();
  GroupBox3->show();
  Liste_zeigen(ListBox1);

  // A contact panel left open by the close box does not come back.
  Eingabegruppe_zeigen();
  CheckBox1->setChecked(false);
  // setChecked does not emit clicked, so the slot is called by hand; without it the day count
  // would keep its old value and stay enabled.
  CheckBox1Click();
  Scanknoepfe(false, false);

  for (QLineEdit* e :
       {EWohnung, ERubrik, EBezeichnung, EGekauft_bei, EBild_Beleg, ESonstiges, EHersteller, EKundendienst, EBemerkung})
    e->clear();
  DateEdit1->Leeren();
  DateEdit2->Leeren();
  CurrencyEdit1->Wert_setzen(0.0);
  RadioButton1->setChecked(true);
  RadioButton1Click();

  wasistfocusiert();
  setWindowTitle(QStringLiteral("Daten eingeben"));
  Dialog_zeigen(this, true);
}

void TForm2::Knoepfe_platzieren() {
  // "<< Zurück" takes the place of "Beenden" while a contact panel is open.
  Knoepfe_um_Mitte({{Button1}, {Button2, Button4}, {Button3}}, numbers::half(width()));
}

void TForm2::Rubrik_gewaehlt(const QString& rubrik) {
  const bool miete = rubrik == QLatin1String("Miete");
  if (!miete && rubrik != QLatin1String("Nebenkosten")) return;
  // Only a flat of the house is read: a typed name never creates a flat file.
  const QString wohnung = EWohnung->text();
  if (wohnung.isEmpty() || !Wohnungen_lesen().contains(wohnung)) return;
  // Bew_lesen works on the global active flat and its buffer. Both are kept here and put back
  // below before the result is looked at, so a failed read leaves the rest of the program with the
  // flat it had.
  const QString aktive = AktiveWohnung;
  const WohnungsSatz puffer = Wohnungspuffer;
  AktiveWohnung = wohnung;
  const bool gelesen = Bew_lesen();
  const double betrag = Wohnungspuffer.number(miete ? WohnungsSatz::Miete : WohnungsSatz::Nebenkosten);
  AktiveWohnung = aktive;
  Wohnungspuffer = puffer;
  if (!gelesen) return;
  // The amount is money coming in: with 650 in the flat's file the form shows income, the category
  // as the description and 650 as the amount.
  RadioButton2->setChecked(true);
  RadioButton2Click();
  EBezeichnung->setText(rubrik);
  CurrencyEdit1->Wert_setzen(betrag);
}

void TForm2::Button1Click() {
  auto zur_wohnung = [this] {
    EWohnung->setFocus(Qt::OtherFocusReason);
    wasistfocusiert();
  };
  // The scan is written first, because Bild_pruefen below looks for the file on disk and
  // Scan_speichern may replace the name in the input.
  if (Scan_offen == 1 && !Scan_speichern()) {
    EBild_Beleg->setFocus(Qt::OtherFocusReason);
    wasistfocusiert();
    return;
  }

  Pruefdatum = DateEdit1->Text();
  if (!Datum_pruefen()) {
    messages::information(QStringLiteral("   Bitte geben Sie ein gültiges Datum ein.     \n") +
                          QString(91, QLatin1Char(' ')));
    DateEdit1->setFocus(Qt::OtherFocusReason);
    wasistfocusiert();
    return;
  }
  // A due date is either left blank or a real date: the watcher reads it.
  if (!DateEdit2->Leer() && !dates::parse(DateEdit2->Text())) {
    messages::information(QStringLiteral("   Bitte geben Sie im Feld ") + Beschriftungen.slot(7) +
                          QStringLiteral(" ein gültiges Datum ein     \n   oder lassen Sie das Feld leer.     \n"));
    DateEdit2->setFocus(Qt::OtherFocusReason);
    wasistfocusiert();
    return;
  }

  // An empty name passes, so true here means no objection to the name rather than a receipt on
  // disk.
  Bild_vorhanden = Bild_pruefen();
  if (!Bild_vorhanden) {
    messages::information(QStringLiteral("      Der Bildname ist nicht vorhanden.     \n"
                                         "      Ändern oder löschen Sie den Namen.    \n") +
                          QString(44, QLatin1Char(' ')));
    zur_wohnung();
    return;
  }

  Zahltext = CurrencyEdit1->text().remove(QLatin1Char(' '));
  // No number typed is no amount, never the previous booking's.
  const double betrag = CurrencyEdit1->Wert().value_or(0.0);
  // Zero typed and nothing typed are refused alike. The sign is not judged: -50 passes, and the
  // direction chosen decides how it is stored.
  if (betrag == 0.0 || EBezeichnung->text().isEmpty()) {
    messages::information(QStringLiteral(" Zum Speichern der Daten müssen wenigstens der Betrag   \n") +
                          QStringLiteral(" die Bezeichnung und Werte im Eingabefeld ") + Beschriftungen.slot(1) +
                          QStringLiteral(" vorhanden sein.    \n") + QString(59, QLatin1Char(' ')));
    zur_wohnung();
    return;
  }

  const bool verteilen = CheckBox2->isChecked();
  // Counted before saving, because the total below grows by this number: 1 for a single booking, 6
  // when the house has six flat files and the booking is distributed.
  const qsizetype wohnungen = verteilen ? Wohnungsdateien(AktivesObjekt).size() : 1;
  if (wohnungen == 0) {
    messages::information(QStringLiteral("   Im aktuellen Objekt ist noch keine ") + Beschriftungen.slot(1) +
                          QStringLiteral(" angelegt.     \n   Die Daten wurden nicht gespeichert.     \n"));
    zur_wohnung();
    return;
  }

  // Both save calls take no arguments and work from this shared record, so it has to be complete
  // before either runs.
  Eingaben_in_Satz(Neuer_Objektsatz, betrag);

  const bool gespeichert = verteilen ? Objektsatz_verteilen() : Objektsatz_speichern();
  if (!gespeichert) {
    // The file layer has told the user; the inputs stay for another try.
    zur_wohnung();
    return;
  }
  Objektsaetze += qint32(wohnungen);
  // A scan still pending here had its name emptied before the save: it
  // belongs to no later booking.
  Scan_offen = 0;

  // The amount, the direction and the distribution box keep their state for the next booking.
  for (QLineEdit* e :
       {ERubrik, EBezeichnung, EGekauft_bei, ESonstiges, EHersteller, EKundendienst, EBemerkung, EBild_Beleg, EWohnung})
    e->clear();
  DateEdit1->Leeren();
  DateEdit2->Leeren();
  Kontakte_leeren();
  CheckBox1->setChecked(false);
  CheckBox1Click();

  Auswahllisten_fuellen();
  Wohnungsliste_fuellen();
  Belegliste_auffrischen();
  zur_wohnung();
}

void TForm2::Button2Click() {
  EBezeichnung->clear();
  ESonstiges->clear();
  DateEdit1->Leeren();
  EKundendienst->clear();
  CurrencyEdit1->Wert_setzen(0.0);
  reject();
  Datenbild_wieder_zeigen();
}
