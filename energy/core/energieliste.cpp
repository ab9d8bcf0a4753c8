/*
 * Reads an energy book into list rows and decides which records a search keeps. Energieliste_lesen
 * walks the book once, carries the price title from record to record through Preistitel and, when
 * a search is given, asks Energiesatz_passt about each record. The rows hold the records
 * themselves; their text is made later, cell by cell, in Energielistenzelle. The search settings
 * live in one global that a registered reset handler puts back to its defaults.
 */
#include "energy/core/energieliste.h"

#include "platform/core/numbers.h"
#include "platform/core/record_file.h"
#include "records/core/datenhaltung.h"

Energiesuche Aktuelle_Energiesuche;

namespace {

// The registration runs while the program's statics are set up; the constant exists just to carry
// that call, hence maybe_unused. The handler restores the defaults of Energiesuche: month search,
// no text, no range of years.
[[maybe_unused]] const bool kZurueckgesetzt = Zuruecksetzen_anmelden([] { Aktuelle_Energiesuche = {}; });

// Kinds other than these three, heating oil among them, get an empty text, so their reading stands
// without a unit.
QString zaehlereinheit(const QString& art) {
  if (art == QLatin1String("Strom")) return QStringLiteral("kWh");
  if (art == QLatin1String("Gas") || art == QLatin1String("Wasser")) return QStringLiteral(" m³");
  return {};
}

}  // namespace

QStringList Energielistentitel(const QString& preistitel) {
  return {QStringLiteral("Nr."),        QStringLiteral("Jahr"),       QStringLiteral("Monat"),
          QStringLiteral("Energieart"), QStringLiteral("Zähler"),     preistitel,
          QStringLiteral(" Abschlag"),  QStringLiteral("Grundpreis"), QStringLiteral("Guth./Nachz."),
          QStringLiteral("Bemerkung")};
}

// Column 3 shows the kind word stored in the record, while the unit in column 4 follows the kind
// of the book passed in, so the two may differ. A column outside 0..9 gives an empty cell. The
// order must match Energielistentitel.
QString Energielistenzelle(const Energiedatensatz& satz, qint32 nummer, int spalte, const QString& energieart,
                           const QString& waehrung) {
  switch (spalte) {
    case 0: return numbers::format(u"%4d", {nummer});
    case 1: return numbers::format(u"%4d", {satz.int32(Energiedatensatz::Jahr)});
    case 2: return satz.text(Energiedatensatz::Monat);
    case 3: return numbers::format(u"%7s", {satz.text(Energiedatensatz::Art)});
    case 4: return numbers::formatN(satz.Stand(), 6, 2) + QLatin1Char(' ') + zaehlereinheit(energieart);
    case 5: return numbers::formatM(satz.number(Energiedatensatz::Preis), 7, 4, waehrung);
    case 6: return numbers::formatM(satz.number(Energiedatensatz::Abschlag), 6, 2, waehrung);
    case 7: return numbers::formatM(satz.number(Energiedatensatz::Grundpreis), 6, 2, waehrung);
    case 8: return numbers::formatM(satz.number(Energiedatensatz::Guthaben), 6, 2, waehrung);
    case 9: return numbers::format(u"%-40s", {satz.text(Energiedatensatz::Bemerkung)});
    default: return {};
  }
}

// Because an unknown kind word returns `bisher`, a damaged record cannot blank a title found
// before it. Heating oil with a unit outside 1..3 leaves the inner switch and ends at the same
// return.
QString Preistitel(const Energiedatensatz& satz, qint32 heizoel_einheit, const QString& bisher) {
  const QString art = satz.text(Energiedatensatz::Art);
  if (art == QLatin1String("Strom") || art == QLatin1String("Gas")) return QStringLiteral("kw/h");
  if (art == QLatin1String("Wasser")) return QStringLiteral("m³");
  if (art == QStringLiteral("Heizöl")) {
    switch (heizoel_einheit) {
      case 1: return QStringLiteral("Liter");
      case 2: return QStringLiteral("kw/h");
      case 3: return QStringLiteral("h");
      default: break;
    }
  }
  return bisher;
}

QString Suchform(const QString& text) {
  QString s = text.trimmed();
  // Changes the characters in place and in a to z alone: " März " becomes "MäRZ". Both sides of a
  // comparison must pass through here, or equal texts would differ.
  for (QChar& c : s)
    if (c >= QLatin1Char('a') && c <= QLatin1Char('z')) c = QChar(c.unicode() - 'a' + 'A');
  return s;
}

// Suchart 4 leaves the field empty, so an empty search text matches each record and the years
// alone decide; with any other text nothing matches.
bool Energiesatz_passt(const Energiedatensatz& satz, const Energiesuche& suche) {
  QString feld;
  if (suche.Suchart == 1)
    feld = satz.text(Energiedatensatz::Monat);
  else if (suche.Suchart == 2)
    feld = satz.text(Energiedatensatz::Bemerkung);
  const QString gesucht = Suchform(suche.Text);
  const QString gefunden = Suchform(feld);
  // contains() is true for an empty text, so the emptiness test keeps a blank search from finding
  // everything: it finds just the records whose field is blank too. Without Exakt, "jan" finds
  // "Januar" as "JAN" within "JANUAR".
  bool passt = gesucht == gefunden || (!suche.Exakt && !gesucht.isEmpty() && gefunden.contains(gesucht));
  if (passt && suche.Zeitraum) {
    const qint32 jahr = satz.int32(Energiedatensatz::Jahr);
    passt = jahr >= suche.Jahr_von && jahr <= suche.Jahr_bis;
  }
  return passt;
}

Energieliste Energieliste_lesen(const QString& pfad, const Energiesuche* suche, const QString& preistitel,
                                qint32 heizoel_einheit) {
  Energieliste liste;
  liste.preistitel = preistitel;
  const RecordScan scan(pfad, Energiedatensatz::Size);
  liste.vorhanden = scan.exists();
  liste.unlesbar = scan.unreadable();
  liste.zeilen.reserve(size_t(scan.count()));
  Energiedatensatz satz;
  for (qint64 i = 0; i < scan.count(); ++i) {
    satz.assign(scan.record(i), Energiedatensatz::Size);
    // The search titles the price column after every record, the full list after the last.
    if (suche || i + 1 == scan.count()) liste.preistitel = Preistitel(satz, heizoel_einheit, liste.preistitel);
    // Skipped after the title was set, so records that do not match still count for the price
    // title.
    if (suche && !Energiesatz_passt(satz, *suche)) continue;
    // The number is the place in the book, not in the result: if only the third record matches,
    // its row carries 3.
    liste.zeilen.push_back({qint32(i + 1), satz});
  }
  return liste;
}

// Nine fields, each closed by "#", the last one too. The list's "Nr." column has no field here.
QString Energieexport_Kopf(const QString& energieeinheit) {
  QString kopf;
  for (const QString& t : {QStringLiteral("Jahr"), QStringLiteral("Monat"), QStringLiteral("Energieart"),
                           QStringLiteral("Zähler"), energieeinheit.trimmed(), QStringLiteral("Abschlag"),
                           QStringLiteral("Grundpreis"), QStringLiteral("Guth./Nachz."), QStringLiteral("Bemerkung")})
    kopf += t + QLatin1Char('#');
  return kopf;
}
