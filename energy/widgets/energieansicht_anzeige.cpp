/*
 * Fills the data screen's grid with the yearly figures of the active flat's book and starts the
 * calculation for a double-clicked year. datenbildschirm_energie empties the grid first, then
 * either reports that there is no book or reads book and master data and writes the cells. The two
 * functions are linked by gezeigte_Endung, which is set only when a book is drawn and is empty
 * otherwise.
 */
#include "energy/widgets/energieansicht_anzeige.h"

#include <QFileInfo>
#include <QGuiApplication>

#include "energy/core/energieansicht.h"
#include "energy/core/energieberechnung.h"
#include "energy/widgets/energie_berechnen.h"
#include "platform/widgets/filter_grid.h"
#include "platform/widgets/messages.h"
#include "records/core/datenhaltung.h"
#include "records/core/listenwahl.h"
#include "records/core/optionen.h"

namespace {

// The ending of the book the view shows last.
QString gezeigte_Endung;

// The constant exists for its initialiser, which registers the callback at program start. After a
// reset no ending is left for a double click to act on.
[[maybe_unused]] const bool kZurueckgesetzt = Zuruecksetzen_anmelden([] { gezeigte_Endung.clear(); });

// Three rows with two fixed ones leave a single blank data row under the titles.
void Raster_leeren(TFilterGrid& grid) {
  grid.setCellSource({});
  grid.setColCount(kEnergieansichtspalten);
  grid.setRowCount(3);
  grid.setFixedRows(2);
  grid.clearCells();
}

}  // namespace

Energieansichtstatus datenbildschirm_energie(TFilterGrid& grid, bool melden) {
  Energiedateiname = AktivesObjekt + QLatin1Char('_') + AktiveWohnung + Energieendung;
  const QString pfad = Energiebuchpfad();
  const std::optional<Energiesorte> sorte = Energiesorte_von(Energieendung);
  Raster_leeren(grid);
  if (pfad.isEmpty() || !sorte || !QFileInfo::exists(pfad)) {
    gezeigte_Endung.clear();
    if (melden) messages::information(Keine_Energiedatei_Text);
    return Energieansichtstatus::Kein_Buch;
  }
  // From here to restoreOverrideCursor there must be no early return, or the wait cursor would
  // stay.
  QGuiApplication::setOverrideCursor(Qt::WaitCursor);
  Energieart = Energieart_Auswahl = Energieartwort(*sorte);
  Energiebuch_lesen();
  // The master data has to be read before the unit is chosen, since the oil unit comes from it. If
  // no unit is found, Energieeinheit keeps its value.
  Ste_lesen();
  if (const std::optional<QString> einheit =
          Energieeinheit_fuer(4, *sorte, Optionen.text(Optionssatz::Waehrungstext),
                              EnergieStammdaten.int32(EnergieStammsatz::Heizoel_Einheit)))
    Energieeinheit = *einheit;
  gezeigte_Endung = Energieendung;
  const Energieansicht a = Energieansicht_berechnen(pfad, Energieart, EnergieStammdaten);
  const QString waehrung = Optionen.text(Optionssatz::Waehrungstext);
  const int zeilen = Energieansicht_zeilen(a);
  // Five rows give a grid of 7; no rows give 3, so a data row remains below the titles.
  grid.setRowCount(2 + std::max(zeilen, 1));
  for (int c = 0; c < kEnergieansichtspalten; ++c) {
    grid.setCells(c, 0, Energieansicht_titel(a, 0, c));
    grid.setCells(c, 1, Energieansicht_titel(a, 1, c));
    for (int r = 0; r < zeilen; ++r) grid.setCells(c, 2 + r, Energieansicht_zelle(a, r, c, waehrung));
  }
  static constexpr int kAusrichtung[] = {alZentriert, alZentriert, alRechts, alRechts,
                                         alRechts,    alRechts,    alRechts, alRechts};
  // One character per column, matching kAusrichtung by index; an added column needs an entry in
  // both.
  static constexpr char kArten[] = " IFCCCCF";
  for (int c = 0; c < kEnergieansichtspalten; ++c) Spaltenart_setzen(grid, c, kAusrichtung[c], kArten[c]);
  grid.setSortierenEd(false);
  grid.setSortMouseEd(false);
  grid.ColInfo_Set();
  QGuiApplication::restoreOverrideCursor();
  return Energieansichtstatus::Gezeigt;
}

void Energieansicht_Doppelklick(const TFilterGrid& grid) {
  // "2023" becomes the year 2023; text that is not a number ends the call before a global is
  // changed.
  const QString schluessel = grid.Cells(0, grid.Row()).trimmed();
  if (schluessel.isEmpty() || schluessel == QLatin1String("Summen") || gezeigte_Endung.isEmpty()) return;
  bool zahl = false;
  const qint32 jahr = schluessel.toInt(&zahl);
  if (!zahl) return;
  const std::optional<Energiesorte> sorte = Energiesorte_von(gezeigte_Endung);
  if (!sorte) return;
  Energieendung = gezeigte_Endung;
  Energiedateiname = AktivesObjekt + QLatin1Char('_') + AktiveWohnung + Energieendung;
  Energieart = Energieart_Auswahl = Energieartwort(*sorte);
  Zeitraumart = 3;
  Jahr_von = jahr;
  if (E_berechnen) E_berechnen->daten_berechnen();
}
