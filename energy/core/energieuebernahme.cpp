/*
 * Converts the energy records and master records of another program into this program's own
 * formats. The take-over of a book has two steps: Kalvento_Energiedaten_lesen checks and converts
 * the whole file in memory, and Energiebuch_ersetzen writes the result only if its status is Gut.
 * The master record goes its own way: the two name functions map between book and master
 * extensions through one shared table, and Kalvento_Stammdaten_uebernehmen copies the values into
 * the global EnergieStammdaten and saves it.
 */
#include "energy/core/energieuebernahme.h"

#include <QDir>
#include <QFileInfo>

#include "platform/core/files.h"
#include "platform/core/record_file.h"

// `q` must point to a full source record, since the fields are read at fixed offsets without a
// length.
Energiedatensatz Energiesatz_aus_Kalvento(const char* q) {
  using U = Uebernahme_Energiesatz;
  using E = Energiedatensatz;
  E s;
  s.setText(E::Monat, readText(q, U::Monat));
  s.setText(E::Art, readText(q, U::Art));
  s.setText(E::Bemerkung, readText(q, U::Bemerkung));
  s.setNumber(E::Preis, readDouble(q, U::Preis));
  s.setNumber(E::Abschlag, readDouble(q, U::Abschlag));
  s.setNumber(E::Grundpreis, readDouble(q, U::Grundpreis));
  s.setNumber(E::Gasfaktor, readDouble(q, U::Gasfaktor));
  s.setNumber(E::Guthaben, readDouble(q, U::Guthaben));
  s.setInt32(E::Jahr, readInt32(q, U::Jahr));
  s.setInt32(E::Zaehlerstand_ganz, readInt32(q, U::Zaehlerstand_ganz));
  const qint32 anfang = readInt32(q, U::Anfangszaehlerstand_ganz);
  // The source writes 0 for no initial reading, the book -1; a plain copy would turn "none" into a
  // real reading of 0.
  s.setInt32(E::Anfangszaehlerstand_ganz, anfang == 0 ? -1 : anfang);
  return s;
}

// The checks run from cheap to costly and the first failure decides the status. A missing or
// unreadable file returns with the default, Fehlt.
Quelldaten Kalvento_Energiedaten_lesen(const QString& quelle, const QString& ziel) {
  Quelldaten d;
  const RecordScan scan(quelle, Uebernahme_Energiesatz::Size);
  if (!scan.exists() || scan.unreadable()) return d;
  // Never the book itself: it would be emptied before it is read.
  const QString echt = QFileInfo(quelle).canonicalFilePath();
  // The canonical paths catch a link that leads to the book under another name. canonicalFilePath
  // is empty for a file that does not exist, so the emptiness test keeps two unresolved paths from
  // counting as the same file.
  if (!ziel.isEmpty() &&
      (files::samePath(quelle, ziel) || (!echt.isEmpty() && echt == QFileInfo(ziel).canonicalFilePath()))) {
    d.status = Pruefstatus::Eigenes_Buch;
    return d;
  }
  const qint64 groesse = QFileInfo(quelle).size();
  // The size must be whole records: 1344 bytes are two of 672, while 1400 bytes leave a rest of 56
  // and are refused.
  if (scan.count() == 0 || groesse != scan.count() * Uebernahme_Energiesatz::Size) {
    d.status = Pruefstatus::Falsche_Groesse;
    return d;
  }
  d.buch.reserve(scan.count() * Energiedatensatz::Size);
  for (qint64 i = 0; i < scan.count(); ++i) {
    const Energiedatensatz s = Energiesatz_aus_Kalvento(scan.record(i));
    const qint32 jahr = s.int32(Energiedatensatz::Jahr);
    // One bad record refuses the whole file. The records converted so far are dropped, so the
    // caller never holds half a book.
    if (Monatsnummer(s.text(Energiedatensatz::Monat)) == 0 || jahr < kJahr_min || jahr > kJahr_max) {
      d.status = Pruefstatus::Unplausibel;
      d.fehlerhaft = i + 1;
      d.buch.clear();
      return d;
    }
    d.buch += s.bytes();
  }
  d.saetze = scan.count();
  d.status = Pruefstatus::Gut;
  return d;
}

bool Energiebuch_ersetzen(const QString& ziel, const Quelldaten& daten) {
  // Without a status of Gut the existing book stays untouched; a failed check must not replace it
  // with an empty one.
  if (daten.status != Pruefstatus::Gut || ziel.isEmpty()) return false;
  return RecordFile(ziel, Energiedatensatz::Size).rewrite(daten.buch);
}

namespace {

// Book extension and Kalvento master extension, first letter upper case.
constexpr std::pair<const char*, const char*> kStammendungen[] = {
    {"Seg", "Sts"}, {"Geg", "Stg"}, {"Weg", "Stw"}, {"Heg", "Sth"}};

// `ende` matched in its two forms, first letter upper or lower case.
bool endet_mit(const QString& name, const QString& ende) {
  QString klein = ende;
  const qsizetype b = ende.startsWith(QLatin1Char('.')) ? 1 : 0;
  // Only the letter behind the optional dot is lowered, so ".Seg" also matches ".seg" but not
  // ".SEG". `ende` must hold at least that letter.
  klein[b] = klein[b].toLower();
  return name.endsWith(ende) || name.endsWith(klein);
}

}  // namespace

// The name must end in one of the four book extensions.
QString Kalvento_Stammdatei(const QString& energiedatei) {
  for (const auto& [buch, stamm] : kStammendungen) {
    if (!endet_mit(energiedatei, QLatin1Char('.') + QLatin1String(buch))) continue;
    // Four characters are cut, the dot and three letters: "Haus.seg" becomes "Haus.Sts".
    const QFileInfo info(energiedatei.left(energiedatei.size() - 4) + QLatin1Char('.') + QLatin1String(stamm));
    if (info.exists()) return info.filePath();
    // On a file system that tells upper from lower case the exact name may miss "Haus.STS", so the
    // folder is searched without regard to case. The sorting makes the choice repeatable when
    // several names fit.
    const QStringList treffer = QDir(info.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name);
    for (const QString& t : treffer)
      if (t.compare(info.fileName(), Qt::CaseInsensitive) == 0) return info.dir().filePath(t);
    // A name ends in one book extension at most, so the other pairs need no try.
    return {};
  }
  return {};
}

QString Endung_von_Kalvento_Stammdatei(const QString& datei) {
  for (const auto& [buch, stamm] : kStammendungen)
    if (endet_mit(datei, QLatin1String(stamm))) return QLatin1Char('.') + QLatin1String(buch);
  return {};
}

Stammuebernahme Kalvento_Stammdaten_uebernehmen(const QString& stammdatei, const QString& endung) {
  using U = Uebernahme_Stammsatz;
  using S = EnergieStammsatz;
  const QString art = Energieart_von_Endung(endung);
  if (art.isEmpty()) return Stammuebernahme::Keine_Art;
  if (stammdatei.isEmpty()) return Stammuebernahme::Fehlt;
  const RecordScan scan(stammdatei, U::Size);
  // Covers a missing file as well as one too short for a single record, and guards the access to
  // record 0 below.
  if (scan.count() < 1) return Stammuebernahme::Fehlt;
  const char* q = scan.record(0);
  struct Felder {
    DoubleField preis, abschlag, grundpreis;
  };
  // Electricity is the starting choice, and the three tests below replace it for the other kinds.
  Felder f{S::Preis_Strom, S::Abschlag_Strom, S::Grundpreis_Strom};
  if (art == QLatin1String("Gas")) f = {S::Preis_Gas, S::Abschlag_Gas, S::Grundpreis_Gas};
  if (art == QLatin1String("Wasser")) f = {S::Preis_Wasser, S::Abschlag_Wasser, S::Grundpreis_Wasser};
  if (art == QStringLiteral("Heizöl")) f = {S::Preis_Heizoel, S::Abschlag_Heizoel, S::Grundpreis_Heizoel};
  EnergieStammdaten.setNumber(f.preis, readDouble(q, U::Preis));
  EnergieStammdaten.setNumber(f.abschlag, readDouble(q, U::Abschlag));
  EnergieStammdaten.setNumber(f.grundpreis, readDouble(q, U::Grundpreis));
  if (art == QLatin1String("Gas")) EnergieStammdaten.setNumber(S::Gasfaktor, readDouble(q, U::Gasfaktor));
  // Only a unit the program knows: another would leave the heating-oil texts without a unit.
  if (const qint32 einheit = readInt32(q, U::Heizoel_Einheit);
      art == QStringLiteral("Heizöl") && einheit >= 1 && einheit <= 3)
    EnergieStammdaten.setInt32(S::Heizoel_Einheit, einheit);
  // The values are already in EnergieStammdaten when the write is tried; after Dateifehler nothing
  // here takes them back out.
  return Ste_speichern() ? Stammuebernahme::Erledigt : Stammuebernahme::Dateifehler;
}
