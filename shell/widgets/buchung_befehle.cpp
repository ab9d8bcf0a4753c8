// The main window's command "Daten erfassen": the booking entry dialog for
// the active house.
#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QListView>
#include <QRadioButton>
#include <QSpinBox>

#include "shell/widgets/buchung_befehle.h"

#include "platform/widgets/eingabefelder.h"
#include "platform/widgets/messages.h"
#include "records/core/beleg.h"
#include "records/core/buchungsscans.h"
#include "records/core/datenhaltung.h"
#include "records/core/farben.h"
#include "records/core/hauptfenster_dienste.h"
#include "records/widgets/buchung_erfassen.h"
#include "shell/widgets/hauptfenster.h"
#include "shell/widgets/style.h"

namespace {

const QString kKeinObjekt = QStringLiteral(
                                "                         Es ist kein aktives Objekt vorhanden.\n"
                                "   Wählen im Menüpunkt >Datei< \"Objekt wechseln\" ein Objekt aus,  \n"
                                "    oder legen Sie im Menüpunkt >Datei< \"Neues Objekt anlegen\"    \n"
                                "                                    ein neues Objekt an.\n") +
                            QString(64, QLatin1Char(' '));

}  // namespace

Buchungsformular_Aussehen Eingabe_Aussehen() {
  Buchungsformular_Aussehen a;
  a.eigene_farben = Eigene_Farben_aktiv();
  a.balken = Farbe(Farbwerte.int32(Farbsatz::Umrandung));
  a.innenflaechen = Farbe(Farbwerte.int32(Farbsatz::Innenflaechen));
  a.listen_grund = Farbe(Farbwerte.int32(Farbsatz::Listbox_Grund));
  a.listen_schrift = Farbe(Farbwerte.int32(Farbsatz::Listbox_Schrift));
  a.listen_schriftart = Farbwerte.text(Farbsatz::Listbox_Schriftart);
  a.listen_groesse = Farbwerte.int32(Farbsatz::Listbox_Groesse);
  return a;
}

void TForm1::Datenerfassen1Click() {
  Befehl_vorbereiten(true);
  if (AktivesObjekt.isEmpty()) {
    messages::information(kKeinObjekt);
    // Not an empty main window after the message.
    Datenbild_wieder_zeigen();
    return;
  }
  TForm2* dialog = Form2;
  if (!dialog) return Datenbild_wieder_zeigen();

  dialog->Bild_vorhanden = false;
  Scan_offen = 0;
  Auswahllisten_fuellen();
  dialog->Wohnungsliste_fuellen();
  dialog->Belegliste_auffrischen();

  dialog->Aussehen_setzen(Eingabe_Aussehen());
  dialog->Beschriftungen_setzen();
  dialog->GroupBox3->show();
  dialog->Liste_zeigen(dialog->ListBox1);

  // A contact panel left open by the close box does not come back.
  dialog->Eingabegruppe_zeigen();
  dialog->CheckBox1->setChecked(false);
  dialog->CheckBox1Click();
  dialog->Scanknoepfe(false, false);

  for (QLineEdit* e :
       {dialog->EWohnung, dialog->ERubrik, dialog->EBezeichnung, dialog->EGekauft_bei, dialog->EBild_Beleg,
        dialog->ESonstiges, dialog->EHersteller, dialog->EKundendienst, dialog->EBemerkung})
    e->clear();
  dialog->DateEdit1->Leeren();
  dialog->DateEdit2->Leeren();
  dialog->CurrencyEdit1->Wert_setzen(0.0);
  dialog->RadioButton1->setChecked(true);
  dialog->RadioButton1Click();

  dialog->wasistfocusiert();
  dialog->setWindowTitle(QStringLiteral("Daten eingeben"));
  Dialog_zeigen(dialog, true);
}
