/*
 * Shows one energy calculation in a grid window and writes it out as text on request. berechnen
 * does the work: it empties the grid, reads the master data, computes the book and gives the grid
 * callbacks that format its cells. The constant result is shared between these callbacks and
 * ergebnis_, from which the row colouring and the export read. Closing the window brings the data
 * screen back, except when the user goes on to a new selection.
 */
#include "energy/widgets/energie_berechnen.h"

#include "energy/widgets/energie_auswahl.h"

#include <QCloseEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QFrame>
#include <QGuiApplication>
#include <QPushButton>
#include <QSaveFile>
#include <QScreen>
#include <array>
#include <cmath>

#include "platform/core/cp1252.h"
#include "platform/core/files.h"
#include "platform/widgets/dialogbausteine.h"
#include "platform/widgets/messages.h"
#include "platform/widgets/styles.h"
#include "records/core/datenhaltung.h"
#include "records/core/farben.h"
#include "records/core/hauptfenster_dienste.h"
#include "records/core/listenwahl.h"
#include "records/core/optionen.h"
#include "records/widgets/aussehen.h"
#include "records/widgets/buchungsliste.h"

// Set by the constructor and cleared by the destructor, so it is null while no window exists.
TE_berech* E_berechnen = nullptr;

namespace {

// Alignment and kind letter are looked up by column number, so both tables must keep the column
// order: column 3, the meter reading, is right-aligned with letter I, and column 4, the
// consumption, has letter F.
constexpr std::array<int, kEnergiespalten> kAusrichtung = {alRechts, alLinks,  alLinks,  alRechts, alRechts, alRechts,
                                                           alRechts, alRechts, alRechts, alRechts, alRechts, alRechts};
constexpr char kArten[] = "I  IFCCCCCCC";

// The rows that may hold a column's widest text: the largest amounts, the sum row.
std::vector<int> breiteste(const Energieberechnung& b, int spalte) {
  // The sum row has no entry in zeilen; its row number is n, one past the last record.
  const int n = int(b.zeilen.size());
  std::vector<int> zeilen = {n};
  int groesste = -1;
  qsizetype laengste = -1;
  for (int i = 0; i < n; ++i) {
    const Energiezeile& e = b.zeilen[i];
    const double werte[] = {0,           0,          0,          e.zaehlerstand,
                            e.verbrauch, e.preis,    e.zwsumme,  e.grundpreis,
                            e.gessumme,  e.abschlag, e.guthaben, e.diff};
    // This is a rank, not a real width. Text counts its characters; an amount takes twice its
    // decimal logarithm, cut to a whole number, plus one for a minus sign: 50 gives 3, 1234.5
    // gives 6 and -1234.5 gives 7.
    const qsizetype l = spalte <= 2 ? (spalte == 1 ? e.monat.size() : e.art.size())
                                    : qsizetype(std::log10(std::abs(werte[spalte]) + 1) * 2) + (werte[spalte] < 0);
    // Starting from -1 lets the first record win even with length 0; among equal lengths the
    // earlier row stays.
    if (l > laengste) {
      laengste = l;
      groesste = i;
    }
  }
  if (groesste >= 0) zeilen.push_back(groesste);
  return zeilen;
}

}  // namespace

TE_berech::TE_berech(QWidget* parent) : QWidget(parent, Qt::Window) {
  E_berechnen = this;
  setObjectName(QStringLiteral("TE_berech"));
  setWindowTitle(QStringLiteral("Hausenergie berechnen"));

  // Sorting would move the row "Sum." among the months.
  FilterGrid1 = Buchungstabelle(this, QStringLiteral("Berechnete Energiedaten"), kEnergiespalten, false);
  FilterGrid1->setOnRowColor([this](const TFilterGrid&, TGridDrawState state, int row, int col, TCellLook& look) {
    FilterGrid1RowColorProc(state, row, col, look);
  });
  Panel1 = Farbpanel(this, QStringLiteral("Panel1"));
  Button1 = Knopf(QStringLiteral("Eine neue Auswahl ?"), Panel1, QStringLiteral("Button1"));
  Button2 = Knopf(QStringLiteral("Beenden"), Panel1, QStringLiteral("Button2"));
  Button3 = Knopf(QStringLiteral("Hilfe"), Panel1, QStringLiteral("Button3"));
  Button4 = Knopf(QStringLiteral("Export nach *.csv"), Panel1, QStringLiteral("Button4"));
  Tabellenfenster_anordnen(this, FilterGrid1, Panel1, {Button1, Button2, Button3, Button4});

  connect(FilterGrid1, &TFilterGrid::Click, this, &TE_berech::FilterGrid1Click);
  connect(Button1, &QPushButton::clicked, this, &TE_berech::Button1Click);
  connect(Button2, &QPushButton::clicked, this, &TE_berech::Button2Click);
  connect(Button3, &QPushButton::clicked, this, &TE_berech::Button3Click);
  connect(Button4, &QPushButton::clicked, this, &TE_berech::Button4Click);

  // Both dialogs sit in replaceable functions that the buttons call. With DontConfirmOverwrite the
  // file dialog does not ask when an existing file is picked.
  Exportdatei_waehlen = [this](const QString& filter) {
    return QFileDialog::getSaveFileName(this, QString(), QString(), filter, nullptr, QFileDialog::DontConfirmOverwrite);
  };
  Neue_Auswahl = [] { Energiezeitraum_waehlen(0); };
  if (const QScreen* bildschirm = QGuiApplication::primaryScreen()) setGeometry(bildschirm->availableGeometry());
}

TE_berech::~TE_berech() {
  // A window built later may have taken over the pointer, which must then stay.
  if (E_berechnen == this) E_berechnen = nullptr;
}

// The cell source goes first, because its callbacks would still deliver the old rows. One blank
// row stays below the header, and without ergebnis_ neither the minus colour nor the export finds
// anything to work on.
void TE_berech::leeren() {
  TFilterGrid& grid = *FilterGrid1;
  grid.setCellSource({});
  grid.setRowCount(grid.FixedRows() + 1);
  grid.clearCells();
  grid.setRow(grid.FixedRows());
  ergebnis_.reset();
}

void TE_berech::daten_berechnen() { berechnen(Energiezeitraum_gewaehlt()); }

// Ste_lesen has to come before the calculation, which receives EnergieStammdaten. The column
// titles follow leeren, since some depend on the new result.
int TE_berech::berechnen(const Energiezeitraum& zeitraum) {
  QGuiApplication::setOverrideCursor(Qt::WaitCursor);
  Button1->setEnabled(true);
  TFilterGrid& grid = *FilterGrid1;
  grid.setDefaultRowHeight(Optionen.int32(Optionssatz::Zeilenhoehe));
  // A flat without master data computes with the defaults, never with the flat read before.
  Ste_lesen();
  setWindowTitle(QStringLiteral("Hausenergie >") + zeitraum.energieart + QStringLiteral(" berechnen<"));
  leeren();

  pfad_ = Energiebuchpfad();
  // The callbacks below each hold their own reference, so the rows stay readable for the grid even
  // after ergebnis_ is replaced.
  auto ergebnis =
      std::make_shared<const Energieberechnung>(Energie_berechnen(pfad_, zeitraum, Energieart, EnergieStammdaten));
  const QString waehrung = Optionen.text(Optionssatz::Waehrungstext);
  for (int c = 0; c < kEnergiespalten; ++c) grid.setCells(c, 0, Energiespaltentitel(*ergebnis, c, waehrung));
  const int gefunden = int(ergebnis->zeilen.size());
  // Without records no source is set and the blank row from leeren remains. Otherwise 14 records
  // give 15 rows, row 14 being the sum.
  if (gefunden > 0) {
    grid.setCellSource({.rows = gefunden + 1,
                        .text = [ergebnis, waehrung](
                                    int zeile, int spalte) { return Energiezelle(*ergebnis, zeile, spalte, waehrung); },
                        .widest = [ergebnis](int spalte) { return breiteste(*ergebnis, spalte); },
                        .fillRow =
                            [ergebnis, waehrung](int zeile, QString* texte) {
                              for (int c = 0; c < kEnergiespalten; ++c)
                                texte[c] = Energiezelle(*ergebnis, zeile, c, waehrung);
                            }});
  }
  ergebnis_ = ergebnis;

  Hintergrund_setzen(Panel1, Rollenfarbe(Farbsatz::Umrandung));
  grid.setColor(Farbe(Farbsatz::Ausgabe_Datengrund));
  grid.setFixedColor(Farbe(Farbsatz::Ausgabe_Kopfgrund));
  grid.setFontColor(Farbe(Farbsatz::Ausgabe_Datenschrift));
  grid.setSelectRowColor(Farbe(Farbsatz::Auswahlzeile_Grund));
  Tabellenschrift_und_Stil(grid, Schriftblock(Hauptfenster()));
  const Listenaussehen a = Buchungsliste_Aussehen();
  auswahlschrift_ = a.Auswahlzeile_Schrift;
  // Column 0 takes the header's background, so it reads as a row heading.
  for (int c = 0; c < kEnergiespalten; ++c) {
    Spalte_gestalten(grid, c, a.Kopfgroesse, a.Datengroesse, a.Kopfschrift, a.Kopfgrund, a.Datenschrift,
                     c == 0 ? a.Kopfgrund : a.Datengrund, alZentriert, kAusrichtung[size_t(c)], a.Kopfschriftart,
                     a.Datenschriftart);
    Spaltenart_setzen(grid, c, kAusrichtung[size_t(c)], kArten[c]);
  }
  grid.ColInfo_Set();
  // Override cursors stack in Qt, so each set needs one restore. It comes before Treffer_zeigen,
  // so that a message there does not appear under the wait cursor.
  QGuiApplication::restoreOverrideCursor();

  Treffer_zeigen(*this, gefunden, Keine_Energiedaten_Text);
  return gefunden;
}

// The font of a selected row is set before the early returns, so it reaches all columns; the minus
// colour is for column 11 alone, the difference.
void TE_berech::FilterGrid1RowColorProc(TGridDrawState state, int row, int col, TCellLook& look) const {
  if ((state.gdSelected || state.gdFocused) && auswahlschrift_.isValid()) look.FontColor = auswahlschrift_;
  if (col != 11 || row < FilterGrid1->FixedRows() || !ergebnis_) return;
  if (Optionen.int32(Optionssatz::Minusfarbe_Energiewerte) != 1) return;
  // A row past the last record is the sum row and takes the total difference. A difference of
  // -0.004 rounds to zero and keeps its colour, -0.006 rounds to -0.01 and counts as minus.
  const int r = row - FilterGrid1->FixedRows();
  const double diff = r < ergebnis_->zeilen.size() ? ergebnis_->zeilen[r].diff : ergebnis_->diff;
  // The cell shows two decimals: what reads as 0,00 is no minus value.
  if (std::round(diff * 100) >= 0) return;
  Minuszelle(look, state.gdSelected);
}

void TE_berech::FilterGrid1Click() {
  FilterGrid1->setOptions(FilterGrid1->Options() | goFixedLines | goCellLines | goColSizing | goRowSelect);
}

// close() delivers closeEvent before it returns, so the flag needs to be set just around it. It
// keeps the data screen hidden while the period dialog follows.
void TE_berech::Button1Click() {
  neu_waehlen_ = true;
  close();
  neu_waehlen_ = false;
  if (Neue_Auswahl) Neue_Auswahl();
}

void TE_berech::Button2Click() {
  leeren();
  close();
}

void TE_berech::Button3Click() { Hilfe_aufrufen(1400); }

void TE_berech::Button4Click() {
  // An export needs both a finished calculation and its book still on disk.
  if (!ergebnis_ || !QFileInfo::exists(pfad_)) return;
  const QString gewaehlt = Exportdatei_waehlen ? Exportdatei_waehlen(Exportfilter) : QString();
  // The comparison turns away an empty name, which means cancelled, as well as a single blank.
  if (!(gewaehlt > QStringLiteral(" "))) return;
  const QStringList zeilen = Energieexportzeilen(*ergebnis_, Optionen.text(Optionssatz::Waehrungstext));
  // The last line gets its line end too: join puts it just between the lines.
  Export_schreiben(gewaehlt, cp1252::encode(QString(zeilen.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"))));
}

void TE_berech::closeEvent(QCloseEvent* event) {
  QWidget::closeEvent(event);
  if (!neu_waehlen_) Datenbild_wieder_zeigen();
}
