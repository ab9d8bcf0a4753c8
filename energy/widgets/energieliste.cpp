/*
 * Lists the records of an energy book or the hits of a search in a table, and leads from a row to
 * the change dialog or from the table to an export file. daten_ansehen and suchenlauf both run
 * fuellen, which reads the book and connects the rows to the grid, and then zeigen, which shows
 * the window or reports an empty result. Satznummer carries the chosen record number, with 0 for
 * no choice. Writes to the listed book trigger a delayed refill, and Button1Click compares the
 * record with the book again before it is changed. The functions at the end set the book's kind
 * and unit before listing and register the calls for the list chooser.
 */
#include "energy/widgets/energieliste.h"

#include <QCloseEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QFrame>
#include <QGuiApplication>
#include <QPushButton>
#include <QSaveFile>
#include <QScreen>
#include <QTimer>

#include "energy/widgets/energie_aendern.h"
#include "energy/widgets/energie_suchen.h"
#include "platform/core/cp1252.h"
#include "platform/core/files.h"
#include "platform/widgets/dialogbausteine.h"
#include "platform/widgets/filter_grid.h"
#include "platform/widgets/messages.h"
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

TE_bearbeiten* E_bearbeiten = nullptr;

namespace {

const QString kKeineDaten =
    QStringLiteral("  Noch keine Energiedaten vorhanden.      \n Bitte geben Sie Ihre Energiedaten ein. ");
const QString kVeraltet = QStringLiteral(
    "Die Energiedatei wurde inzwischen geändert.\n"
    "Die Liste zeigt jetzt den aktuellen Stand; bitte wählen Sie den Datensatz erneut.");

// Alignment and sort type of one column. The position in kListe and kSuche is the column number,
// so both tables must keep the order of the titles; column 0, the record number, is numeric in
// both.
struct Spaltenart {
  int ausrichtung;
  char typ;
};
// The full list: number and amounts sort as numbers; the search lists every column as text.
constexpr Spaltenart kListe[kEnergielistenspalten] = {
    {alRechts, 'I'}, {alLinks, ' '},  {alLinks, ' '},  {alZentriert, ' '}, {alRechts, ' '},
    {alRechts, 'F'}, {alRechts, 'F'}, {alRechts, 'F'}, {alRechts, 'F'},    {alLinks, ' '}};
constexpr Spaltenart kSuche[kEnergielistenspalten] = {{alRechts, 'I'}, {alLinks, ' '}, {alLinks, ' '}, {alLinks, ' '},
                                                      {alLinks, ' '},  {alLinks, ' '}, {alLinks, ' '}, {alLinks, ' '},
                                                      {alLinks, ' '},  {alLinks, ' '}};

}  // namespace

TE_bearbeiten::TE_bearbeiten(QWidget* parent) : QWidget(parent, Qt::Window) {
  E_bearbeiten = this;
  setObjectName(QStringLiteral("TE_bearbeiten"));
  setWindowTitle(QStringLiteral("Voruzazavizazer bearbeiten"));

  FilterGrid1 = Buchungstabelle(this, QStringLiteral("Energiedaten"), kEnergielistenspalten);
  // Touches only selected or focused cells; with no valid colour set, the cell keeps its normal
  // font colour.
  FilterGrid1->setOnRowColor([](const TFilterGrid&, TGridDrawState state, int, int, TCellLook& look) {
    if (!(state.gdSelected || state.gdFocused)) return;
    const QColor c = Farbe(Farbsatz::Auswahlzeile_Schrift);
    if (c.isValid()) look.FontColor = c;
  });

  Panel1 = Farbpanel(this, QStringLiteral("Panel1"));
  Button1 = Knopf(QStringLiteral("Bearbeiten "), Panel1, QStringLiteral("Button1"));
  Button2 = Knopf(QStringLiteral("Beenden"), Panel1, QStringLiteral("Button2"));
  Button3 = Knopf(QStringLiteral("Hilfe"), Panel1, QStringLiteral("Button3"));
  Button4 = Knopf(QStringLiteral("Export nach *.csv"), Panel1, QStringLiteral("Button4"));
  Tabellenfenster_anordnen(this, FilterGrid1, Panel1, {Button1, Button2, Button3, Button4});

  connect(FilterGrid1, &TFilterGrid::Click, this, &TE_bearbeiten::FilterGrid1Click);
  connect(FilterGrid1, &TFilterGrid::DblClick, this, &TE_bearbeiten::FilterGrid1DblClick);
  connect(Button1, &QPushButton::clicked, this, &TE_bearbeiten::Button1Click);
  connect(Button2, &QPushButton::clicked, this, &TE_bearbeiten::Button2Click);
  connect(Button3, &QPushButton::clicked, this, &TE_bearbeiten::Button3Click);
  connect(Button4, &QPushButton::clicked, this, &TE_bearbeiten::Button4Click);
  // The notifier is shared by the whole program, so Datei_geschrieben has to sort out writes to
  // other files.
  connect(&files::WriteNotifier::instance(), &files::WriteNotifier::written, this, &TE_bearbeiten::Datei_geschrieben);

  // Held as a replaceable function, so the export can get its file name without this dialog. The
  // dialog itself does not ask before an existing file is chosen.
  Exportdatei_waehlen = [this](const QString& filter) {
    return QFileDialog::getSaveFileName(this, QString(), QString(), filter, nullptr, QFileDialog::DontConfirmOverwrite);
  };
  FormCreate();
}

TE_bearbeiten::~TE_bearbeiten() {
  if (E_bearbeiten == this) E_bearbeiten = nullptr;
}

void TE_bearbeiten::FormCreate() {
  if (const QScreen* bildschirm = QGuiApplication::primaryScreen()) setGeometry(bildschirm->availableGeometry());
}

// Clears the earlier choice, since its number belongs to the rows shown before. suchen_ is
// remembered so that auffrischen can repeat the same kind of filling.
int TE_bearbeiten::daten_ansehen() {
  Satznummer = 0;
  suchen_ = false;
  return zeigen(fuellen(false));
}

int TE_bearbeiten::suchenlauf() {
  Satznummer = 0;
  suchen_ = true;
  return zeigen(fuellen(true));
}

int TE_bearbeiten::zeigen(int gefunden) {
  if (gefunden == 0) {
    // hide() does not run closeEvent, which would bring the data screen back once more in addition
    // to the call below.
    hide();
    messages::information(kKeineDaten);
    Titel_setzen();
    Datenbild_wieder_zeigen();
    return 0;
  }
  showMaximized();
  raise();
  activateWindow();
  return gefunden;
}

// Rebuilds the table from the file and returns the number of rows. Looks and options are read anew
// each time, so changed settings take effect with the next filling.
int TE_bearbeiten::fuellen(bool suchen) {
  QGuiApplication::setOverrideCursor(Qt::WaitCursor);
  // The book and kind of these rows are kept because the shared settings may move on while the
  // window stays open.
  pfad_ = Energiebuchpfad();
  art_ = Energieart;
  TFilterGrid& grid = *FilterGrid1;
  grid.setDefaultRowHeight(Optionen.int32(Optionssatz::Zeilenhoehe));
  grid.setColor(Farbe(Farbsatz::Ausgabe_Datengrund));
  grid.setFixedColor(Farbe(Farbsatz::Ausgabe_Kopfgrund));
  grid.setFontColor(Farbe(Farbsatz::Ausgabe_Datenschrift));
  grid.setSelectRowColor(Farbe(Farbsatz::Auswahlzeile_Grund));
  Tabellenschrift_und_Stil(grid, Schriftblock(Hauptfenster()));
  Hintergrund_setzen(Panel1, Rollenfarbe(Farbsatz::Umrandung));

  liste_ = std::make_shared<Energieliste>(
      Energieliste_lesen(pfad_, suchen ? &Aktuelle_Energiesuche : nullptr, Energieeinheit,
                         EnergieStammdaten.int32(EnergieStammsatz::Heizoel_Einheit)));
  // A read error is reported but does not end the filling; if no rows came back, the result is
  // treated like an empty book.
  if (liste_->unlesbar) files::reportWriteError(pfad_, QFileDevice::ReadError);

  // The old source is detached before the table shrinks to the header and one blank row, which is
  // also what remains when nothing is found.
  grid.setCellSource({});
  grid.setRowCount(grid.FixedRows() + 1);
  grid.clearCells();
  grid.setRow(grid.FixedRows());
  const QStringList titel = Energielistentitel(liste_->preistitel);
  for (int c = 0; c < kEnergielistenspalten; ++c) grid.setCells(c, 0, titel[c]);
  const int gefunden = int(liste_->zeilen.size());
  if (gefunden > 0) {
    // The source works out cells on demand, so it holds its own share of the list and copies of
    // kind and currency; a later filling that replaces liste_ cannot pull the rows from under it.
    // The number shown is the record's, not the row's: hits on records 3 and 7 fill rows 0 and 1
    // but show 3 and 7.
    const std::shared_ptr<const Energieliste> liste = liste_;
    const QString art = art_;
    const QString waehrung = Optionen.text(Optionssatz::Waehrungstext);
    grid.setCellSource({.rows = gefunden,
                        .text =
                            [liste, art, waehrung](int zeile, int spalte) {
                              const Energielistenzeile& z = liste->zeilen[size_t(zeile)];
                              return Energielistenzelle(z.satz, z.nummer, spalte, art, waehrung);
                            },
                        .widest = {},
                        .fillRow = {}});
  }

  const Listenaussehen a = Buchungsliste_Aussehen();
  const Spaltenart* arten = suchen ? kSuche : kListe;
  for (int c = 0; c < kEnergielistenspalten; ++c) {
    // The number column takes the header's background, which sets it apart from the data.
    Spalte_gestalten(grid, c, a.Kopfgroesse, a.Datengroesse, a.Kopfschrift, a.Kopfgrund, a.Datenschrift,
                     c == 0 ? a.Kopfgrund : a.Datengrund, alZentriert, -1, a.Kopfschriftart, a.Datenschriftart);
    Spaltenart_setzen(grid, c, arten[c].ausrichtung, arten[c].typ);
  }
  grid.ColInfo_Set();
  grid.ColSetMaxWidths();
  Button1->setEnabled(gefunden > 0);
  // Each override of the cursor needs its own restore, so an early return added above would leave
  // the wait cursor standing.
  QGuiApplication::restoreOverrideCursor();
  return gefunden;
}

// The number is read from the row's first cell rather than derived from its position, so it still
// names the right record after sorting. A blank cell gives 0.
void TE_bearbeiten::FilterGrid1Click() {
  FilterGrid1->setOptions(goFixedLines | goCellLines | goColSizing | goRowSelect);
  const QStringList zellen = FilterGrid1->Rows(FilterGrid1->Row());
  Satznummer = zellen.isEmpty() ? 0 : zellen.front().trimmed().toInt();
}

void TE_bearbeiten::FilterGrid1DblClick() {
  if (liste_ && !liste_->zeilen.empty()) Button1Click();
}

// Without a choice the first row shown counts: if sorting put record 7 on top, record 7 is opened.
void TE_bearbeiten::Button1Click() {
  if (!liste_ || liste_->zeilen.empty()) return;
  if (Satznummer == 0) Satznummer = FilterGrid1->Cells(0, FilterGrid1->FixedRows()).trimmed().toInt();
  // Only a number the rows show, and only while the book still holds that record as shown.
  const Energielistenzeile* zeile = nullptr;
  for (const Energielistenzeile& z : liste_->zeilen)
    if (z.nummer == Satznummer) zeile = &z;
  // A number that matches no row leaves `zeile` null and `jetzt` empty, and the test below then
  // stops before it uses `zeile`. A record that differs from the row in the meantime refreshes the
  // list instead of opening the dialog.
  const std::optional<Energiedatensatz> jetzt = zeile ? Energiesatz_lesen(Satznummer) : std::nullopt;
  if (!jetzt || !(*jetzt == zeile->satz)) {
    messages::hint(kVeraltet);
    auffrischen();
    return;
  }
  // Tells closeEvent not to bring the data screen back, as the change dialog follows. It is reset
  // at once because the same window is used again for later lists.
  zum_aendern_ = true;
  close();
  zum_aendern_ = false;
  if (E_aendern)
    E_aendern->Oeffnen(Satznummer);
  else
    Datenbild_wieder_zeigen();
}

// The data screen comes back through closeEvent; only the title is left to set here.
void TE_bearbeiten::Button2Click() {
  close();
  Titel_setzen();
}

void TE_bearbeiten::Button3Click() { Hilfe_aufrufen(950); }

void TE_bearbeiten::Button4Click() {
  if (!QFileInfo::exists(Energiebuchpfad())) return;
  const QString gewaehlt = Exportdatei_waehlen ? Exportdatei_waehlen(Exportfilter) : QString();
  // The comparison turns away an empty name, as after a cancelled dialog, and a single blank.
  if (!(gewaehlt > QStringLiteral(" "))) return;
  // The list's own header line, then the rows without their number.
  QByteArray daten = cp1252::encode(Energieexport_Kopf(Energieeinheit)) + QByteArrayLiteral("\r\n");
  // The grid's first line is cut off with its line end: in "A;B\r\n1;2" the end is found at 3, so
  // copying starts at 5 and yields "1;2". If no line end is found, only the export header is
  // written.
  const QByteArray tabelle = Exportdaten(*FilterGrid1);
  const qsizetype ende = tabelle.indexOf("\r\n");
  if (ende >= 0) daten += tabelle.mid(ende + 2);
  Export_schreiben(gewaehlt, daten);
}

// Covers every way of closing except the one that leads to the change dialog.
void TE_bearbeiten::closeEvent(QCloseEvent* event) {
  QWidget::closeEvent(event);
  if (!zum_aendern_) Datenbild_wieder_zeigen();
}

// Several writes in a row lead to one refill, as the flag blocks further timers until the first
// has run. The refill waits for the event loop instead of running inside the notification, and
// visibility is tested again because the window may have been closed by then.
void TE_bearbeiten::Datei_geschrieben(const QString& pfad) {
  if (!liste_ || !isVisible() || !files::samePath(pfad, pfad_)) return;
  if (auffrischen_geplant_) return;
  auffrischen_geplant_ = true;
  QTimer::singleShot(0, this, [this] {
    auffrischen_geplant_ = false;
    if (isVisible()) auffrischen();
  });
}

// The sort order is saved first and applied again after the refill. fuellen takes the kind from
// the shared Energieart, which may belong to another book by now, so the list's own kind is put in
// for the call and the shared one restored afterwards.
void TE_bearbeiten::auffrischen() {
  const int spalte = FilterGrid1->sortedColumn();
  const TSortDirection richtung = FilterGrid1->SortDirection();
  const QString energieart = Energieart;
  Energieart = art_;
  const bool leer = fuellen(suchen_) == 0;
  Energieart = energieart;
  // After a write the old number may name a different record, so the choice is dropped. A list
  // that has become empty closes without a message.
  Satznummer = 0;
  if (leer) {
    close();
    return;
  }
  // A negative column means the table was not sorted.
  if (spalte >= 0) FilterGrid1->sortBy(spalte, richtung);
}

// Kind and unit must be set before daten_ansehen, because fuellen reads both. If the book's name
// yields no kind, the previous values stay.
void Energieliste_oeffnen() {
  // The chooser sets only the book; its kind and unit come from its name here,
  // so that the columns never show the kind of the book listed before.
  if (const std::optional<Energiesorte> sorte = Energiesorte_von(Energiedateiname)) {
    Energieendung = Energiedateiname.right(4);
    Energieart = Energieartwort(*sorte);
    Ste_lesen();
    // The unit is replaced only if one is found for this kind.
    if (const std::optional<QString> einheit =
            Energieeinheit_fuer(4, *sorte, Optionen.text(Optionssatz::Waehrungstext),
                                EnergieStammdaten.int32(EnergieStammsatz::Heizoel_Einheit)))
      Energieeinheit = *einheit;
  }
  Befehl_vorbereiten();
  if (E_bearbeiten)
    E_bearbeiten->daten_ansehen();
  else
    Datenbild_wieder_zeigen();
}

// Fetches the current set of calls, replaces three and stores it again, so its other entries
// survive. The window pointers are looked up when a call is made, so registration may come before
// the windows exist.
void Energieliste_anmelden() {
  Energiefenster f = Energiefenster_holen();
  f.Bearbeiten = Energieliste_oeffnen;
  f.Suchen = [] {
    if (E_such)
      E_such->Oeffnen();
    else
      Datenbild_wieder_zeigen();
  };
  f.Drucken = [] { TForm14::Bericht_zeigen(&TForm14::Drucken); };
  Energiefenster_setzen(std::move(f));
}
