/*
 * Shows two tables over all years of an energy book: the yearly totals and the comparison of the
 * years month by month. Energiejahrfenster holds what both share, namely the layout, clearing,
 * styling, minus colours, closing and the export; the two windows derived from it compute their
 * own result and supply cell texts and export lines. Each calculation empties the grid, reads the
 * master data, computes, attaches the result to the grid and reports the count.
 * Energiegesamt_anmelden makes both calculations and the printed report reachable for the rest of
 * the program.
 */
#include "energy/widgets/energie_gesamt.h"

#include <QCloseEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QFrame>
#include <QGuiApplication>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <cmath>

#include "energy/widgets/energie_berechnen.h"
#include "platform/core/cp1252.h"
#include "platform/widgets/dialogbausteine.h"
#include "platform/widgets/styles.h"
#include "printing/widgets/berichtsfenster.h"
#include "records/core/datenhaltung.h"
#include "records/core/energiefenster.h"
#include "records/core/farben.h"
#include "records/core/hauptfenster_dienste.h"
#include "records/core/listenwahl.h"
#include "records/core/optionen.h"
#include "records/widgets/aussehen.h"
#include "records/widgets/buchungsliste.h"
#include "records/widgets/listenwahl.h"

// Both pointers are null until their window is built, so the registered commands test them before
// use.
TE_ges* E_gesamt = nullptr;
Tallesvergleichen* allesvergleichen = nullptr;

namespace {

// A year table holds at most a few hundred rows: each may hold a column's widest text.
std::vector<int> Alle_Zeilen(int n) {
  std::vector<int> alle;
  for (int i = 0; i < n; ++i) alle.push_back(i);
  return alle;
}

}  // namespace

// modus goes through to the selection dialog; the two windows below pass 6 and 7. Without the
// dialog the data screen comes back, so the user is not left without a window.
void Gesamtwahl_oeffnen(qint32 modus) {
  Befehl_vorbereiten(false);
  if (BtnRightDlg2)
    BtnRightDlg2->Oeffnen(modus);
  else
    Datenbild_wieder_zeigen();
}

// Takes the registered set, replaces three entries and stores it again, so that entries made
// elsewhere survive. The pointers are tested when a command runs, so registering may come before
// the windows are built.
void Energiegesamt_anmelden() {
  Energiefenster f = Energiefenster_holen();
  f.Gesamt_berechnen = [] {
    if (E_gesamt)
      E_gesamt->daten_berechnen();
    else
      Datenbild_wieder_zeigen();
  };
  f.Alle_Jahre_vergleichen = [] {
    if (allesvergleichen)
      allesvergleichen->daten_ansehen();
    else
      Datenbild_wieder_zeigen();
  };
  f.Gesamt_drucken = [] { TForm14::Bericht_zeigen(&TForm14::drucken_gesamtberechnen); };
  Energiefenster_setzen(std::move(f));
}

// neu is the text of the first button, hilfe the help number for the third and modus the value for
// a new selection. kopfzeilen differs: one header row for the totals, two for the comparison.
Energiejahrfenster::Energiejahrfenster(QWidget* parent, const QString& name, const QString& titel, const QString& neu,
                                       int spalten, int kopfzeilen, int hilfe, qint32 modus)
    : QWidget(parent, Qt::Window), hilfe_(hilfe) {
  setObjectName(name);
  setWindowTitle(titel);
  // Sorting would move "Summen" among the years.
  FilterGrid1 = Buchungstabelle(this, titel, spalten, false);
  // One row more than the header is set before the header is fixed, so a data row is there at that
  // moment.
  FilterGrid1->setRowCount(kopfzeilen + 1);
  FilterGrid1->setFixedRows(kopfzeilen);
  Panel1 = Farbpanel(this, QStringLiteral("Panel1"));
  Button1 = Knopf(neu, Panel1, QStringLiteral("Button1"));
  Button2 = Knopf(QStringLiteral("Beenden"), Panel1, QStringLiteral("Button2"));
  Button3 = Knopf(QStringLiteral("Hilfe"), Panel1, QStringLiteral("Button3"));
  Button4 = Knopf(QStringLiteral("Export nach *.csv"), Panel1, QStringLiteral("Button4"));
  Tabellenfenster_anordnen(this, FilterGrid1, Panel1, {Button1, Button2, Button3, Button4});

  connect(FilterGrid1, &TFilterGrid::Click, this, &Energiejahrfenster::FilterGrid1Click);
  connect(Button1, &QPushButton::clicked, this, &Energiejahrfenster::Button1Click);
  connect(Button2, &QPushButton::clicked, this, &Energiejahrfenster::Button2Click);
  connect(Button3, &QPushButton::clicked, this, &Energiejahrfenster::Button3Click);
  connect(Button4, &QPushButton::clicked, this, &Energiejahrfenster::Button4Click);

  Exportdatei_waehlen = [this](const QString& filter) {
    return QFileDialog::getSaveFileName(this, QString(), QString(), filter, nullptr, QFileDialog::DontConfirmOverwrite);
  };
  // modus is captured by value, because the function is called long after the constructor has
  // returned.
  Neue_Auswahl = [modus] { Gesamtwahl_oeffnen(modus); };
  if (const QScreen* bildschirm = QGuiApplication::primaryScreen()) setGeometry(bildschirm->availableGeometry());
}

// Detaches the cell source before the rows are cut back, as its callbacks belong to the old
// result. With two header rows three rows remain and row 2 becomes the current one.
// Ergebnis_leeren lets each window drop its own kind of result.
void Energiejahrfenster::leeren() {
  TFilterGrid& grid = *FilterGrid1;
  grid.setCellSource({});
  grid.setRowCount(grid.FixedRows() + 1);
  grid.clearCells();
  grid.setRow(grid.FixedRows());
  Ergebnis_leeren();
}

// Runs after each calculation, so changed colours and fonts take effect then. The loop follows the
// grid's own column count and asks ausrichtung for each column, which lets one method serve both
// tables.
void Energiejahrfenster::Tabelle_gestalten(const std::function<int(int)>& ausrichtung) {
  TFilterGrid& grid = *FilterGrid1;
  Hintergrund_setzen(Panel1, Rollenfarbe(Farbsatz::Umrandung));
  grid.setColor(Farbe(Farbsatz::Ausgabe_Datengrund));
  grid.setFixedColor(Farbe(Farbsatz::Ausgabe_Kopfgrund));
  grid.setFontColor(Farbe(Farbsatz::Ausgabe_Datenschrift));
  grid.setSelectRowColor(Farbe(Farbsatz::Auswahlzeile_Grund));
  Tabellenschrift_und_Stil(grid, Schriftblock(Hauptfenster()));
  const Listenaussehen a = Buchungsliste_Aussehen();
  // Kept for Zeilenfarbe, which needs it whenever a selected cell is coloured.
  auswahlschrift_ = a.Auswahlzeile_Schrift;
  for (int c = 0; c < grid.ColCount(); ++c) {
    const int r = ausrichtung(c);
    Spalte_gestalten(grid, c, a.Kopfgroesse, a.Datengroesse, a.Kopfschrift, a.Kopfgrund, a.Datenschrift,
                     c == 0 ? a.Kopfgrund : a.Datengrund, alZentriert, r, a.Kopfschriftart, a.Datenschriftart);
    Spaltenart_setzen(grid, c, r, c == 0 ? 'I' : ' ');
  }
  grid.ColInfo_Set();
}

// negativ names the columns that may turn to the minus colour and wert delivers the number behind
// a cell. wert gets the row without the header: grid row 5 under two header rows is r = 3. A value
// of -0.004 rounds to zero and keeps its colour, -0.02 is coloured.
void Energiejahrfenster::Zeilenfarbe(TGridDrawState state, int row, int col, TCellLook& look,
                                     const std::function<bool(int col)>& negativ,
                                     const std::function<double(int r, int c)>& wert) const {
  if ((state.gdSelected || state.gdFocused) && auswahlschrift_.isValid()) look.FontColor = auswahlschrift_;
  if (row < FilterGrid1->FixedRows() || !negativ(col)) return;
  if (Optionen.int32(Optionssatz::Minusfarbe_Energiewerte) != 1) return;
  // The cell shows two decimals: what reads as 0,00 is no minus value.
  if (std::round(wert(row - FilterGrid1->FixedRows(), col) * 100) >= 0) return;
  Minuszelle(look, state.gdSelected);
}

void Energiejahrfenster::FilterGrid1Click() {
  FilterGrid1->setOptions(FilterGrid1->Options() | goFixedLines | goCellLines | goColSizing | goRowSelect);
}

// close() runs closeEvent before it returns; the flag set around it keeps the data screen away
// while the selection dialog opens.
void Energiejahrfenster::Button1Click() {
  neu_waehlen_ = true;
  close();
  neu_waehlen_ = false;
  if (Neue_Auswahl) Neue_Auswahl();
}

// Clearing first releases the result, so nothing of it is held while the window is closed.
void Energiejahrfenster::Button2Click() {
  leeren();
  close();
}

void Energiejahrfenster::Button3Click() { Hilfe_aufrufen(hilfe_); }

void Energiejahrfenster::Button4Click() {
  // pfad_ is empty until the first calculation; afterwards the book still has to exist on disk.
  if (pfad_.isEmpty() || !QFileInfo::exists(pfad_)) return;
  // The lines are built before the file dialog, so with nothing to export the user is not asked
  // for a name.
  const QStringList zeilen = Exportzeilen();
  if (zeilen.isEmpty()) return;
  const QString gewaehlt = Exportdatei_waehlen ? Exportdatei_waehlen(Exportfilter) : QString();
  // An empty name, meaning cancelled, and a single blank both fail this comparison.
  if (!(gewaehlt > QStringLiteral(" "))) return;
  // A failed write is reported by the file layer and never confirmed.
  Export_schreiben(gewaehlt, cp1252::encode(QString(zeilen.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"))));
}

void Energiejahrfenster::closeEvent(QCloseEvent* event) {
  QWidget::closeEvent(event);
  // Closing by the window frame takes this way too, not just "Beenden".
  if (!neu_waehlen_) Datenbild_wieder_zeigen();
}

// ---- TE_ges

TE_ges::TE_ges(QWidget* parent)
    : Energiejahrfenster(parent, QStringLiteral("TE_ges"), QStringLiteral("Gesamt berechnen"),
                         QStringLiteral("Eine neue Auswahl? "), kGesamtspalten, 1, 1450, 6) {
  E_gesamt = this;
  FilterGrid1->setOnRowColor([this](const TFilterGrid&, TGridDrawState state, int row, int col, TCellLook& look) {
    Zeilenfarbe(
        state, row, col, look, [](int c) { return c == 10 || c == 11; },
        [this](int r, int c) {
          // r may equal the number of years, since that row is the sum. Column 10 is the
          // difference and column 11 the percentage; a missing percentage counts as 0 and stays
          // uncoloured.
          if (!ergebnis_ || r < 0 || r > ergebnis_->jahre.size()) return 0.0;
          const Gesamtjahr& j = r < ergebnis_->jahre.size() ? ergebnis_->jahre[r] : ergebnis_->summe;
          return c == 10 ? j.diff : j.prozent().value_or(0);
        });
  });
}

TE_ges::~TE_ges() {
  if (E_gesamt == this) E_gesamt = nullptr;
}

// The result is constant and shared with the grid's callbacks, so they can go on reading it
// independently of ergebnis_. Ste_lesen must come before the calculation, which receives
// EnergieStammdaten.
void TE_ges::daten_berechnen() {
  QGuiApplication::setOverrideCursor(Qt::WaitCursor);
  TFilterGrid& grid = *FilterGrid1;
  grid.setDefaultRowHeight(Optionen.int32(Optionssatz::Zeilenhoehe));
  setWindowTitle(QStringLiteral("Hausenergie >") + Energieart + QStringLiteral(" Gesamt berechnen<"));
  leeren();
  // A flat without master data computes with the defaults, never with the flat read before.
  Ste_lesen();
  pfad_ = Energiebuchpfad();
  auto ergebnis = std::make_shared<const Energiegesamt>(Energie_gesamt_berechnen(pfad_, Energieart, EnergieStammdaten));
  const QString waehrung = Optionen.text(Optionssatz::Waehrungstext);
  for (int c = 0; c < kGesamtspalten; ++c) grid.setCells(c, 0, Gesamtspaltentitel(*ergebnis, c, waehrung));
  if (ergebnis->gezaehlt > 0) {
    // One row is added for the sum: five years give six rows, with the sum in row 5.
    const int zeilen = int(ergebnis->jahre.size()) + 1;
    grid.setCellSource({.rows = zeilen,
                        .text = [ergebnis, waehrung](
                                    int zeile, int spalte) { return Gesamtzelle(*ergebnis, zeile, spalte, waehrung); },
                        .widest = [zeilen](int) { return Alle_Zeilen(zeilen); },
                        .fillRow =
                            [ergebnis, waehrung](int zeile, QString* texte) {
                              for (int c = 0; c < kGesamtspalten; ++c)
                                texte[c] = Gesamtzelle(*ergebnis, zeile, c, waehrung);
                            }});
  }
  ergebnis_ = ergebnis;
  Tabelle_gestalten([](int c) { return c <= 1 ? alLinks : c == 2 ? alZentriert : alRechts; });
  // Ends the wait cursor before Treffer_zeigen, which may put a message on the screen.
  QGuiApplication::restoreOverrideCursor();
  Treffer_zeigen(*this, ergebnis->gezaehlt, Keine_Hausenergiedaten_Text);
}

QStringList TE_ges::Exportzeilen() const {
  // An empty list makes Button4Click stop before the file dialog.
  if (!ergebnis_) return {};
  return Gesamtexportzeilen(*ergebnis_, Optionen.text(Optionssatz::Waehrungstext));
}

// ---- Tallesvergleichen

Tallesvergleichen::Tallesvergleichen(QWidget* parent)
    : Energiejahrfenster(parent, QStringLiteral("Tallesvergleichen"), QStringLiteral("Alle Jahre vergleichen"),
                         QStringLiteral("Eine neue Auswahl?"), kVergleichsspalten, 2, 1500, 7) {
  allesvergleichen = this;
  ListBox1 = new QListWidget(this);
  ListBox1->setObjectName(QStringLiteral("ListBox1"));
  ListBox1->setAccessibleName(QStringLiteral("Zellen der gewählten Zeile"));
  // The list stays hidden and holds the cell texts of the row clicked last.
  ListBox1->hide();
  // Up to column 48 each month takes four columns and the fourth is its difference: column 12
  // belongs to month 3, index 2, and column 48 to month 12, index 11. From column 52 on come the
  // credit, the yearly difference and the percentage.
  FilterGrid1->setOnRowColor([this](const TFilterGrid&, TGridDrawState state, int row, int col, TCellLook& look) {
    Zeilenfarbe(
        state, row, col, look, [](int c) { return (c >= 4 && c <= 48 && c % 4 == 0) || c >= 52; },
        [this](int r, int c) {
          // Unlike in TE_ges, a row number equal to the number of years is refused, as no sum row
          // follows the years.
          if (!ergebnis_ || r < 0 || r >= ergebnis_->jahre.size()) return 0.0;
          const Vergleichsjahr& j = ergebnis_->jahre[r];
          // Months beyond j.monate count as 0, so they get no minus colour.
          if (c <= 48) return c / 4 <= j.monate ? j.monat[size_t(c / 4 - 1)].differenz() : 0.0;
          if (c == 52) return j.guthaben;
          if (c == 53) return j.differenz();
          return j.prozent().value_or(0);
        });
  });
}

Tallesvergleichen::~Tallesvergleichen() {
  if (allesvergleichen == this) allesvergleichen = nullptr;
}

// Follows the same order as TE_ges::daten_berechnen: clear, read the master data, compute, attach,
// style. The differences are the two header rows and the row count, which equals the number of
// years.
void Tallesvergleichen::daten_ansehen() {
  QGuiApplication::setOverrideCursor(Qt::WaitCursor);
  TFilterGrid& grid = *FilterGrid1;
  grid.setDefaultRowHeight(Optionen.int32(Optionssatz::Zeilenhoehe));
  setWindowTitle(QStringLiteral("Alle Jahre vergleichen für Datei ") + AktivesObjekt + Energieendung +
                 QStringLiteral(" Energieart: ") + Energieart);
  leeren();
  Ste_lesen();
  // The path is put together from the active object, flat and extension, so these globals have to
  // be set before the call.
  pfad_ = Datenpfad(AktivesObjekt + QLatin1Char('_') + AktiveWohnung + Energieendung);
  auto ergebnis = std::make_shared<const Jahresvergleich>(Alle_Jahre_vergleichen(pfad_, Energieart, EnergieStammdaten));
  const QString waehrung = Optionen.text(Optionssatz::Waehrungstext);
  for (int r = 0; r < 2; ++r)
    for (int c = 0; c < kVergleichsspalten; ++c) grid.setCells(c, r, Vergleichstitel(*ergebnis, r, c, waehrung));
  if (ergebnis->gezaehlt > 0) {
    const int zeilen = int(ergebnis->jahre.size());
    grid.setCellSource(
        {.rows = zeilen,
         .text = [ergebnis, waehrung](int zeile,
                                      int spalte) { return Vergleichszelle(*ergebnis, zeile, spalte, waehrung); },
         .widest = [zeilen](int) { return Alle_Zeilen(zeilen); },
         .fillRow =
             [ergebnis, waehrung](int zeile, QString* texte) {
               for (int c = 0; c < kVergleichsspalten; ++c) texte[c] = Vergleichszelle(*ergebnis, zeile, c, waehrung);
             }});
  }
  ergebnis_ = ergebnis;
  Tabelle_gestalten([](int c) { return c == 0 ? alLinks : c == 45 ? alZentriert : alRechts; });
  QGuiApplication::restoreOverrideCursor();
  Treffer_zeigen(*this, ergebnis->gezaehlt, Keine_Energiedaten_Text);
}

void Tallesvergleichen::Button2Click() {
  leeren();
  Titel_setzen();
  close();
}

// The base class sets the grid options first. Then the clicked row is copied into ListBox1 and its
// year goes into Satznummer: "2021" gives 2021, while a first cell that is no number gives 0.
void Tallesvergleichen::FilterGrid1Click() {
  Energiejahrfenster::FilterGrid1Click();
  ListBox1->clear();
  const int row = FilterGrid1->Row();
  for (int c = 0; c < kVergleichsspalten; ++c) ListBox1->addItem(FilterGrid1->Cells(c, row));
  bool ok = false;
  const qint32 jahr = FilterGrid1->Cells(0, row).trimmed().toInt(&ok);
  Satznummer = ok ? jahr : 0;
}

QStringList Tallesvergleichen::Exportzeilen() const {
  if (!ergebnis_) return {};
  return Vergleichsexportzeilen(*ergebnis_, Optionen.text(Optionssatz::Waehrungstext));
}
