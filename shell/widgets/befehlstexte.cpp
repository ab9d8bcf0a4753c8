/*
 * Builds the two notices shown when a command finds no active house or no active unit. The blanks
 * at the line starts belong to the texts, and both end in a line of 64 blanks.
 */
#include "shell/widgets/befehlstexte.h"

QString Kein_Objekt_Text() {
  return QStringLiteral(
             "                         Es ist kein aktives Objekt vorhanden.\n"
             "   Wählen im Menüpunkt >Datei< \"Objekt wechseln\" ein Objekt aus,  \n"
             "    oder legen Sie im Menüpunkt >Datei< \"Neues Objekt anlegen\"    \n"
             "                                    ein neues Objekt an.\n") +
         QString(64, QLatin1Char(' '));
}

QString Keine_Wohnung_Text(QString t) {
  const bool konto = t == QLatin1String("Konto");
  // The comparison is exact, so "konto" or an empty term also becomes "Wohnung". Only "Konto"
  // takes the neuter forms: it gives "kein aktives Konto" and "Neues Konto anlegen", while
  // "Kostenstelle" gives "keine aktive Kostenstelle".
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
