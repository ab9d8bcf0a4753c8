/*
 * Keeps the appointment file in date order by working out a 0-based place for each record before
 * writing. Storing and changing share that search, while changing and deleting first compare the
 * numbered record with the copy the caller was shown. The record to write comes from Terminpuffer,
 * which must be filled beforehand; a single read lands in Terminlesepuffer. Each write that
 * depends on a scan happens after the scan's block has ended, so only numbers or a status leave
 * it.
 */
#include "records/core/termine.h"

#include "records/core/optionen.h"

#include <QFileInfo>
#include <cstring>
#include <limits>
#include <optional>

#include "platform/core/dates.h"
#include "platform/core/files.h"
#include "platform/core/record_file.h"
#include "records/core/datenhaltung.h"

TerminSatz Terminpuffer;
TerminSatz Terminlesepuffer;

namespace {

[[maybe_unused]] const bool kZurueckgesetzt = Zuruecksetzen_anmelden([] {
  Terminpuffer.clear();
  Terminlesepuffer.clear();
});

RecordFile termindatei() { return RecordFile(Termindateiname(), TerminSatz::Size); }

// The characters start one byte behind the field's offset, after the length. A text that does not
// parse gives no value instead of a day number, which lets einfuegestelle tell undated records
// apart.
std::optional<qint64> termintag(const char* satz) {
  const char* feld = satz + TerminSatz::Datum.offset;
  const auto datum = dates::parse(feld + 1, kurztextLength(feld, TerminSatz::Datum.length));
  if (!datum) return std::nullopt;
  return dates::dayNumber(*datum);
}

// Place of an appointment dated `neu` in the file without record `ohne`
// (none when negative): before the first record with a later date, else
// behind the last dated one. An appointment that has no date has no place
// in the order: it goes to the end, and the scan passes over such records,
// so one of them never pulls a dated appointment behind it.
qint64 einfuegestelle(const RecordScan& scan, qint64 ohne, std::optional<qint64> neu) {
  // The count without the record that is about to go, so an undated appointment lands at the end
  // of the shortened file.
  const qint64 n = scan.count() - (ohne >= 0 && ohne < scan.count() ? 1 : 0);
  if (!neu) return n;
  qint64 hinterDemLetzten = 0;
  qint64 stelle = 0;
  // `stelle` does not advance over `ohne`, so the result counts places as if that record were
  // already removed. With days 10, 20 and one undated record, a new 20 gives 2: behind its own
  // date, before the undated one. With days 10, 20, 30, moving the first record to 25 gives 1,
  // hence 20, 25, 30.
  for (qint64 i = 0; i < scan.count(); ++i) {
    if (i == ohne) continue;
    if (const auto tag = termintag(scan.record(i))) {
      if (*neu < *tag) return stelle;
      hinterDemLetzten = stelle + 1;
    }
    ++stelle;
  }
  return hinterDemLetzten;
}

// The lengths must agree before the bytes are compared, so leftovers behind a shorter text play no
// part. Letter case counts.
bool gleicherText(const char* a, const char* b, TextField f) {
  const int n = kurztextLength(a + f.offset, f.length);
  return n == kurztextLength(b + f.offset, f.length) && std::memcmp(a + f.offset + 1, b + f.offset + 1, size_t(n)) == 0;
}

// The number taken from a window must still name the record the window
// showed: the file may have changed since.
Terminstatus pruefen(const RecordScan& scan, qint32 satznummer, const TerminSatz& gezeigt) {
  if (scan.unreadable()) {
    files::reportWriteError(Termindateiname(), QFileDevice::ReadError, scan.error());
    return Terminstatus::Dateifehler;
  }
  // This range check must precede the access to the record below: with 4 records, number 5 ends
  // here.
  if (satznummer < 1 || satznummer > scan.count()) return Terminstatus::Nummer_fehlt;
  if (!Gleicher_Termin(scan.record(satznummer - 1), gezeigt.data())) return Terminstatus::Satz_geaendert;
  return Terminstatus::Erledigt;
}

}  // namespace

QString Termindateiname() { return Datenpfad(QStringLiteral("Termin.trm")); }

bool Gleicher_Termin(const char* a, const char* b) {
  return gleicherText(a, b, TerminSatz::Ort) && gleicherText(a, b, TerminSatz::Name) &&
         gleicherText(a, b, TerminSatz::Terminbezeichnung) && gleicherText(a, b, TerminSatz::Datum) &&
         gleicherText(a, b, TerminSatz::Uhrzeit) &&
         readInt32(a, TerminSatz::Vorlauf) == readInt32(b, TerminSatz::Vorlauf);
}

bool Termin_speichern() {
  const QString pfad = Termindateiname();
  // With no file there is nothing to order, so the new file starts with Terminpuffer as its only
  // record.
  if (!QFileInfo::exists(pfad)) return Termindatei_anlegen(true);
  qint64 p = 0, n = 0;
  {
    const RecordScan scan(pfad, TerminSatz::Size);
    // Taken for empty, the file would lose every appointment it holds.
    if (scan.unreadable()) {
      files::reportWriteError(pfad, QFileDevice::ReadError, scan.error());
      return false;
    }
    n = scan.count();
    // -1 leaves no record out, since a new appointment replaces none.
    p = einfuegestelle(scan, -1, termintag(Terminpuffer.data()));
  }
  return Termin_einfuegen(p, n);
}

bool Termindatei_anlegen(bool einfuegen) {
  return termindatei().rewrite(einfuegen ? QByteArrayView(Terminpuffer.bytes()) : QByteArrayView());
}

bool Termin_einfuegen(qint64 p, qint64 n) {
  const RecordFile datei = termindatei();
  if (!datei.exists()) return false;
  // `n` serves only to recognise an append: p = 3 with n = 3 becomes the largest possible place,
  // which means the end of the file.
  return datei.insert(p >= n ? std::numeric_limits<qint64>::max() : p, Terminpuffer);
}

Terminstatus Termin_loeschen(qint32 satznummer, const TerminSatz& gezeigt) {
  {
    const RecordScan scan(Termindateiname(), TerminSatz::Size);
    const Terminstatus status = pruefen(scan, satznummer, gezeigt);
    if (status != Terminstatus::Erledigt) return status;
  }
  return termindatei().remove(satznummer - 1) ? Terminstatus::Erledigt : Terminstatus::Dateifehler;
}

Terminstatus Termin_aendern(qint32 satznummer, const TerminSatz& gezeigt) {
  qint64 p = 0;
  {
    const RecordScan scan(Termindateiname(), TerminSatz::Size);
    const Terminstatus status = pruefen(scan, satznummer, gezeigt);
    if (status != Terminstatus::Erledigt) return status;
    // The old record is left out of the search. With days 10, 20, 20, changing the second record
    // and keeping its date gives place 2, so it moves behind the other 20.
    p = einfuegestelle(scan, satznummer - 1, termintag(Terminpuffer.data()));
  }
  return termindatei().removeAndInsert(satznummer - 1, p, Terminpuffer.bytes()) ? Terminstatus::Erledigt
                                                                                : Terminstatus::Dateifehler;
}

// A number below 1 is refused before the file is touched, as it would give a negative place.
bool Termin_lesen(qint32 satznummer) { return satznummer >= 1 && termindatei().read(satznummer - 1, Terminlesepuffer); }

void Terminorte_lesen(QStringList& orte) {
  const RecordFile datei = termindatei();
  if (!datei.exists()) {
    Termindatei_anlegen(false);
    return;
  }
  const RecordScan scan(datei.path(), TerminSatz::Size);
  const QString blank = QStringLiteral(" ");
  for (qint64 i = 0; i < scan.count(); ++i) {
    const QString ort = readText(scan.record(i), TerminSatz::Ort);
    // The comparison with one blank drops empty and single-blank places. After "Berlin", a later
    // "BERLIN" is not added, so the first spelling stays.
    if (ort > blank && !orte.contains(ort, Qt::CaseInsensitive)) orte.append(ort);
  }
}

QString Terminspalte(int n) {
  static const TextField felder[] = {Optionssatz::Terminspalte_1, Optionssatz::Terminspalte_2,
                                     Optionssatz::Terminspalte_3};
  static const char* const ersatz[] = {"Für wen", "Hinweis", "Termin"};
  if (n < 1 || n > 3) return QString();
  const QString text = Optionen.text(felder[n - 1]);
  // Trimming only decides whether the caption counts as empty; a stored caption is returned with
  // its blanks.
  return text.trimmed().isEmpty() ? QString::fromUtf8(ersatz[n - 1]) : text;
}
