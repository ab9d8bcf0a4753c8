// The main window's commands that open the booking list of the house and
// of the active flat.
#include "platform/widgets/messages.h"
#include "records/core/beschriftung.h"
#include "records/core/datenhaltung.h"
#include "records/widgets/buchungsliste.h"
#include "shell/widgets/hauptfenster.h"

namespace {

const QString kKeinObjekt = QStringLiteral(
                                "                         Es ist keine aktives Objekt vorhanden.\n"
                                "   Wählen im Menüpunkt >Datei< \"Objekt wechseln\" ein Objekt aus,  \n"
                                "    oder legen Sie im Menüpunkt >Datei< \"Neues Objekt anlegen\"    \n"
                                "                                    ein neues Objekt an.\n") +
                            QString(64, QLatin1Char(' '));

// The no-flat message in the grammatical gender of the unit term.
QString Keine_Wohnung(QString t) {
  const bool konto = t == QLatin1String("Konto");
  if (!konto && t != QLatin1String("Kostenstelle")) t = QStringLiteral("Wohnung");
  const QString q = QStringLiteral("\"");
  return (konto ? QStringLiteral("                         Es ist kein aktives ")
                : QStringLiteral("                         Es ist keine aktive ")) +
         t + QStringLiteral(" vorhanden.\n") + QStringLiteral("   Wählen im Menüpunkt >Datei< ") + q + t +
         QStringLiteral(" wechseln") + q + (konto ? QStringLiteral(" ein ") : QStringLiteral(" eine ")) + t +
         QStringLiteral(" aus,  \n") + QStringLiteral("    oder legen Sie im Menüpunkt >Datei< ") + q +
         (konto ? QStringLiteral("Neues ") : QStringLiteral("Neue ")) + t + QStringLiteral(" anlegen") + q +
         QStringLiteral("    \n") +
         (konto ? QStringLiteral("                                    ein neues ")
                : QStringLiteral("                                    eine neue ")) +
         t + QStringLiteral(" an.\n") + QString(64, QLatin1Char(' '));
}

}  // namespace

void TForm1::Objektbearbeiten1Click() {
  Befehl_vorbereiten(true);
  if (AktivesObjekt.isEmpty()) {
    messages::information(kKeinObjekt);
    // Not an empty main window after the message.
    Datenbild_wieder_zeigen();
    return;
  }
  if (!bearbeiten) return Datenbild_wieder_zeigen();
  bearbeiten->Objekt_oeffnen();
}

void TForm1::Wohnungbearbeiten1Click() {
  Bearbeitungsart = 2;
  if (AktiveWohnung.isEmpty()) {
    messages::information(Keine_Wohnung(Beschriftungen.slot(1)));
    return;
  }
  Befehl_vorbereiten(true);
  if (!bearbeiten) return Datenbild_wieder_zeigen();
  bearbeiten->Wohnung_oeffnen();
}
