/*
 * Searches the bookings of all houses and lists the hits in one table, from which a booking can be
 * opened for change or the table exported. Dir_lesen stores the criterion and the house names, and
 * fuellen runs the search and gives the grid a source that computes its texts from the shared
 * hits. When a searched file is written, auffrischen repeats that search so the record numbers
 * stay usable. Opening a hit switches the global active house for the time of the change dialog,
 * so each way out has to bring the previous house back.
 */
#include "records/widgets/objektsuche.h"

#include <QCloseEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QFrame>
#include <QGuiApplication>
#include <QMenu>
#include <QPushButton>
#include <QSaveFile>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <array>
#include <cmath>

#include "platform/core/cp1252.h"
#include "platform/core/files.h"
#include "platform/core/numbers.h"
#include "platform/widgets/dialogbausteine.h"
#include "platform/widgets/messages.h"
#include "platform/widgets/styles.h"
#include "records/core/beschriftung.h"
#include "records/core/buchungsscans.h"
#include "records/core/datenhaltung.h"
#include "records/core/farben.h"
#include "records/core/hauptfenster_dienste.h"
#include "records/core/hausdateien.h"
#include "records/core/optionen.h"
#include "records/widgets/aussehen.h"
#include "records/widgets/buchung_aendern.h"
#include "records/widgets/buchungsliste.h"

Tobj_such* obj_such = nullptr;

namespace {

constexpr int kSpalten = 15;

// What a column shows: a field of the hit (index into kTrefferfelder),
// padded to `breite` on the right (`links`) or on the left; -1 for the
// columns made of numbers and the house.
struct Spalte {
  int feld;
  int breite;
  bool links;
  int ausrichtung;
  char typ;
};
// The position in this table is the grid column. The switches in text() and breiteste(), the
// titles and the column numbers read in Button1Click all depend on this order.
constexpr std::array<Spalte, kSpalten> kSpaltenart = {{
    {-1, 5, false, alRechts, 'I'},      // " Nr. "
    {-1, 25, true, alLinks, ' '},       // "Objekt"
    {0, 25, true, alLinks, ' '},        // flat
    {1, 25, true, alLinks, ' '},        // Rubrik
    {2, 25, true, alLinks, ' '},        // Bezeichnung
    {3, 25, true, alRechts, ' '},       // payee
    {-1, 12, false, alZentriert, 'C'},  // amount
    {4, 10, false, alZentriert, 'D'},   // booking date
    {5, 10, false, alLinks, 'D'},       // due date
    {6, 25, true, alLinks, ' '},        // receipt picture
    {-1, 4, false, alLinks, ' '},       // "Temin"
    {-1, 4, false, alLinks, 'I'},       // "Vorlauf"
    {7, 15, true, alLinks, ' '},        // Sonstiges
    {8, 25, true, alLinks, ' '},        // Hersteller
    {9, 25, true, alZentriert, ' '},    // Kundendienst
}};

// Pads but never cuts: "Bad" at width 25 gets 22 blanks, while a text of 30 characters stays
// whole.
QString gepolstert(std::string_view text, int breite, bool links) {
  const QString t = cp1252::decode(text.data(), int(text.size()));
  return links ? t.leftJustified(breite) : t.rightJustified(breite);
}

// Built again at each fill, so changed labels appear with the next search. The order must match
// kSpaltenart.
QStringList titel() {
  const auto b = [](int i) { return Beschriftungen.slot(i); };
  return {QStringLiteral(" Nr. "), QStringLiteral("Objekt"),  b(1), b(2),  b(3), b(4), b(5), b(6), b(7), b(8),
          QStringLiteral("Temin"), QStringLiteral("Vorlauf"), b(9), b(10), b(11)};
}

}  // namespace

// The hits of every house and, per row, the house and the hit it shows.
struct Tobj_such::Treffer {
  std::vector<Objekttreffer> objekte;
  // First the index into objekte, then the hit within that house. Two houses with 2 and 1 hits
  // give (0,0), (0,1), (1,0), so row 2 is the first hit of the second house.
  std::vector<std::pair<int, int>> zeilen;
  QString waehrung;

  QString text(int zeile, int spalte) const {
    const auto [h, i] = zeilen[size_t(zeile)];
    const Objekttreffer& o = objekte[size_t(h)];
    const Spalte& s = kSpaltenart[size_t(spalte)];
    // Plain text fields are done here; the switch handles the columns whose field is -1.
    if (s.feld >= 0) return gepolstert(o.treffer.feld(i, s.feld), s.breite, s.links);
    switch (spalte) {
      case 0: return QString::number(o.treffer.nummer(i)).rightJustified(5);
      case 1: return o.dateiname.leftJustified(25);
      case 6: return numbers::formatN(o.treffer.betrag(i), 12, 2) + QLatin1Char(' ') + waehrung;
      case 10:
        return (o.treffer.termin_ueberwacht(i) == 1 ? QStringLiteral("Ja") : QStringLiteral("Nein")).rightJustified(4);
      case 11: return QString::number(o.treffer.vorlauf(i)).rightJustified(4);
      default: return QString();
    }
  }

  // The rows of the longest texts of a column (the largest numbers).
  std::vector<int> breiteste(int spalte) const {
    const Spalte& s = kSpaltenart[size_t(spalte)];
    // Estimates how long a cell's text gets without building it. A minus sign takes the place of a
    // digit, hence the factor 10: -500 counts as 5000 and ranks before 4999, which is just as
    // long. Column 10 falls to 0 for every row, as its texts all have four characters.
    const auto mass = [&](int zeile) -> double {
      const auto [h, i] = zeilen[size_t(zeile)];
      const Objekttreffer& o = objekte[size_t(h)];
      if (s.feld >= 0) return double(o.treffer.feld(i, s.feld).size());
      switch (spalte) {
        case 0: return o.treffer.nummer(i);
        case 1: return double(o.dateiname.size());
        case 6: return std::abs(o.treffer.betrag(i)) * (o.treffer.betrag(i) < 0 ? 10 : 1);
        case 11: return std::abs(double(o.treffer.vorlauf(i))) * (o.treffer.vorlauf(i) < 0 ? 10 : 1);
        default: return 0;
      }
    };
    std::vector<std::pair<double, int>> alle;
    alle.reserve(zeilen.size());
    for (int z = 0; z < int(zeilen.size()); ++z) alle.emplace_back(mass(z), z);
    // Character counts only approximate the drawn width, so up to 16 candidates are returned
    // instead of one. Only these are sorted, which keeps long hit lists cheap; without rows the
    // result is empty.
    const size_t n = std::min<size_t>(16, alle.size());
    std::partial_sort(alle.begin(), alle.begin() + qsizetype(n), alle.end(),
                      [](const auto& a, const auto& b) { return a.first > b.first; });
    std::vector<int> out;
    for (size_t k = 0; k < n; ++k) out.push_back(alle[k].second);
    return out;
  }
};

Tobj_such::Tobj_such(QWidget* parent) : QWidget(parent, Qt::Window) {
  obj_such = this;
  setObjectName(QStringLiteral("obj_such"));
  setWindowTitle(QStringLiteral("Datensatz bearbeiten"));

  FilterGrid1 = Buchungstabelle(this, QStringLiteral("Gefundene Buchungen"), kSpalten, false);
  // Reads auswahlschrift_ when a row is drawn, so the colour fuellen stores takes effect without a
  // new handler. An invalid colour leaves the cell's own font colour.
  FilterGrid1->setOnRowColor([this](const TFilterGrid&, TGridDrawState state, int, int, TCellLook& look) {
    if ((state.gdSelected || state.gdFocused) && auswahlschrift_.isValid()) look.FontColor = auswahlschrift_;
  });

  Panel1 = Farbpanel(this, QStringLiteral("Panel1"));
  Button1 = Knopf(QStringLiteral("Bearbeiten >>"), Panel1, QStringLiteral("Button1"));
  Button2 = Knopf(QStringLiteral("Beenden"), Panel1, QStringLiteral("Button2"));
  Button3 = Knopf(QStringLiteral("Hilfe"), Panel1, QStringLiteral("Button3"));
  Button4 = Knopf(QStringLiteral("Export nach *.csv"), Panel1, QStringLiteral("Button4"));
  Button1->setEnabled(false);

  auto* aufbau = new QVBoxLayout(this);
  aufbau->setContentsMargins(0, 0, 0, 0);
  aufbau->setSpacing(0);
  aufbau->addWidget(FilterGrid1, 1);
  aufbau->addWidget(Panel1);

  PopupMenu1 = new QMenu(this);
  PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
  PopupMenu1->addAction(QStringLiteral("Sortieren"));
  PopupMenu1->addSeparator();
  for (const char* eintrag : {"Wohnung", "Rubrik", "Bezeichnung", "Preis", "Gekauft bei", "Bild Beleg", "Sonstiges",
                              "Hersteller", "Kundendienst"})
    PopupMenu1->addAction(QString::fromUtf8(eintrag));
  PopupMenu1->addSeparator();
  PopupMenu1->addAction(QStringLiteral("Spaltenbreite Grundeinstellung"));
  FilterGrid1->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(FilterGrid1, &QWidget::customContextMenuRequested, this, [this](const QPoint& pos) {
    // Updates the label entry before the menu opens. The position counts from the viewport, so it
    // is the viewport that maps it to the screen.
    StringAlignGrid1Click();
    PopupMenu1->popup(FilterGrid1->viewport()->mapToGlobal(pos));
  });

  connect(FilterGrid1, &TFilterGrid::Click, this, &Tobj_such::FilterGrid1Click);
  connect(FilterGrid1, &TFilterGrid::DblClick, this, &Tobj_such::FilterGrid1DblClick);
  connect(Button1, &QPushButton::clicked, this, &Tobj_such::Button1Click);
  connect(Button2, &QPushButton::clicked, this, &Tobj_such::Button2Click);
  connect(Button3, &QPushButton::clicked, this, &Tobj_such::Button3Click);
  connect(Button4, &QPushButton::clicked, this, &Tobj_such::Button4Click);
  connect(&files::WriteNotifier::instance(), &files::WriteNotifier::written, this, &Tobj_such::Datei_geschrieben);

  // Kept in a member so the file dialog can be replaced. Button4Click treats an unset function
  // like a cancelled choice.
  Exportdatei_waehlen = [this](const QString& filter) {
    return QFileDialog::getSaveFileName(this, QString(), QString(), filter, nullptr, QFileDialog::DontConfirmOverwrite);
  };
  FormCreate();
}

Tobj_such::~Tobj_such() {
  if (obj_such == this) obj_such = nullptr;
}

void Tobj_such::FormCreate() {
  const QScreen* bildschirm = QGuiApplication::primaryScreen();
  // The later test wins: 1920 x 1080 at 96 dpi keeps 50, the same screen at 120 dpi gets 55, and
  // 2560 x 1440 gets 60 at either density. Without a screen the height stays 50.
  int hoehe = 50;
  if (bildschirm) {
    setGeometry(bildschirm->availableGeometry());
    const QSize s = bildschirm->size();
    if (bildschirm->logicalDotsPerInch() >= 97) hoehe = 55;
    if (s.width() >= 1600 && s.height() >= 1200) hoehe = 60;
  }
  Panel1->setFixedHeight(hoehe);
  for (QPushButton* k : {Button1, Button2, Button3, Button4}) k->resize(std::max(110, k->sizeHint().width()), 35);
  Knoepfe_legen();
}

void Tobj_such::Knoepfe_legen() {
  // Four buttons 110 pixels wide about the middle: H - 235, H - 120, H - 5, H + 110.
  const int h = Panel1->width() / 2;
  const int breite = Button1->width();
  const int abstand = breite + 5;
  int x = h - 5 - 2 * abstand;
  for (QPushButton* k : {Button1, Button2, Button3, Button4}) {
    k->move(x, 8);
    x += abstand;
  }
}

void Tobj_such::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  Knoepfe_legen();
}

// --- searching ------------------------------------------------------------------------

void Tobj_such::Suche_oeffnen() {
  // Stays disabled until a click on the table, which FilterGrid1Click answers.
  Button1->setEnabled(false);
  Ansichtsart = 1;
  TFilterGrid& grid = *FilterGrid1;
  grid.setDefaultRowHeight(Optionen.int32(Optionssatz::Zeilenhoehe));
  setWindowTitle(QStringLiteral("Datensatz bearbeiten"));
  grid.setFixedColor(Farbe(Farbsatz::Ausgabe_Kopfgrund));
  grid.setColor(Farbe(Farbsatz::Ausgabe_Datengrund));
  grid.setFontColor(Farbe(Farbsatz::Ausgabe_Datenschrift));
  grid.setSelectRowColor(Farbe(Farbsatz::Auswahlzeile_Grund));
  Hintergrund_setzen(Panel1, Rollenfarbe(Farbsatz::Umrandung));
  Dir_lesen();
}

void Tobj_such::Dir_lesen() {
  // Criterion and names are kept in members because auffrischen repeats the search with them, even
  // if the criterion has been edited since.
  suche_ = Aktuelles_Suchkriterium();
  objekte_ = Objektnamen();
  const int gefunden = fuellen();
  // Skipped records are added up and unreadable houses collected by name, so the user learns that
  // the result may have gaps.
  qint64 uebergangen = 0;
  QStringList unlesbar;
  for (const Objekttreffer& o : treffer_->objekte) {
    uebergangen += o.uebergangen;
    if (o.unlesbar) unlesbar << o.dateiname;
  }
  const QString luecken = Suchluecken_Text(uebergangen, unlesbar);
  // The search read every house by its name: the house active before is
  // the active one whatever comes now.
  if (Gemerktes_Objekt_aktivieren()) Titel_setzen();
  Treffer_zeigen(*this, gefunden, Keine_Suchtreffer_Text, luecken);
}

int Tobj_such::fuellen() {
  QGuiApplication::setOverrideCursor(Qt::WaitCursor);
  // The lambdas of the cell source share ownership, so the hits live as long as the grid may ask
  // for them, even after treffer_ points to a newer result.
  auto treffer = std::make_shared<Treffer>();
  treffer->waehrung = Optionen.text(Optionssatz::Waehrungstext);
  treffer->objekte = Objekte_durchsuchen(objekte_, suche_);
  // Rows follow the order of the houses and, within a house, the order of its hits.
  for (int h = 0; h < int(treffer->objekte.size()); ++h)
    for (int i = 0; i < treffer->objekte[size_t(h)].treffer.anzahl(); ++i) treffer->zeilen.emplace_back(h, i);
  treffer_ = treffer;
  zeilen_ = int(treffer->zeilen.size());

  TFilterGrid& grid = *FilterGrid1;
  // The old source is detached before the grid shrinks to its header and one row. With no hits
  // that blank row remains, which is why the click handlers check zeilen_ and not the row count.
  grid.setCellSource({});
  grid.setRowCount(grid.FixedRows() + 1);
  grid.clearCells();
  grid.setRow(grid.FixedRows());
  const QStringList titelzeile = titel();
  for (int c = 0; c < kSpalten; ++c) grid.setCells(c, 0, titelzeile[c]);
  if (zeilen_ > 0) {
    grid.setCellSource({.rows = zeilen_,
                        .text = [treffer](int zeile, int spalte) { return treffer->text(zeile, spalte); },
                        .widest = [treffer](int spalte) { return treffer->breiteste(spalte); },
                        .fillRow =
                            [treffer](int zeile, QString* texte) {
                              for (int c = 0; c < kSpalten; ++c) texte[c] = treffer->text(zeile, c);
                            }});
  }
  QGuiApplication::restoreOverrideCursor();

  Tabellenschrift_und_Stil(grid, Schriftblock(Hauptfenster()));
  const Listenaussehen aussehen = Buchungsliste_Aussehen();
  auswahlschrift_ = aussehen.Auswahlzeile_Schrift;
  // Column 0 takes the header's background so the numbers look like a row header. ColInfo_Set
  // follows once all columns have their settings.
  for (int c = 0; c < kSpalten; ++c) {
    Tbearbeiten::NewColFeatures(grid, c, aussehen.Kopfgroesse, aussehen.Datengroesse, aussehen.Kopfschrift,
                                aussehen.Kopfgrund, aussehen.Datenschrift,
                                c == 0 ? aussehen.Kopfgrund : aussehen.Datengrund, alZentriert, aussehen.Kopfschriftart,
                                aussehen.Datenschriftart);
    Tbearbeiten::NewColFeatures1(grid, c, kSpaltenart[size_t(c)].ausrichtung, kSpaltenart[size_t(c)].typ);
  }
  grid.ColInfo_Set();
  return zeilen_;
}

// --- keeping the numbers true -----------------------------------------------------------

void Tobj_such::Datei_geschrieben(const QString& pfad) {
  // A hidden window needs no refresh, since the next opening searches again. The flag folds
  // several writes in a row into one repeated search.
  if (!treffer_ || !isVisible() || auffrischen_geplant_) return;
  bool betroffen = false;
  for (const Objekttreffer& o : treffer_->objekte) betroffen = betroffen || files::samePath(pfad, o.pfad);
  if (!betroffen) return;
  auffrischen_geplant_ = true;
  // Runs from the event loop, after the code that reported the write has returned. With this
  // window as context it is dropped if the window is destroyed first.
  QTimer::singleShot(0, this, &Tobj_such::auffrischen);
}

void Tobj_such::auffrischen() {
  auffrischen_geplant_ = false;
  // The window may have been closed between the write and this call.
  if (!isVisible()) return;
  // fuellen brings the rows back in search order, so the sorting is noted first and applied again
  // afterwards; a negative column means there was none.
  const int spalte = FilterGrid1->sortedColumn();
  const TSortDirection richtung = FilterGrid1->SortDirection();
  fuellen();
  if (spalte >= 0) FilterGrid1->sortBy(spalte, richtung);
  // The current row may now show another booking, so the user has to click again before changing
  // one.
  Button1->setEnabled(false);
}

// --- events ----------------------------------------------------------------------------

void Tobj_such::FilterGrid1Click() {
  FilterGrid1->setOptions(FilterGrid1->Options() | goColSizing);
  // A click on the blank row of an empty result does not enable the button.
  Button1->setEnabled(zeilen_ > 0);
}

void Tobj_such::FilterGrid1DblClick() {
  FilterGrid1->setOptions(FilterGrid1->Options() | goColSizing);
  if (zeilen_ > 0) Button1Click();
}

void Tobj_such::StringAlignGrid1Click() {
  // The row's house becomes active only for the change dialog.
  const QList<QAction*> eintraege = PopupMenu1->actions();
  if (eintraege.size() > 4) eintraege[4]->setText(Beschriftungen.slot(3));
}

void Tobj_such::Button1Click() {
  if (zeilen_ == 0) return;
  const int zeile = FilterGrid1->Row();
  // House and number come from the displayed cells and not from treffer_, because sorting changes
  // which hit a row shows. The padding is trimmed first, so that the four characters cut off are
  // the extension: "Haus.kvd" gives "Haus".
  const QString datei = FilterGrid1->Cells(1, zeile).trimmed();
  const QString objekt = datei.chopped(std::min<qsizetype>(4, datei.size()));
  qint32 nummer = FilterGrid1->Cells(0, zeile).trimmed().toInt();
  // A cell without a readable number gives 0, which becomes record 1.
  if (nummer == 0) nummer = 1;

  // close() calls closeEvent before it returns, so the flag covers just this one closing and keeps
  // the data screen from coming up in between.
  zum_aendern_ = true;
  close();
  zum_aendern_ = false;

  // The hit's house is the active one while the change dialog is open;
  // leaving it makes the house active before active again.
  const QString vorher = AktivesObjekt;
  // Remembered before the switch, so that Gemerktes_Objekt_aktivieren has a house to return to.
  // House and record number must both be set before the command is prepared and Form13 opens.
  Gemerktes_Objekt = vorher;
  AktivesObjekt = objekt;
  Satznummer = nummer;
  Befehl_vorbereiten(true);
  if (Form13) Form13->Oeffnen();
  Gemerktes_Objekt_aktivieren();
  // If the remembered house was not activated, its name is put back directly and the title
  // corrected.
  if (AktivesObjekt != vorher) {
    AktivesObjekt = vorher;
    Titel_setzen();
  }
  // closeEvent left out the data screen for this handover; without a change dialog it is brought
  // back here.
  if (!Form13) Datenbild_wieder_zeigen();
}

void Tobj_such::Button2Click() { close(); }

void Tobj_such::Button3Click() { Hilfe_aufrufen(1650); }

void Tobj_such::Button4Click() {
  // The order of the tests matters: back() needs at least one house in the result.
  if (!treffer_ || treffer_->objekte.empty() || !QFileInfo::exists(treffer_->objekte.back().pfad)) return;
  const QString gewaehlt = Exportdatei_waehlen ? Exportdatei_waehlen(Exportfilter) : QString();
  // A cancelled dialog returns an empty text, which does not compare greater than a blank, so
  // nothing is written.
  if (!(gewaehlt > QStringLiteral(" "))) return;
  Export_schreiben(gewaehlt, Exportdaten(*FilterGrid1));
}

void Tobj_such::closeEvent(QCloseEvent* event) {
  QWidget::closeEvent(event);
  // Button1Click takes care of the active house and the data screen itself; restoring them here
  // would interfere with the change dialog it opens next.
  if (zum_aendern_) return;
  // "Beenden" and the close box alike.
  Datenbild_wieder_zeigen();
  Gemerktes_Objekt_aktivieren();
  Titel_setzen();
}
