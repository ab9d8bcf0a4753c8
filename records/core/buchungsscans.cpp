#include "records/core/buchungsscans.h"

#include <QDate>
#include <algorithm>
#include <array>
#include <iterator>
#include <limits>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/core/dates.h"
#include "platform/core/files.h"
#include "platform/core/record.h"
#include "platform/core/record_file.h"
#include "records/core/datenhaltung.h"
#include "records/core/hausdateien.h"
#include "records/core/objektdatei.h"

Buchungsdialog_Listen TForm2_Listen;
Buchungsdialog_Listen TForm13_Listen;
Suchdialog_Listen TForm9_Listen;
Auswahlliste TForm1_ListBox1;
Auswahlliste TForm5_ListBox1;
Auswahlliste TBtnRightDlg2_ListBox1;
qint32 Objektdateianzahl = 0;

QString Jahr_min, Jahr_max, Datum_erstes, Datum_letztes;
QString Gemerktes_Objekt;

namespace {

[[maybe_unused]] const bool kZurueckgesetzt = Zuruecksetzen_anmelden([] {
  Buchungsscans_Zuruecksetzen();
  for (QString* t : {&Jahr_min, &Jahr_max, &Datum_erstes, &Datum_letztes, &Gemerktes_Objekt}) t->clear();
});

// The stored texts a scan has met, by their bytes in the mapped file: open
// addressing in one array, so that a house's thousands of values cost no
// allocation each. Empty texts are never asked for.
class Gesehene_Texte {
 public:
  // True when `text` had not been met.
  bool einfuegen(std::string_view text) {
    if ((anzahl_ + 1) * 2 > plaetze_.size()) wachsen();
    const size_t streuwert = std::hash<std::string_view>{}(text);
    const size_t maske = plaetze_.size() - 1;
    for (size_t i = streuwert & maske;; i = (i + 1) & maske) {
      Platz& p = plaetze_[i];
      if (p.text.empty()) {
        p = {text, streuwert};
        ++anzahl_;
        return true;
      }
      if (p.streuwert == streuwert && p.text == text) return false;
    }
  }

 private:
  struct Platz {
    std::string_view text;  // empty: free
    size_t streuwert = 0;
  };
  void wachsen() {
    std::vector<Platz> alt(std::max<size_t>(plaetze_.size() * 2, 256));
    alt.swap(plaetze_);
    const size_t maske = plaetze_.size() - 1;
    for (const Platz& p : alt) {
      if (p.text.empty()) continue;
      size_t i = p.streuwert & maske;
      while (!plaetze_[i].text.empty()) i = (i + 1) & maske;
      plaetze_[i] = p;
    }
  }
  std::vector<Platz> plaetze_;  // a power of two, at most half full
  size_t anzahl_ = 0;
};

// Feeds one text field of every record into a pick list. A booking file
// repeats its values many times over, so each distinct stored text is
// decoded once per scan; the same bytes always give the same value, which
// the list would refuse the second time anyway. The values reach the list
// in one step when the scan is done (abgeben), sorted in or in file order.
class Feldsammler {
 public:
  Feldsammler(TextField feld, Auswahlliste& liste) : feld_(feld), liste_(&liste) {}

  void aufnehmen(const char* satz) {
    const char* f = satz + feld_.offset;
    const std::string_view gespeichert(f + 1, size_t(kurztextLength(f, feld_.length)));
    if (gespeichert.empty() || !gesehen_.einfuegen(gespeichert)) return;
    neu_.append(readKurztext(f, feld_.length));
  }

  void abgeben(bool einsortieren) {
    liste_->alle_aufnehmen(neu_, einsortieren);
    neu_.clear();
  }

 private:
  TextField feld_;
  Auswahlliste* liste_;
  Gesehene_Texte gesehen_;  // points into the scanned file
  QStringList neu_;
};

// The booking date of a record, when it converts.
std::optional<QDate> buchungsdatum(const char* satz) {
  const char* feld = satz + Objektsatz::Datum.offset;
  return dates::parse(feld + 1, kurztextLength(feld, Objektsatz::Datum.length));
}

QString jahrtext(int jahr) { return QStringLiteral("%1").arg(jahr, 4, 10, QLatin1Char('0')); }

// Smallest and largest booking year of a scan. The year comes from the
// converted date, not from a place in the text: a date that does not convert
// has no year (a blank date would otherwise give "    "), and a day or month
// written with one digit moves the year's place. Years are compared as
// "yyyy" texts; for four digits that is the order of the numbers, so the
// texts are built once, at the end.
class Jahresspanne {
 public:
  void aufnehmen(const QDate& datum) {
    kleinstes_ = std::min(kleinstes_, datum.year());
    groesstes_ = std::max(groesstes_, datum.year());
  }
  // Jahr_min is lowered and Jahr_max raised, never the other way.
  void anwenden() const {
    if (kleinstes_ > groesstes_) return;
    const QString klein = jahrtext(kleinstes_);
    const QString gross = jahrtext(groesstes_);
    if (klein < Jahr_min) Jahr_min = klein;
    if (gross > Jahr_max) Jahr_max = gross;
  }

 private:
  int kleinstes_ = std::numeric_limits<int>::max();
  int groesstes_ = std::numeric_limits<int>::min();
};

// Runs `jeder` on every record of the booking file of `objekt`, in file
// order, then `fertig` with the number of records while they are still
// readable, and leaves the last record in Objektpuffer. False when there is
// no file that can be read; a name that cannot be part of a path has none.
template <typename Jeder, typename Fertig>
bool buchungen_lesen(const QString& objekt, Jeder jeder, Fertig fertig) {
  if (!files::isSafeName(objekt)) return false;
  const RecordScan scan(Datenpfad(objekt + QStringLiteral(".kvd")), Objektsatz::Size);
  if (!scan.exists() || scan.unreadable()) return false;
  const qint64 anzahl = scan.count();
  for (qint64 i = 0; i < anzahl; ++i) jeder(scan.record(i));
  fertig(anzahl);
  if (anzahl > 0) Objektpuffer.assign(scan.record(anzahl - 1), Objektsatz::Size);
  return true;
}

// The search dialog's lists that show their values sorted.
std::array<Auswahlliste*, 4> sortierte_suchlisten() {
  Suchdialog_Listen& l = TForm9_Listen;
  return {&l.ListBox1, &l.ListBox2, &l.ListBox3, &l.ListBox4};
}

// Adds the values of `objekt` to the search dialog's lists, behind what
// they hold; `einsortieren` sorts the sorted ones in as well, else the
// caller sorts them once all its houses are read. False when the house has
// no booking file that can be read.
bool suchlisten_aus(const QString& objekt, bool einsortieren) {
  Suchdialog_Listen& l = TForm9_Listen;
  Feldsammler sammler[] = {
      {Objektsatz::Wohnung, l.ListBox1},     {Objektsatz::Rubrik, l.ListBox2},
      {Objektsatz::Bezeichnung, l.ListBox3}, {Objektsatz::Zahlungspartner, l.ListBox4},
      {Objektsatz::Belegbild, l.ListBox5},   {Objektsatz::Sonstiges, l.ListBox6},
      {Objektsatz::Hersteller, l.ListBox7},  {Objektsatz::Kundendienst, l.ListBox8},
  };
  Jahresspanne jahre;
  const bool gelesen = buchungen_lesen(
      objekt,
      [&](const char* satz) {
        for (Feldsammler& s : sammler) s.aufnehmen(satz);
        if (const auto datum = buchungsdatum(satz)) jahre.aufnehmen(*datum);
      },
      [](qint64 anzahl) { Objektsaetze += qint32(anzahl); });
  if (!gelesen) return false;
  jahre.anwenden();
  for (size_t i = 0; i < std::size(sammler); ++i) sammler[i].abgeben(einsortieren && i < 4);
  return true;
}

}  // namespace

void Liste_uebernehmen(Auswahlliste& ziel, const Auswahlliste& quelle) { ziel.uebernehmen(quelle); }

void Objektwerte_sammeln() {
  Objektsaetze = 0;
  Jahr_min = Jahrtext;
  Jahr_max = QStringLiteral("1955");
  // The list stands for the active house alone; kept from an earlier scan
  // it would show another house's flats in this house's overview.
  TForm1_ListBox1.leeren();

  Feldsammler wohnungen(Objektsatz::Wohnung, TForm1_ListBox1);
  Jahresspanne jahre;
  // Earliest and latest from the first record whose date converts: a fixed
  // starting day would keep a stale text when every booking lies beyond it.
  std::optional<qint64> erster_tag, letzter_tag;
  const char* erster = nullptr;
  const char* letzter = nullptr;
  buchungen_lesen(
      AktivesObjekt,
      [&](const char* satz) {
        wohnungen.aufnehmen(satz);
        const auto datum = buchungsdatum(satz);
        if (!datum) return;
        jahre.aufnehmen(*datum);
        const qint64 tag = dates::dayNumber(*datum);
        if (!erster_tag || tag < *erster_tag) {
          erster_tag = tag;
          erster = satz;
        }
        if (!letzter_tag || tag > *letzter_tag) {
          letzter_tag = tag;
          letzter = satz;
        }
      },
      [&](qint64 anzahl) {
        Objektsaetze = qint32(anzahl);
        // The date texts as stored.
        if (erster) Datum_erstes = readText(erster, Objektsatz::Datum);
        if (letzter) Datum_letztes = readText(letzter, Objektsatz::Datum);
      });
  wohnungen.abgeben(false);
  jahre.anwenden();
}

void Suchlisten_fuellen() {
  if (suchlisten_aus(AktivesObjekt, true)) Liste_uebernehmen(TForm5_ListBox1, TForm9_Listen.ListBox2);
}

void Suchlisten_alle_Objekte() {
  Gemerktes_Objekt = AktivesObjekt;
  // Each house is read by its name; the active house stays the one the
  // title and every other command work on. The lists are sorted once, when
  // every house is in: sorting after each house would cost the square of
  // the houses.
  bool gelesen = false;
  for (const QString& objekt : Objektnamen()) gelesen = suchlisten_aus(objekt, false) || gelesen;
  if (!gelesen) return;
  for (Auswahlliste* liste : sortierte_suchlisten()) liste->sortieren();
  Liste_uebernehmen(TForm5_ListBox1, TForm9_Listen.ListBox2);
}

void Auswahllisten_fuellen() {
  // From the current year, as Objektwerte_sammeln does: a start below every
  // year would leave it there and preset the chart's years to "0000".
  Jahr_min = Jahrtext;
  for (Auswahlliste* liste : TForm2_Listen.alle()) liste->leeren();
  for (Auswahlliste* liste : TForm13_Listen.alle()) liste->leeren();

  Buchungsdialog_Listen& e = TForm2_Listen;
  Feldsammler sammler[] = {
      {Objektsatz::Rubrik, e.ListBox2},          {Objektsatz::Bezeichnung, e.ListBox3},
      {Objektsatz::Zahlungspartner, e.ListBox4}, {Objektsatz::Sonstiges, e.ListBox5},
      {Objektsatz::Hersteller, e.ListBox6},      {Objektsatz::Kundendienst, e.ListBox7},
  };
  Jahresspanne jahre;
  buchungen_lesen(
      AktivesObjekt,
      [&](const char* satz) {
        for (Feldsammler& s : sammler) s.aufnehmen(satz);
        if (const auto datum = buchungsdatum(satz)) jahre.aufnehmen(*datum);
      },
      [](qint64) {});
  jahre.anwenden();

  // Sorted in: the copies then come out sorted as well.
  for (Feldsammler& s : sammler) s.abgeben(true);
  Liste_uebernehmen(e.ListBox8, e.ListBox6);
  Liste_uebernehmen(e.ListBox9, e.ListBox7);
  Liste_uebernehmen(TForm13_Listen.ListBox8, e.ListBox6);
  Liste_uebernehmen(TForm13_Listen.ListBox9, e.ListBox7);
  // Also without a booking file, so that the chooser never offers what an
  // earlier mode left in its list.
  Liste_uebernehmen(TBtnRightDlg2_ListBox1, e.ListBox2);
  const auto quelle = e.alle();
  const auto ziel = TForm13_Listen.alle();
  for (size_t i = 0; i < 7; ++i) Liste_uebernehmen(*ziel[i], *quelle[i]);
}

void Objektdateien_zaehlen() { Objektdateianzahl = qint32(Objektnamen().size()); }

void Buchungsscans_Zuruecksetzen() {
  for (Auswahlliste* liste : TForm2_Listen.alle()) liste->leeren();
  for (Auswahlliste* liste : TForm13_Listen.alle()) liste->leeren();
  for (Auswahlliste* liste : TForm9_Listen.alle()) liste->leeren();
  TForm1_ListBox1.leeren();
  TForm5_ListBox1.leeren();
  TBtnRightDlg2_ListBox1.leeren();
  Objektdateianzahl = 0;
}
