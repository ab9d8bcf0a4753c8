#pragma once
// The appointment list TTerm_anz "Termine bearbeiten": every appointment of
// "Termin.trm" as a row; "Bearbeiten >>" opens the chosen one in TTermi.
// Created once at start, shown maximised without blocking; while it is open
// it follows every write of the file.
#include <QWidget>
#include <functional>
#include <vector>

#include "records/core/termine.h"

class QFrame;
class QListWidget;
class QMenu;
class QPushButton;
class TFilterGrid;
struct TCellLook;
struct TGridDrawState;

class TTerm_anz : public QWidget {
  Q_OBJECT

 public:
  explicit TTerm_anz(QWidget* parent = nullptr);
  ~TTerm_anz() override;

  // The command "Terminliste anzeigen/bearbeiten": the table in the look of
  // the colour record, filled and shown, or the message that there are no
  // appointments.
  void Oeffnen();
  // Colours and fonts of the table from the colour record, for the screen
  // whose font block is `schriftblock`.
  void Tabelle_einrichten(int schriftblock);
  // Fills the list and shows the window, or says that there are no appointments.
  void daten_ansehen();
  // The rows as the file holds them now; returns the number of appointments.
  int Liste_fuellen();

  // Number of the appointment chosen in the list (0: none since the filling).
  qint32 Gewaehlt() const { return gewaehlt_; }

  static void NewColFeatures(TFilterGrid& grid, int spalte, int titelGroesse, int datenGroesse,
                             const QColor& titelSchrift, const QColor& titelGrund, const QColor& datenSchrift,
                             const QColor& datenGrund, int titelAusrichtung, const QString& titelSchriftart,
                             const QString& datenSchriftart);
  static void NewColFeatures1(TFilterGrid& grid, int spalte, int datenAusrichtung, char typ);

  TFilterGrid* FilterGrid1;
  QFrame* Panel1;
  QPushButton* Button1;   // "Bearbeiten >>"
  QPushButton* Button2;   // "Beenden"
  QPushButton* Button3;   // "Hilfe"
  QListWidget* ListBox1;  // hidden: the cells of the clicked row
  QMenu* PopupMenu1;

 public Q_SLOTS:
  void FormCreate();
  void Button1Click();
  void Button2Click();
  void Button3Click();
  void FilterGrid1Click();
  void FilterGrid1DblClick();

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void FilterGrid1RowColorProc(const TFilterGrid& grid, TGridDrawState state, int row, int col, TCellLook& look) const;
  void Knoepfe_legen();
  void Zeile_waehlen();
  void Spaltenmerkmale();
  void Datei_geschrieben(const QString& pfad);

  qint32 gewaehlt_ = 0;
  // The records as the rows show them, to check a choice against the file.
  std::vector<TerminSatz> zeilen_;
};

extern TTerm_anz* Term_anz;
