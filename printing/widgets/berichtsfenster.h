#pragma once
// The report window: every report draws all its pages into the preview
// first; the user then prints them, picks another printer or writes a PDF.
#include <QDialog>
#include <QList>
#include <QPicture>
#include <QPrinter>
#include <QSizeF>
#include <QTransform>
#include <QWidget>
#include <functional>
#include <memory>

#include "printing/core/drucker.h"

class QLabel;
class QPainter;
class QPushButton;
class QScrollArea;
class QToolButton;

// The logical page every report draws on: a US Letter page at 96 units to
// the inch, whatever the paper or its orientation.
namespace Seite {
constexpr int PageWidth = 816;
constexpr int PageHeight = 1056;
constexpr int MarginLeft = 96;
constexpr int MarginTop = 96;
constexpr int MarginRight = 96;
constexpr int MarginBottom = 96;
}  // namespace Seite

// Maps the logical page onto a device area of `flaeche` pixels: one scale
// for both axes (the smaller fit), the page centred, so a landscape sheet
// shows the page undistorted.
QTransform Seitenabbildung(const QSizeF& flaeche);

// Holds the recorded pages, shows them and prints them.
class TNicePreview : public QWidget {
  Q_OBJECT
 public:
  explicit TNicePreview(QWidget* parent = nullptr);
  ~TNicePreview() override;

  QString Title = QStringLiteral("Printing ...");

  void Clear();
  // Appends an empty page and returns the painter that records it; the
  // painter lives until EndPage or the next BeginPage.
  QPainter* BeginPage();
  void EndPage();
  int PageCount() const { return seiten_.size(); }
  const QPicture& Page(int i) const { return seiten_.at(i); }

  // Draws every page uniformly scaled onto the printer's printable area,
  // one sheet per page. False when the printer could not be opened (or a
  // page could not be started); nothing is printed without a page.
  bool PrintAll(QPrinter& drucker);

  void ViewTwoPage();
  void ViewActualSize();
  bool TwoPages() const { return zweiSeiten_; }

  // The page shown first (0-based) and the zoom of the view.
  int CurrentPage() const { return aktuell_; }
  void FirstPage();
  void PriorPage();
  void NextPage();
  void LastPage();
  void GoToPage(int i);
  double Zoom() const { return zoom_; }
  void ZoomIn();
  void ZoomOut();

 protected:
  void keyPressEvent(QKeyEvent* e) override;

 private:
  void anzeigen();

  QList<QPicture> seiten_;
  std::unique_ptr<QPainter> leinwand_;
  int aktuell_ = 0;
  double zoom_ = 1.0;
  bool zweiSeiten_ = false;
  QScrollArea* flaeche_ = nullptr;
  QWidget* blatt_ = nullptr;
  QLabel* seitenanzeige_ = nullptr;
  QToolButton* erste_ = nullptr;
  QToolButton* vorige_ = nullptr;
  QToolButton* naechste_ = nullptr;
  QToolButton* letzte_ = nullptr;
};

// The program's current printer: the system's default printer until the
// user picks another with "Anderen Drucker wählen".
QPrinter& Aktueller_Drucker();
// Makes the system's default printer the current printer; with no printer
// installed the current printer stays as it is.
void Standarddrucker_lesen();

class TForm14 : public QDialog {
  Q_OBJECT
 public:
  explicit TForm14(QWidget* parent = nullptr);
  ~TForm14() override;

  // The way every report is opened: a new report window, a child of the
  // main window that frees itself when closed, its button bar in the border
  // colour of the colour record (unless `leiste_faerben` is false);
  // `bericht` draws all pages, then the window shows without blocking. A
  // report that clears Anzeigen has nothing to show: the window is freed
  // unseen and the result is null.
  static TForm14* Bericht_zeigen(void (TForm14::*bericht)(), bool leiste_faerben = true);

  // Whether the report drawn has anything to show.
  bool Anzeigen = true;

  TNicePreview* NicePreview1 = nullptr;
  QWidget* Panel1 = nullptr;
  QPushButton* Button1 = nullptr;  // "Zwei Seiten"
  QPushButton* Button4 = nullptr;  // "Eine Seite"
  QPushButton* Button2 = nullptr;  // "Drucken"
  QPushButton* Button3 = nullptr;  // "Beenden"
  QPushButton* Button6 = nullptr;  // "PDF erstellen"
  QWidget* Panel2 = nullptr;
  QPushButton* Button5 = nullptr;  // "Anderen Drucker wählen"

  // Asks for the PDF's file name; empty means cancelled. Tests replace it.
  std::function<QString()> PdfDateiWaehlen;
  // Runs the printer choice; tests replace it.
  std::function<void(QPrinter&)> DruckerWaehlen;

  void FormShow();
  void Button1Click();
  void Button4Click();
  void Button2Click();
  void Button5Click();
  void Button6Click();
  void Button3Click();

  // Writes all pages into the PDF `datei`, sized and oriented like the
  // current printer's paper; the current printer stays as it is. False
  // (after a message) when the file could not be written.
  bool Pdf_schreiben(const QString& datei);

  // The reports; each draws all its pages into NicePreview1.
  void Termine_Drucken();
  void Kopfzeile_Termine_Drucken();
  void datensatz_drucken();
  void Kopfzeile_datensatz_drucken();
  // The cost evaluation of Auswertungsbericht, of the active flat or of
  // every flat; with no booking to print they clear Anzeigen.
  void zeitraum_aktuelle_wohnung_berechnen();
  void Kopfzeile_zeitraum_aktuelle_wohnung_berechnen();
  void zeitraum_alle_wohnung_berechnen();
  void Kopfzeile_zeitraum_alle_wohnung_berechnen();
  // The monthly calculation of the energy book Energiedateiname over the
  // period the period dialog left, landscape, with its sums and what is
  // still to pay or credited.
  void drucken_energie_berechnen();
  void kopf_zeile_energie_berechnen();
  // The yearly totals of the energy book Energiedateiname, one row per
  // year of the book and the sums row, with the numbers of the window
  // "Gesamt berechnen".
  void drucken_gesamtberechnen();
  void kopf_zeile_gesamtberechnen();
  // The same calculation in the columns of "Hausenergie_druck.ald", with
  // the VAT amount, the price and credit as stored, the sums, the payment
  // line and the footer.
  void auswahl_drucken_energie_berechnen();
  void auswahl_kopf_zeile_energie_berechnen();
  // The energy book listing "Gesamtübersicht" of the book Energiedateiname
  // (drawn by the energy book, which owns its records).
  void Drucken();
  void Kopfzeile_Drucken();
  // The self-configured booking reports of Auswahlbericht (bericht_auswahl.h),
  // of the active flat or of every flat, in their column layouts.
  void auswahl_zeitraum_aktuelle_wohnung_berechnen();
  void Kopfzeile_auswahl_zeitraum_aktuelle_wohnung_berechnen();
  void auswahl_zeitraum_alle_wohnungen_berechnen();
  void Kopfzeile_auswahl_zeitraum_alle_wohnungen_berechnen();

 protected:
  void showEvent(QShowEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;

 private:
  void knoepfe_legen();
  void zeitraum_berechnen(bool alle_wohnungen);
  void auswahl_berechnen(bool alle_wohnungen);
  void auswahl_kopfzeile(bool alle_wohnungen);
};

// Frame state shared by the body and header methods of the report being
// drawn; it holds no meaning between reports.
extern TForm14* Form14;
extern QPainter* Seitenleinwand;
extern qint32 Druck_Y;
extern qint32 Druck_X;
extern qint32 Zeilenhoehe;
extern qint32 Zeilen_auf_Seite;
extern qint32 Zeilennummer;
extern qint32 Seitennummer;
extern QString Druckdatum;

// The month and year texts of an energy report's header for the period
// the period dialog left (empty for a kind it cannot set).
struct Energiezeitraumtexte {
  QString monat, jahr;
};
Energiezeitraumtexte Energiezeitraum_Kopftexte();

// Drawing on Seitenleinwand in page units.
// Font in points, converted to page units at 96 to the inch so that the
// preview, the printer and the PDF measure alike.
void Schrift_setzen(const QString& name, int punkte, bool fett);
// 0 = left (x is the left edge), 2 = right (x is the right edge), 6 =
// centred (x is the middle); text is placed by its top. BeginPage starts every page left-aligned.
void Textausrichtung(int art);
// Text on an opaque background of the current brush colour.
void Text_ausgeben(int x, int y, const QString& text);
int Textbreite(const QString& text);
int Texthoehe(const QString& text);
void Stiftbreite(int breite);
void Pinselfarbe(const QColor& farbe);
void Linie(int x1, int y1, int x2, int y2);
// Rectangle from (x1, y1) to (x2, y2), filled with the brush colour.
void Rechteck(int x1, int y1, int x2, int y2);
// The frame's page break: closes the page, opens the next one with the
// entry's font and the running x at the row start.
void Neue_Seite(const Druckeintrag& eintrag);
// The entry `k` of the print settings as read last.
Druckeintrag Druckeintrag_von(Druckbericht k);
