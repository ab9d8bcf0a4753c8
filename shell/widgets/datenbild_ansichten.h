#pragma once
// The views of the main window's data screen: the units of the active house
// with their totals, the coming appointments and the watched due dates, the
// cells' minus colours and what a double click on a row opens. The energy
// view is filled through the hook of records/widgets/energieansicht.h.
// Every view follows the writes of the files it shows, so that no row keeps
// a record number the file no longer has.
#include <QObject>
#include <QString>
#include <functional>
#include <vector>

#include "records/core/datenbild_ansichten.h"

class TDatenbildschirm;
class TFilterGrid;
struct TGridDrawState;
struct TCellLook;

class Datenbildansichten : public QObject {
  Q_OBJECT

 public:
  // Installs the views on `schirm` (which owns this object). `wohnungsliste`
  // opens the booking list of the active flat.
  Datenbildansichten(TDatenbildschirm& schirm, std::function<void()> wohnungsliste);

  void datenbildschirm_energie();
  void datenbildschirm_objekte();
  void Dir_lesen_term();
  void datenbildschirm_garantie();
  void FilterGrid1DblClick();
  void FilterGrid1RowColorProc(const TFilterGrid& grid, TGridDrawState state, int row, int col, TCellLook& look) const;

  // The day the appointment and due-date views count from (today unless a
  // test sets one).
  std::function<QDate()> Heute_geben;

 private:
  void Datei_geschrieben(const QString& pfad);
  void auffrischen();
  void Spaltenbreiten_leeren();
  // Makes `einheit` the active flat when it is not, and says so in the
  // caption and the status line.
  void Wohnung_aktivieren(const QString& einheit);

  TDatenbildschirm& s_;
  std::function<void()> wohnungsliste_;
  int gezeigt_ = 0;  // the view the table holds now, 0 none
  std::vector<Terminzeile> termine_;
  QString erstes_, letztes_;  // first and last booking date of the house at the last unit view
  bool auffrischen_geplant_ = false;
};

// The message when a row's appointment is no longer the one in the file.
extern const QString Datenbild_Termin_veraltet;
