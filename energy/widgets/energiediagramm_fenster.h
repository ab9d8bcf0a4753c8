#pragma once
// The energy chart window TE_diagr "Diagramm": one chart of an energy book
// of the active flat, computed by Energiediagramm_berechnen and drawn by
// the chart frame, with printing, a new chart and the way out. The chart
// selection creates a new window for every chart; it is shown without
// blocking and maximised and frees itself when it is closed.
#include <QDialog>

#include "energy/core/energiediagramm.h"

class QFrame;
class QPushButton;
class Diagrammrahmen;

class TE_diagr : public QDialog {
  Q_OBJECT

 public:
  explicit TE_diagr(QWidget* parent = nullptr);

  // The monthly chart (period kinds 1 to 3) and the yearly chart (kind 4)
  // of `wahl`, drawn and shown. A stored chart kind of 0 becomes 1 (bars)
  // in the options once a point is drawn.
  void statistik_monat(Energiediagrammwahl wahl);
  void statistik_jahr(Energiediagrammwahl wahl);

  // The chart as computed last.
  const Diagrammbild& Bild() const { return bild_; }

  Diagrammrahmen* Chart1;
  QFrame* Panel1;
  QPushButton* Button1;  // "Diagramm drucken"
  QPushButton* Button2;  // "Neues Diagramm zeigen"
  QPushButton* Button3;  // "Beenden"

 public Q_SLOTS:
  void FormCreate();
  void Button1Click();
  void Button2Click();
  void Button3Click();

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void zeichnen(Energiediagrammwahl wahl);
  Diagrammbild bild_;
};

// The window drawn last, while it is open (none after it closed).
extern TE_diagr* E_diagr;
