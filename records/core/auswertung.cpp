/*
 * Scans a house's booking file once and turns the bookings that meet the criteria into rows with a
 * running total. Auswertung_berechnen asks one Pruefung about each record and passes the accepted
 * ones to aufnehmen, which copies what the columns need, so that the result does not depend on the
 * scan afterwards. Auswertungszelle and Auswertungsspaltentitel turn the stored rows into display
 * text. Auswertung_ausfuehren keeps the latest result in the shared Auswertung, which a reset
 * empties.
 */
#include "records/core/auswertung.h"

#include <QFileInfo>
#include <QStringList>
#include <optional>
#include <string>

#include "platform/core/cp1252.h"
#include "platform/core/dates.h"
#include "platform/core/files.h"
#include "platform/core/numbers.h"
#include "platform/core/record_file.h"
#include "records/core/beschriftung.h"
#include "records/core/buchungssuche.h"
#include "records/core/datenhaltung.h"
#include "records/core/objektdatei.h"

Auswertungsergebnis Auswertung;

namespace {

// Initialising the constant registers the callback at program start; its value is not read.
[[maybe_unused]] const bool kZurueckgesetzt = Zuruecksetzen_anmelden([] { Auswertung = Auswertungsergebnis(); });

// The fields a row keeps, in the order of the columns 1 to 4.
constexpr TextField kZeilenfelder[] = {Objektsatz::Wohnung, Objektsatz::Rubrik, Objektsatz::Bezeichnung,
                                       Objektsatz::Datum};

// Indexed by Kriterienfeld, so the order must stay that of the positions 0 to 3.
constexpr TextField kKriterienfelder[] = {Objektsatz::Rubrik, Objektsatz::Bezeichnung, Objektsatz::Zahlungspartner,
                                          Objektsatz::Hersteller};

// The characters start one byte behind the field's offset. The view points into the record and
// holds only as long as the record's bytes do.
std::string_view feldtext(const char* satz, TextField feld) {
  const char* f = satz + feld.offset;
  return {f + 1, size_t(kurztextLength(f, feld.length))};
}

// A text as a field stores it; none when the code page cannot hold it, so
// that it equals no stored text.
std::optional<std::string> gespeichert(const QString& text) {
  std::string bytes;
  for (const char32_t zeichen : text.toUcs4()) {
    const unsigned char b = cp1252::fromUnicode(zeichen);
    // A '?' that the text itself does not contain stands for a character the code page lacks.
    // Without this test such a criterion would match a stored '?'.
    if (b == '?' && zeichen != U'?') return std::nullopt;
    bytes.push_back(char(b));
  }
  return bytes;
}

// The test of one booking against the criteria, made ready once per scan.
class Pruefung {
 public:
  explicit Pruefung(const Auswertungskriterien& k) : k_(k) {
    const qint32 feld = k.Kriterienfeld >= 0 && k.Kriterienfeld < 4 ? k.Kriterienfeld : 0;
    feld_ = kKriterienfelder[feld];
    if (auto w = gespeichert(k.Wohnung))
      wohnung_ = std::move(*w);
    else
      wohnung_ok_ = false;
    if (auto c = gespeichert(k.Kriterium))
      kriterium_ = std::move(*c);
    else
      kriterium_ok_ = false;
    const qint32 art = k.Berechnungsart;
    // Even modes are the odd mode before them plus the criterion. Mode 8, for example, sets
    // criterion, month and range but not the year, so its month counts in every year the range
    // touches.
    mit_kriterium_ = art >= 1 && art <= 8 && art % 2 == 0;
    mit_monat_ = art == 1 || art == 2 || art == 7 || art == 8;
    mit_jahr_ = art >= 1 && art <= 4;
    mit_zeitraum_ = art >= 5 && art <= 8;
    gueltige_art_ = art >= 1 && art <= 8;
  }

  enum class Ergebnis { Nein, Ja, Datum_ungueltig };

  Ergebnis pruefen(const char* satz) {
    // Decided before mode and date are looked at, so that the whole-house total also lists
    // bookings without a usable date.
    if (k_.Bereich == Auswertungsbereich::Gesamt) return Ergebnis::Ja;
    if (!gueltige_art_) return Ergebnis::Nein;
    if (k_.Bereich == Auswertungsbereich::Wohnung && (!wohnung_ok_ || feldtext(satz, Objektsatz::Wohnung) != wohnung_))
      return Ergebnis::Nein;
    if (mit_kriterium_ && (!kriterium_ok_ || feldtext(satz, feld_) != kriterium_)) return Ergebnis::Nein;
    // The date comes after flat and criterion on purpose: converted earlier, a bad date in another
    // flat's booking would be counted as left out of this result.
    const std::optional<QDate>& tag = datum(satz);
    if (!tag) return Ergebnis::Datum_ungueltig;
    if (mit_jahr_ && tag->year() != k_.Berechnungsjahr) return Ergebnis::Nein;
    if (mit_monat_ && tag->month() != k_.Auswahlmonat) return Ergebnis::Nein;
    if (mit_zeitraum_ && (*tag < k_.Datum_von || *tag > k_.Datum_bis)) return Ergebnis::Nein;
    return Ergebnis::Ja;
  }

 private:
  // Bookings in date order repeat their dates: each run converts once.
  const std::optional<QDate>& datum(const char* satz) {
    const std::string_view text = feldtext(satz, Objektsatz::Datum);
    // letzter_text_ starts empty, so without the flag an empty first date would pass as already
    // converted. A failed conversion is remembered too, and a run of one bad text is parsed once.
    if (!letztes_gueltig_ || text != letzter_text_) {
      letzter_text_.assign(text);
      letztes_datum_ = dates::parse(text.data(), int(text.size()));
      letztes_gueltig_ = true;
    }
    return letztes_datum_;
  }

  // Only a reference: the criteria must outlive the Pruefung.
  const Auswertungskriterien& k_;
  TextField feld_ = Objektsatz::Rubrik;
  std::string wohnung_;
  std::string kriterium_;
  bool wohnung_ok_ = true;
  bool kriterium_ok_ = true;
  bool mit_kriterium_ = false;
  bool mit_monat_ = false;
  bool mit_jahr_ = false;
  bool mit_zeitraum_ = false;
  bool gueltige_art_ = false;
  std::string letzter_text_;
  std::optional<QDate> letztes_datum_;
  bool letztes_gueltig_ = false;
};

// The sign of `breite` works as in printf: -15 pads behind the text, 25 in front of it. A longer
// text stays whole.
QString gepolstert(const QString& text, int breite) {
  return breite < 0 ? text.leftJustified(-breite, QLatin1Char(' ')) : text.rightJustified(breite, QLatin1Char(' '));
}

}  // namespace

// nummern_, betraege_, summen_ and anfang_ each grow by one entry per call and share the row
// index. Amounts of 100 and -30 give running totals of 100 and 70, Einnahmen 100 and Ausgaben -30;
// an amount of 0 still gets its row.
void Auswertungsergebnis::aufnehmen(qint32 nummer, const char* satz) {
  const double b = readDouble(satz, Objektsatz::Betrag);
  Saldo += b;
  if (b > 0) Einnahmen += b;
  if (b < 0) Ausgaben += b;
  nummern_.push_back(nummer);
  betraege_.push_back(b);
  summen_.push_back(Saldo);
  // Taken before the texts are appended, as it marks where this row's first length byte will be.
  anfang_.push_back(quint32(bytes_.size()));
  for (const TextField& f : kZeilenfelder) {
    const std::string_view t = feldtext(satz, f);
    bytes_.push_back(char(t.size()));
    bytes_.insert(bytes_.end(), t.begin(), t.end());
  }
}

// Walks over the length-prefixed texts: to reach column 2 behind a flat "A1" it skips 1 + 2 bytes.
// `i` must be an existing row and `spalte` 1 to 4, neither is checked. The next aufnehmen may move
// bytes_ and invalidate the view.
std::string_view Auswertungsergebnis::feld(int i, int spalte) const {
  const char* f = bytes_.data() + anfang_[size_t(i)];
  for (int n = kSpalteWohnung; n < spalte; ++n) f += 1 + quint8(*f);
  return {f + 1, size_t(quint8(*f))};
}

QString Auswertungsergebnis::text(int i, int spalte) const {
  const std::string_view t = feld(i, spalte);
  return cp1252::decode(t.data(), int(t.size()));
}

Auswertungsergebnis Auswertung_berechnen(const QString& objekt, const Auswertungskriterien& kriterien) {
  Auswertungsergebnis e;
  e.bereich = kriterien.Bereich;
  e.objekt = objekt;
  if (!files::isSafeName(objekt)) return e;
  e.pfad = Datenpfad(objekt + QStringLiteral(".kvd"));
  const RecordScan scan(e.pfad, Objektsatz::Size);
  // Copied before the early return, so that Auswertungsluecken_Text can still name an unreadable
  // file.
  e.vorhanden = scan.exists();
  e.unlesbar = scan.unreadable();
  if (!scan.exists() || scan.unreadable()) return e;
  Pruefung pruefung(kriterien);
  for (qint64 i = 0; i < scan.count(); ++i) {
    const char* satz = scan.record(i);
    switch (pruefung.pruefen(satz)) {
      case Pruefung::Ergebnis::Ja: e.aufnehmen(qint32(i + 1), satz); break;
      case Pruefung::Ergebnis::Datum_ungueltig: ++e.uebergangen; break;
      case Pruefung::Ergebnis::Nein: break;
    }
  }
  e.saetze = scan.count();
  return e;
}

QString Auswertungszelle(const Auswertungsergebnis& e, int i, int spalte, const QString& waehrung) {
  switch (spalte) {
    case kSpalteNr: return gepolstert(QString::number(i + 1), 5);
    case kSpalteWohnung:
      return gepolstert(e.text(i, spalte), e.bereich == Auswertungsbereich::Alle_Wohnungen ? 25 : -15);
    case kSpalteRubrik:
    case kSpalteBezeichnung: return gepolstert(e.text(i, spalte), -25);
    case kSpalteDatum: return gepolstert(e.text(i, spalte), 10);
    case kSpalteBetrag: return numbers::formatN(e.betrag(i), 12) + QLatin1Char(' ') + waehrung;
    case kSpalteGesamt: return numbers::formatN(e.gesamt(i), 12) + QLatin1Char(' ') + waehrung;
    default: return QString();
  }
}

// Columns and caption slots run in different orders: the date column takes slot 6, the amount
// column slot 5.
QString Auswertungsspaltentitel(int spalte) {
  switch (spalte) {
    case kSpalteNr: return QStringLiteral("Nr");
    case kSpalteWohnung: return Beschriftungen.slot(1);
    case kSpalteRubrik: return Beschriftungen.slot(2);
    case kSpalteBezeichnung: return Beschriftungen.slot(3);
    case kSpalteDatum: return Beschriftungen.slot(6);
    case kSpalteBetrag: return Beschriftungen.slot(5);
    case kSpalteGesamt: return QStringLiteral("Gesamt");
    default: return QString();
  }
}

QString Auswertungsluecken_Text(const Auswertungsergebnis& e) {
  QStringList unlesbar;
  if (e.unlesbar) unlesbar << QFileInfo(e.pfad).fileName();
  return Suchluecken_Text(e.uebergangen, unlesbar);
}

// The previous result is replaced even when the new one has no rows.
bool Auswertung_ausfuehren(const Auswertungskriterien& kriterien) {
  Auswertung = Auswertung_berechnen(AktivesObjekt, kriterien);
  return !Auswertung.leer();
}
