/*
 * Shows the appointment file as a table in which row r is record r, and hands a chosen record
 * number to the appointment dialog. Opening the list reads the colours, fills the grid from the
 * file and then either shows the window or reports that there is nothing to show. Filling also
 * keeps a copy of each record; before a number is passed on, the file is read again and compared
 * with that copy, because a number alone stops being reliable once the file changes. While the
 * window is visible, a reported write of the file refills the table and looks up the chosen
 * appointment by its content.
 */
#include "shell/widgets/terminliste.h"

#include <QApplication>
#include <QFrame>
#include <QGuiApplication>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QTabWidget>
#include <QVBoxLayout>
#include <optional>

#include "platform/core/files.h"
#include "platform/core/numbers.h"
#include "platform/core/record_file.h"
#include "platform/widgets/dialogbausteine.h"
#include "platform/widgets/filter_grid.h"
#include "platform/widgets/messages.h"
#include "platform/widgets/styles.h"
#include "records/core/datenhaltung.h"
#include "records/core/farben.h"
#include "records/core/hauptfenster_dienste.h"
#include "records/core/objektdatei.h"
#include "records/core/optionen.h"
#include "records/widgets/aussehen.h"
#include "shell/widgets/termin_dialog.h"

TTerm_anz* Term_anz = nullptr;

namespace {

// Has to match the titles and the cells set per row in Liste_fuellen; column 0 carries the record
// number.
constexpr int kSpalten = 7;
constexpr int kKnopfbreite = 120;
constexpr int kKnopfhoehe = 25;

const QString kKeineTermine = QStringLiteral("   Noch keine Termine vorhanden. \n Bitte geben Sie Ihre Termine ein. ");
const QString kListeVeraltet = QStringLiteral(
    "Die Termindatei wurde inzwischen geändert.\n"
    "Die Liste zeigt jetzt ihren aktuellen Stand; bitte wählen Sie den Termin noch einmal.");

// The leading whole number of a cell ("12 " gives 12), 0 when there is none.
qint32 fuehrende_Zahl(const QString& text) {
  // Static, so the pattern is compiled once and not for each click.
  static const QRegularExpression zahl(QStringLiteral("^\\d+"));
  const QRegularExpressionMatch m = zahl.match(text.trimmed());
  // toInt also gives 0 for digits too large for an int, so callers can treat 0 as "no record" in
  // both cases.
  return m.hasMatch() ? m.captured().toInt() : 0;
}

QPushButton* knopf(const QString& text, QWidget* eltern, const QString& name) {
  QPushButton* b = Knopf(text, eltern, name);
  b->setFixedSize(kKnopfbreite, kKnopfhoehe);
  return b;
}

}  // namespace

// Qt::Window keeps this a window of its own even when it has a parent. The child widgets belong to
// it through Qt's parent ownership, so the destructor deletes none of them.
TTerm_anz::TTerm_anz(QWidget* parent) : QWidget(parent, Qt::Window) {
  setObjectName(QStringLiteral("TTerm_anz"));
  setWindowTitle(QStringLiteral("Termine bearbeiten"));

  FilterGrid1 = new TFilterGrid(this);
  FilterGrid1->setObjectName(QStringLiteral("FilterGrid1"));
  FilterGrid1->setAccessibleName(QStringLiteral("Termine"));
  FilterGrid1->setColCount(kSpalten);
  FilterGrid1->setFixedRows(1);
  FilterGrid1->setRowCount(2);
  // Column sizing is left out here; FilterGrid1Click switches it on with the first click.
  FilterGrid1->setOptions(goFixedLines | goCellLines | goRowSelect);
  FilterGrid1->setSortierenEd(false);
  FilterGrid1->setSortMouseEd(false);
  FilterGrid1->setOnRowColor([this](const TFilterGrid& grid, TGridDrawState state, int row, int col, TCellLook& look) {
    FilterGrid1RowColorProc(grid, state, row, col, look);
  });

  Panel1 = new QFrame(this);
  Panel1->setObjectName(QStringLiteral("Panel1"));
  Panel1->setFrameShape(QFrame::StyledPanel);
  Panel1->setAutoFillBackground(true);
  Panel1->setFixedHeight(50);
  Button1 = knopf(QStringLiteral("Bearbeiten >>"), Panel1, QStringLiteral("Button1"));
  Button2 = knopf(QStringLiteral("Beenden"), Panel1, QStringLiteral("Button2"));
  Button3 = knopf(QStringLiteral("Hilfe"), Panel1, QStringLiteral("Button3"));

  ListBox1 = new QListWidget(this);
  ListBox1->setObjectName(QStringLiteral("ListBox1"));
  ListBox1->setAccessibleName(QStringLiteral("Zellen der gewählten Zeile"));
  ListBox1->hide();

  PopupMenu1 = new QMenu(this);
  PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
  PopupMenu1->addAction(QStringLiteral("Tabellenspalten Grundeinstellung"));
  FilterGrid1->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(FilterGrid1, &QWidget::customContextMenuRequested, this,
          [this](const QPoint& p) { PopupMenu1->popup(FilterGrid1->viewport()->mapToGlobal(p)); });

  auto* spalte = new QVBoxLayout(this);
  spalte->setContentsMargins(0, 0, 0, 0);
  spalte->setSpacing(0);
  // The stretch of 1 gives the grid all the height that the panel, fixed at 50 pixels, does not
  // take.
  spalte->addWidget(FilterGrid1, 1);
  spalte->addWidget(Panel1);

  connect(Button1, &QPushButton::clicked, this, &TTerm_anz::Button1Click);
  connect(Button2, &QPushButton::clicked, this, &TTerm_anz::Button2Click);
  connect(Button3, &QPushButton::clicked, this, &TTerm_anz::Button3Click);
  connect(FilterGrid1, &TFilterGrid::Click, this, &TTerm_anz::FilterGrid1Click);
  connect(FilterGrid1, &TFilterGrid::DblClick, this, &TTerm_anz::FilterGrid1DblClick);
  // Record numbers of an open list must never go stale.
  connect(&files::WriteNotifier::instance(), &files::WriteNotifier::written, this, &TTerm_anz::Datei_geschrieben);

  // FormCreate comes last because it places the three buttons, which must exist by then.
  Term_anz = this;
  FormCreate();
}

TTerm_anz::~TTerm_anz() {
  // Cleared only when it still points here, so that destroying one list cannot unhook another that
  // has registered since.
  if (Term_anz == this) Term_anz = nullptr;
}

void TTerm_anz::FormCreate() {
  // Without a screen the window keeps its default size; the buttons are placed either way.
  if (const QScreen* schirm = QGuiApplication::primaryScreen()) setGeometry(schirm->availableGeometry());
  Knoepfe_legen();
}

// The positions depend on the current width, which is why resizeEvent repeats this after each
// change of size.
void TTerm_anz::Knoepfe_legen() { Knoepfe_um_Mitte({{Button1}, {Button2}, {Button3}}, numbers::half(width())); }

void TTerm_anz::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  Knoepfe_legen();
}

void TTerm_anz::Oeffnen() {
  // The colours are read at each opening, so a change to the colour record shows the next time the
  // list opens.
  Tabelle_einrichten(Schriftblock(Hauptfenster()));
  daten_ansehen();
}

void TTerm_anz::Tabelle_einrichten(int schriftblock) {
  Hintergrund_setzen(Panel1, Rollenfarbe(Farbsatz::Umrandung));
  TFilterGrid& g = *FilterGrid1;
  g.setColor(Farbe(Farbsatz::Ausgabe_Datengrund));
  g.setFixedColor(Farbe(Farbsatz::Ausgabe_Kopfgrund));
  g.setFontColor(Farbe(Farbsatz::Ausgabe_Datenschrift));
  // The selected row gets the ordinary data background, so no row looks chosen before the user
  // clicks; FilterGrid1Click then sets the real selection colour.
  g.setSelectRowColor(Farbe(Farbsatz::Ausgabe_Datengrund));
  // Table font of the screen's font block and the gradient or classic look.
  Tabellenschrift_und_Stil(g, schriftblock);
  setWindowTitle(QStringLiteral("Termine bearbeiten"));
}

void TTerm_anz::daten_ansehen() {
  Satznummer = 0;
  if (Liste_fuellen() > 0) {
    showMaximized();
    raise();
    activateWindow();
    return;
  }
  // The window may still be showing from an earlier opening, so it goes away before the message
  // appears.
  hide();
  messages::information(kKeineTermine);
  Datenbild_wieder_zeigen();
}

int TTerm_anz::Liste_fuellen() {
  // Override cursors stack, so this call needs its matching restore below; an early return in
  // between would leave the wait cursor on.
  QApplication::setOverrideCursor(Qt::WaitCursor);
  TFilterGrid& g = *FilterGrid1;
  // Shrinks to the header and one blank row. With an empty file it stays that way, and the blank
  // number cell then reads as 0.
  g.setRowCount(2);
  Button1->setVisible(true);
  Button1->setEnabled(true);
  const qint32 hoehe = Optionen.int32(Optionssatz::Zeilenhoehe);
  // A stored height of 18 is used as it is; 10 or less, including 0, gives 22.
  g.setDefaultRowHeight(hoehe > 10 ? hoehe : 22);
  g.clearCells();
  for (int c = 1; c < kSpalten; ++c) g.setColWidths(c, 0);

  const QString titel[kSpalten] = {QStringLiteral("Nr. "),   QStringLiteral("Datum"), QStringLiteral("Zeit"),
                                   Terminspalte(1),          Terminspalte(2),         Terminspalte(3),
                                   QStringLiteral("Vorlauf")};
  for (int c = 0; c < kSpalten; ++c) g.setCells(c, 0, titel[c]);

  // The appointment chosen before a refresh keeps its row, wherever it went.
  std::optional<TerminSatz> vorher;
  // The choice counts from 1 and the vector from 0, so choice 3 is zeilen_[2]. The copy must be
  // taken before zeilen_ is cleared.
  if (gewaehlt_ >= 1 && size_t(gewaehlt_) <= zeilen_.size()) vorher = zeilen_[size_t(gewaehlt_ - 1)];
  gewaehlt_ = 0;
  zeilen_.clear();

  const RecordScan scan(Termindateiname(), TerminSatz::Size);
  const qint32 n = qint32(scan.count());
  Objektsaetze = n;
  Satzanzahl = n;
  // One extra row for the header: 5 appointments need 6 rows.
  if (n > 0) g.setRowCount(1 + n);
  const auto text30 = [](const QString& t) { return numbers::format(u"%-30s", QVariantList{t}); };
  for (qint32 i = 0; i < n; ++i) {
    TerminSatz satz;
    satz.assign(scan.record(i), TerminSatz::Size);
    const int r = i + 1;
    // The number must stay at the start of this cell, because fuehrende_Zahl reads it back to find
    // the record.
    g.setCells(0, r, QString::number(r) + QLatin1Char(' '));
    g.setCells(1, r, satz.text(TerminSatz::Datum).trimmed());
    g.setCells(2, r, satz.text(TerminSatz::Uhrzeit).trimmed());
    g.setCells(3, r, text30(satz.text(TerminSatz::Name)));
    g.setCells(4, r, text30(satz.text(TerminSatz::Ort)));
    g.setCells(5, r, text30(satz.text(TerminSatz::Terminbezeichnung)));
    g.setCells(6, r,
               numbers::format(u"%-10s", QVariantList{QString(QString::number(satz.int32(TerminSatz::Vorlauf)) +
                                                              QStringLiteral(" Tage"))}));
    // If record 2 is removed, the appointment chosen as number 4 is found again in row 3. Of
    // several identical appointments the first one wins, since a match already found is not
    // replaced.
    if (vorher && !gewaehlt_ && Gleicher_Termin(satz.data(), vorher->data())) gewaehlt_ = r;
    zeilen_.push_back(satz);
  }
  QApplication::restoreOverrideCursor();
  if (n == 0) Button1->setEnabled(false);

  Spaltenmerkmale();
  g.ColInfo_Set();
  g.ColSetMaxWidths();
  // Without a match gewaehlt_ stays 0 and the current row of the grid is left alone.
  if (gewaehlt_) g.setRow(gewaehlt_);
  return n;
}

void TTerm_anz::Spaltenmerkmale() {
  const Schriftwahl& s = Farbsatz::Ausgabe_Schrift;
  // Column 0 takes the header background for its data cells too and is aligned right, so the
  // numbers look like a row header; the other columns use the data background and are aligned
  // left.
  for (int c = 0; c < kSpalten; ++c) {
    NewColFeatures(*FilterGrid1, c, Schriftgroesse(s.Kopf_Groesse), Schriftgroesse(s.Daten_Groesse),
                   Farbe(Farbsatz::Ausgabe_Kopfschrift), Farbe(Farbsatz::Ausgabe_Kopfgrund),
                   Farbe(Farbsatz::Ausgabe_Datenschrift),
                   c == 0 ? Farbe(Farbsatz::Ausgabe_Kopfgrund) : Farbe(Farbsatz::Ausgabe_Datengrund), alZentriert,
                   Farbwerte.text(s.Kopf_Schriftart), Farbwerte.text(s.Daten_Schriftart));
    if (c == 0)
      NewColFeatures1(*FilterGrid1, c, alRechts, 'I');
    else
      NewColFeatures1(*FilterGrid1, c, alLinks, ' ');
  }
}

void TTerm_anz::NewColFeatures(TFilterGrid& grid, int spalte, int titelGroesse, int datenGroesse,
                               const QColor& titelSchrift, const QColor& titelGrund, const QColor& datenSchrift,
                               const QColor& datenGrund, int titelAusrichtung, const QString& titelSchriftart,
                               const QString& datenSchriftart) {
  // The data alignment stays as it is; NewColFeatures1 sets it.
  Spalte_gestalten(grid, spalte, titelGroesse, datenGroesse, titelSchrift, titelGrund, datenSchrift, datenGrund,
                   titelAusrichtung, -1, titelSchriftart, datenSchriftart);
}

void TTerm_anz::NewColFeatures1(TFilterGrid& grid, int spalte, int datenAusrichtung, char typ) {
  Spaltenart_setzen(grid, spalte, datenAusrichtung, typ);
}

void TTerm_anz::FilterGrid1RowColorProc(const TFilterGrid& grid, TGridDrawState state, int row, int,
                                        TCellLook& look) const {
  // Sets only the text colour; the background of the row comes from setSelectRowColor.
  if (((grid.Options() & goRowSelect) && row == grid.Row()) || state.gdFocused)
    look.FontColor = Farbe(Farbsatz::Auswahlzeile_Schrift);
}

// --- choosing and opening -------------------------------------------------------------

void TTerm_anz::Zeile_waehlen() {
  // Works on the grid's current row: its cells go into the hidden list, whose first item is the
  // number cell. A blank row gives 0. gewaehlt_ and the shared Satznummer are set together so that
  // both name the same record.
  ListBox1->clear();
  ListBox1->addItems(FilterGrid1->Rows(FilterGrid1->Row()));
  gewaehlt_ = ListBox1->count() > 0 ? fuehrende_Zahl(ListBox1->item(0)->text()) : 0;
  Satznummer = gewaehlt_;
}

void TTerm_anz::FilterGrid1Click() {
  Zeile_waehlen();
  FilterGrid1->setSelectRowColor(Farbe(Farbsatz::Auswahlzeile_Grund));
  // setOptions replaces the whole set, so the options of the constructor are repeated next to
  // goColSizing.
  FilterGrid1->setOptions(goFixedLines | goCellLines | goColSizing | goRowSelect);
}

// A double click only chooses the row; opening it stays with Button1.
void TTerm_anz::FilterGrid1DblClick() { Zeile_waehlen(); }

void TTerm_anz::Button1Click() {
  qint32 nummer = gewaehlt_;
  // With nothing chosen, the first data row is taken, which gives number 1 in a filled list. The
  // blank row of an empty list gives 0 and ends the call.
  if (nummer == 0) nummer = fuehrende_Zahl(FilterGrid1->Cells(0, 1));
  if (nummer < 1) return;
  // The file may have been written by another program since the filling.
  const bool gleich = size_t(nummer) <= zeilen_.size() && Termin_lesen(nummer) &&
                      Gleicher_Termin(Terminlesepuffer.data(), zeilen_[size_t(nummer - 1)].data());
  // Also reached when the number lies past the copies or the record cannot be read. If another
  // program removed record 2, number 3 now means a different appointment, so the list is refilled
  // and the user chooses again.
  if (!gleich) {
    Liste_fuellen();
    messages::information(kListeVeraltet);
    return;
  }
  // The list closes before the modal dialog opens. Being hidden, it ignores the writes the dialog
  // causes, and Oeffnen fills it afresh next time.
  close();
  if (Termi) Termi->Bearbeiten_oeffnen(nummer);
}

void TTerm_anz::Button2Click() {
  close();
  Datenbild_wieder_zeigen();
  Titel_setzen();
}

void TTerm_anz::Button3Click() { Hilfe_aufrufen(850); }

void TTerm_anz::Datei_geschrieben(const QString& pfad) {
  // The notifier reports other files as well, hence the path test. A hidden list skips the work
  // because opening fills it anyway.
  if (isVisible() && files::samePath(pfad, Termindateiname())) Liste_fuellen();
}
