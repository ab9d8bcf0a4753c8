/*
 * Keeps the booking file of the active house in date order. A record to be stored is first put
 * into Neuer_Objektsatz; its place is worked out from a scan of the file, and the file is then
 * changed in a single call. A full sort computes the order in memory, keeps the old file under a
 * second name and only then writes the new one. Position, record count and buffers are globals
 * that stay set after a call.
 */
#include "records/core/objektdatei.h"

#include <unistd.h>
#include <QFile>
#include <algorithm>
#include <numeric>
#include <vector>

#include "platform/core/dates.h"
#include "platform/core/files.h"
#include "platform/core/record_file.h"
#include "records/core/datenhaltung.h"
#include "records/core/hauptfenster_dienste.h"
#include "records/core/hausdateien.h"

Objektsatz Neuer_Objektsatz;
Objektsatz Uebertragssatz;
Objektsatz Objektpuffer;
qint32 Einfuegeposition = 0;
qint32 Dateisatzzahl = 0;

qint32 Objektsaetze = 0;

namespace {

[[maybe_unused]] const bool kZurueckgesetzt = Zuruecksetzen_anmelden([] {
  Objektsaetze = 0;
  Objektdatei_Puffer_leeren();
});

// The name holds no house, so sorting another house replaces this copy.
const QString kSortdatei = QStringLiteral("Sortdatei.kvz");

RecordFile buchungsdatei() { return RecordFile(Objektdateiname(), Objektsatz::Size); }

// Re-inserting the records one by one in file order gives a stable sort by
// date in which a record whose date does not convert takes the latest valid
// date read before it. The same order, computed at once.
std::vector<qint64> sortierfolge(const RecordScan& scan) {
  const size_t n = static_cast<size_t>(scan.count());
  std::vector<qint64> schluessel(n);
  // The key of an undated record is the greatest day so far, 0 before the first valid one. Days
  // 10, none, 5, 20 give the keys 10, 10, 5, 20 and the order 2, 0, 1, 3.
  qint64 groesster = 0;
  for (size_t i = 0; i < n; ++i) {
    const auto tag = Buchungstag(scan.record(qint64(i)));
    if (tag) groesster = std::max(groesster, *tag);
    schluessel[i] = tag.value_or(groesster);
  }
  std::vector<qint64> folge(n);
  std::iota(folge.begin(), folge.end(), 0);
  std::stable_sort(folge.begin(), folge.end(),
                   [&](qint64 a, qint64 b) { return schluessel[size_t(a)] < schluessel[size_t(b)]; });
  return folge;
}

// The file as it was before the sort stays as "Sortdatei.kvz". The sorted
// file is a new file, so the old one can simply keep a second name.
bool sortkopie_anlegen(const QString& datei, const QString& sortdatei, QByteArrayView inhalt) {
  // link() fails when the new name already exists, so the earlier copy has to go first.
  if (QFile::exists(sortdatei) && !QFile::remove(sortdatei)) {
    files::reportWriteError(sortdatei, QFileDevice::RemoveError);
    return false;
  }
  if (::link(QFile::encodeName(datei).constData(), QFile::encodeName(sortdatei).constData()) == 0) return true;
  // Where no hard link can be made, the records are written out as a real copy.
  return RecordFile(sortdatei, Objektsatz::Size).rewrite(inhalt);
}

bool sortieren() {
  const RecordFile datei = buchungsdatei();
  const QString sortdatei = Datenpfad(kSortdatei);
  const RecordScan scan(datei.path(), Objektsatz::Size);
  // Asked before exists(), so that a file that cannot be read is reported and not handled as a
  // missing one.
  if (scan.unreadable()) {
    files::reportWriteError(datei.path(), QFileDevice::ReadError, scan.error());
    return false;
  }
  if (!scan.exists()) {
    if (QFile::exists(sortdatei)) QFile::remove(sortdatei);
    return Objektdatei_anlegen();
  }
  // A view into the scan's memory, not a copy: the scan must live until the sort copy is made.
  const QByteArrayView alles(scan.data(), scan.count() * Objektsatz::Size);
  const std::vector<qint64> folge = sortierfolge(scan);
  QByteArray sortiert;
  sortiert.resize(alles.size());
  char* ziel = sortiert.data();
  for (qint64 i : folge) {
    std::memcpy(ziel, scan.record(i), Objektsatz::Size);
    ziel += Objektsatz::Size;
  }
  // Without the copy the sort stops here, with the booking file still unchanged.
  if (!sortkopie_anlegen(datei.path(), sortdatei, alles)) return false;
  return datei.rewrite(sortiert);
}

}  // namespace

std::optional<qint64> Buchungstag(const char* satz) {
  const char* feld = satz + Objektsatz::Datum.offset;
  const auto datum = dates::parse(feld + 1, kurztextLength(feld, Objektsatz::Datum.length));
  if (!datum) return std::nullopt;
  return dates::dayNumber(*datum);
}

// The place is counted in the file without record `ohne`. Days 10, 20, 20, 30 and a new 20 give
// place 3, behind its equals; with `ohne` 0 it is 2. An undated record counts with the valid day
// before it, and a new record without a date goes to the end.
qint64 Einfuegestelle(const RecordScan& scan, std::optional<qint64> tag, qint64 ohne) {
  const qint64 bleiben = scan.count() - (ohne >= 0 && ohne < scan.count() ? 1 : 0);
  if (!tag) return bleiben;
  qint64 letzter_gueltiger = 0;
  qint64 stelle = 0;
  for (qint64 i = 0; i < scan.count(); ++i) {
    if (i == ohne) continue;
    if (const auto t = Buchungstag(scan.record(i))) letzter_gueltiger = *t;
    if (*tag < letzter_gueltiger) return stelle;
    ++stelle;
  }
  return bleiben;
}

QString Objektdateiname() { return Datenpfad(AktivesObjekt + QStringLiteral(".kvd")); }

bool Objektdatei_anlegen() { return buchungsdatei().create(); }

bool Objektsatz_speichern() {
  const RecordScan scan(Objektdateiname(), Objektsatz::Size);
  Dateisatzzahl = qint32(scan.count());
  Einfuegeposition = qint32(Einfuegestelle(scan, Buchungstag(Neuer_Objektsatz.data())));
  Uebertragssatz = Neuer_Objektsatz;
  return Objektsatz_einfuegen();
}

bool Objektsatz_ersetzen(qint64 alt) {
  const RecordScan scan(Objektdateiname(), Objektsatz::Size);
  Dateisatzzahl = qint32(scan.count());
  // The place already allows for the removal of `alt`: in days 10, 20, 30, replacing record 0 by
  // day 25 gives place 1, and the file becomes 20, 25, 30.
  Einfuegeposition = qint32(Einfuegestelle(scan, Buchungstag(Neuer_Objektsatz.data()), alt));
  return buchungsdatei().removeAndInsert(alt, Einfuegeposition, QByteArrayView(Neuer_Objektsatz.bytes()));
}

// Einfuegeposition and Uebertragssatz must be set beforehand, as Objektsatz_speichern does.
bool Objektsatz_einfuegen() { return buchungsdatei().insert(Einfuegeposition, Uebertragssatz); }

bool Objektsatz_verteilen() {
  const QStringList wohnungen = Wohnungsdateien(AktivesObjekt);
  if (wohnungen.isEmpty()) return true;
  // Every copy has the same date, so each would go right behind the one
  // before: all of them go in at one place, in one rewrite.
  const RecordScan scan(Objektdateiname(), Objektsatz::Size);
  Dateisatzzahl = qint32(scan.count());
  Einfuegeposition = qint32(Einfuegestelle(scan, Buchungstag(Neuer_Objektsatz.data())));
  QByteArray kopien;
  for (const QString& datei : wohnungen) {
    // The shared buffer is changed for each copy, so afterwards Neuer_Objektsatz holds the last
    // flat's name.
    Neuer_Objektsatz.setText(Objektsatz::Wohnung, Wohnungsname_aus_Datei(AktivesObjekt, datei));
    kopien += Neuer_Objektsatz.bytes();
  }
  return buchungsdatei().insert(Einfuegeposition, kopien);
}

bool Objektdatei_sortieren() {
  Statustext_zeigen(QStringLiteral("Bitte warten . . .Datendatei wird sortiert."));
  const bool ok = sortieren();
  // Runs after a failed sort too, which is why the result is kept in `ok` first.
  Titel_setzen();
  return ok;
}

void Objektsaetze_zaehlen() {
  const RecordFile datei = buchungsdatei();
  // With no file, the earlier count stays.
  if (datei.exists()) Objektsaetze = qint32(datei.count());
}

void Objektdatei_Puffer_leeren() {
  Neuer_Objektsatz.clear();
  Uebertragssatz.clear();
  Objektpuffer.clear();
  Einfuegeposition = 0;
  Dateisatzzahl = 0;
}
