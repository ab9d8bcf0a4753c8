/*
 * Tests one search criterion against the records of one or many booking files and gathers the hits
 * in compact form. The criterion waits in globals until Aktuelles_Suchkriterium copies it;
 * Buchungssuche then converts it once, and its pruefen judges record after record. A single file
 * is scanned mapped, several are read in blocks side by side, each scan with its own copy of the
 * Buchungssuche. Both ways end in pruefen_und_aufnehmen, which packs hits into Suchtreffer and
 * counts records with a bad date. Suchlisten_vorbereiten has to run before the pick-list fill, and
 * Suchjahr_Vorgabe after it.
 */
#include "records/core/buchungssuche.h"

#include <QFileInfo>
#include <cmath>
#include <cstring>

#include "platform/core/cp1252.h"
#include "platform/core/dates.h"
#include "platform/core/files.h"
#include "platform/core/numbers.h"
#include "platform/core/parallel.h"
#include "platform/core/record_file.h"
#include "records/core/buchungsscans.h"
#include "records/core/datenhaltung.h"

qint32 Suchart = 0;
qint32 Suchdialog_offen = 0;
qint32 Suchmodus = kSucheText;
QString Suchbegriff;
qint64 Suchbetrag = 0;
QDate Datum_von;
QDate Datum_bis;
TextField Suchfeld = Objektsatz::Wohnung;
bool Exakte_Suche = false;

namespace {

// Sets the search globals back to the values they are defined with above; a change to one of those
// initial values has to be made here too.
[[maybe_unused]] const bool kZurueckgesetzt = Zuruecksetzen_anmelden([] {
  Suchart = 0;
  Suchdialog_offen = 0;
  Suchmodus = kSucheText;
  Suchbegriff.clear();
  Suchbetrag = 0;
  Datum_von = QDate();
  Datum_bis = QDate();
  Suchfeld = Objektsatz::Wohnung;
  Exakte_Suche = false;
});

// datum_pruefen compares bytewise against this mask, so an empty text or a mere beginning of the
// mask also counts as no date.
constexpr std::string_view kLeeresDatum(dates::kEmptyMask);

// Blanks and control characters off both ends.
std::string_view beschnitten(std::string_view t) {
  while (!t.empty() && static_cast<unsigned char>(t.front()) <= ' ') t.remove_prefix(1);
  while (!t.empty() && static_cast<unsigned char>(t.back()) <= ' ') t.remove_suffix(1);
  // A text of blanks alone ends as an empty view. The casts to unsigned char keep umlaut bytes,
  // negative where char is signed, from being cut off as control characters.
  return t;
}

// a to z upper-cased; every other byte (umlauts, ß) keeps its case.
inline char gross(char c) { return c >= 'a' && c <= 'z' ? char(c - 'a' + 'A') : c; }

// The view points into the record and skips the byte in front of the text; it is good only as long
// as the record's memory is.
std::string_view feldtext(const char* satz, TextField feld) {
  const char* f = satz + feld.offset;
  return {f + 1, size_t(kurztextLength(f, feld.length))};
}

// -1, 0, 1 as `a` lies before, on or after `b`.
int vergleich(const QDate& a, const QDate& b) { return a < b ? -1 : (a == b ? 0 : 1); }

}  // namespace

// A copy by value: a scan keeps its criterion even when the dialog changes the globals meanwhile.
Suchkriterium Aktuelles_Suchkriterium() {
  Suchkriterium k;
  k.Suchmodus = Suchmodus;
  k.Feld = Suchfeld;
  k.Exakt = Exakte_Suche;
  k.Suchbegriff = Suchbegriff;
  k.Suchbetrag = Suchbetrag;
  k.Datum_von = Datum_von;
  k.Datum_bis = Datum_bis;
  return k;
}

std::optional<qint64> Suchbetrag_lesen(const QString& text) {
  const QString t = text.trimmed();
  // More than two decimals would be cut, not compared.
  const qsizetype komma = t.indexOf(QLatin1Char(','));
  // "12,505" has three characters behind the comma and is refused; "12,50" has two and goes on to
  // the conversion.
  if (komma >= 0 && t.size() - komma - 1 > 2) return std::nullopt;
  const std::optional<double> wert = numbers::parse(t);
  // The bound keeps the product with 100 at 1e17 or less, well inside qint64, so llround cannot
  // overflow.
  if (!wert || !std::isfinite(*wert) || std::abs(*wert) > 1e15) return std::nullopt;
  // Rounded, not cut: 0.29 * 100.0 lies just below 29 as a double and would otherwise become 28
  // cents.
  return qint64(std::llround(*wert * 100.0));
}

Buchungssuche::Buchungssuche(const Suchkriterium& kriterium) : k_(kriterium) {
  if (k_.Suchmodus == kSucheText) {
    // The text as the field would store it; a character the code page
    // cannot hold is in no booking.
    for (const char32_t zeichen : k_.Suchbegriff.toUcs4()) {
      const unsigned char b = cp1252::fromUnicode(zeichen);
      // A '?' that was not typed as one stands for a character without a code page byte;
      // text_pruefen then answers Nein for every record.
      if (b == '?' && zeichen != U'?') begriff_ok_ = false;
      begriff_.push_back(gross(char(b)));
    }
    // Trimmed and upper-cased just as text_pruefen treats the field, so that both sides can be
    // compared byte by byte.
    begriff_ = std::string(beschnitten(begriff_));
  } else if (k_.Suchmodus == kJahr) {
    const QString jahr = k_.Suchbegriff.trimmed();
    // Exactly four ASCII digits make a year; "24" or "20a4" leaves jahr_ at -1.
    bool ziffern = jahr.size() == 4;
    for (const QChar c : jahr) ziffern = ziffern && c >= u'0' && c <= u'9';
    if (ziffern) jahr_ = jahr.toInt();
  }
}

Suchpruefung Buchungssuche::pruefen(const char* satz) {
  switch (k_.Suchmodus) {
    case kSucheText: return text_pruefen(satz);
    case kBetragAb:
    case kBetragBis:
    case kBetragGleich: {
      const double betrag = readDouble(satz, Objektsatz::Betrag);
      // Without this an infinite amount would be a hit for kBetragAb or kBetragBis.
      if (!std::isfinite(betrag)) return Suchpruefung::Nein;
      // To the cent: a stored 12.5 is 1250 cents however the double rounds.
      const double cent = std::round(betrag * 100.0);
      // The comparison is signed: from -1250 on, -10,00 is a hit (-1000) but -20,00 is not
      // (-2000).
      const double gesucht = double(k_.Suchbetrag);
      const bool passt = k_.Suchmodus == kBetragAb    ? cent >= gesucht
                         : k_.Suchmodus == kBetragBis ? cent <= gesucht
                                                      : cent == gesucht;
      return passt ? Suchpruefung::Treffer : Suchpruefung::Nein;
    }
    case kDatumAb:
    case kDatumBis:
    // The difference gives art 0, 1 or 2, for example kDatumBis - kDatumAb = 1; it relies on the
    // three modes following one another in Suchmodi.
    case kDatumGleich: return datum_pruefen(satz, Objektsatz::Datum, k_.Datum_von, k_.Suchmodus - kDatumAb);
    case kTerminAb:
    case kTerminBis:
    case kTerminGleich: return datum_pruefen(satz, Objektsatz::Termindatum, k_.Datum_bis, k_.Suchmodus - kTerminAb);
    // The year comes from jahr_, so the empty date passed here is not looked at.
    case kJahr: return datum_pruefen(satz, Objektsatz::Datum, QDate(), 3);
    default: return Suchpruefung::Nein;
  }
}

Suchpruefung Buchungssuche::text_pruefen(const char* satz) const {
  if (!begriff_ok_) return Suchpruefung::Nein;
  const std::string_view roh = feldtext(satz, k_.Feld);
  char puffer[256];
  for (size_t i = 0; i < roh.size(); ++i) puffer[i] = gross(roh[i]);
  const std::string_view wert = beschnitten(std::string_view(puffer, roh.size()));
  // An empty search text matches only empty fields when exact, and nothing otherwise, because find
  // would report it in every field. "GAS" finds "Gasrechnung" as a part but not as an exact match.
  const bool passt = k_.Exakt ? wert == begriff_ : !begriff_.empty() && wert.find(begriff_) != std::string_view::npos;
  return passt ? Suchpruefung::Treffer : Suchpruefung::Nein;
}

// art 0 >=, 1 <=, 2 =, 3 the year.
Suchpruefung Buchungssuche::datum_pruefen(const char* satz, TextField feld, const QDate& mit, int art) {
  const std::string_view text = feldtext(satz, feld);
  // An empty date (the blank mask, or less) is no date to compare.
  if (!(text > kLeeresDatum)) return Suchpruefung::Nein;
  // Bookings in date order repeat their dates: each run converts once.
  if (!letztes_gueltig_ || text != letzter_text_) {
    // A copy, because the view points into a record that the scan soon leaves behind. A failed
    // conversion is remembered as well, so a run of the same bad date is converted once yet
    // counted for each booking.
    letzter_text_.assign(text);
    letztes_datum_ = dates::parse(text.data(), int(text.size()));
    letztes_gueltig_ = true;
  }
  if (!letztes_datum_) return Suchpruefung::Datum_ungueltig;
  bool passt = false;
  switch (art) {
    case 0: passt = vergleich(*letztes_datum_, mit) >= 0; break;
    case 1: passt = vergleich(*letztes_datum_, mit) <= 0; break;
    case 2: passt = *letztes_datum_ == mit; break;
    default: passt = letztes_datum_->year() == jahr_; break;
  }
  return passt ? Suchpruefung::Treffer : Suchpruefung::Nein;
}

// --- hits -----------------------------------------------------------------------------

void Suchtreffer::aufnehmen(qint32 nummer, const char* satz) {
  nummern_.push_back(nummer);
  // Start of this hit in bytes_. From there lie 8 bytes of amount, 4 of Termin_ueberwacht and 4 of
  // Vorlauf, then each text behind its length byte; feld, betrag, termin_ueberwacht and vorlauf
  // depend on this layout.
  anfang_.push_back(quint32(bytes_.size()));
  const auto anhaengen = [this](const char* von, size_t n) { bytes_.insert(bytes_.end(), von, von + n); };
  anhaengen(satz + Objektsatz::Betrag.offset, 8);
  anhaengen(satz + Objektsatz::Termin_ueberwacht.offset, 4);
  anhaengen(satz + Objektsatz::Vorlauf.offset, 4);
  for (const TextField& f : kTrefferfelder) {
    const std::string_view t = feldtext(satz, f);
    bytes_.push_back(char(t.size()));
    anhaengen(t.data(), t.size());
  }
}

std::string_view Suchtreffer::feld(int i, int feld) const {
  const char* f = bytes_.data() + anfang_[size_t(i)] + 16;
  // Skips the 16 fixed bytes, then one text after another: with texts of 5 and 3 bytes in front,
  // field 2 has its length byte at 16 + 6 + 4 = 26. quint8 reads lengths above 127 back correctly.
  for (int n = 0; n < feld; ++n) f += 1 + quint8(*f);
  // The view points into bytes_; a later aufnehmen may move that memory and end it.
  return {f + 1, size_t(quint8(*f))};
}

double Suchtreffer::betrag(int i) const { return readDouble(bytes_.data() + anfang_[size_t(i)]); }
qint32 Suchtreffer::termin_ueberwacht(int i) const { return readInt32(bytes_.data() + anfang_[size_t(i)] + 8); }
qint32 Suchtreffer::vorlauf(int i) const { return readInt32(bytes_.data() + anfang_[size_t(i)] + 12); }

// --- scans ----------------------------------------------------------------------------

namespace {

// The file of `objekt` found on this thread (the folder is listed here).
Objekttreffer vorbereiten(const QString& objekt) {
  Objekttreffer t;
  t.objekt = objekt;
  // The path stays empty for such a name, and both scan functions then return at once with no
  // hits.
  if (!files::isSafeName(objekt)) return t;
  t.pfad = Datenpfad(objekt + QStringLiteral(".kvd"));
  t.dateiname = QFileInfo(t.pfad).fileName();
  return t;
}

void pruefen_und_aufnehmen(Objekttreffer& t, Buchungssuche& suche, const char* satz, qint64 nummer) {
  switch (suche.pruefen(satz)) {
    case Suchpruefung::Treffer: t.treffer.aufnehmen(qint32(nummer), satz); break;
    case Suchpruefung::Datum_ungueltig: ++t.uebergangen; break;
    case Suchpruefung::Nein: break;
  }
}

// Reads the file once, block by block into a buffer of its own: safe on
// any thread, and threads do not wait on one another's mappings.
void durchsuchen(Objekttreffer& t, Buchungssuche suche) {
  if (t.pfad.isEmpty()) return;
  RecordBlocks scan(t.pfad, Objektsatz::Size);
  // A missing file leaves unlesbar false, so it is not reported as a gap.
  if (!scan.exists()) return;
  const char* block = nullptr;
  // Counts on across the blocks, so a hit's number is its place in the file, starting at 1.
  qint64 nummer = 0;
  for (qint64 n; (n = scan.next(block)) > 0;)
    for (qint64 i = 0; i < n; ++i) pruefen_und_aufnehmen(t, suche, block + i * Objektsatz::Size, ++nummer);
  t.saetze = nummer;
  // Asked after the loop, when the reading is over; hits found before a failure stay in the
  // result.
  t.unlesbar = scan.unreadable();
}

// One file alone: mapped, the cheapest read on one thread.
void abbild_durchsuchen(Objekttreffer& t, Buchungssuche suche) {
  if (t.pfad.isEmpty()) return;
  const RecordScan scan(t.pfad, Objektsatz::Size);
  if (!scan.exists()) return;
  for (qint64 i = 0; i < scan.count(); ++i) pruefen_und_aufnehmen(t, suche, scan.record(i), i + 1);
  t.saetze = scan.count();
  t.unlesbar = scan.unreadable();
}

}  // namespace

Objekttreffer Objekt_durchsuchen(const QString& objekt, const Suchkriterium& kriterium) {
  Objekttreffer t = vorbereiten(objekt);
  abbild_durchsuchen(t, Buchungssuche(kriterium));
  return t;
}

std::vector<Objekttreffer> Objekte_durchsuchen(const QStringList& objekte, const Suchkriterium& kriterium) {
  std::vector<Objekttreffer> alle;
  alle.reserve(size_t(objekte.size()));
  // The vector is complete before the threads start, and each writes only its own element, so the
  // results need no lock and keep the order of objekte.
  for (const QString& objekt : objekte) alle.push_back(vorbereiten(objekt));
  const Buchungssuche suche(kriterium);
  if (alle.size() == 1) {
    abbild_durchsuchen(alle.front(), suche);
    return alle;
  }
  // durchsuchen takes suche by value, which gives each file its own date memory.
  parallel::run(int(alle.size()), [&](int h) { durchsuchen(alle[size_t(h)], suche); });
  return alle;
}

QString Suchluecken_Text(qint64 uebergangen, const QStringList& unlesbar) {
  QStringList teile;
  if (uebergangen == 1)
    teile << QStringLiteral("Eine Buchung wurde übergangen, weil ihr Datum kein gültiges Datum ist.");
  else if (uebergangen > 1)
    teile << QStringLiteral("%1 Buchungen wurden übergangen, weil ihr Datum kein gültiges Datum ist.").arg(uebergangen);
  for (const QString& datei : unlesbar)
    teile << QStringLiteral("Die Datei \"%1\" konnte nicht ganz gelesen werden.").arg(datei);
  if (teile.isEmpty()) return QString();
  return QStringLiteral("Die gefundenen Daten sind nicht vollständig.\n") + teile.join(QLatin1Char('\n'));
}

void Suchlisten_vorbereiten() {
  // Suchlisten_fuellen only adds to these, so they are set once before it. Any year between
  // replaces both limits; with none, "3000" stays above "0000", which Suchjahr_Vorgabe recognises.
  Objektsaetze = 0;
  Jahr_min = QStringLiteral("3000");
  Jahr_max = QStringLiteral("0000");
}

QString Suchjahr_Vorgabe() {
  // Jahr_min above Jahr_max: the fill met no booking year.
  if (Jahr_min.size() == 4 && Jahr_max.size() == 4 && Jahr_min <= Jahr_max) return Jahr_min;
  // The length test above matters because texts sort like numbers only at equal length.
  return Jahrtext;
}

bool Gemerktes_Objekt_aktivieren() {
  if (Gemerktes_Objekt.isEmpty()) return false;
  // Compared before the assignment, which would make both equal. A second call finds
  // Gemerktes_Objekt empty and changes nothing.
  const bool geaendert = AktivesObjekt != Gemerktes_Objekt;
  AktivesObjekt = Gemerktes_Objekt;
  Gemerktes_Objekt.clear();
  return geaendert;
}
