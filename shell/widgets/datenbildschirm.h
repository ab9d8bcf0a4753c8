#pragma once
// The data screen of the main window: the panel Panel2 with its caption bar,
// its table and the two button rows that choose the view and, in the energy
// view, the energy kind. The panel's size and place follow the layout table
// "Datenbild.dtb" for the current screen; the chosen view and kind live in
// the options record.
#include <QColor>
#include <QFrame>
#include <QString>
#include <array>
#include <functional>

#include "platform/widgets/filter_grid.h"

class QLabel;
class QPushButton;

// A screen as the layout rule counts it: device pixels and their density.
// `faktor` is the ratio of device pixels to the widget coordinates they are
// shown in (1 without display scaling).
struct Bildschirmmass {
  int breite = 0;
  int hoehe = 0;
  int dpi = 96;
  double faktor = 1.0;
};

// What fills the four views and what a double click on a row opens. A view
// left empty shows its empty table.
struct Datenbildschirm_Ansichten {
  std::function<void()> datenbildschirm_energie;
  std::function<void()> datenbildschirm_objekte;
  std::function<void()> Dir_lesen_term;
  std::function<void()> datenbildschirm_garantie;
  std::function<void()> FilterGrid1DblClick;
};

class TDatenbildschirm : public QFrame {
  Q_OBJECT

 public:
  explicit TDatenbildschirm(QWidget* parent = nullptr);

  void Ansichten_setzen(Datenbildschirm_Ansichten ansichten);

  // The primary screen in device pixels, with the pixels per inch of the
  // screen that shows `fenster`.
  static Bildschirmmass Bildschirm_messen(const QWidget* fenster);

  // Places the panel by the layout table for the current screen, shows the
  // view stored in the options and lays the buttons out about the middle.
  void Datenbild_setzen();
  void Datenbild_setzen(const Bildschirmmass& bildschirm);
  // Only the place and size of the panel, by entry `k` of the layout table;
  // returns the width in device pixels.
  int Platzieren(const Bildschirmmass& bildschirm, int k);
  // A kind button's left edge, in device pixels of `bildschirm`.
  static void Artknopf_setzen(QPushButton* knopf, int links, const Bildschirmmass& bildschirm);

  // The views; each runs its filler when one is set, otherwise it shows the
  // empty table in the data-screen look.
  void datenbildschirm_energie();
  void datenbildschirm_objekte();
  void Dir_lesen_term();
  void datenbildschirm_garantie();

  // The table's colours and font at creation: Ausgabe_Kopfgrund,
  // Ausgabe_Datengrund and Ausgabe_Datenschrift of the colour record, and the
  // fourth font of font block `schriftblock` (the grids' general font).
  void schrift(int schriftblock);
  // The data screen's share of the main window's refresh after a change of
  // the colours or options: the caption bar's font colour and the row height.
  void Bildschirm();

  // The look every view gives the table, before and after filling it.
  void Aussehen_vor_Fuellen();
  void Aussehen_nach_Fuellen();
  // Fonts, colours, alignments and value kind of one column in the
  // data-screen look.
  void Spaltenmerkmale(int spalte, int titelAusrichtung, int datenAusrichtung, char typ);
  // The kind button of Energieendung pressed, the others not.
  void Artknoepfe_faerben();
  // The appointment view's colour of the panel, its caption bar and its view bar.
  void Datenbildgrund_setzen();

  // Column features of `grid`. Sizes of 0 or less and empty names keep
  // what the column's font has.
  static void NewColFeatures(TFilterGrid& grid, int spalte, int titelGroesse, int datenGroesse,
                             const QColor& titelSchrift, const QColor& titelGrund, const QColor& datenSchrift,
                             const QColor& datenGrund, int titelAusrichtung, int datenAusrichtung,
                             const QString& titelSchriftart, const QString& datenSchriftart);
  static void NewColFeatures1(TFilterGrid& grid, int spalte, int datenAusrichtung, char typ);

  QLabel* Panel4;  // caption bar
  TFilterGrid* FilterGrid1;
  QFrame* Panel6;  // energy kinds, only in the energy view
  QPushButton* Button3;
  QPushButton* Button4;
  QPushButton* Button5;
  QPushButton* Button6;
  QFrame* Panel5;  // views
  QPushButton* Button2;
  QPushButton* Button1;
  QPushButton* Button11;
  QPushButton* Button12;

  static constexpr int Kopfhoehe = 32;
  static constexpr int Leistenhoehe = 37;
  static constexpr int Ansichtsknopfbreite = 100;
  static constexpr int Artknopfbreite = 70;

 public Q_SLOTS:
  void Button1Click();
  void Button2Click();
  void Button11Click();
  void Button12Click();
  void Button3Click();
  void Button4Click();
  void Button5Click();
  void Button6Click();
  void FilterGrid1Click();
  void FilterGrid1DblClick();

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  std::array<QPushButton*, 4> ansichtsknoepfe() const { return {Button2, Button1, Button11, Button12}; }
  std::array<QPushButton*, 4> artknoepfe() const { return {Button3, Button4, Button5, Button6}; }
  void anordnen();
  void Panel6_zeigen(bool sichtbar);
  QString Garantietitel() const;
  void Energieart_waehlen(const QString& endung, QPushButton* knopf);
  void leere_Ansicht();

  Datenbildschirm_Ansichten ansichten_;
};
