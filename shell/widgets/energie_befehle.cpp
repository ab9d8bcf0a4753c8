// The main window's energy book commands: enter monthly records, create a
// book, the energy master data and delete a book. Each hides the data
// screen, checks what it needs and opens its dialog; the dialog does the rest.
#include <QFileInfo>

#include "energy/core/energiebuch.h"
#include "energy/widgets/energie_erfassen.h"
#include "energy/widgets/energie_stammdaten.h"
#include "energy/widgets/energiebuch_anlegen.h"
#include "platform/widgets/messages.h"
#include "records/core/beschriftung.h"
#include "records/core/datenhaltung.h"
#include "records/core/hauptfenster_dienste.h"
#include "records/core/hausdateien.h"
#include "records/core/wohnung.h"
#include "records/widgets/loeschen.h"
#include "records/widgets/wohnung_wahl.h"
#include "shell/widgets/befehlstexte.h"
#include "shell/widgets/hauptfenster.h"

namespace {

const QString kKeinBuch = QStringLiteral(
    "               Es ist keine aktive Hausenergiedatei vorhanden.        \n"
    "  Sie können im Menüpunkt >Datei< \"Neue Hausenergiedatei anlegen\" \n"
    "                          eine neue Hausenergiedatei anlegen.                  \n"
    "               Möchten Sie eine neue Hausenergiedatei anlegen?           \n");
const QString kKeineStammdaten = QStringLiteral(
    "  Für diese Wohnung sind noch keine Energie-Stammdaten gespeichert.  \n"
    "  Vorgeschlagen werden deshalb Preise von 0; Sie können sie unter  \n"
    "  >Sonstiges< \"Stammdaten Hausenergie\" festlegen.  ");

// No flat to make a book for, in the grammatical gender of the unit term.
QString Keine_Wohnung_fuer_Energie(QString u) {
  const bool konto = u == QLatin1String("Konto");
  if (!konto && u != QLatin1String("Kostenstelle")) u = QStringLiteral("Wohnung");
  const QString q = QStringLiteral("\"");
  const QString n = QStringLiteral("\n");
  return (konto ? QStringLiteral("                            Es ist kein aktives ")
                : QStringLiteral("                            Es ist keine aktive ")) +
         u + QStringLiteral(" vorhanden.") + n +
         (konto ? QStringLiteral("   Es muss erst ein ") : QStringLiteral("   Es muss erst eine ")) + u +
         QStringLiteral(" vorhanden sein bevor Sie eine Energiedatei   ") + n +
         (konto ? QStringLiteral("                                  für dieses ")
                : QStringLiteral("                                  für diese ")) +
         u + QStringLiteral(" anlegen können.   ") + n + QStringLiteral("   Wählen im Menüpunkt >Datei< ") + q + u +
         QStringLiteral(" wechseln") + q + (konto ? QStringLiteral(" ein ") : QStringLiteral(" eine ")) + u +
         QStringLiteral(" aus,  ") + n + QStringLiteral("   oder legen Sie im Menüpunkt >Datei< ") + q +
         (konto ? QStringLiteral("Neues ") : QStringLiteral("Neue ")) + u + QStringLiteral(" anlegen") + q +
         QStringLiteral("    ") + n +
         (konto ? QStringLiteral("                                       ein neues ")
                : QStringLiteral("                                       eine neue ")) +
         u + QStringLiteral(" an.") + n + QString(64, QLatin1Char(' '));
}

// The kind words of the active flat's books, each once, in the order of the folder listing.
// The active flat is one of the active house whose flat file is there.
bool Wohnung_da() {
  return !AktivesObjekt.isEmpty() && !AktiveWohnung.isEmpty() && Wohnungen_lesen().contains(AktiveWohnung) &&
         QFileInfo::exists(Datenpfad(AktivesObjekt + QLatin1Char('_') + AktiveWohnung + QStringLiteral(".Bew")));
}

QStringList Energiearten() { return Energiearten_der_Wohnung(AktivesObjekt, AktiveWohnung); }

}  // namespace

void TForm1::Energieerfassen1Click() {
  Befehl_vorbereiten(true);
  const bool vermisst = Ste_lesen() == Stammdatenstatus::Vorgabe;
  const QStringList arten = Energiearten();
  if (arten.isEmpty()) {
    if (messages::question(kKeinBuch))
      NeuesEnergiebuchanlegen1Click();
    else
      Datenbild_wieder_zeigen();
    return;
  }
  if (vermisst) messages::information(kKeineStammdaten);
  if (E_energie)
    E_energie->Oeffnen(arten);
  else
    Datenbild_wieder_zeigen();
}

void TForm1::NeuesEnergiebuchanlegen1Click() {
  Wechselart = 1;
  // The form makes the book for AktiveWohnung: that flat must be there.
  const bool vorhanden = Wohnung_da();
  if (!vorhanden) {
    messages::information(Keine_Wohnung_fuer_Energie(Beschriftungen.slot(1)));
    return;
  }
  Befehl_vorbereiten(true);
  if (E_Anlegen)
    E_Anlegen->Oeffnen();
  else
    Datenbild_wieder_zeigen();
}

void TForm1::HausenergieStammdaten1Click() {
  Befehl_vorbereiten(false);
  // Without a flat the master data would be written for an empty name.
  if (!Wohnung_da()) {
    messages::information(Keine_Wohnung_Text(Beschriftungen.slot(1)));
    Datenbild_wieder_zeigen();
    return;
  }
  if (E_stamm)
    E_stamm->Oeffnen();
  else
    Datenbild_wieder_zeigen();
}

void TForm1::Energiedateilschen1Click() {
  Befehl_vorbereiten(true);
  Tloeschen::Oeffnen(2);
}
