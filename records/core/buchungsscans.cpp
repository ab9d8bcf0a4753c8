#include "records/core/buchungsscans.h"

#include <QDate>
#include <algorithm>
#include <array>
#include <iterator>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/dates.h"
#include "platform/core/files.h"
#include "platform/core/parallel.h"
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

// Gathers one text field of every record for a pick list.
class Feldsammler {
 public:
  explicit Feldsammler(TextField feld, bool ordnen = false) : feld_(feld), werte_(ordnen) {}

  void aufnehmen(const char* satz) {
    const char* f = satz + feld_.offset;
    werte_.aufnehmen(std::string_view(f + 1, size_t(kurztextLength(f, feld_.length))));
  }

  // The values met, once the scan is done.
  Bytewerte& werte() {
    werte_.abschliessen();
    return werte_;
  }

 private:
  TextField feld_;
  Bytewerte werte_;
};

// Shows a scan's values in their list in one step, sorted in or behind
// what the list holds.
void abgeben(Feldsammler& sammler, Auswahlliste& liste, bool einsortieren) {
  const Bytewerte* teile[] = {&sammler.werte()};
  liste.aufnehmen(teile, einsortieren);
}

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
  // The year of a record's booking date; bookings in date order repeat
  // their dates, and each run of one date text is converted once.
  void aus_satz(const char* satz) {
    const char* feld = satz + Objektsatz::Datum.offset;
    const std::string_view text(feld + 1, size_t(kurztextLength(feld, Objektsatz::Datum.length)));
    if (text != letzter_text_) {
      letzter_text_.assign(text);
      const auto datum = dates::parse(text.data(), int(text.size()));
      letztes_jahr_ = datum ? std::optional<int>(datum->year()) : std::nullopt;
    }
    if (!letztes_jahr_) return;
    kleinstes_ = std::min(kleinstes_, *letztes_jahr_);
    groesstes_ = std::max(groesstes_, *letztes_jahr_);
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
  std::string letzter_text_;  // empty: no date, as an empty text gives
  std::optional<int> letztes_jahr_;
};

// The booking file of `objekt`; none for a name that cannot be part of a path.
std::optional<QString> buchungsdatei(const QString& objekt) {
  if (!files::isSafeName(objekt)) return std::nullopt;
  return Datenpfad(objekt + QStringLiteral(".kvd"));
}

// Runs `jeder` on every record of the booking file of `objekt`, in file
// order, then `fertig` with the number of records while they are still
// readable, and leaves the last record in Objektpuffer. False when there is
// no file that can be read.
template <typename Jeder, typename Fertig>
bool buchungen_lesen(const QString& objekt, Jeder jeder, Fertig fertig) {
  const auto pfad = buchungsdatei(objekt);
  if (!pfad) return false;
  const RecordScan scan(*pfad, Objektsatz::Size);
  if (!scan.exists() || scan.unreadable()) return false;
  const qint64 anzahl = scan.count();
  for (qint64 i = 0; i < anzahl; ++i) jeder(scan.record(i));
  fertig(anzahl);
  if (anzahl > 0) Objektpuffer.assign(scan.record(anzahl - 1), Objektsatz::Size);
  return true;
}

// The fields of the search dialog's lists, in the order of the lists; the
// first four lists show their values sorted.
constexpr std::array<TextField, 8> kSuchfelder = {
    Objektsatz::Wohnung,   Objektsatz::Rubrik,    Objektsatz::Bezeichnung, Objektsatz::Zahlungspartner,
    Objektsatz::Belegbild, Objektsatz::Sonstiges, Objektsatz::Hersteller,  Objektsatz::Kundendienst,
};
constexpr size_t kSortierteSuchlisten = 4;

// What one house's booking file gives the search: its values for each
// list, its bookings and years. Gathered without touching anything shared,
// so that houses can be read side by side.
struct Suchernte {
  bool gelesen = false;
  qint64 anzahl = 0;
  Jahresspanne jahre;
  QByteArray letzter;             // the last record
  std::vector<Bytewerte> listen;  // by the search dialog's lists
};

Suchernte suchernte(const QString& pfad) {
  Suchernte ernte;
  RecordBlocks scan(pfad, Objektsatz::Size);
  if (!scan.exists() || scan.unreadable()) return ernte;
  std::vector<Feldsammler> sammler;
  for (size_t i = 0; i < kSuchfelder.size(); ++i) sammler.emplace_back(kSuchfelder[i], i < kSortierteSuchlisten);
  qint64 anzahl = 0;
  const char* block = nullptr;
  for (qint64 n; (n = scan.next(block)) > 0;) {
    for (qint64 i = 0; i < n; ++i) {
      const char* satz = block + i * Objektsatz::Size;
      for (Feldsammler& s : sammler) s.aufnehmen(satz);
      ernte.jahre.aus_satz(satz);
    }
    anzahl += n;
    if (anzahl == scan.count()) ernte.letzter = QByteArray(block + (n - 1) * Objektsatz::Size, Objektsatz::Size);
  }
  if (scan.unreadable()) return Suchernte{};
  ernte.gelesen = true;
  ernte.anzahl = anzahl;
  for (Feldsammler& s : sammler) ernte.listen.push_back(std::move(s.werte()));
  return ernte;
}

// Reads the booking files of `objekte` side by side and adds their values
// to the search dialog's lists as reading them one after the other would:
// house by house, a value in the spelling of the first house that has it,
// the sorted lists sorted once. False when no file could be read.
bool suchlisten_aus(const QStringList& objekte) {
  std::vector<QString> pfade;
  for (const QString& objekt : objekte)
    if (const auto pfad = buchungsdatei(objekt)) pfade.push_back(*pfad);
  std::vector<Suchernte> ernten(pfade.size());
  parallel::run(int(pfade.size()), [&](int h) { ernten[size_t(h)] = suchernte(pfade[size_t(h)]); });

  bool gelesen = false;
  for (const Suchernte& ernte : ernten) {
    if (!ernte.gelesen) continue;
    gelesen = true;
    Objektsaetze += qint32(ernte.anzahl);
    ernte.jahre.anwenden();
    if (ernte.anzahl > 0) Objektpuffer.assign(ernte.letzter.constData(), Objektsatz::Size);
  }
  if (!gelesen) return false;
  // Each list is worked out on its own thread when there is much to merge;
  // the views see the lists change on this one.
  qsizetype werte = 0;
  for (const Suchernte& ernte : ernten)
    for (const Bytewerte& liste : ernte.listen) werte += liste.size();
  const auto listen = TForm9_Listen.alle();
  std::array<Auswahlliste::Stand, kSuchfelder.size()> staende;
  parallel::run(
      int(listen.size()),
      [&](int i) {
        std::vector<const Bytewerte*> teile;
        for (const Suchernte& ernte : ernten)
          if (ernte.gelesen) teile.push_back(&ernte.listen[size_t(i)]);
        staende[size_t(i)] = listen[size_t(i)]->vorbereiten(teile, size_t(i) < kSortierteSuchlisten);
      },
      werte < 20'000 ? 1 : 0);
  for (size_t i = 0; i < listen.size(); ++i) listen[i]->uebernehmen(std::move(staende[i]));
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

  Feldsammler wohnungen(Objektsatz::Wohnung);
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
  abgeben(wohnungen, TForm1_ListBox1, false);
  jahre.anwenden();
}

void Suchlisten_fuellen() {
  if (suchlisten_aus({AktivesObjekt})) Liste_uebernehmen(TForm5_ListBox1, TForm9_Listen.ListBox2);
}

void Suchlisten_alle_Objekte() {
  Gemerktes_Objekt = AktivesObjekt;
  // Each house is read by its name; the active house stays the one the
  // title and every other command work on.
  if (suchlisten_aus(Objektnamen())) Liste_uebernehmen(TForm5_ListBox1, TForm9_Listen.ListBox2);
}

void Auswahllisten_fuellen() {
  // From the current year, as Objektwerte_sammeln does: a start below every
  // year would leave it there and preset the chart's years to "0000".
  Jahr_min = Jahrtext;
  for (Auswahlliste* liste : TForm2_Listen.alle()) liste->leeren();
  for (Auswahlliste* liste : TForm13_Listen.alle()) liste->leeren();

  Buchungsdialog_Listen& e = TForm2_Listen;
  // Sorted in: the copies then come out sorted as well.
  Feldsammler sammler[] = {
      Feldsammler(Objektsatz::Rubrik, true),          Feldsammler(Objektsatz::Bezeichnung, true),
      Feldsammler(Objektsatz::Zahlungspartner, true), Feldsammler(Objektsatz::Sonstiges, true),
      Feldsammler(Objektsatz::Hersteller, true),      Feldsammler(Objektsatz::Kundendienst, true),
  };
  Auswahlliste* const listen[] = {&e.ListBox2, &e.ListBox3, &e.ListBox4, &e.ListBox5, &e.ListBox6, &e.ListBox7};
  Jahresspanne jahre;
  buchungen_lesen(
      AktivesObjekt,
      [&](const char* satz) {
        for (Feldsammler& s : sammler) s.aufnehmen(satz);
        jahre.aus_satz(satz);
      },
      [](qint64) {});
  jahre.anwenden();

  for (size_t i = 0; i < std::size(sammler); ++i) abgeben(sammler[i], *listen[i], true);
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
