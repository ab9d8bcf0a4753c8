/*
 * Adds up the amounts of a house's bookings and turns the sums into the points and texts of a cost
 * chart. With Bereich 2 the chart follows one entry over months or years; otherwise it compares
 * the listed entries over one period. The globals hold the user's choice, and
 * Diagrammwahl_aus_Zustand copies them into the value that Kostendiagramm_berechnen works from.
 * That function scans the booking file once, tests the entry text first and the date second, and
 * adds the amount to the slot of its point. Bookings it had to skip and an unreadable file are
 * noted in the result, from which Diagrammluecken_Text makes a message.
 */
#include "records/core/kostendiagramm.h"

#include <QFileInfo>
#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/core/cp1252.h"
#include "platform/core/dates.h"
#include "platform/core/files.h"
#include "platform/core/record_file.h"
#include "records/core/auswertungskriterien.h"
#include "records/core/beschriftung.h"
#include "records/core/buchungssuche.h"
#include "records/core/datenhaltung.h"
#include "records/core/objektdatei.h"

qint32 Diagrammgruppe = 1;
qint32 Diagrammbereich = 1;
qint32 Diagrammzeitraum = 1;
QString Zeitraum_von;
QString Zeitraum_bis;
QDate Diagrammdatum_von;
QDate Diagrammdatum_bis;
QString Diagrammbegriff;
QString Monatstext;
qint32 Diagrammmonat = 1;

namespace {

// Repeats the initial values above; a new state variable has to be added in both places, or it
// survives the reset.
[[maybe_unused]] const bool kZurueckgesetzt = Zuruecksetzen_anmelden([] {
  Diagrammgruppe = 1;
  Diagrammbereich = 1;
  Diagrammzeitraum = 1;
  Zeitraum_von.clear();
  Zeitraum_bis.clear();
  Diagrammdatum_von = QDate();
  Diagrammdatum_bis = QDate();
  Diagrammbegriff.clear();
  Monatstext.clear();
  Diagrammmonat = 1;
});

// Indexed by group number minus one, so the order is fixed by the meaning of Diagrammgruppe.
constexpr TextField kGruppenfelder[] = {Objektsatz::Wohnung, Objektsatz::Rubrik, Objektsatz::Bezeichnung,
                                        Objektsatz::Zahlungspartner};

// Blanks and control characters at both ends go, as the program's trim does.
std::string_view getrimmt(std::string_view t) {
  while (!t.empty() && quint8(t.front()) <= 0x20) t.remove_prefix(1);
  while (!t.empty() && quint8(t.back()) <= 0x20) t.remove_suffix(1);
  return t;
}

QString getrimmt(const QString& t) {
  qsizetype a = 0;
  qsizetype e = t.size();
  while (a < e && t.at(a).unicode() <= 0x20) ++a;
  while (e > a && t.at(e - 1).unicode() <= 0x20) --e;
  return t.mid(a, e - a);
}

// The byte at the field's offset is the length, the text starts behind it. The view points into
// the record and is valid only as long as the record's memory.
std::string_view feldtext(const char* satz, TextField feld) {
  const char* f = satz + feld.offset;
  return {f + 1, size_t(kurztextLength(f, feld.length))};
}

// A text as a field stores it, trimmed; none when the code page cannot hold
// it, so that it equals no stored text.
std::optional<std::string> gespeichert(const QString& text) {
  std::string bytes;
  // Going by whole code points keeps a surrogate pair together as one character. fromUnicode
  // answers "?" for what the code page lacks, so only a "?" that was really typed may pass.
  for (const char32_t zeichen : getrimmt(text).toUcs4()) {
    const unsigned char b = cp1252::fromUnicode(zeichen);
    if (b == '?' && zeichen != U'?') return std::nullopt;
    bytes.push_back(char(b));
  }
  return bytes;
}

std::optional<qint32> ganzzahl(const QString& text) {
  bool ok = false;
  const int n = text.trimmed().toInt(&ok);
  if (!ok) return std::nullopt;
  return n;
}

// Bookings in date order repeat their dates: each run converts once.
class Datumsleser {
 public:
  const std::optional<QDate>& datum(const char* satz) {
    const std::string_view text = feldtext(satz, Objektsatz::Datum);
    // Without gueltig_, an empty date in the first record would equal the still empty letzter_ and
    // never reach the parser. The returned reference shows the new date after the next call.
    if (!gueltig_ || text != letzter_) {
      letzter_.assign(text);
      datum_ = dates::parse(text.data(), int(text.size()));
      gueltig_ = true;
    }
    return datum_;
  }

 private:
  std::string letzter_;
  std::optional<QDate> datum_;
  bool gueltig_ = false;
};

// Four digits with leading zeros make text comparison agree with the order of the years, which the
// period test for a range of years relies on.
QString jahrtext(int jahr) { return QString::asprintf("%04d", jahr); }

QString Titelzeile(const Diagrammwahl& w, const QString& objekt) {
  const QString fuer = QStringLiteral(" für Objekt ") + objekt;
  switch (w.Zeitraum) {
    // In this period Zeitraum_von holds a month name and Zeitraum_bis the year; an empty month
    // stands for the whole year.
    case 1:
      if (!w.Zeitraum_von.isEmpty())
        return QStringLiteral("Berechnung von Monat ") + w.Zeitraum_von + QStringLiteral(" im Jahr ") + w.Zeitraum_bis +
               fuer;
      return QStringLiteral("Berechnung von Jahr ") + w.Zeitraum_bis + fuer;
    case 2:
      return QStringLiteral("Berechnung von Jahr ") + w.Zeitraum_von + QStringLiteral(" bis Jahr ") + w.Zeitraum_bis +
             fuer;
    default:
      return QStringLiteral("Berechnung vom ") + w.Datumstext_von + QStringLiteral(" bis zum") + w.Datumstext_bis +
             fuer;
  }
}

void Texte_setzen(Diagrammbild& bild, const Diagrammwahl& w, qint32 gruppe, const QString& objekt) {
  const QString c = Beschriftungen.slot(gruppe);
  bild.Texte = true;
  bild.Titel = Titelzeile(w, objekt);
  if (w.Bereich != 2) {
    // Only the label "Rubrik" gets the plural ending "en"; other labels appear as they are.
    const bool rubrik = c == QStringLiteral("Rubrik");
    switch (gruppe) {
      case 1:
        bild.Achsentitel = c;
        bild.Fusszeile = QStringLiteral("Gesamtkosten je ") + c + QStringLiteral(" und Zeitraum");
        break;
      case 2:
        bild.Achsentitel = rubrik ? c + QStringLiteral("en") : c;
        bild.Fusszeile = QStringLiteral("Gesamtkosten für ") + c +
                         (rubrik ? QStringLiteral("en für Objekt ") : QStringLiteral(" für Objekt ")) + objekt;
        break;
      case 3:
        bild.Achsentitel = c;
        bild.Fusszeile = QStringLiteral("Gesamtkosten pro Wohnung für ") + c;
        break;
      default:
        bild.Achsentitel = c;
        bild.Fusszeile = QStringLiteral("Gesamtkosten >") + c + QStringLiteral("< für Objekt ") + objekt +
                         QStringLiteral(" im oben genannten Zeitraum");
        break;
    }
    return;
  }
  bild.Achsentitel = QStringLiteral("Summen");
  const QString begriff = QStringLiteral(" > ") + w.Begriff + QStringLiteral(" < ");
  // Three cases: one month, the months of a year, or a span of years or dates. Only the last
  // refers to the period named in the title.
  if (w.Zeitraum == 1 && !w.Zeitraum_von.isEmpty()) {
    if (gruppe == 1)
      bild.Fusszeile = QStringLiteral("Gesamtkosten für Monat ") + w.Zeitraum_von + QStringLiteral(" für ") + c +
                       begriff + QStringLiteral("aus Objekt ") + objekt;
    else
      bild.Fusszeile = QStringLiteral("Gesamtkosten Monat ") + w.Zeitraum_von + QStringLiteral(" für ") + c + begriff +
                       QStringLiteral("für Objekt ") + objekt;
  } else if (w.Zeitraum == 1) {
    bild.Fusszeile =
        QStringLiteral("Gesamtkosten je Monat für ") + c + begriff + QStringLiteral("aus Objekt ") + objekt;
  } else {
    bild.Fusszeile = QStringLiteral("Gesamtkosten für ") + c + begriff +
                     QStringLiteral("im oben genannten Zeitraum aus Objekt ") + objekt;
  }
}

}  // namespace

QString Diagrammzahl(double wert, int hoechstens) {
  // At least one decimal is kept: with two decimals, 12.5 becomes "12.50" and then "12,5", while 3
  // becomes "3,0".
  QString t = QString::number(wert, 'f', std::max(1, hoechstens));
  const qsizetype punkt = t.indexOf(QLatin1Char('.'));
  if (punkt >= 0) {
    qsizetype ende = t.size();
    while (ende > punkt + 2 && t.at(ende - 1) == QLatin1Char('0')) --ende;
    t.truncate(ende);
    t[punkt] = QLatin1Char(',');
  }
  // A small negative value can round to zero: -0.004 with two decimals gives "-0,0" here, and the
  // sign is dropped.
  if (t.startsWith(QLatin1Char('-')) &&
      std::all_of(t.begin() + 1, t.end(), [](QChar c) { return c == QLatin1Char('0') || c == QLatin1Char(','); }))
    t.remove(0, 1);
  return t;
}

QString monate2(const QString& monatsname) {
  for (int m = 1; m <= 12; ++m)
    if (monatsname == Monatsname(m)) return QString::asprintf("%02d", m);
  // Empty for anything but a month name, which Kostendiagramm_berechnen takes as no restriction to
  // a month.
  return QString();
}

qint32 monate1(const QString& monatsname) {
  for (int m = 1; m <= 12; ++m)
    if (monatsname == Monatsname(m)) return m;
  // An empty or unknown name counts as January, so a chart of a whole year starts there.
  return 1;
}

QString Monatskuerzel_von(qint32 monat) {
  static const char16_t* const kKuerzel[] = {u"Jan", u"Feb", u"Mär", u"Apr", u"Mai", u"Jun",
                                             u"Jul", u"Aug", u"Sep", u"Okt", u"Nov", u"Dez"};
  if (monat < 1 || monat > 12) return QString();
  return QString::fromUtf16(kKuerzel[monat - 1]);
}

// The entries, the currency, the chart type and the two date texts have no global here and keep
// the defaults of Diagrammwahl until the caller sets them.
Diagrammwahl Diagrammwahl_aus_Zustand() {
  Diagrammwahl w;
  w.Gruppe = Diagrammgruppe;
  w.Bereich = Diagrammbereich;
  w.Zeitraum = Diagrammzeitraum;
  w.Zeitraum_von = Zeitraum_von;
  w.Zeitraum_bis = Zeitraum_bis;
  w.Datum_von = Diagrammdatum_von;
  w.Datum_bis = Diagrammdatum_bis;
  w.Begriff = Diagrammbegriff;
  return w;
}

Kostendiagramm Kostendiagramm_berechnen(const QString& objekt, const Diagrammwahl& w) {
  Kostendiagramm k;
  Diagrammbild& bild = k.Bild;
  const bool einzeln = w.Bereich == 2;
  const bool linie = w.Diagrammart == 2;
  bild.Form = linie ? Diagrammform::Linie : einzeln ? Diagrammform::Balken_senkrecht : Diagrammform::Balken_waagrecht;
  bild.Einheit = w.Waehrung;
  // A group outside 1 to 4 counts as 1, which keeps the index into kGruppenfelder in range.
  const qint32 gruppe = w.Gruppe >= 1 && w.Gruppe <= 4 ? w.Gruppe : 1;
  const TextField feld = kGruppenfelder[gruppe - 1];

  // The points of a single-entry chart: its years or its months.
  int erstes = 0;  // first year, or first month
  int anzahl = 0;  // points
  int jahr = 0;    // the year of a monthly chart
  if (einzeln) {
    const bool monatlich = w.Zeitraum == 1;
    // In a monthly chart Zeitraum_von is a month name and must not be read as a number; the 0 only
    // lets the check below pass.
    const std::optional<qint32> von = monatlich ? std::optional<qint32>(0) : ganzzahl(w.Zeitraum_von);
    const std::optional<qint32> bis = ganzzahl(w.Zeitraum_bis);
    if (!von || !bis) {
      k.Jahr_gueltig = false;
      k.Jahr_ungueltig = !von ? w.Zeitraum_von : w.Zeitraum_bis;
      return k;
    }
    if (monatlich) {
      jahr = *bis;
      // No month gives erstes 1 and 12 points; "März" gives erstes 3 and a single point.
      erstes = monate1(w.Zeitraum_von);
      anzahl = w.Zeitraum_von.isEmpty() ? 13 - erstes : 1;
    } else {
      // A range of dates comes this way too, so Zeitraum_von and Zeitraum_bis must hold its years
      // as well. The years 2018 to 2021 give four points.
      erstes = *von;
      // The first year is always computed, even after the last.
      anzahl = std::max(1, *bis - *von + 1);
    }
  }

  // From here on an early return leaves the chart without points and texts.
  if (!files::isSafeName(objekt)) return k;
  const RecordScan scan(Datenpfad(objekt + QStringLiteral(".kvd")), Objektsatz::Size);
  k.vorhanden = scan.exists();
  k.unlesbar = scan.unreadable();
  if (!scan.exists() || scan.unreadable()) return k;
  k.saetze = scan.count();

  // The entries as stored, trimmed; equal entries share one sum.
  std::vector<std::string> schluessel;
  // For each entry of the choice the index of its sum, or -1 when the code page cannot hold its
  // text.
  std::vector<int> platz_von_eintrag;
  std::unordered_map<std::string_view, int> platz;
  if (einzeln) {
    if (auto s = gespeichert(w.Begriff)) schluessel.push_back(std::move(*s));
  } else {
    // The keys of platz are views into the strings of schluessel. A reallocation would move short
    // strings and leave the views dangling, so the room for all entries is reserved first.
    schluessel.reserve(size_t(w.Eintraege.size()));
    for (const QString& e : w.Eintraege) {
      auto s = gespeichert(e);
      if (!s) {
        platz_von_eintrag.push_back(-1);
        continue;
      }
      schluessel.push_back(std::move(*s));
      // A new text gets the next free index, a repeated one the index it already has. "Miete",
      // "Strom", "Miete" give 0, 1, 0, so both "Miete" entries show the same sum.
      const auto [it, neu] = platz.emplace(std::string_view(schluessel.back()), int(platz.size()));
      if (!neu) schluessel.pop_back();
      platz_von_eintrag.push_back(it->second);
    }
  }
  std::vector<double> summen(einzeln ? size_t(anzahl) : platz.size(), 0.0);

  // The period tests of a whole-house chart.
  const QString jahr_bis = getrimmt(w.Zeitraum_bis);
  const QString jahr_von = getrimmt(w.Zeitraum_von);
  const QString monat = monate2(w.Zeitraum_von);
  // An unset date counts as day number 0: an unset start excludes nothing after that day, an unset
  // end excludes everything after it.
  const QDate null = dates::fromDayNumber(0);
  const QDate datum_von = w.Datum_von.isValid() ? w.Datum_von : null;
  const QDate datum_bis = w.Datum_bis.isValid() ? w.Datum_bis : null;

  Datumsleser leser;
  // Without a key nothing can match, and front() below needs one. A single-entry chart still gets
  // its points then, all zero.
  for (qint64 i = 0; i < scan.count() && !schluessel.empty(); ++i) {
    const char* satz = scan.record(i);
    const std::string_view wert = getrimmt(feldtext(satz, feld));
    int ziel = 0;
    if (einzeln) {
      if (wert != schluessel.front()) continue;
    } else {
      const auto it = platz.find(wert);
      if (it == platz.end()) continue;
      ziel = it->second;
    }
    // The date is looked at only after the entry has matched, so uebergangen counts just the
    // bookings that might have belonged in this chart.
    const std::optional<QDate>& tag = leser.datum(satz);
    if (!tag) {
      ++k.uebergangen;
      continue;
    }
    if (einzeln) {
      if (w.Zeitraum == 1) {
        // These bounds also keep ziel inside summen: for March alone only month 3 passes and lands
        // in slot 0.
        if (tag->year() != jahr || tag->month() < erstes || tag->month() >= erstes + anzahl) continue;
        ziel = tag->month() - erstes;
      } else {
        if (tag->year() < erstes || tag->year() >= erstes + anzahl) continue;
        // The years alone would take in the whole first and last year; the dates cut both down to
        // the chosen days.
        if (w.Zeitraum == 3 && (*tag < datum_von || *tag > datum_bis)) continue;
        ziel = tag->year() - erstes;
      }
    } else {
      switch (w.Zeitraum) {
        case 1:
          // The year is compared as text, so here an unreadable year matches no booking, whereas a
          // single-entry chart reports it through Jahr_gueltig.
          if (jahrtext(tag->year()) != jahr_bis) continue;
          if (!monat.isEmpty() && QString::asprintf("%02d", tag->month()) != monat) continue;
          break;
        case 2: {
          const QString j = jahrtext(tag->year());
          if (j < jahr_von || j > jahr_bis) continue;
          break;
        }
        case 3:
          if (*tag < datum_von || *tag > datum_bis) continue;
          break;
        // An unknown period matches nothing here; in a single-entry chart it counts like a range
        // of years.
        default: continue;
      }
    }
    summen[size_t(ziel)] += readDouble(satz, Objektsatz::Betrag);
  }

  if (einzeln) {
    // Months and years without bookings stay in as zero points, so the time axis has no gaps.
    for (int p = 0; p < anzahl; ++p) {
      const double s = summen[size_t(p)];
      const QString beschriftung = w.Zeitraum == 1 ? Monatskuerzel_von(erstes + p) : QString::number(erstes + p);
      bild.Punkte.push_back({beschriftung, s, s < 0});
    }
  } else {
    for (qsizetype e = 0; e < w.Eintraege.size(); ++e) {
      const int p = platz_von_eintrag[size_t(e)];
      const double s = p < 0 ? 0.0 : summen[size_t(p)];
      // An entry whose bookings sum to nothing gets no bar.
      if (s != 0.0) bild.Punkte.push_back({w.Eintraege.at(e), s, s < 0});
    }
  }
  // The texts come with the first point computed.
  if (einzeln || !w.Eintraege.isEmpty()) Texte_setzen(bild, w, gruppe, objekt);
  return k;
}

QString Diagrammluecken_Text(const Kostendiagramm& d, const QString& objekt) {
  QStringList unlesbar;
  // Only an unreadable file is named; a missing one shows in vorhanden alone.
  if (d.unlesbar) unlesbar << objekt + QStringLiteral(".kvd");
  return Suchluecken_Text(d.uebergangen, unlesbar);
}
