/*
 * Fills the single grid of the data screen with one of four views: energy, units, appointments or
 * due dates. The constructor hands the fill methods and the double click to the screen as
 * callbacks. Each fill method records its view's number in gezeigt_, by which the double click,
 * the file watching and the refresh know what the grid holds. What the last fill saw stays in
 * termine_, erstes_ and letztes_ for a later double click. When a file behind the shown view is
 * written, the view is filled again from the event loop.
 */
#include "shell/widgets/datenbild_ansichten.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QTimer>

#include "platform/core/dates.h"
#include "platform/core/files.h"
#include "platform/widgets/dialogbausteine.h"
#include "platform/widgets/filter_grid.h"
#include "platform/widgets/messages.h"
#include "platform/widgets/styles.h"
#include "records/core/auswahlliste.h"
#include "records/core/auswertungskriterien.h"
#include "records/core/beschriftung.h"
#include "records/core/buchungsscans.h"
#include "records/core/buchungssuche.h"
#include "records/core/datenhaltung.h"
#include "records/core/farben.h"
#include "records/core/hauptfenster_dienste.h"
#include "records/core/hausdateien.h"
#include "records/core/listenwahl.h"
#include "records/core/objektdatei.h"
#include "records/core/objektstamm.h"
#include "records/core/optionen.h"
#include "records/core/termine.h"
#include "records/widgets/aussehen.h"
#include "records/widgets/auswertungsergebnis.h"
#include "records/widgets/energieansicht.h"
#include "shell/widgets/datenbildschirm.h"
#include "shell/widgets/termin_dialog.h"

const QString Datenbild_Termin_veraltet = QStringLiteral(
    "Dieser Termin wurde inzwischen geändert oder gelöscht.\n"
    "Die Übersicht zeigt jetzt den aktuellen Stand; bitte wählen Sie den Termin noch einmal.");

namespace {

const QString kSummen = QStringLiteral("Summen");
const QString kNochTage = QStringLiteral("Noch Anz. Tage");
// Row height of the appointments when the house record holds none.
constexpr int kStandardzeile = 22;

// Wait cursor for the lifetime of the object. Qt keeps override cursors on a stack, so each set
// needs exactly one restore; the destructor gives it on every way out, and a copy would restore
// once too often.
class Sanduhr {
 public:
  Sanduhr() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
  ~Sanduhr() { QGuiApplication::restoreOverrideCursor(); }
  Sanduhr(const Sanduhr&) = delete;
  Sanduhr& operator=(const Sanduhr&) = delete;
};

// Used for the units, where the row "Summen" must stay below the last unit; sorting would move it
// in between them.
void sortierung_aus(TFilterGrid& g) {
  g.setShowSortIcon(false);
  g.setSortierenEd(false);
  g.setSortMouseEd(false);
}

// Sorted by the days left, ascending, and the user may sort by a title.
void nach_tagen_sortieren(TFilterGrid& g) {
  // The sort column is named by its title, so kNochTage must be the same text that the views write
  // into their title row. Call this after the rows are filled, since it sorts what is there.
  g.setSortierCols(kNochTage);
  g.setSortDirection(sdAufsteigend);
  g.setShowSortIcon(true);
  g.setSortierenEd(true);
  g.setSortMouseEd(true);
  g.SortiereIndex();
}

// The blanks that pad a left-aligned text to its width are invisible but
// would widen its column when the widths are fitted to the texts, pushing
// the days left out of the panel.
void zeile_setzen(TFilterGrid& g, int zeile, const QStringList& zellen) {
  // Only blanks at the end go, those at the start stay: "EG   " becomes "EG", and a cell of
  // nothing but blanks becomes empty.
  for (int c = 0; c < zellen.size(); ++c) {
    QString text = zellen[c];
    qsizetype n = text.size();
    while (n > 0 && text[n - 1] == QLatin1Char(' ')) --n;
    text.truncate(n);
    g.setCells(c, zeile, std::move(text));
  }
}

}  // namespace

// The screen becomes the QObject parent and deletes this object with itself, which matters because
// the callbacks given to it capture `this`.
Datenbildansichten::Datenbildansichten(TDatenbildschirm& schirm, std::function<void()> wohnungsliste)
    : QObject(&schirm), s_(schirm), wohnungsliste_(std::move(wohnungsliste)) {
  setObjectName(QStringLiteral("Datenbildansichten"));
  // Asked at each fill, so a program left running past midnight counts from the new day at the
  // next one.
  Heute_geben = [] { return QDate::currentDate(); };
  s_.Ansichten_setzen({
      .datenbildschirm_energie = [this] { datenbildschirm_energie(); },
      .datenbildschirm_objekte = [this] { datenbildschirm_objekte(); },
      .Dir_lesen_term = [this] { Dir_lesen_term(); },
      .datenbildschirm_garantie = [this] { datenbildschirm_garantie(); },
      .FilterGrid1DblClick = [this] { FilterGrid1DblClick(); },
  });
  s_.FilterGrid1->setOnRowColor([this](const TFilterGrid& grid, TGridDrawState state, int row, int col,
                                       TCellLook& look) { FilterGrid1RowColorProc(grid, state, row, col, look); });
  connect(&files::WriteNotifier::instance(), &files::WriteNotifier::written, this,
          &Datenbildansichten::Datei_geschrieben);
}

void Datenbildansichten::Spaltenbreiten_leeren() {
  // Drops the widths left by the view shown before. It runs over the current columns, so
  // setColCount must come first.
  for (int c = 0; c < s_.FilterGrid1->ColCount(); ++c) s_.FilterGrid1->setColWidths(c, 0);
}

// --- energy -----------------------------------------------------------------------

void Datenbildansichten::datenbildschirm_energie() {
  // 1 is energy, 2 units, 3 appointments, 4 due dates. The switches on gezeigt_ further down rely
  // on these numbers.
  gezeigt_ = 1;
  const Energieansicht& e = Energieansicht_eingerichtet();
  TFilterGrid& g = *s_.FilterGrid1;
  if (!e.fuellen) {
    // Until the energy book brings its view: the empty table in the look.
    s_.Aussehen_vor_Fuellen();
    g.clearCells();
    s_.Aussehen_nach_Fuellen();
    for (int c = 0; c < g.ColCount(); ++c) s_.Spaltenmerkmale(c, alZentriert, alLinks, ' ');
    g.ColInfo_Set();
  } else {
    e.fuellen(g);
  }
  Hintergrund_setzen(s_.Panel6, Rollenfarbe(Farbsatz::Haupt_Datengrund));
  s_.Artknoepfe_faerben();
}

// --- units ------------------------------------------------------------------------

void Datenbildansichten::datenbildschirm_objekte() {
  gezeigt_ = 2;
  Objektwerte_sammeln();
  // Kept as they are at this fill, so that a double click calculates the period belonging to the
  // totals on screen.
  erstes_ = Datum_erstes;
  letztes_ = Datum_letztes;
  const QStringList einheiten = TForm1_ListBox1.werte();

  const Sanduhr sanduhr;
  TFilterGrid& g = *s_.FilterGrid1;
  g.clearCells();
  g.setColCount(7);
  // Two title rows and one empty row, which is all that remains for a house without units.
  g.setRowCount(3);
  g.setFixedRows(2);
  Spaltenbreiten_leeren();
  const QString waehrung = Optionen.text(Optionssatz::Waehrungstext);
  const QString titel[7][2] = {{QString(), Beschriftungen.slot(1)},
                               {QStringLiteral("Anzahl"), QStringLiteral("Buchungen")},
                               {QStringLiteral("Anzahl"), QStringLiteral("Rubriken")},
                               {waehrung, QStringLiteral("Einnahmen")},
                               {waehrung, QStringLiteral("Ausgaben")},
                               {waehrung, QStringLiteral("Differenz")},
                               {QStringLiteral("%"), QStringLiteral("Differenz")}};
  for (int c = 0; c < 7; ++c) {
    g.setCells(c, 0, titel[c][0]);
    g.setCells(c, 1, titel[c][1]);
  }
  s_.Aussehen_vor_Fuellen();
  Hintergrund_setzen(s_.Panel6, Rollenfarbe(Farbsatz::Haupt_Datengrund));

  const Einheitenuebersicht u = Einheiten_berechnen(Objektdateiname(), einheiten);
  if (!u.Einheiten.empty()) {
    // One row per unit and the row "Summen" below the last.
    g.setRowCount(2 + int(u.Einheiten.size()) + 1);
    // With 5 units the grid has 2 + 5 + 1 = 8 rows: the units fill rows 2 to 6, and the loop
    // leaves r at 7 for the totals.
    int r = 2;
    for (const Einheitensumme& e : u.Einheiten) zeile_setzen(g, r++, Einheitenzellen(e, waehrung));
    zeile_setzen(g, r, Einheitensummenzellen(u, waehrung));
  }

  const struct {
    int ausrichtung;
    char typ;
  } spalten[7] = {{alLinks, ' '},  {alZentriert, 'I'}, {alZentriert, 'I'}, {alRechts, 'C'},
                  {alRechts, 'C'}, {alRechts, 'C'},    {alRechts, 'C'}};
  sortierung_aus(g);
  s_.Aussehen_nach_Fuellen();
  g.setGradientStartColor(Farbe(Farbsatz::Haupt_Kopfgrund));
  for (int c = 0; c < 7; ++c) s_.Spaltenmerkmale(c, alZentriert, spalten[c].ausrichtung, spalten[c].typ);
  g.ColInfo_Set();
}

// --- appointments -----------------------------------------------------------------

void Datenbildansichten::Dir_lesen_term() {
  gezeigt_ = 3;
  const QDate heute = Heute_geben();
  TFilterGrid& g = *s_.FilterGrid1;
  g.clearCells();
  const qint32 hoehe = Objektstamm.int32(ObjektStammSatz::Terminzeilenhoehe);
  // Zero or a negative height in the record falls back to kStandardzeile.
  g.setDefaultRowHeight(hoehe > 0 ? hoehe : kStandardzeile);
  g.setColCount(7);
  g.setRowCount(2);
  g.setFixedRows(1);
  g.setRow(1);
  s_.Datenbildgrund_setzen();
  s_.Aussehen_vor_Fuellen();
  Spaltenbreiten_leeren();
  s_.Panel4->setText(QStringLiteral("Übersicht aktuelle Termine"));
  const QString titel[7] = {QStringLiteral("Nr."),   Terminspalte(1),           Terminspalte(2), Terminspalte(3),
                            QStringLiteral("Datum"), QStringLiteral("Uhrzeit"), kNochTage};
  for (int c = 0; c < 7; ++c) g.setCells(c, 0, titel[c]);

  // The list is kept beside the grid because the double click compares the chosen appointment with
  // the record as it was read here.
  termine_ = Termine_sammeln(Termindateiname(), heute, Objektstamm.int32(ObjektStammSatz::Termin_Nachlauftage));
  if (!termine_.empty()) {
    g.setRowCount(1 + int(termine_.size()));
    int r = 1;
    for (const Terminzeile& t : termine_) zeile_setzen(g, r++, t.Zellen);
  }

  const struct {
    int ausrichtung;
    char typ;
  } spalten[7] = {{alZentriert, ' '}, {alLinks, ' '},     {alLinks, ' '},    {alLinks, ' '},
                  {alZentriert, 'D'}, {alZentriert, 'D'}, {alZentriert, 'I'}};
  s_.Aussehen_nach_Fuellen();
  for (int c = 0; c < 7; ++c) s_.Spaltenmerkmale(c, alZentriert, spalten[c].ausrichtung, spalten[c].typ);
  nach_tagen_sortieren(g);
  g.ColInfo_Set();
}

// --- due dates --------------------------------------------------------------------

void Datenbildansichten::datenbildschirm_garantie() {
  gezeigt_ = 4;
  const QDate heute = Heute_geben();
  const Sanduhr sanduhr;
  TFilterGrid& g = *s_.FilterGrid1;
  g.clearCells();
  g.setColCount(6);
  g.setRowCount(2);
  g.setFixedRows(1);
  Spaltenbreiten_leeren();
  const QString titel[6] = {Beschriftungen.slot(1), Beschriftungen.slot(2), Beschriftungen.slot(3),
                            Beschriftungen.slot(6), Beschriftungen.slot(7), kNochTage};
  for (int c = 0; c < 6; ++c) g.setCells(c, 0, titel[c]);
  s_.Aussehen_vor_Fuellen();
  Hintergrund_setzen(s_.Panel6, Rollenfarbe(Farbsatz::Haupt_Datengrund));

  const std::vector<Garantiezeile> zeilen = Garantien_sammeln(Objektdateiname(), heute);
  // Without entries the one blank row stays; a double click on it does nothing, as its first cell
  // is empty.
  if (!zeilen.empty()) {
    g.setRowCount(1 + int(zeilen.size()));
    int r = 1;
    for (const Garantiezeile& z : zeilen) zeile_setzen(g, r++, z.Zellen);
  }

  const struct {
    int ausrichtung;
    char typ;
  } spalten[6] = {{alLinks, ' '},     {alLinks, ' '},     {alLinks, ' '},
                  {alZentriert, 'D'}, {alZentriert, 'D'}, {alZentriert, 'I'}};
  for (int c = 0; c < 6; ++c) s_.Spaltenmerkmale(c, alZentriert, spalten[c].ausrichtung, spalten[c].typ);
  nach_tagen_sortieren(g);
  s_.Aussehen_nach_Fuellen();
  g.ColInfo_Set();
}

// --- cell colours -----------------------------------------------------------------

void Datenbildansichten::FilterGrid1RowColorProc(const TFilterGrid& grid, TGridDrawState state, int row, int,
                                                 TCellLook& look) const {
  // A row counts as chosen when the grid selects whole rows and this one is selected, or when the
  // cell has the focus.
  const bool gewaehlt = ((grid.Options() & goRowSelect) && state.gdSelected) || state.gdFocused;
  if (gewaehlt) look.FontColor = Farbe(Farbsatz::Auswahlzeile_Schrift);
  // Title row 0 is never marked, and nothing is unless the option is 1.
  if (Optionen.int32(Optionssatz::Minusfarbe_Datenbild) != 1 || row <= 0) return;
  bool minus = false;
  // Decided by the option, not by gezeigt_. For the units, columns 5 and 6 are the difference as
  // amount and in percent, and one negative value marks the row. For the appointments, column 6
  // holds the days left, so today (0) and past days are marked; a blank cell is excluded so that
  // the empty row stays plain.
  switch (Optionen.int32(Optionssatz::Datenbildansicht)) {
    case 1: minus = grid.GetAsFloat(6, row) < 0 || grid.GetAsFloat(7, row) < 0; break;
    case 2: minus = grid.GetAsFloat(5, row) < 0 || grid.GetAsFloat(6, row) < 0; break;
    case 3: minus = grid.GetAsInteger(6, row) <= 0 && !grid.Cells(6, row).trimmed().isEmpty(); break;
    default: break;
  }
  if (!minus) return;
  Minuszelle(look, gewaehlt);
}

// --- double click -----------------------------------------------------------------

void Datenbildansichten::Wohnung_aktivieren(const QString& einheit) {
  // The unit that is already active causes no write of the options file.
  if (einheit == AktiveWohnung) return;
  AktiveWohnung = einheit;
  // The option must hold the unit before opt_speichern, or the old one would be saved.
  Optionen.setText(Optionssatz::Wohnung_gespeichert, einheit);
  opt_speichern();
  Titel_setzen();
}

void Datenbildansichten::FilterGrid1DblClick() {
  TFilterGrid& g = *s_.FilterGrid1;
  // Column 0 identifies the row in every view: the unit for units and due dates, the number for
  // appointments. The empty row and the totals row have nothing to open.
  const QString schluessel = g.Cells(0, g.Row()).trimmed();
  if (schluessel.isEmpty() || schluessel == kSummen) return;
  switch (gezeigt_) {
    case 1:
      if (const Energieansicht& e = Energieansicht_eingerichtet(); e.Doppelklick) e.Doppelklick(schluessel);
      break;
    case 2: {
      // The unit over the whole booking period of the house, as the last
      // unit view saw it.
      Wohnung_aktivieren(schluessel);
      // The criteria are shared globals and must be set before Form7 calculates.
      Berechnungsart = 5;
      Wohnungsbereich = 0;
      // A date that cannot be parsed, such as that of a house without bookings, becomes an invalid
      // QDate.
      Datum_von = dates::parse(erstes_).value_or(QDate());
      Datum_bis = dates::parse(letztes_).value_or(QDate());
      s_.hide();
      if (!Form7) return Datenbild_wieder_zeigen();
      Form7->setWindowTitle(QStringLiteral("Berechnen"));
      Form7->zeitraum_aktuelle_wohnung_berechnen();
      break;
    }
    case 3: {
      const qint32 nummer = Fuehrende_Nummer(schluessel);
      // Found by number and not by row, since sorting gives the grid another order than termine_.
      // The checks below depend on their order: the end iterator must be ruled out before zeile is
      // used, and Termin_lesen must run before Terminlesepuffer is compared.
      const auto zeile =
          std::find_if(termine_.begin(), termine_.end(), [nummer](const Terminzeile& t) { return t.Nummer == nummer; });
      // The row's number must still hold the appointment it showed.
      if (zeile == termine_.end() || !Termin_lesen(nummer) ||
          !Gleicher_Termin(Terminlesepuffer.data(), zeile->Satz.constData())) {
        // Refilled before the message, whose text says that the overview already shows the current
        // state.
        Dir_lesen_term();
        messages::information(Datenbild_Termin_veraltet);
        return;
      }
      s_.hide();
      Satznummer = nummer;
      if (!Termi) return Datenbild_wieder_zeigen();
      Termi->Bearbeiten_oeffnen(nummer);
      break;
    }
    case 4:
      // Made active before the list opens, because wohnungsliste_ gets no argument that names the
      // unit.
      Wohnung_aktivieren(schluessel);
      s_.hide();
      if (wohnungsliste_) wohnungsliste_();
      break;
    default: break;
  }
}

// --- following the files ------------------------------------------------------------

void Datenbildansichten::Datei_geschrieben(const QString& pfad) {
  bool betroffen = false;
  switch (gezeigt_) {
    case 1:
      // For house "Haus" and flat "EG" the path compared is that of "Haus_EG" plus Energieendung
      // in the data folder.
      betroffen = !AktiveWohnung.isEmpty() &&
                  files::samePath(pfad, Datenpfad(AktivesObjekt + QLatin1Char('_') + AktiveWohnung + Energieendung));
      break;
    case 2:
      // The units and their totals, and the flats they name.
      betroffen = !AktivesObjekt.isEmpty() &&
                  (files::samePath(pfad, Objektdateiname()) ||
                   (pfad.endsWith(QStringLiteral(".Bew"), Qt::CaseInsensitive) &&
                    Datei_gehoert_zu_Objekt(AktivesObjekt, QFileInfo(pfad).fileName(), Objektnamen())));
      break;
    case 4: betroffen = !AktivesObjekt.isEmpty() && files::samePath(pfad, Objektdateiname()); break;
    case 3: betroffen = files::samePath(pfad, Termindateiname()); break;
    default: break;
  }
  // Several writes in a row (one booking per flat) refresh once.
  if (!betroffen || auffrischen_geplant_) return;
  // While the flag is set, further writes add no second timer. The delay of 0 runs the refresh
  // only after the writing code has returned to the event loop, and `this` as context cancels it
  // if the object is deleted before.
  auffrischen_geplant_ = true;
  QTimer::singleShot(0, this, &Datenbildansichten::auffrischen);
}

void Datenbildansichten::auffrischen() {
  // Cleared first, so that a write reported during the refill can plan another refresh instead of
  // being lost.
  auffrischen_geplant_ = false;
  switch (gezeigt_) {
    case 1: datenbildschirm_energie(); break;
    case 2:
      datenbildschirm_objekte();
      s_.FilterGrid1->ColSetMaxWidths();
      break;
    case 3: Dir_lesen_term(); break;
    case 4: datenbildschirm_garantie(); break;
    default: break;
  }
}
