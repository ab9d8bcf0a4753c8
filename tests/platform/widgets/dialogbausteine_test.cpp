#include "platform/widgets/dialogbausteine.h"

#include <gtest/gtest.h>

#include <QPushButton>
#include <QToolButton>
#include <QWidget>

namespace {

TEST(CommandFramePlace, CentresWithTruncatedHalvesAndMovesDown) {
  const struct {
    QSize schirm, fenster;
    int tiefer;
    QPoint platz;
  } faelle[] = {
      {{1024, 768}, {400, 300}, 50, {312, 284}},
      {{1280, 1024}, {849, 597}, 50, {215, 263}},  // halves of odd differences cut, not rounded
      {{800, 600}, {1003, 703}, 50, {-101, -1}},   // larger than the screen: cut towards zero
      {{1024, 768}, {400, 300}, 45, {312, 279}},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(testing::Message() << f.fenster.width() << "x" << f.fenster.height() << " +" << f.tiefer);
    EXPECT_EQ(Befehlsplatz(f.schirm, f.fenster, f.tiefer), f.platz);
  }
}

TEST(DialogPlace, CentresWithHalvesRoundedToTheEvenPixel) {
  const struct {
    QSize schirm, fenster;
    int tiefer;
    QPoint platz;
  } faelle[] = {
      {{1024, 768}, {400, 300}, 50, {312, 284}},
      {{1280, 1024}, {849, 597}, 50, {216, 264}},  // 215.5 and 213.5 go to the even pixel
      {{1024, 768}, {401, 299}, 50, {312, 284}},   // 311.5 and 234.5
      {{1280, 1024}, {847, 595}, 50, {216, 264}},  // 216.5 and 214.5 likewise
      {{800, 600}, {1003, 703}, 50, {-102, -2}},   // -101.5 and -51.5
      {{1024, 768}, {400, 300}, 0, {312, 234}},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(testing::Message() << f.fenster.width() << "x" << f.fenster.height() << " +" << f.tiefer);
    EXPECT_EQ(Mittelplatz(f.schirm, f.fenster, f.tiefer), f.platz);
  }
}

// The bar rule with the slot widths and middles the dialogs have: each
// button starts where the rule puts it, 5 pixels after its left neighbour
// when the widths are even.
TEST(Knopfleiste, SlotsStandFivePixelsApartAboutTheMiddle) {
  const struct {
    const char* fall;
    int plaetze;
    int breite;
    int mitte;
    int versatz;
    std::vector<int> links;
  } faelle[] = {
      {"three of 90 about 212", 3, 90, 212, 0, {62, 157, 252}},
      {"three of 85: halves to the even pixel", 3, 85, 200, 0, {57, 148, 237}},
      {"four of 100 about 400", 4, 100, 400, 0, {185, 290, 395, 500}},
      {"five of 101: 2.5 and 1.5 widths rounded", 5, 101, 500, 0, {233, 338, 445, 550, 657}},
      {"three shifted right", 3, 120, 400, 65, {270, 395, 520}},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.fall);
    QWidget leiste;
    leiste.resize(2 * f.mitte, 41);
    QList<QList<QWidget*>> plaetze;
    for (int k = 0; k < f.plaetze; ++k) {
      auto* knopf = new QPushButton(&leiste);
      knopf->resize(f.breite, 25);
      plaetze.append({knopf});
    }
    Knoepfe_um_Mitte(plaetze, f.mitte, f.versatz);
    for (int k = 0; k < f.plaetze; ++k) {
      SCOPED_TRACE(k);
      EXPECT_EQ(plaetze[k].first()->x(), f.links[size_t(k)]);
      EXPECT_EQ(plaetze[k].first()->y(), 8);
      // Odd widths round their halves, so a gap may be a pixel off.
      if (k > 0 && f.breite % 2 == 0) {
        EXPECT_EQ(plaetze[k].first()->x(), plaetze[k - 1].first()->geometry().right() + 1 + 5);
      }
    }
  }
}

// Buttons that take each other's place share their slot's position.
TEST(Knopfleiste, ButtonsOfOneSlotShareItsPlace) {
  QWidget leiste;
  leiste.resize(600, 41);
  QPushButton a(&leiste), b(&leiste), c(&leiste), d(&leiste);
  for (QPushButton* k : {&a, &b, &c, &d}) k->resize(90, 25);
  Knoepfe_um_Mitte({{&a}, {&b, &c}, {&d}}, 300);
  EXPECT_EQ(b.pos(), c.pos());
  EXPECT_EQ(b.x(), a.x() + 90 + 5);
  EXPECT_EQ(d.x(), b.x() + 90 + 5);
}

// A picture button keeps its tooltip as it is written and is named by it,
// without the closing full stop a name does not have.
TEST(Knopfhinweis, TooltipAsWrittenNameWithoutFullStop) {
  const struct {
    const char* hinweis;
    const char* name;
  } faelle[] = {
      {"Bild laden.", "Bild laden"},
      {"Bild Artikel vergrössert anzeigen. ", "Bild Artikel vergrössert anzeigen"},
      {"Erste Seite", "Erste Seite"},
      {"", ""},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.hinweis);
    QToolButton knopf;
    knopf.setText(QStringLiteral("S"));
    Knopfhinweis(&knopf, QString::fromUtf8(f.hinweis));
    EXPECT_EQ(knopf.toolTip(), QString::fromUtf8(f.hinweis));
    EXPECT_EQ(knopf.accessibleName(), QString::fromUtf8(f.name));
    EXPECT_EQ(knopf.text(), QStringLiteral("S"));
  }
}

}  // namespace
