#pragma once
// The hits of the booking search in every house: one row per hit, the
// house's booking file in column 1, houses in the order of the folder and
// bookings in file order. Shown without blocking. The search reads every
// house by its name and never changes the active house; a hit's house is
// active only while the change dialog opened from it is open, and the
// house active before is active again afterwards.
#include <QString>
#include <QStringList>
#include <QWidget>
#include <functional>
#include <memory>
#include <vector>

#include "platform/widgets/filter_grid.h"
#include "records/core/buchungssuche.h"

class QFrame;
class QMenu;
class QPushButton;

class Tobj_such : public QWidget {
  Q_OBJECT

 public:
  explicit Tobj_such(QWidget* parent = nullptr);
  ~Tobj_such() override;

  // "Suchen >>" of the search in all houses: the window in the colours of
  // the colour record, then Dir_lesen.
  void Suche_oeffnen();
  // Searches the booking file of every house with the criterion the search
  // dialog left (Aktuelles_Suchkriterium) and shows the hits, or says that
  // there are none and brings the data screen back. Bookings left out for a
  // date that does not convert, and files that could not be read, are
  // reported. The house saved in Gemerktes_Objekt is active again afterwards.
  void Dir_lesen();

  // Hits shown (0 when the grid holds only its empty row).
  int Trefferzahl() const { return zeilen_; }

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
  void Button1Click();
  void FilterGrid1Click();
  void FilterGrid1DblClick();
  void Button2Click();
  void Button3Click();
  void Button4Click();
  void StringAlignGrid1Click();
  void FormCreate();

 protected:
  void closeEvent(QCloseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  // Searches objekte_ with suche_ and fills the grid; the rows found.
  int fuellen();
  void Datei_geschrieben(const QString& pfad);
  void auffrischen();
  void Knoepfe_legen();

  struct Treffer;
  std::shared_ptr<const Treffer> treffer_;
  Suchkriterium suche_;
  QStringList objekte_;
  int zeilen_ = 0;
  bool zum_aendern_ = false;  // closed by "Bearbeiten >>"
  bool auffrischen_geplant_ = false;
  QColor auswahlschrift_;
};

extern Tobj_such* obj_such;
