// Mahnwart: shows what falls due today, then ends or waits for the user.
// The due scan needs neither the display nor the window libraries: they are
// loaded only when something is due.
#include <QLocale>
#include <cstdio>

#include "records/core/datenhaltung.h"
#include "watcher/core/waechter.h"

int main(int argc, char** argv) {
  QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
  Datenordner = waechter::Programmordner();
  const QDate heute = QDate::currentDate();
  // Files that could not be read are named, in the window or, when nothing
  // else is due, in a message: what they hold must not go missing unseen.
  QStringList unlesbar;
  if (!waechter::opt_lesen()) unlesbar << waechter::Optionsdateiname();
  const QList<waechter::Faelliges> eintraege = waechter::Faellige_Eintraege(heute, unlesbar);
  if (waechter::Laufende_bestimmen(eintraege) == waechter::Laufende::Sofort_beenden && unlesbar.isEmpty()) return 0;
  using Zeigen =
      int (*)(int*, char**, const QString&, const QDate&, const QList<waechter::Faelliges>&, const QStringList&);
  const auto zeigen =
      reinterpret_cast<Zeigen>(waechter::Teil_laden(QStringLiteral("Mahnwart_Fenster"), "Fenster_zeigen"));
  if (!zeigen) {
    std::fputs("Mahnwart: Mahnwart_Fenster konnte nicht geladen werden.\n", stderr);
    return 1;
  }
  return zeigen(&argc, argv, Datenordner, heute, eintraege, unlesbar);
}
