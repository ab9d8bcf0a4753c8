/*
 * Shows the bookings an evaluation found in a table window and exports them as text. The criteria
 * arrive through Auswertung_zeigen or from the dialog's shared state; berechnen evaluates them,
 * keeps a copy of the global result and lets the grid fetch its cell texts from that copy on
 * demand. Colours and fonts are read anew at each run. Closing the window brings the data screen
 * back, except when a new calculation is asked for, because the criteria dialog then follows.
 */
#include "records/widgets/auswertungsergebnis.h"

#include <QCloseEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QFrame>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QMenu>
#include <QPushButton>
#include <QSaveFile>
#include <QScreen>
#include <QVBoxLayout>
#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "platform/core/files.h"
#include "platform/widgets/dialogbausteine.h"
#include "platform/widgets/messages.h"
#include "platform/widgets/styles.h"
#include "records/core/auswertungskriterien.h"
#include "records/core/buchungssuche.h"
#include "records/core/datenhaltung.h"
#include "records/core/farben.h"
#include "records/core/hauptfenster_dienste.h"
#include "records/core/listenwahl.h"
#include "records/core/optionen.h"
#include "records/widgets/aussehen.h"
#include "records/widgets/auswertungsdialog.h"
#include "records/widgets/buchungsliste.h"

TForm7* Form7 = nullptr;

namespace {

// Data alignment per column: number right, texts left, date centred, money right.
constexpr std::array<int, kAuswertungsspalten> kAusrichtung = {alRechts,    alLinks,  alLinks, alLinks,
                                                               alZentriert, alRechts, alRechts};

// The rows that may hold a column's widest text: the longest fields, the
// largest amounts (a minus sign counts as a digit more), the last number.
std::vector<int> breiteste(const Auswertungsergebnis& e, int spalte) {
  // Measuring each text would be slow in long lists, so the grid gets at most 16 candidate rows
  // per column. They are chosen by a cheap weight, the text length or the size of the amount, and
  // not by their width in pixels.
  constexpr size_t kAnzahl = 16;
  const int n = e.anzahl();
  if (n == 0) return {};
  // Numbers grow with the row, so the last one has the most digits.
  if (spalte == kSpalteNr) return {n - 1};
  std::vector<std::pair<double, int>> werte;
  werte.reserve(size_t(n));
  for (int i = 0; i < n; ++i) {
    double w = 0;
    if (spalte == kSpalteBetrag || spalte == kSpalteGesamt) {
      const double b = spalte == kSpalteBetrag ? e.betrag(i) : e.gesamt(i);
      // For example, -50 weighs 500 and so ranks above 499, as its sign takes up a place of its
      // own.
      w = std::abs(b) * (b < 0 ? 10 : 1);
    } else {
      w = double(e.feld(i, spalte).size());
    }
    werte.emplace_back(w, i);
  }
  const size_t k = std::min(kAnzahl, werte.size());
  // Only the k largest need sorting; with fewer than 16 rows, k is the row count and all of them
  // are returned.
  std::partial_sort(werte.begin(), werte.begin() + qsizetype(k), werte.end(),
                    [](const auto& a, const auto& b) { return a.first > b.first; });
  std::vector<int> zeilen;
  for (size_t i = 0; i < k; ++i) zeilen.push_back(werte[i].second);
  return zeilen;
}

}  // namespace

QByteArray Auswertungsexport(const TFilterGrid& grid) {
  // The booking list's export with its title line left off; no title holds
  // a line break, the export turns them into blanks.
  QByteArray daten = Exportdaten(grid);
  const qsizetype ende = daten.indexOf("\r\n");
  // Cuts through the first line end, whose two characters account for the + 2. Without a line end
  // there is nothing but the title, and the result is empty.
  daten.remove(0, ende < 0 ? daten.size() : ende + 2);
  return daten;
}

TForm7::TForm7(QWidget* parent) : QWidget(parent, Qt::Window) {
  Form7 = this;
  setObjectName(QStringLiteral("Form7"));
  setWindowTitle(QStringLiteral("Berechnen"));

  FilterGrid1 = Buchungstabelle(this, QStringLiteral("Berechnete Buchungen"), kAuswertungsspalten);
  // Passes each row's look through this object, because the selection colour is a member that
  // changes with each run.
  FilterGrid1->setOnRowColor([this](const TFilterGrid&, TGridDrawState state, int, int, TCellLook& look) {
    FilterGrid1RowColorProc(state, look);
  });

  Panel1 = Farbpanel(this, QStringLiteral("Panel1"));
  Button1 = Knopf(QStringLiteral("Neue Berechnung ?"), Panel1, QStringLiteral("Button1"));
  Button2 = Knopf(QStringLiteral("Beenden"), Panel1, QStringLiteral("Button2"));
  Button3 = Knopf(QStringLiteral("Hilfe"), Panel1, QStringLiteral("Button3"));
  Button4 = Knopf(QStringLiteral("Export nach *.csv"), Panel1, QStringLiteral("Button4"));
  Tabellenfenster_anordnen(this, FilterGrid1, Panel1, {Button1, Button2, Button3, Button4});

  // The context menu's one entry carries no command.
  PopupMenu1 = new QMenu(this);
  PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
  PopupMenu1->addAction(QStringLiteral("SpaltenbreiteGrundeinstellung"));
  FilterGrid1->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(FilterGrid1, &QWidget::customContextMenuRequested, this,
          [this](const QPoint& pos) { PopupMenu1->popup(FilterGrid1->viewport()->mapToGlobal(pos)); });

  connect(FilterGrid1, &TFilterGrid::Click, this, &TForm7::FilterGrid1Click);
  connect(Button1, &QPushButton::clicked, this, &TForm7::Button1Click);
  connect(Button2, &QPushButton::clicked, this, &TForm7::Button2Click);
  connect(Button3, &QPushButton::clicked, this, &TForm7::Button3Click);
  connect(Button4, &QPushButton::clicked, this, &TForm7::Button4Click);

  // Kept as a replaceable function, like Neue_Berechnung below. The file dialog itself does not
  // ask before an existing file is chosen.
  Exportdatei_waehlen = [this](const QString& filter) {
    return QFileDialog::getSaveFileName(this, QString(), QString(), filter, nullptr, QFileDialog::DontConfirmOverwrite);
  };
  Neue_Berechnung = [] {
    // Without the criteria dialog nothing would follow the closed window, so the data screen is
    // shown instead.
    if (Form5)
      Form5->Oeffnen(Auswertungsbefehl::Wohnung_berechnen);
    else
      Datenbild_wieder_zeigen();
  };

  FormCreate();
}

TForm7::~TForm7() {
  if (Form7 == this) Form7 = nullptr;
}

void TForm7::FormCreate() {
  if (const QScreen* bildschirm = QGuiApplication::primaryScreen()) setGeometry(bildschirm->availableGeometry());
}

// --- filling ------------------------------------------------------------------------

namespace {

// The criteria the criteria dialog left in its state, for `bereich`.
Auswertungskriterien Kriterien_des_Dialogs(Auswertungsbereich bereich) {
  // The scope comes from the argument and not from the shared Wohnungsbereich, so each caller
  // fixes its own; all other values are those Button1Click of the dialog left behind.
  Auswertungswahl w;
  w.Wohnungsbereich = bereich == Auswertungsbereich::Alle_Wohnungen ? 1 : 0;
  w.Berechnungsart = Berechnungsart;
  w.Auswahlmonat = Auswahlmonat;
  w.Berechnungsjahr = Berechnungsjahr;
  w.Datum_von = Datum_von;
  w.Datum_bis = Datum_bis;
  w.Kriterium = Kriterium;
  w.Kriterienfeld = Kriterienfeld;
  return Auswertungskriterien_von(w);
}

}  // namespace

void TForm7::zeitraum_aktuelle_wohnung_berechnen() { berechnen(Kriterien_des_Dialogs(Auswertungsbereich::Wohnung)); }

void TForm7::zeitraum_alle_wohnungen_berechnen() {
  berechnen(Kriterien_des_Dialogs(Auswertungsbereich::Alle_Wohnungen));
}

void TForm7::gesamt_berechnen() {
  // Apart from the scope the criteria keep their default values; the dialog's state is not
  // consulted.
  Auswertungskriterien k;
  k.Bereich = Auswertungsbereich::Gesamt;
  berechnen(k);
}

void TForm7::leeren() {
  TFilterGrid& grid = *FilterGrid1;
  // The old rows go without being turned into stored texts.
  grid.setCellSource({});
  // One blank row stays below the header. The cell source must be gone by now, as the code fills
  // and empties the grid directly from here on.
  grid.setRowCount(grid.FixedRows() + 1);
  grid.clearCells();
  grid.setRow(grid.FixedRows());
  ergebnis_.reset();
}

int TForm7::berechnen(const Auswertungskriterien& kriterien) {
  // Override cursors are stacked, so this one needs exactly one restoreOverrideCursor on the way
  // out.
  QGuiApplication::setOverrideCursor(Qt::WaitCursor);
  TFilterGrid& grid = *FilterGrid1;
  leeren();
  for (int c = 0; c < kAuswertungsspalten; ++c) grid.setCells(c, 0, Auswertungsspaltentitel(c));

  Auswertung_ausfuehren(kriterien);
  // The grid keeps its own copy: a report run later evaluates anew.
  auto ergebnis = std::make_shared<const Auswertungsergebnis>(Auswertung);
  if (ergebnis->vorhanden) Satznummer = 0;
  const int gefunden = ergebnis->anzahl();
  // Without hits no source is set, and the blank row left by leeren stays under the titles.
  if (gefunden > 0) {
    // Captured by value: a changed currency text shows up at the next run, not in a list already
    // on screen.
    const QString waehrung = Optionen.text(Optionssatz::Waehrungstext);
    grid.setCellSource(
        {.rows = gefunden,
         .text = [ergebnis, waehrung](int zeile,
                                      int spalte) { return Auswertungszelle(*ergebnis, zeile, spalte, waehrung); },
         .widest = [ergebnis](int spalte) { return breiteste(*ergebnis, spalte); },
         .fillRow =
             [ergebnis, waehrung](int zeile, QString* texte) {
               // Fills a whole row in one call; `texte` must have room for kAuswertungsspalten
               // entries.
               for (int c = 0; c < kAuswertungsspalten; ++c) texte[c] = Auswertungszelle(*ergebnis, zeile, c, waehrung);
             }});
  }
  // Set even when nothing was found, so Button4Click can tell that a run has taken place.
  ergebnis_ = ergebnis;

  // Colours, fonts and drawing style of the colour record.
  Hintergrund_setzen(Panel1, Rollenfarbe(Farbsatz::Umrandung));
  grid.setDefaultRowHeight(Optionen.int32(Optionssatz::Zeilenhoehe));
  grid.setColor(Farbe(Farbsatz::Ausgabe_Datengrund));
  grid.setFixedColor(Farbe(Farbsatz::Ausgabe_Kopfgrund));
  grid.setFontColor(Farbe(Farbsatz::Ausgabe_Datenschrift));
  grid.setSelectRowColor(Farbe(Farbsatz::Auswahlzeile_Grund));
  // The font block goes by the main window's screen, not by the one this window is on.
  Tabellenschrift_und_Stil(grid, Schriftblock(Hauptfenster()));
  const Listenaussehen a = Buchungsliste_Aussehen();
  auswahlschrift_ = a.Auswahlzeile_Schrift;
  // Comes after the table-wide settings, since it gives each column its own fonts and colours. The
  // number column takes the header's ground to look like a row header.
  for (int c = 0; c < kAuswertungsspalten; ++c) {
    Spalte_gestalten(grid, c, a.Kopfgroesse, a.Datengroesse, a.Kopfschrift, a.Kopfgrund, a.Datenschrift,
                     c == kSpalteNr ? a.Kopfgrund : a.Datengrund, alZentriert, kAusrichtung[size_t(c)],
                     a.Kopfschriftart, a.Datenschriftart);
    Spaltenart_setzen(grid, c, kAusrichtung[size_t(c)], kAuswertungsspaltenarten[c]);
  }
  grid.ColInfo_Set();
  // Done before the outcome is reported, so the wait cursor is gone by then.
  QGuiApplication::restoreOverrideCursor();

  Treffer_zeigen(*this, gefunden, Keine_Auswertung_Text, Auswertungsluecken_Text(*ergebnis));
  return gefunden;
}

void TForm7::FilterGrid1RowColorProc(TGridDrawState state, TCellLook& look) const {
  // auswahlschrift_ is first set by berechnen; until then it is invalid and the row keeps its
  // colour.
  if ((state.gdSelected || state.gdFocused) && auswahlschrift_.isValid()) look.FontColor = auswahlschrift_;
}

// --- events -------------------------------------------------------------------------

void TForm7::FilterGrid1Click() { FilterGrid1->setOptions(FilterGrid1->Options() | goColSizing); }

void TForm7::Button1Click() {
  // close() runs closeEvent before it returns, so the flag has to be set just around this call.
  // The rows are not cleared here, unlike in Button2Click; the next run does that.
  neu_berechnen_ = true;
  close();
  neu_berechnen_ = false;
  if (Neue_Berechnung) Neue_Berechnung();
}

void TForm7::Button2Click() {
  Berechnungsansicht = 0;
  // Emptying the grid also drops ergebnis_, and with it the window's hold on the result's memory.
  leeren();
  close();
}

void TForm7::Button3Click() {
  // The view number picks the help topic; the scope buttons of the criteria dialog set 0 or 1.
  // Other values than these three open nothing.
  switch (Berechnungsansicht) {
    case 0: Hilfe_aufrufen(1200); break;
    case 1: Hilfe_aufrufen(1250); break;
    case 2: Hilfe_aufrufen(1300); break;
    default: break;
  }
}

void TForm7::Button4Click() {
  // Needs a finished run whose booking file still exists; otherwise the button does nothing.
  if (!ergebnis_ || !QFileInfo::exists(ergebnis_->pfad)) return;
  const QString gewaehlt = Exportdatei_waehlen ? Exportdatei_waehlen(Exportfilter) : QString();
  // A cancelled dialog returns an empty text, which does not sort above a blank; neither does a
  // single blank. Real paths do.
  if (!(gewaehlt > QStringLiteral(" "))) return;
  Export_schreiben(gewaehlt, Auswertungsexport(*FilterGrid1));
}

void TForm7::closeEvent(QCloseEvent* event) {
  QWidget::closeEvent(event);
  // The criteria dialog that follows "Neue Berechnung ?" keeps the data screen away.
  if (!neu_berechnen_) Datenbild_wieder_zeigen();
}

// --- the criteria dialog's hand-over ------------------------------------------------

void Auswertung_zeigen(const Auswertungswahl& wahl) {
  // The dialog has already closed and left the data screen to this function, so it must be shown
  // again if there is no window.
  if (!Form7) {
    Datenbild_wieder_zeigen();
    return;
  }
  // A choice without a title leaves the window's present one standing.
  if (wahl.Titel) Form7->setWindowTitle(*wahl.Titel);
  Form7->berechnen(Auswertungskriterien_von(wahl));
}
