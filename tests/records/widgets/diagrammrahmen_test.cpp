/*
 * Draws three lists of points in each of the three chart forms and reads the result back from the
 * frame's Diagrammzeichnung. The frame gets a size but is never shown, so the checks look at
 * series, texts and counts, not at pixels.
 */
#include "records/widgets/diagrammrahmen.h"

#include <gtest/gtest.h>

#include <QBarSet>
#include <QHorizontalStackedBarSeries>
#include <QLineSeries>
#include <QStackedBarSeries>
#include <limits>

namespace {

// Every form draws its points in its own series, each in its sign's set,
// German value texts beside them; sums no real house has (a damaged
// record) draw without hanging.
TEST(ChartFrame, EachFormDrawsItsPointsInItsSeries) {
  // The largest finite double: the span from -riesig to riesig overflows to infinity, and the NaN
  // beside them compares false with everything, so axis scaling has to cope with both.
  const double riesig = std::numeric_limits<double>::max();
  const std::vector<std::vector<Diagrammpunkt>> punktreihen = {
      {},
      {{"EG", 1234.5, false}, {"OG", -80.25, true}, {"DG", 0.0, false}},
      {{"a", riesig, false}, {"b", -riesig, true}, {"c", std::numeric_limits<double>::quiet_NaN(), false}},
  };
  for (const Diagrammform form : {Diagrammform::Balken_waagrecht, Diagrammform::Balken_senkrecht, Diagrammform::Linie})
    for (const auto& punkte : punktreihen) {
      SCOPED_TRACE(int(form) * 10 + int(punkte.size()));
      // A new frame for each combination, so no series can hold points from an earlier drawing.
      Diagrammrahmen rahmen;
      rahmen.resize(800, 600);
      Diagrammbild bild;
      bild.Form = form;
      bild.Texte = true;
      bild.Titel = QStringLiteral("Titel");
      bild.Fusszeile = QStringLiteral("Fuß");
      bild.Einheit = QStringLiteral("€");
      bild.Punkte = punkte;
      rahmen.Zeichnen(bild, Diagrammaussehen{});
      Diagrammzeichnung* z = rahmen.Zeichnung();
      const int n = int(punkte.size());
      EXPECT_EQ(z->Punktzahl(), n);
      EXPECT_EQ(z->title(), QStringLiteral("Titel"));
      EXPECT_EQ(z->Fusszeile(), QStringLiteral("Fuß"));
      EXPECT_EQ(z->Wertetexte().size(), n);
      // Picks out the ordinary list, as the extreme one also has three points. The texts use a
      // decimal comma, at least one decimal and no thousands separator.
      if (n == 3 && punkte[0].Wert == 1234.5) {
        EXPECT_EQ(z->Wertetexte(), QStringList({"1234,5 €", "-80,25 €", "0,0 €"}));
      }
      switch (form) {
        case Diagrammform::Balken_waagrecht:
        case Diagrammform::Balken_senkrecht: {
          QAbstractBarSeries* r = form == Diagrammform::Balken_waagrecht ? static_cast<QAbstractBarSeries*>(z->Series1)
                                                                         : static_cast<QAbstractBarSeries*>(z->Series2);
          EXPECT_EQ(z->Reihe(), r);
          ASSERT_EQ(r->barSets().size(), 2);
          EXPECT_EQ(r->barSets()[0]->count(), n);
          // Both sets have a slot for each point, and the set of the other sign holds 0. For OG
          // with -80.25 that is set 0 at index 1.
          for (int i = 0; i < n; ++i) {
            const bool negativ = punkte[size_t(i)].Negativ;
            EXPECT_EQ(r->barSets()[negativ ? 0 : 1]->at(i), 0.0);
          }
          EXPECT_EQ(z->Series3->count(), 0);
          break;
        }
        case Diagrammform::Linie:
          EXPECT_EQ(z->Reihe(), z->Series3);
          EXPECT_EQ(z->Series3->count(), n);
          // The bar sets exist even when a line is drawn; they are just empty.
          EXPECT_EQ(z->Series1->barSets()[0]->count(), 0);
          break;
      }
    }
}

}  // namespace
