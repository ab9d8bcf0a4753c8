#pragma once
// The chart frame: draws a Diagrammbild (records/core/diagrammbild.h),
// whoever computed it, with the chart colours and fonts of the colour
// record, on screen and on paper. The window around it (buttons, caption)
// is the caller's.
#include <QChart>
#include <QChartView>
#include <QColor>
#include <QFont>
#include <QList>

#include "records/core/diagrammbild.h"

class QBarSeries;
class QDialog;
class QFrame;
class QBarSet;
class QGraphicsSimpleTextItem;
class QHorizontalStackedBarSeries;
class QLineSeries;
class QPainter;
class QPrinter;
class QScatterSeries;
class QStackedBarSeries;

// The colours and fonts a chart is drawn in.
struct Diagrammaussehen {
  QColor Verlauf_Anfang = Qt::white;  // back gradient
  QColor Verlauf_Ende = Qt::lightGray;
  QColor Hintergrund = Qt::white;  // the plot area
  QColor Positiv = Qt::darkGreen;
  QColor Negativ = Qt::red;
  QColor Achsentitelfarbe = Qt::black;
  QColor Titelfarbe = Qt::black;
  QFont Titelschrift;
  QFont Achsenschrift;  // the foot and the axis title
};
// The chart roles of the colour record: back gradient from Innenflaechen to
// Chart_Umrandung, Chart_Hintergrund, Chart_Positiv, Chart_Negativ, the
// title and axis fonts with their colours.
Diagrammaussehen Diagrammaussehen_aus_Farbwerten();

// A chart that holds the three series of the cost chart, always empty but
// for the one that shows the points: Series1 horizontal bars, Series2
// vertical bars, Series3 a line with a mark at every point. A bar series
// has two sets, the positive and the negative points, so that each point
// takes its sign's colour; a point's value lies in one set, zero in the
// other.
class Diagrammzeichnung : public QChart {
  Q_OBJECT
 public:
  Diagrammzeichnung();

  void Zeichnen(const Diagrammbild& bild, const Diagrammaussehen& aussehen);

  QHorizontalStackedBarSeries* Series1 = nullptr;
  QStackedBarSeries* Series2 = nullptr;
  QLineSeries* Series3 = nullptr;
  // The second series of a chart of two (Diagrammbild::Punkte2): a line
  // beside Series3, or Doppelbalken holding both sets of vertical bars.
  QLineSeries* Series4 = nullptr;
  QBarSeries* Doppelbalken = nullptr;
  // The series that shows the points; none before Zeichnen.
  QAbstractSeries* Reihe() const { return reihe_; }
  // Points drawn in the series shown.
  int Punktzahl() const { return punkte_; }
  // The foot line and the value labels as shown.
  QString Fusszeile() const;
  QStringList Wertetexte() const;

 private:
  void Beschriftungen_legen();

  QAbstractSeries* reihe_ = nullptr;
  QScatterSeries* marken_ = nullptr;
  QScatterSeries* marken2_ = nullptr;
  int punkte_ = 0;
  Diagrammbild bild_;
  QGraphicsSimpleTextItem* fuss_ = nullptr;
  QList<QGraphicsSimpleTextItem*> werte_;
  QList<QGraphicsSimpleTextItem*> werte2_;
};

// The view of one chart on screen.
class Diagrammrahmen : public QChartView {
  Q_OBJECT
 public:
  explicit Diagrammrahmen(QWidget* parent = nullptr);
  Diagrammzeichnung* Zeichnung() const { return zeichnung_; }
  void Zeichnen(const Diagrammbild& bild, const Diagrammaussehen& aussehen);
  const Diagrammbild& Bild() const { return bild_; }

 private:
  Diagrammzeichnung* zeichnung_;
  Diagrammbild bild_;
  Diagrammaussehen aussehen_;
  friend bool Diagramm_drucken(const Diagrammrahmen&, QPrinter&);
};

// Prints the chart on one landscape sheet of `drucker`, filling the page's
// printable area; the printer's orientation is left as it was for the next
// report. The cursor shows the hourglass meanwhile. False when the printer
// could not be opened.
bool Diagramm_drucken(const Diagrammrahmen& rahmen, QPrinter& drucker);
// The same into the PDF `datei`, sized like the current printer's paper;
// the current printer stays as it is. False (after a message) when the
// file could not be written.
bool Diagramm_als_Pdf(const Diagrammrahmen& rahmen, const QString& datei);

// The frame of a chart window: not modal, freed when closed, with its
// maximise and minimise buttons, the chart "Chart1" above the 50-pixel
// button bar "Panel1" given back in `leiste`.
Diagrammrahmen* Diagrammfenster_einrichten(QDialog* fenster, QFrame*& leiste);
