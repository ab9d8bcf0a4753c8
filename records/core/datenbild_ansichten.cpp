/*
 * Turns the booking and appointment files into totals and rows of finished cell texts. Each
 * collector opens a RecordScan on its path, walks the fixed-size records by number and reads the
 * fields from the raw bytes; a missing or unreadable file gives no rows. Unit totals are first
 * gathered as plain numbers and formatted by separate functions, while appointments and due dates
 * get their cells in the same pass that filters them. No results are kept between calls.
 */
#include "records/core/datenbild_ansichten.h"

#include <QRegularExpression>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

#include "platform/core/dates.h"
#include "platform/core/numbers.h"
#include "platform/core/record.h"
#include "platform/core/record_file.h"
#include "records/core/auswahlliste.h"
#include "records/core/objektdatei.h"
#include "records/core/termine.h"

namespace {

// The stored bytes of a text field, its length byte kept to the field.
std::string_view feldbytes(const char* satz, TextField f) {
  // The first byte holds the length and the text starts at the second. The view copies nothing, so
  // it is valid only as long as the record's bytes are.
  const char* p = satz + f.offset;
  return {p + 1, size_t(kurztextLength(p, f.length))};
}

// The stored text compares greater than a lone blank, byte by byte.
bool ueber_blank(std::string_view text) {
  // The first byte is compared unsigned; as a signed char, a letter above 0x7F would be negative
  // and sort below the blank. " A" passes because it is longer than a lone blank, " " does not.
  if (text.empty()) return false;
  const auto erstes = quint8(text.front());
  return erstes > 0x20 || (erstes == 0x20 && text.size() > 1);
}

QString fmt(const char* muster, const QVariant& wert, const QString& waehrung = QString()) {
  return numbers::format(QString::fromLatin1(muster), {wert}, waehrung);
}

std::optional<QDate> datum_von(const char* satz, TextField f) {
  const std::string_view text = feldbytes(satz, f);
  return dates::parse(text.data(), int(text.size()));
}

}  // namespace

// --- units --------------------------------------------------------------------

double Einheitenprozent(double differenz, double einnahmen) {
  // A difference of 50 on an income of 200 gives 25. Income is tested before the zero result, so a
  // unit without bookings shows −100, where Summenprozent gives 0 for the same two zeros.
  if (differenz != 0 && einnahmen != 0) return differenz / einnahmen * 100;
  if (einnahmen == 0) return -100;
  return 0;
}

double Summenprozent(double differenz, double einnahmen) {
  if (differenz == 0) return 0;
  if (einnahmen == 0) return -100;
  return differenz / einnahmen * 100;
}

double Einheitensumme::Prozent() const { return Einheitenprozent(Differenz(), Einnahmen); }
double Einheitenuebersicht::Prozent() const { return Summenprozent(Differenz, Einnahmen); }

Einheitenuebersicht Einheiten_berechnen(const QString& pfad, const QStringList& einheiten) {
  Einheitenuebersicht u;
  u.Einheiten.resize(size_t(einheiten.size()));
  // Every listed unit gets its entry before the file is opened, so a unit without bookings, or a
  // file that is missing, still leaves a row of zeros.
  for (qsizetype i = 0; i < einheiten.size(); ++i) u.Einheiten[size_t(i)].Einheit = einheiten[i];

  const RecordScan scan(pfad, Objektsatz::Size);
  u.vorhanden = scan.exists();
  u.unlesbar = scan.unreadable();
  if (scan.exists() && !scan.unreadable()) {
    // Each distinct stored unit and category is decoded once: the unit it
    // names (−1 for none), the category by its folded key.
    std::unordered_map<QString, int> nach_name;
    // Filled from the back so that the first of several equal names wins: for "A", "B", "A" the
    // index 2 stored for "A" is overwritten by 0. The later duplicate stays at zero and the totals
    // count nothing twice.
    for (qsizetype i = einheiten.size() - 1; i >= 0; --i) nach_name[einheiten[i]] = int(i);
    // The keys are views into the scan's records, so these maps must not outlive `scan`.
    std::unordered_map<std::string_view, int> einheit_von;
    std::unordered_map<std::string_view, int> rubrik_von;
    std::unordered_map<QString, int> rubrik_nach_schluessel;
    std::unordered_set<qint64> gezaehlt;  // unit × category already counted
    for (qint64 n = 0; n < scan.count(); ++n) {
      const char* satz = scan.record(n);
      const std::string_view wohnung = feldbytes(satz, Objektsatz::Wohnung);
      auto e = einheit_von.find(wohnung);
      if (e == einheit_von.end()) {
        const auto name = nach_name.find(readText(satz, Objektsatz::Wohnung));
        // A name that is not listed is remembered as −1 too, so that its further records skip the
        // decoding as well.
        e = einheit_von.emplace(wohnung, name == nach_name.end() ? -1 : name->second).first;
      }
      if (e->second < 0) continue;
      Einheitensumme& s = u.Einheiten[size_t(e->second)];
      ++s.Buchungen;
      // An amount of 0 adds to neither sum, yet the booking has already been counted.
      const double betrag = readDouble(satz, Objektsatz::Betrag);
      if (betrag > 0)
        s.Einnahmen += betrag;
      else if (betrag < 0)
        s.Ausgaben += betrag;
      const std::string_view rubrik = feldbytes(satz, Objektsatz::Rubrik);
      if (!ueber_blank(rubrik)) continue;
      auto r = rubrik_von.find(rubrik);
      if (r == rubrik_von.end()) {
        const QString schluessel = Auswahlschluessel(readText(satz, Objektsatz::Rubrik));
        // The map's size is taken before the insertion, so new keys get 0, 1, 2 and so on, while a
        // known key returns its old number. Spellings that fold to the same key therefore share
        // one number.
        const int id = rubrik_nach_schluessel.emplace(schluessel, int(rubrik_nach_schluessel.size())).first->second;
        r = rubrik_von.emplace(rubrik, id).first;
      }
      // Unit in the upper 32 bits, category in the lower: unit 2 with category 5 gives
      // 0x200000005. Both are never negative here, so the halves cannot disturb each other. Only
      // the first insertion of a pair raises the count.
      if (gezaehlt.insert(qint64(e->second) << 32 | r->second).second) ++s.Rubriken;
    }
  }
  // The totals come from the units, so bookings of a unit that is not listed are missing from them
  // too.
  for (const Einheitensumme& s : u.Einheiten) {
    u.Einnahmen += s.Einnahmen;
    u.Ausgaben += s.Ausgaben;
    u.Differenz += s.Differenz();
  }
  return u;
}

QStringList Einheitenzellen(const Einheitensumme& e, const QString& waehrung) {
  return {fmt("%-40s", e.Einheit.trimmed()),
          fmt("%10d", e.Buchungen),
          fmt("%10d", e.Rubriken),
          fmt("%10.2m", e.Einnahmen, waehrung),
          fmt("%10.2m", e.Ausgaben, waehrung),
          fmt("%10.2m", e.Differenz(), waehrung),
          fmt("%10.2n", e.Prozent()) + QStringLiteral(" %")};
}

QStringList Einheitensummenzellen(const Einheitenuebersicht& u, const QString& waehrung) {
  // The two empty texts hold the places of the count columns, so that the sums stand under the
  // same columns as in Einheitenzellen.
  return {fmt("%6s", QStringLiteral("Summen")),
          QString(),
          QString(),
          fmt("%10.2m", u.Einnahmen, waehrung),
          fmt("%10.2m", u.Ausgaben, waehrung),
          fmt("%10.2m", u.Differenz, waehrung),
          fmt("%10.2n", u.Prozent()) + QStringLiteral(" %")};
}

// --- appointments --------------------------------------------------------------

QString Tagezelle(qint64 tage) { return fmt("%10s", fmt("%3d", tage)); }

std::vector<Terminzeile> Termine_sammeln(const QString& pfad, const QDate& heute, qint32 nachlauftage) {
  std::vector<Terminzeile> zeilen;
  const RecordScan scan(pfad, TerminSatz::Size);
  if (!scan.exists() || scan.unreadable()) return zeilen;
  const qint64 tag_heute = dates::dayNumber(heute);
  for (qint64 n = 0; n < scan.count(); ++n) {
    const char* satz = scan.record(n);
    const std::optional<QDate> datum = datum_von(satz, TerminSatz::Datum);
    if (!datum) continue;
    const qint64 tage = dates::dayNumber(*datum) - tag_heute;
    // In whole days of 64 bits: a damaged day count cannot wrap.
    if (tage + qint64(nachlauftage) < 0) continue;
    Terminzeile z;
    z.Nummer = qint32(n + 1);
    z.Tage = tage;
    // A deep copy, because the scan and its bytes end with this function.
    z.Satz = QByteArray(satz, TerminSatz::Size);
    z.Zellen = {QString::number(z.Nummer),
                readText(satz, TerminSatz::Name),
                readText(satz, TerminSatz::Ort),
                fmt("%-10s", readText(satz, TerminSatz::Terminbezeichnung)),
                fmt("%10s", readText(satz, TerminSatz::Datum)),
                fmt("%10s", readText(satz, TerminSatz::Uhrzeit)),
                Tagezelle(tage)};
    zeilen.push_back(std::move(z));
  }
  return zeilen;
}

// --- due dates -------------------------------------------------------------------

std::vector<Garantiezeile> Garantien_sammeln(const QString& pfad, const QDate& heute) {
  std::vector<Garantiezeile> zeilen;
  const RecordScan scan(pfad, Objektsatz::Size);
  if (!scan.exists() || scan.unreadable()) return zeilen;
  static constexpr std::string_view kLeer = " . .   ";
  const qint64 tag_heute = dates::dayNumber(heute);
  for (qint64 n = 0; n < scan.count(); ++n) {
    const char* satz = scan.record(n);
    // Only the exact value 1 counts as watched.
    if (readInt32(satz, Objektsatz::Termin_ueberwacht) != 1) continue;
    // Drops empty fields and the blank date mask by a byte comparison. " 1.5.2024" passes, since
    // its second byte "1" is greater than the mask's ".".
    if (feldbytes(satz, Objektsatz::Termindatum) <= kLeer) continue;
    const std::optional<QDate> termin = datum_von(satz, Objektsatz::Termindatum);
    if (!termin) continue;
    const qint64 tage = dates::dayNumber(*termin) - tag_heute;
    // A date of today (0 days) stays; unlike in Termine_sammeln there are no days of grace.
    if (tage < 0) continue;
    Garantiezeile z;
    z.Satznummer = qint32(n + 1);
    z.Einheit = readText(satz, Objektsatz::Wohnung).trimmed();
    z.Tage = tage;
    z.Satz = QByteArray(satz, Objektsatz::Size);
    z.Zellen = {fmt("%-40s", readText(satz, Objektsatz::Wohnung)),     fmt("%-40s", readText(satz, Objektsatz::Rubrik)),
                fmt("%-40s", readText(satz, Objektsatz::Bezeichnung)), fmt("%10s", readText(satz, Objektsatz::Datum)),
                fmt("%10s", readText(satz, Objektsatz::Termindatum)),  Tagezelle(tage)};
    zeilen.push_back(std::move(z));
  }
  return zeilen;
}

qint32 Fuehrende_Nummer(const QString& schluessel) {
  // At most nine digits are taken, so the conversion cannot overflow: "1234567890" gives
  // 123456789. "Haus 3" gives 0, as the digits must come first.
  static const QRegularExpression zahl(QStringLiteral("^\\d{1,9}"));
  const QRegularExpressionMatch m = zahl.match(schluessel.trimmed());
  return m.hasMatch() ? m.captured().toInt() : 0;
}
