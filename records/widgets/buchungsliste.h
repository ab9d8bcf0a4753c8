#pragma once
// The booking list: the bookings of the active house, or of its active
// flat, one row per booking, sortable, with the text export every booking
// table of the program shares. Shown without blocking; it follows every
// write to its house's booking file, so the record numbers in column 0
// always name the bookings the row shows.
#include <QByteArray>
#include <QColor>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <functional>
#include <initializer_list>

#include "platform/widgets/filter_grid.h"
#include "records/core/buchungssuche.h"

class QFrame;
class QMenu;
class QPushButton;

// The view kind the list was last filled with: 1 all bookings, 2 the
// active flat, 3 one Rubrik. It chooses the help context.
extern qint32 Ansichtsart;
// The main window's name for the same setting.
inline qint32& Bearbeitungsart = Ansichtsart;

// Fonts and colours of the list, as the colour record gives them.
struct Listenaussehen {
  QString Kopfschriftart;  // titles
  int Kopfgroesse = 0;
  QString Datenschriftart;  // cells
  int Datengroesse = 0;
  QColor Kopfschrift;
  QColor Kopfgrund;  // titles, and the cells of column 0
  QColor Datenschrift;
  QColor Datengrund;
  QColor Auswahlzeile_Schrift;  // font colour of the current row
  QColor Umrandung;             // the button bar
};

// Fonts and colours of the list from Farbwerte; under a named visual style
// the button bar keeps the style's colour.
Listenaussehen Buchungsliste_Aussehen();

// The export of a grid in Windows-1252: the title row and every data row
// in their displayed order, each line ended by CR LF, over columns 1 to
// the last; each cell trimmed of blanks and control characters and
// followed by "#". A "#" or a line break inside a cell would shift the
// columns of every reader, so they become "?" and a blank.
QByteArray Exportdaten(const TFilterGrid& grid);
// "name" with ".csv" behind it unless it already ends so, in any case.
QString Exportname(const QString& name);
// Writes `daten` as the export file the user chose (`gewaehlt`, ".csv"
// added as Exportname does) in one safe rewrite and says it was exported.
// A failed write has been reported, leaves no file behind and is false.
bool Export_schreiben(const QString& gewaehlt, const QByteArray& daten);

// Texts every booking table says alike.
inline const QString Keine_Suchtreffer_Text =
    QStringLiteral(" Keine gesuchten Daten vorhanden.      \n                                        ");
inline const QString Exportiert_Text = QStringLiteral(" Die Daten wurden exportiert.  ");
inline const QString Exportfilter = QStringLiteral("CSV-Dateien (*.csv)");

// The sortable grid of a window of bookings, with one title row and whole
// rows selected; `sortieren` lets a click on a title sort by that column.
TFilterGrid* Buchungstabelle(QWidget* fenster, const QString& zugangsname, int spalten, bool sortieren = true);
// Such a window's shape: the grid fills it above its button bar, whose
// buttons are equally wide, 5 pixels apart, the third starting 5 pixels
// left of the middle (so the right margin is 15 pixels wider).
void Tabellenfenster_anordnen(QWidget* fenster, TFilterGrid* tabelle, QFrame* leiste,
                              std::initializer_list<QPushButton*> knoepfe);

// What a view of bookings does with its rows: with none, says `keine` and
// brings the data screen back; otherwise shows `fenster` maximized in
// front. `luecken`, when not empty, follows as a hint (bookings left out).
void Treffer_zeigen(QWidget& fenster, int gefunden, const QString& keine, const QString& luecken = {});

class Tbearbeiten : public QWidget {
  Q_OBJECT

 public:
  explicit Tbearbeiten(QWidget* parent = nullptr);
  ~Tbearbeiten() override;

  // The command "Objekt bearbeiten" (an active house is checked by the
  // command): the list in the colours of the colour record with every
  // booking of the house, or the message that there are none.
  void Objekt_oeffnen();
  // The command "Wohnung bearbeiten" (an active flat is checked by the
  // command): the bookings of the active flat.
  void Wohnung_oeffnen();
  // The list chooser's Rubrik mode: the list in the colours of the colour
  // record, titled with caption 1 + " ansehen/bearbeiten", with the
  // bookings of the Rubrik Kriterium.
  void Rubrik_oeffnen();
  // "Suchen >>" of the search in the active house: the list in the colours
  // of the colour record with the hits of the criterion the search dialog
  // left (daten_suchen).
  void Suche_oeffnen();

  // Every booking of AktivesObjekt; sorted by the unit-term column. The
  // caller shows the window.
  void daten_ansehen();
  // The bookings of AktiveWohnung; shows the window when there is one,
  // otherwise says so and brings the data screen back.
  void wohnung_ansehen();
  // The bookings whose Rubrik is Kriterium, exactly (letter case counts);
  // shows the window when there is one, otherwise says so and brings the
  // data screen back.
  void rubrik_ansehen();
  // The hits of the search criterion (Aktuelles_Suchkriterium) in
  // AktivesObjekt, in file order; shows the window when there is one,
  // otherwise says so and brings the data screen back. Satznummer stays.
  // Bookings left out for a date that does not convert are reported.
  void daten_suchen();
  // After the active house or flat changed: an open list follows the
  // active house (in the flat view the active flat) and closes when there
  // is none; its rows would otherwise name records of another file than
  // the one the dialogs it opens work on.
  void Aktiv_gewechselt();

  // Creates the column's feature record when missing and sets it.
  static void NewColFeatures(TFilterGrid& grid, int spalte, int titelGroesse, int datenGroesse,
                             const QColor& titelSchrift, const QColor& titelGrund, const QColor& datenSchrift,
                             const QColor& datenGrund, int titelAusrichtung, const QString& titelSchriftart,
                             const QString& datenSchriftart);
  static void NewColFeatures1(TFilterGrid& grid, int spalte, int datenAusrichtung, char typ);

  // The export's save dialog: the chosen file name, empty when cancelled.
  std::function<QString(const QString& filter)> Exportdatei_waehlen;

  TFilterGrid* FilterGrid1;
  QFrame* Panel1;
  QPushButton* Button1;  // "Bearbeiten >>"
  QPushButton* Button2;  // "Beenden"
  QPushButton* Button3;  // "Hilfe"
  QPushButton* Button4;  // "Export nach *.csv"
  QMenu* PopupMenu1;

 public Q_SLOTS:
  void FilterGrid1Click();
  void Button1Click();
  void FilterGrid1DblClick();
  void Button2Click();
  void Button3Click();
  void Button4Click();
  void FormCreate();

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  enum class Ansicht { Objekt, Wohnung, Rubrik, Suche };
  // Fills the grid with the bookings of `haus` (of `wohnung` in the flat
  // view, of kriterium_ in the Rubrik view); the number of rows found.
  int fuellen(Ansicht ansicht, const QString& haus, const QString& wohnung);
  void Spalten_gestalten(Ansicht ansicht);
  // Row height, colours, font and drawing style of the grid from the
  // options and the colour record.
  void Tabelle_einrichten();
  void FilterGrid1RowColorProc(TGridDrawState state, TCellLook& look) const;
  void Datei_geschrieben(const QString& pfad);
  void auffrischen();

  Ansicht ansicht_ = Ansicht::Objekt;
  QString haus_;  // the house and flat the rows belong to
  QString wohnung_;
  QString kriterium_;  // the Rubrik of the Rubrik view
  QString dateipfad_;  // their booking file
  bool gefuellt_ = false;
  int zeilen_ = 0;  // bookings the rows show
  bool auffrischen_geplant_ = false;
  bool zum_aendern_ = false;  // closed by "Bearbeiten >>"
  Suchkriterium suche_;       // the criterion of the search view
  qint64 uebergangen_ = 0;    // bookings the search view left out for their date
  bool unlesbar_ = false;     // the booking file could not be read
  QColor auswahlschrift_;
};

extern Tbearbeiten* bearbeiten;
