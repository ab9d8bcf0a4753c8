/*
 * Draws a line or bar chart from a prepared picture of points and texts, and puts the same picture
 * on screen, on paper or into a PDF. The view keeps copies of picture and look and passes them to
 * its drawing, which picks the series for the form, builds new axes and hangs a text item on each
 * point. Labels are placed separately, because they depend on the plot area and have to follow it
 * when the layout changes. Printing draws the kept copies again in a scene of its own, and the PDF
 * export runs through that same printing path.
 */
#include "records/widgets/diagrammrahmen.h"

#include <QApplication>
#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QCategoryAxis>
#include <QDialog>
#include <QGraphicsLayout>
#include <QGraphicsScene>
#include <QGraphicsSimpleTextItem>
#include <QHorizontalStackedBarSeries>
#include <QLineSeries>
#include <QPainter>
#include <QPrinter>
#include <QScatterSeries>
#include <QStackedBarSeries>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "platform/core/files.h"
#include "platform/widgets/dialogbausteine.h"
#include "platform/widgets/messages.h"
#include "printing/widgets/berichtsfenster.h"
#include "records/core/farben.h"
#include "records/widgets/aussehen.h"

namespace {

// Takes family and size from the colour settings one by one: a blank name or a size of zero or
// less keeps what the font passed in already has.
QFont schrift(TextField name, Int32Field groesse, const QFont& sonst) {
  QFont f = sonst;
  const QString n = Farbwerte.text(name).trimmed();
  if (!n.isEmpty()) f.setFamily(n);
  const qint32 g = Schriftgroesse(groesse);
  if (g > 0) f.setPointSize(g);
  return f;
}

// Ticks of the value axis at 1, 2 or 5 times a power of ten, zero among
// them, with a step of room beyond the largest value for its label.
struct Skala {
  double von = 0;
  double bis = 1;
  double schritt = 1;
};
// The height a value is drawn at: a sum no amount gives (a damaged record)
// stands at the edge of what the axis can span, and one that is no number at
// zero, so that every point keeps its place.
double gezeichnet(double wert) { return std::isnan(wert) ? 0.0 : std::clamp(wert, -1e300, 1e300); }

// Both series share one scale, and since lo and hi start at 0, zero is always inside it. Values 0
// to 730 give a raw step of 146, rounded up to 200; the top is 800 plus one step of room, so the
// axis runs from 0 to 1000.
Skala skala(const std::vector<Diagrammpunkt>& punkte, const std::vector<Diagrammpunkt>& punkte2) {
  double lo = 0;
  double hi = 0;
  for (const auto* reihe : {&punkte, &punkte2})
    for (const Diagrammpunkt& p : *reihe) {
      lo = std::min(lo, gezeichnet(p.Wert));
      hi = std::max(hi, gezeichnet(p.Wert));
    }
  // No points, or only zeros: a span of 1 is assumed, as the logarithm below has no finite result
  // for a span of 0.
  if (hi - lo <= 0) hi = lo + 1;
  const double roh = (hi - lo) / 5;
  // The power of ten at or below the raw step, 100 for 146. The raw step is then under ten times
  // this value, so one of the four factors below fits.
  const double zehner = std::pow(10.0, std::floor(std::log10(roh)));
  double schritt = zehner;
  for (const double f : {1.0, 2.0, 5.0, 10.0})
    if (roh <= f * zehner) {
      schritt = f * zehner;
      break;
    }
  Skala s;
  s.schritt = schritt;
  // The extra step is added only on a side that has values, so a chart without negative values
  // starts exactly at 0.
  s.von = std::floor(lo / schritt) * schritt - (lo < 0 ? schritt : 0);
  s.bis = std::ceil(hi / schritt) * schritt + (hi > 0 ? schritt : 0);
  return s;
}

QString werttext(double wert, int stellen, const QString& einheit) {
  return einheit.isEmpty() ? Diagrammzahl(wert, stellen) : Diagrammzahl(wert, stellen) + QLatin1Char(' ') + einheit;
}

// A text prepared for the point takes precedence over its number; points beyond the end of the
// list show their value with two decimals.
QString punkttext(const Diagrammpunkt& p, const std::vector<QString>& texte, size_t i, const QString& einheit) {
  if (i >= texte.size()) return werttext(p.Wert, 2, einheit);
  return einheit.isEmpty() ? texte[i] : texte[i] + QLatin1Char(' ') + einheit;
}

QCategoryAxis* wertachse(const Skala& s, const QString& einheit) {
  auto* achse = new QCategoryAxis;
  achse->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
  // The first label stands on the start value itself.
  achse->setStartValue(s.von - s.schritt * 1e-6);
  // Sums beyond any real amount (a damaged record) get no endless scale.
  const double schritte = (s.bis - s.von) / s.schritt;
  // The steps chosen by skala come to eight at most, so the limit of 100 matters only for odd
  // input. A count that is not finite is caught before lround, whose result would be unspecified.
  const int n = std::isfinite(schritte) ? int(std::clamp(std::lround(schritte), 0L, 100L)) : 0;
  for (int i = 0; i <= n; ++i) {
    const double v = s.von + i * s.schritt;
    // Adding up steps can leave a tiny remainder where zero is meant; anything below a billionth
    // of a step is labelled as plain 0.
    achse->append(werttext(std::abs(v) < s.schritt * 1e-9 ? 0.0 : v, 4, einheit), v);
  }
  achse->setRange(s.von, s.bis);
  return achse;
}

}  // namespace

Diagrammaussehen Diagrammaussehen_aus_Farbwerten() {
  Diagrammaussehen a;
  a.Verlauf_Anfang = Farbe(Farbsatz::Innenflaechen);
  a.Verlauf_Ende = Farbe(Farbsatz::Chart_Umrandung);
  a.Hintergrund = Farbe(Farbsatz::Chart_Hintergrund);
  a.Positiv = Farbe(Farbsatz::Chart_Positiv);
  a.Negativ = Farbe(Farbsatz::Chart_Negativ);
  a.Achsentitelfarbe = Farbe(Farbsatz::Chart_Achsentitelfarbe);
  a.Titelfarbe = Farbe(Farbsatz::Chart_Titelfarbe);
  // The application font is the fallback for both the title and the axis font.
  QFont grund = QApplication::font();
  a.Titelschrift = schrift(Farbsatz::Chart_Titelschriftart, Farbsatz::Chart_Titelgroesse, grund);
  a.Achsenschrift = schrift(Farbsatz::Chart_Achsenschriftart, Farbsatz::Chart_Achsengroesse, grund);
  return a;
}

// --- drawing -----------------------------------------------------------------------------

Diagrammzeichnung::Diagrammzeichnung() {
  legend()->hide();
  Series1 = new QHorizontalStackedBarSeries(this);
  Series1->setObjectName(QStringLiteral("Series1"));
  Series2 = new QStackedBarSeries(this);
  Series2->setObjectName(QStringLiteral("Series2"));
  Series3 = new QLineSeries(this);
  Series3->setObjectName(QStringLiteral("Series3"));
  // The small square at every point of the line, in its sign's colour.
  marken_ = new QScatterSeries(this);
  Series4 = new QLineSeries(this);
  Series4->setObjectName(QStringLiteral("Series4"));
  marken2_ = new QScatterSeries(this);
  Doppelbalken = new QBarSeries(this);
  Doppelbalken->setObjectName(QStringLiteral("Doppelbalken"));
  // The order of the sets counts: Zeichnen fetches them by index, 0 for the first series and 1 for
  // the second, and below likewise 0 for positive and 1 for negative.
  Doppelbalken->append(new QBarSet(QStringLiteral("erste")));
  Doppelbalken->append(new QBarSet(QStringLiteral("zweite")));
  for (QAbstractBarSeries* reihe :
       {static_cast<QAbstractBarSeries*>(Series1), static_cast<QAbstractBarSeries*>(Series2)}) {
    reihe->append(new QBarSet(QStringLiteral("positiv")));
    reihe->append(new QBarSet(QStringLiteral("negativ")));
  }
  fuss_ = new QGraphicsSimpleTextItem(this);
  // Resizing or a new axis layout moves the plot area without a call to Zeichnen; the labels are
  // plain items that the chart does not move along, so they are placed again here.
  connect(this, &QChart::plotAreaChanged, this, [this] { Beschriftungen_legen(); });
}

// Can be called any number of times: axes and labels are made anew, while the series and their bar
// sets are emptied and used again.
void Diagrammzeichnung::Zeichnen(const Diagrammbild& bild, const Diagrammaussehen& a) {
  // Kept because Beschriftungen_legen needs the points again long after this call has returned.
  bild_ = bild;
  for (QAbstractAxis* achse : axes()) {
    // removeAxis hands the axis back to the caller, so it has to be deleted here.
    removeAxis(achse);
    delete achse;
  }
  // Only detaches the series; the objects live on and the ones needed for the form are added again
  // further down.
  for (QAbstractSeries* reihe : series()) removeSeries(reihe);
  for (QAbstractBarSeries* reihe :
       {static_cast<QAbstractBarSeries*>(Series1), static_cast<QAbstractBarSeries*>(Series2),
        static_cast<QAbstractBarSeries*>(Doppelbalken)})
    for (QBarSet* satz : reihe->barSets()) satz->remove(0, satz->count());
  Series3->clear();
  Series4->clear();
  marken_->clear();
  marken2_->clear();
  // Deleted and cleared together: a plot area change during the rebuild then finds empty lists
  // instead of dangling items.
  qDeleteAll(werte_);
  werte_.clear();
  qDeleteAll(werte2_);
  werte2_.clear();

  QLinearGradient verlauf(0, 0, 0, 1);
  // Coordinates from 0 to 1 relate to the filled shape, so the gradient runs from top to bottom at
  // whatever size the chart has.
  verlauf.setCoordinateMode(QGradient::ObjectMode);
  verlauf.setColorAt(0, a.Verlauf_Anfang);
  verlauf.setColorAt(1, a.Verlauf_Ende);
  setBackgroundBrush(verlauf);
  setBackgroundVisible(true);
  setPlotAreaBackgroundBrush(a.Hintergrund);
  setPlotAreaBackgroundVisible(true);
  setTitleFont(a.Titelschrift);
  setTitleBrush(a.Titelfarbe);
  // With Texte off, the title, footer and axis title stay empty; the value labels at the points
  // are shown all the same.
  setTitle(bild.Texte ? bild.Titel : QString());
  fuss_->setFont(a.Achsenschrift);
  fuss_->setBrush(a.Titelfarbe);
  fuss_->setText(bild.Texte ? bild.Fusszeile : QString());
  // The chart knows nothing of the footer item, so the bottom margin keeps its place free: a text
  // height of 16 gives 28, which leaves 6 below the footer and 6 above it.
  const int fusshoehe = QFontMetrics(a.Achsenschrift).height();
  // Room at the right for the last value label of the bottom axis.
  setMargins(QMargins(10, 6, 40, fusshoehe + 12));

  QStringList kategorien;
  for (const Diagrammpunkt& p : bild.Punkte) kategorien << p.Beschriftung;
  const Skala s = skala(bild.Punkte, bild.Punkte2);
  // A second series only beside vertical bars or a line.
  const bool zweite = !bild.Punkte2.empty() && bild.Form != Diagrammform::Balken_waagrecht;
  QCategoryAxis* werte = wertachse(s, bild.Einheit);

  QAbstractAxis* kategorieachse = nullptr;
  if (bild.Form == Diagrammform::Linie) {
    auto* k = new QCategoryAxis;
    k->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    // Has to lie below the first point's position 0, as a category must end after the start value
    // to be accepted.
    k->setStartValue(-1);
    for (int i = 0; i < kategorien.size(); ++i) k->append(kategorien.at(i), i);
    // Half a step of room on both sides: three points at 0, 1 and 2 give a range of -0.5 to 2.5.
    // Without points the lower limit of 0.5 keeps the range from collapsing to nothing.
    k->setRange(-0.5, std::max(0.5, kategorien.size() - 0.5));
    kategorieachse = k;
  } else {
    auto* k = new QBarCategoryAxis;
    k->append(kategorien);
    kategorieachse = k;
  }
  // The axis at the left carries the axis text: the categories of
  // horizontal bars, the values otherwise.
  const bool waagrecht = bild.Form == Diagrammform::Balken_waagrecht;
  QAbstractAxis* links = waagrecht ? kategorieachse : werte;
  QAbstractAxis* unten = waagrecht ? static_cast<QAbstractAxis*>(werte) : kategorieachse;
  links->setTitleText(bild.Texte ? bild.Achsentitel : QString());
  links->setTitleFont(a.Achsenschrift);
  links->setTitleBrush(a.Achsentitelfarbe);
  // Both axes must belong to the chart before a series can be attached to them below.
  addAxis(unten, Qt::AlignBottom);
  addAxis(links, Qt::AlignLeft);

  if (bild.Form == Diagrammform::Linie) {
    reihe_ = Series3;
    QPen stift(a.Positiv.darker(130));
    stift.setWidth(2);
    Series3->setPen(stift);
    marken_->setMarkerShape(QScatterSeries::MarkerShapeRectangle);
    marken_->setMarkerSize(9);
    marken_->setBorderColor(a.Positiv.darker(160));
    for (int i = 0; i < int(bild.Punkte.size()); ++i) {
      Series3->append(i, gezeichnet(bild.Punkte[size_t(i)].Wert));
      marken_->append(i, gezeichnet(bild.Punkte[size_t(i)].Wert));
      // The colour follows the flag Negativ and not the sign of Wert, so a value above zero can
      // carry the negative colour. The bars below go by the same flag.
      marken_->setPointConfiguration(i, QXYSeries::PointConfiguration::Color,
                                     bild.Punkte[size_t(i)].Negativ ? a.Negativ : a.Positiv);
    }
    if (zweite) {
      QPen stift2(a.Negativ.darker(130));
      stift2.setWidth(2);
      Series4->setPen(stift2);
      marken2_->setMarkerShape(QScatterSeries::MarkerShapeRectangle);
      marken2_->setMarkerSize(9);
      marken2_->setBorderColor(a.Negativ.darker(160));
      for (int i = 0; i < int(bild.Punkte2.size()); ++i) {
        Series4->append(i, gezeichnet(bild.Punkte2[size_t(i)].Wert));
        marken2_->append(i, gezeichnet(bild.Punkte2[size_t(i)].Wert));
        marken2_->setPointConfiguration(i, QXYSeries::PointConfiguration::Color,
                                        bild.Punkte2[size_t(i)].Negativ ? a.Negativ : a.Positiv);
      }
    }
  } else if (zweite) {
    // Two series side by side, each in its fixed colour.
    reihe_ = Doppelbalken;
    QBarSet* erste = Doppelbalken->barSets().at(0);
    QBarSet* zweite_reihe = Doppelbalken->barSets().at(1);
    for (const Diagrammpunkt& p : bild.Punkte) erste->append(gezeichnet(p.Wert));
    // A shorter second series is filled up with zeros, so that both sets have one bar per
    // category.
    for (size_t i = 0; i < bild.Punkte.size(); ++i)
      zweite_reihe->append(i < bild.Punkte2.size() ? gezeichnet(bild.Punkte2[i].Wert) : 0.0);
    erste->setBrush(a.Positiv);
    erste->setBorderColor(a.Positiv.darker(140));
    zweite_reihe->setBrush(a.Negativ);
    zweite_reihe->setBorderColor(a.Negativ.darker(140));
    Doppelbalken->setBarWidth(0.7);
  } else {
    QAbstractBarSeries* reihe = waagrecht ? static_cast<QAbstractBarSeries*>(Series1) : Series2;
    reihe_ = reihe;
    QBarSet* positiv = reihe->barSets().at(0);
    QBarSet* negativ = reihe->barSets().at(1);
    for (const Diagrammpunkt& p : bild.Punkte) {
      // Every point goes into both sets, the one that does not apply getting 0. A point of -50
      // flagged Negativ becomes 0 and -50: the stack shows a single bar in the right colour, and
      // the index stays equal to the category.
      positiv->append(p.Negativ ? 0.0 : gezeichnet(p.Wert));
      negativ->append(p.Negativ ? gezeichnet(p.Wert) : 0.0);
    }
    if (waagrecht) {
      // Each bar runs from pale at its root to its full colour.
      const auto verlaufend = [](const QColor& farbe) {
        QLinearGradient g(0, 0, 1, 0);
        g.setCoordinateMode(QGradient::ObjectMode);
        g.setColorAt(0, farbe.lighter(170));
        g.setColorAt(1, farbe);
        return QBrush(g);
      };
      positiv->setBrush(verlaufend(a.Positiv));
      negativ->setBrush(verlaufend(a.Negativ));
    } else {
      positiv->setBrush(a.Positiv);
      negativ->setBrush(a.Negativ);
    }
    positiv->setBorderColor(a.Positiv.darker(140));
    negativ->setBorderColor(a.Negativ.darker(140));
    reihe->setBarWidth(0.6);
  }
  punkte_ = int(bild.Punkte.size());
  // A series has to be in the chart before attachAxis; without its axes its points would not be
  // measured on the scale built above.
  addSeries(reihe_);
  reihe_->attachAxis(unten);
  reihe_->attachAxis(links);
  if (reihe_ == Series3) {
    addSeries(marken_);
    marken_->attachAxis(unten);
    marken_->attachAxis(links);
    if (zweite)
      for (QAbstractSeries* r : {static_cast<QAbstractSeries*>(Series4), static_cast<QAbstractSeries*>(marken2_)}) {
        addSeries(r);
        r->attachAxis(unten);
        r->attachAxis(links);
      }
  }

  const auto beschriften = [&](const std::vector<Diagrammpunkt>& punkte, const std::vector<QString>& formatiert,
                               QList<QGraphicsSimpleTextItem*>& texte) {
    for (size_t i = 0; i < punkte.size(); ++i) {
      auto* t = new QGraphicsSimpleTextItem(punkttext(punkte[i], formatiert, i, bild.Einheit), this);
      t->setFont(a.Achsenschrift);
      t->setBrush(a.Titelfarbe);
      // Keeps the labels in front of bars and lines.
      t->setZValue(10);
      texte << t;
    }
  };
  beschriften(bild.Punkte, bild.Werttexte, werte_);
  if (zweite) beschriften(bild.Punkte2, bild.Werttexte2, werte2_);
  // Needed in addition to the signal: if the new picture leaves the plot area unchanged, no signal
  // comes and the new labels would stay in the corner.
  Beschriftungen_legen();
}

// Places the footer in the middle at the bottom and the value labels at their points. Relies on
// bild_, reihe_ and the label lists belonging to the same picture, as Zeichnen leaves them.
void Diagrammzeichnung::Beschriftungen_legen() {
  const QRectF r = rect();
  const QRectF f = fuss_->boundingRect();
  fuss_->setPos(r.center().x() - f.width() / 2, r.bottom() - f.height() - 6);
  // Without a series there is nothing to map values to positions with; the footer has its place by
  // then.
  if (!reihe_) return;
  const bool waagrecht = bild_.Form == Diagrammform::Balken_waagrecht;
  // Side by side bars stand a quarter of their group's width off the middle.
  const double versatz = reihe_ == Doppelbalken ? Doppelbalken->barWidth() / 4 : 0.0;
  // Categories lie at whole numbers. With a bar width of 0.7 the offset is 0.175, so at index 2
  // the first series is labelled at 1.825 and the second at 2.175.
  const auto legen = [&](const std::vector<Diagrammpunkt>& punkte, const QList<QGraphicsSimpleTextItem*>& texte,
                         double verschoben) {
    for (int i = 0; i < texte.size() && i < int(punkte.size()); ++i) {
      // Must be limited in the same way as the drawn value, or the label would part from its bar
      // or point.
      const double w = gezeichnet(punkte[size_t(i)].Wert);
      const QPointF p = mapToPosition(waagrecht ? QPointF(w, i) : QPointF(i + verschoben, w), reihe_);
      const QRectF b = texte[i]->boundingRect();
      // The label stands beyond the end of the bar: to the right or above for values from zero up,
      // to the left or below for negative ones. Here the sign of the value decides, not the flag
      // Negativ.
      if (waagrecht)
        texte[i]->setPos(w < 0 ? p.x() - b.width() - 4 : p.x() + 4, p.y() - b.height() / 2);
      else
        texte[i]->setPos(p.x() - b.width() / 2, w < 0 ? p.y() + 3 : p.y() - b.height() - 3);
    }
  };
  legen(bild_.Punkte, werte_, -versatz);
  legen(bild_.Punkte2, werte2_, versatz);
}

QString Diagrammzeichnung::Fusszeile() const { return fuss_->text(); }

// The labels of the first series in point order, followed by those of the second if one is drawn.
QStringList Diagrammzeichnung::Wertetexte() const {
  QStringList t;
  for (const QGraphicsSimpleTextItem* w : werte_) t << w->text();
  for (const QGraphicsSimpleTextItem* w : werte2_) t << w->text();
  return t;
}

Diagrammrahmen::Diagrammrahmen(QWidget* parent) : QChartView(parent) {
  zeichnung_ = new Diagrammzeichnung;
  // The view takes ownership of the drawing.
  setChart(zeichnung_);
  setRenderHint(QPainter::Antialiasing);
}

void Diagrammrahmen::Zeichnen(const Diagrammbild& bild, const Diagrammaussehen& aussehen) {
  // Diagramm_drucken draws from these copies, so what is printed is the picture shown last.
  bild_ = bild;
  aussehen_ = aussehen;
  zeichnung_->Zeichnen(bild, aussehen);
}

// --- printing ----------------------------------------------------------------------------

bool Diagramm_drucken(const Diagrammrahmen& rahmen, QPrinter& drucker) {
  QApplication::setOverrideCursor(Qt::WaitCursor);
  const QPageLayout::Orientation vorher = drucker.pageLayout().orientation();
  // Set before the painter begins, so that it applies to the page about to be started; the former
  // orientation is put back at the end, even if begin fails.
  drucker.setPageOrientation(QPageLayout::Landscape);
  drucker.setDocName(rahmen.window()->windowTitle());
  QPainter p;
  bool ok = p.begin(&drucker);
  if (ok) {
    // Drawn anew at the page's proportions, so that texts keep their shape.
    const QRect seite = p.viewport();
    const double breite = 1100;
    // The width is fixed and the height follows the page: 2000 by 1400 device units give 1100 by
    // 770. Fonts and margins thus keep the same relation to the page width at any printer
    // resolution.
    const double hoehe = breite * seite.height() / std::max(1, seite.width());
    QGraphicsScene szene;
    auto* zeichnung = new Diagrammzeichnung;
    // The scene owns the drawing from here on and deletes it at the end of this block.
    szene.addItem(zeichnung);
    zeichnung->resize(breite, hoehe);
    zeichnung->Zeichnen(rahmen.bild_, rahmen.aussehen_);
    // Layout normally waits for the event loop, which does not run here. Activating it and
    // delivering the posted events settles the plot area, and with it the labels, before
    // rendering.
    zeichnung->layout()->activate();
    QCoreApplication::sendPostedEvents();
    p.setRenderHint(QPainter::Antialiasing);
    szene.render(&p, QRectF(0, 0, seite.width(), seite.height()), QRectF(0, 0, breite, hoehe));
    // The result of ending the job counts too, since output can still fail after drawing.
    ok = p.end();
  }
  drucker.setPageOrientation(vorher);
  QApplication::restoreOverrideCursor();
  return ok;
}

// Returns true once the file is written; otherwise it has already shown the user a message, so the
// caller need not report the failure again.
bool Diagramm_als_Pdf(const Diagrammrahmen& rahmen, const QString& datei) {
  const QPrinter& vorlage = Aktueller_Drucker();
  const int fehler = files::writeFresh(datei, [&](const QString& neu) {
    QPrinter pdf(QPrinter::HighResolution);
    // Set explicitly, so the format does not depend on the suffix of the path handed in.
    pdf.setOutputFormat(QPrinter::PdfFormat);
    // Paper size and margins come from the current printer; the orientation is overridden with
    // landscape in Diagramm_drucken.
    pdf.setPageLayout(vorlage.pageLayout());
    pdf.setOutputFileName(neu);
    return Diagramm_drucken(rahmen, pdf);
  });
  if (fehler == 0) return true;
  const QString grund = files::failureReason(fehler);
  messages::error(QStringLiteral("Die PDF-Datei \"%1\" konnte nicht geschrieben werden.").arg(datei) +
                  (grund.isEmpty() ? QString() : QLatin1Char('\n') + grund));
  return false;
}

// Call it before the window is shown, as changing window flags hides a visible one, and on a
// window that has no layout yet. Returns the chart view and hands the button bar out through
// leiste; both are children of the window and go with it.
Diagrammrahmen* Diagrammfenster_einrichten(QDialog* fenster, QFrame*& leiste) {
  fenster->setModal(false);
  // The window deletes itself on closing, so it must be created with new, and a pointer kept
  // elsewhere needs a guard such as QPointer.
  fenster->setAttribute(Qt::WA_DeleteOnClose);
  fenster->setWindowFlag(Qt::WindowMaximizeButtonHint, true);
  fenster->setWindowFlag(Qt::WindowMinimizeButtonHint, true);
  auto* spalte = new QVBoxLayout(fenster);
  spalte->setContentsMargins(0, 0, 0, 0);
  spalte->setSpacing(0);
  auto* diagramm = Benannt(new Diagrammrahmen(fenster), QStringLiteral("Chart1"));
  diagramm->setAccessibleName(QStringLiteral("Diagramm"));
  // The stretch gives the chart all extra height, while the bar keeps its fixed 50.
  spalte->addWidget(diagramm, 1);
  leiste = Farbpanel(fenster, QStringLiteral("Panel1"));
  leiste->setFixedHeight(50);
  spalte->addWidget(leiste);
  return diagramm;
}
