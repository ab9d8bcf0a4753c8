/*
 * Reads and changes the energy books of a flat and its master record. A scan of the current book
 * fills the shared results, namely the year range, the comments and the month and year to propose
 * next. Inserting finds the place by year and month from a fresh scan and then writes. Changing
 * and deleting first compare the stored record byte for byte with the one the caller showed, so an
 * outdated record number or content ends in a status instead of a write. The scan results are not
 * updated by these writes; Energiebuch_lesen has to run again for that.
 */
#include "energy/core/energiebuch.h"

#include <QDate>
#include <limits>

#include "platform/core/files.h"
#include "platform/core/numbers.h"
#include "platform/core/record_file.h"
#include "records/core/datenhaltung.h"
#include "records/core/hauptfenster_dienste.h"
#include "records/core/hausdateien.h"
#include "records/core/listenwahl.h"
#include "records/core/wohnung.h"

EnergieStammsatz EnergieStammdaten;
qint32 Energiesaetze = 0;
qint32 Jahr_min_Energie = 0;
qint32 Jahr_bis = 0;
qint32 Folgemonat = 0;
qint32 Folgejahr = 0;
QStringList Energiebemerkungen;

namespace {

// The master record is reset to Vorgabe() rather than to zero bytes, because the heating-oil unit
// must be 1.
[[maybe_unused]] const bool kZurueckgesetzt = Zuruecksetzen_anmelden([] {
  EnergieStammdaten = EnergieStammsatz::Vorgabe();
  Energiesaetze = 0;
  Jahr_min_Energie = 0;
  Jahr_bis = 0;
  Folgemonat = 0;
  Folgejahr = 0;
  Energiebemerkungen.clear();
});

struct Art_Endung {
  const char* art;
  const char* endung;
};
// The words are UTF-8 because of "Heizöl" and must be decoded as such. The endings need a letter
// at index 1, which Energieart_von_Endung lowers.
constexpr Art_Endung kArten[] = {{"Strom", ".Seg"}, {"Gas", ".Geg"}, {"Wasser", ".Weg"}, {"Heizöl", ".Heg"}};

int monat_von(const char* satz) { return Monatsnummer(readText(satz, Energiedatensatz::Monat)); }

// A book that is there but cannot be read is never written over: the user is told.
Energiesatzstatus nicht_lesbar(const RecordScan& scan, const QString& pfad) {
  files::reportWriteError(pfad, QFileDevice::OpenError, scan.error());
  return Energiesatzstatus::Dateifehler;
}

// The record still at its number and holding what the window showed.
Energiesatzstatus pruefen(const RecordScan& scan, const QString& pfad, qint32 satznummer,
                          const Energiedatensatz& gezeigt) {
  if (!scan.exists()) return Energiesatzstatus::Buch_fehlt;
  if (scan.unreadable()) return nicht_lesbar(scan, pfad);
  // Must come before the comparison, which would otherwise ask the scan for a record it does not
  // hold.
  if (satznummer < 1 || satznummer > scan.count()) return Energiesatzstatus::Veraltet;
  // Compares all 440 bytes, reserve fields included. `gezeigt` must therefore be the record
  // exactly as read, not one rebuilt from the window's fields.
  if (QByteArrayView(scan.record(satznummer - 1), Energiedatensatz::Size) != QByteArrayView(gezeigt.bytes()))
    return Energiesatzstatus::Veraltet;
  return Energiesatzstatus::Erledigt;
}

// Checked only when a record is inserted or changed; reading accepts other years, so code working
// on scanned years must cope with them.
bool jahr_gueltig(qint32 jahr) { return jahr >= kJahr_min && jahr <= kJahr_max; }

}  // namespace

Energiedatensatz Energiedatensatz::Neu() {
  Energiedatensatz s;
  // Zero bytes would mean an initial reading of 0, and the consumption would then be the whole
  // meter reading instead of the difference to the month before.
  s.setNumber(Anfangszaehlerstand, -1.0);
  return s;
}

// Energiesatz_berechnen applies the same choice to the raw bytes; both must change together. A
// whole reading of 0 or below falls back to the double.
double Energiedatensatz::Stand() const {
  const qint32 ganz = int32(Zaehlerstand_ganz);
  return ganz > 0 ? double(ganz) : number(Zaehlerstand);
}

double Energiedatensatz::Anfangsstand() const {
  const qint32 ganz = int32(Anfangszaehlerstand_ganz);
  return ganz != 0 ? double(ganz) : number(Anfangszaehlerstand);
}

EnergieStammsatz EnergieStammsatz::Vorgabe() {
  EnergieStammsatz s;
  s.setInt32(Heizoel_Einheit, 1);
  return s;
}

int Monatsnummer(const QString& text) {
  for (int m = 1; m <= 12; ++m)
    if (text == Monatsname(m)) return m;
  return 0;
}

QString Energieendung_von_Art(const QString& art) {
  for (const Art_Endung& a : kArten)
    if (art == QString::fromUtf8(a.art)) return QString::fromLatin1(a.endung);
  return {};
}

QString Energieart_von_Endung(const QString& endung) {
  for (const Art_Endung& a : kArten) {
    const QString e = QString::fromLatin1(a.endung);
    // Only the letter behind the dot is lowered: ".Seg" and ".seg" are found, ".SEG" is not.
    QString klein = e;
    klein[1] = klein[1].toLower();
    if (endung == e || endung == klein) return QString::fromUtf8(a.art);
  }
  return {};
}

std::optional<double> Energiezahl(const QString& text) {
  QString ohne = text;
  ohne.remove(QLatin1Char(' '));
  if (ohne.isEmpty()) return std::nullopt;
  return numbers::parse(ohne);
}

// Each negative input becomes exactly -1.0, since readers test for that one value: "-5" gives
// -1.0, while "0" stays a reading of 0.
std::optional<double> Anfangsstand_aus_Text(const QString& text) {
  QString ohne = text;
  ohne.remove(QLatin1Char(' '));
  if (ohne.isEmpty()) return -1.0;
  const std::optional<double> wert = numbers::parse(ohne);
  if (!wert) return std::nullopt;
  return *wert < 0 ? -1.0 : *wert;
}

// Both parts must pass the name check, otherwise the path is empty; callers test for that before
// they touch a file.
QString Energiestammpfad() {
  const QString name = AktivesObjekt + QLatin1Char('_') + AktiveWohnung + Energiestammendung();
  return files::isSafeName(AktivesObjekt) && files::isSafeName(AktiveWohnung) ? Datenpfad(name) : QString();
}

Stammdatenstatus Ste_lesen() {
  const QString pfad = Energiestammpfad();
  EnergieStammsatz gelesen;
  // A missing, unreadable or unnameable file ends here alike, and the defaults replace whatever
  // flat was loaded before.
  if (pfad.isEmpty() || !RecordFile(pfad, EnergieStammsatz::Size).readFirst(gelesen)) {
    EnergieStammdaten = EnergieStammsatz::Vorgabe();
    return Stammdatenstatus::Vorgabe;
  }
  if (gelesen.int32(EnergieStammsatz::Heizoel_Einheit) == 0) gelesen.setInt32(EnergieStammsatz::Heizoel_Einheit, 1);
  EnergieStammdaten = gelesen;
  return Stammdatenstatus::Gelesen;
}

bool Ste_speichern() {
  const QString pfad = Energiestammpfad();
  if (pfad.isEmpty()) return false;
  return RecordFile(pfad, EnergieStammsatz::Size).rewrite(EnergieStammdaten.bytes());
}

Buchanlage Energiebuch_anlegen(const QString& wohnung) {
  if (!files::isSafeName(AktivesObjekt) || !Wohnungsname_Fehler(wohnung).isEmpty()) return Buchanlage::Keine_Wohnung;
  if (!Wohnungen_lesen().contains(wohnung)) return Buchanlage::Keine_Wohnung;
  const QString pfad = Datenpfad(AktivesObjekt + QLatin1Char('_') + wohnung + Energieendung);
  // The ending has to be checked before create(), which empties an existing file. An unknown
  // ending is reported as Keine_Wohnung too.
  if (Energieart_von_Endung(Energieendung).isEmpty()) return Buchanlage::Keine_Wohnung;
  return RecordFile(pfad, Energiedatensatz::Size).create() ? Buchanlage::Angelegt : Buchanlage::Dateifehler;
}

QString Energiebuchpfad() { return files::isSafeName(Energiedateiname) ? Datenpfad(Energiedateiname) : QString(); }

// The results are cleared first, so a failed scan does not leave the counts and comments of
// another book behind.
bool Energiebuch_lesen() {
  Energiebemerkungen.clear();
  Energiesaetze = 0;
  Folgemonat = 0;
  Jahr_min_Energie = 0;
  Jahr_bis = 0;
  const QString pfad = Energiebuchpfad();
  if (pfad.isEmpty()) return false;
  const RecordScan scan(pfad, Energiedatensatz::Size);
  if (!scan.exists() || scan.unreadable()) return false;
  for (qint64 i = 0; i < scan.count(); ++i) {
    const char* satz = scan.record(i);
    const qint32 jahr = readInt32(satz, Energiedatensatz::Jahr);
    // The first record sets both bounds unconditionally; starting from 0, the smallest year would
    // otherwise never rise above 0.
    if (i == 0 || jahr < Jahr_min_Energie) Jahr_min_Energie = jahr;
    if (i == 0 || jahr > Jahr_bis) Jahr_bis = jahr;
    ++Energiesaetze;
    const QString bemerkung = readText(satz, Energiedatensatz::Bemerkung);
    if (!bemerkung.isEmpty() && !Energiebemerkungen.contains(bemerkung, Qt::CaseInsensitive))
      Energiebemerkungen.append(bemerkung);
  }
  // Based on the last record in the file. An unknown month counts as 0 and so proposes January;
  // December gives 13, which is turned into January of the next year below.
  Folgemonat = scan.count() > 0 ? monat_von(scan.record(scan.count() - 1)) + 1 : 1;
  // The year falls back in steps: the book's largest year, then the number in Jahrtext, then
  // today's year. After December 2023 the proposal is thus January 2024.
  Folgejahr = Jahr_bis != 0 ? Jahr_bis : Jahrtext.toInt();
  if (Folgejahr == 0) Folgejahr = QDate::currentDate().year();
  if (Folgemonat == 13) {
    Folgemonat = 1;
    // A damaged year at the end of the range stays there.
    if (Folgejahr < std::numeric_limits<qint32>::max()) ++Folgejahr;
  }
  return true;
}

// A linear search that also copes with a book out of order by stopping at the first later record.
// With January, March and March 2024 stored, February 2024 goes to index 1 and another March to
// index 3, behind its equals.
qint64 Einfuegestelle(const char* saetze, qint64 anzahl, const Energiedatensatz& satz) {
  const qint32 jahr = satz.int32(Energiedatensatz::Jahr);
  const int monat = Monatsnummer(satz.text(Energiedatensatz::Monat));
  int vorher = 0;
  for (qint64 i = 0; i < anzahl; ++i) {
    const char* s = saetze + i * Energiedatensatz::Size;
    const int m = monat_von(s);
    const int gilt = m != 0 ? m : vorher;
    vorher = gilt;
    const qint32 j = readInt32(s, Energiedatensatz::Jahr);
    if (j > jahr || (j == jahr && gilt > monat)) return i;
  }
  return anzahl;
}

Energiesatzstatus Energiesatz_einfuegen(const Energiedatensatz& satz) {
  if (!jahr_gueltig(satz.int32(Energiedatensatz::Jahr))) return Energiesatzstatus::Jahr_ungueltig;
  const QString pfad = Energiebuchpfad();
  if (pfad.isEmpty()) return Energiesatzstatus::Buch_fehlt;
  qint64 p = 0;
  // Place and count are copied out so that nothing refers to the scan's data once the block ends
  // and the book is rewritten.
  qint64 n = 0;
  {
    const RecordScan scan(pfad, Energiedatensatz::Size);
    if (!scan.exists()) return Energiesatzstatus::Buch_fehlt;
    if (scan.unreadable()) return nicht_lesbar(scan, pfad);
    n = scan.count();
    p = Einfuegestelle(scan.data(), n, satz);
  }
  return Energiesatz_schreiben(satz, p, n);
}

// `p` and `n` must come from a scan made just before, as they are not checked against the file
// here. The year is not checked either; Energiesatz_einfuegen does that.
Energiesatzstatus Energiesatz_schreiben(const Energiedatensatz& satz, qint64 p, qint64 n) {
  const QString pfad = Energiebuchpfad();
  if (pfad.isEmpty()) return Energiesatzstatus::Buch_fehlt;
  const RecordFile buch(pfad, Energiedatensatz::Size);
  if (!buch.exists()) return Energiesatzstatus::Buch_fehlt;
  if (!buch.insert(p >= n ? n : p, satz)) return Energiesatzstatus::Dateifehler;
  // Red when later months had to move to make room.
  Statustext_zeigen(QStringLiteral("Datensatz erfolgreich gespeichert."), p < n);
  return Energiesatzstatus::Erledigt;
}

std::optional<Energiedatensatz> Energiesatz_lesen(qint32 satznummer) {
  const QString pfad = Energiebuchpfad();
  Energiedatensatz satz;
  // Callers count from 1, the file layer from 0; numbers below 1 are refused before the
  // subtraction.
  if (pfad.isEmpty() || satznummer < 1 || !RecordFile(pfad, Energiedatensatz::Size).read(satznummer - 1, satz))
    return std::nullopt;
  return satz;
}

void Aenderung_vorbereiten(Energiedatensatz& satz) {
  const TextField laengen[] = {Energiedatensatz::Reserve_Text10,    Energiedatensatz::Reserve_Text12,
                               Energiedatensatz::Reserve_Text40[0], Energiedatensatz::Reserve_Text40[1],
                               Energiedatensatz::Reserve_Text40[2], Energiedatensatz::Reserve_Text40[3]};
  // Only the length bytes: the characters behind them stay as read.
  for (const TextField& f : laengen) satz.data()[f.offset] = 0;
  satz.setInt32(Energiedatensatz::Reserve_Zahl1, 0);
  satz.setInt32(Energiedatensatz::Reserve_Zahl2, 0);
  // A whole reading left in place would win over the newly entered double: with 4700 stored here
  // and 4712.3 typed in, Stand() would still return 4700. Whoever needs the old readings must take
  // them with Stand() and Anfangsstand() before this call.
  satz.setInt32(Energiedatensatz::Zaehlerstand_ganz, 0);
  satz.setInt32(Energiedatensatz::Anfangszaehlerstand_ganz, 0);
}

// The new year is checked before the book is opened. The caller prepares `neu` with
// Aenderung_vorbereiten; nothing is cleared here.
Energiesatzstatus Energiesatz_aendern(qint32 satznummer, const Energiedatensatz& gezeigt, const Energiedatensatz& neu) {
  if (!jahr_gueltig(neu.int32(Energiedatensatz::Jahr))) return Energiesatzstatus::Jahr_ungueltig;
  const QString pfad = Energiebuchpfad();
  if (pfad.isEmpty()) return Energiesatzstatus::Buch_fehlt;
  {
    const RecordScan scan(pfad, Energiedatensatz::Size);
    const Energiesatzstatus status = pruefen(scan, pfad, satznummer, gezeigt);
    if (status != Energiesatzstatus::Erledigt) return status;
  }
  // In place: a changed month or year does not move the record.
  return RecordFile(pfad, Energiedatensatz::Size).removeAndInsert(satznummer - 1, satznummer - 1, neu.bytes())
             ? Energiesatzstatus::Erledigt
             : Energiesatzstatus::Dateifehler;
}

// Deleting also changes the next record's consumption unless that has its own initial reading: of
// the readings 100, 150 and 210, removing 150 raises the last consumption from 60 to 110.
Energiesatzstatus Energiesatz_loeschen(qint32 satznummer, const Energiedatensatz& gezeigt) {
  const QString pfad = Energiebuchpfad();
  if (pfad.isEmpty()) return Energiesatzstatus::Buch_fehlt;
  {
    const RecordScan scan(pfad, Energiedatensatz::Size);
    const Energiesatzstatus status = pruefen(scan, pfad, satznummer, gezeigt);
    if (status != Energiesatzstatus::Erledigt) return status;
  }
  return RecordFile(pfad, Energiedatensatz::Size).remove(satznummer - 1) ? Energiesatzstatus::Erledigt
                                                                         : Energiesatzstatus::Dateifehler;
}
