/*
 * Paints a TColorButton of fixed size into an image and checks single pixels and the extent of its
 * caption in the normal, pressed, disabled and default states, then the drawing hook and the
 * clicks of a double click. The button is never shown: bild() renders it on demand in its current
 * state, so a test changes the state first and grabs afterwards. schrift() takes as caption
 * whatever differs from knopf_.Color(), so the colour must not change between grabbing an image
 * and measuring it.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QSignalSpy>

#include "shell/widgets/farbknopf.h"

namespace {

constexpr int kBreite = 140;
constexpr int kHoehe = 32;

class ColourButtonTest : public ::testing::Test {
 protected:
  ColourButtonTest() : knopf_(QStringLiteral("Endfarbe wählen")) {
    knopf_.resize(kBreite, kHoehe);
    knopf_.setColor(QColor(0xEB, 0xF0, 0x80));
  }
  QImage bild() { return knopf_.grab().toImage().convertToFormat(QImage::Format_RGB32); }
  // Compared as 8-bit RGB: palette colours may carry finer channels.
  static QRgb pixel(const QImage& b, int x, int y) { return b.pixel(x, y) | 0xFF000000u; }
  static QRgb rgb(const QColor& c) { return c.rgb(); }
  // The caption: every pixel inside `innen` that is not the face colour.
  QRect schrift(const QImage& b, const QRect& innen) {
    // Starts as a null rectangle; uniting it with 1x1 rectangles grows it to the bounding box. If
    // no pixel differs it stays empty, which callers can test with isEmpty().
    QRect r;
    for (int y = innen.top(); y <= innen.bottom(); ++y)
      for (int x = innen.left(); x <= innen.right(); ++x)
        if (pixel(b, x, y) != rgb(knopf_.Color())) r |= QRect(x, y, 1, 1);
    return r;
  }
  bool enthaelt(const QImage& b, const QRect& bereich, const QColor& farbe) {
    for (int y = bereich.top(); y <= bereich.bottom(); ++y)
      for (int x = bereich.left(); x <= bereich.right(); ++x)
        if (pixel(b, x, y) == rgb(farbe)) return true;
    return false;
  }
  // Inside the frames of a button neither pressed nor focused.
  const QRect innen_{4, 4, kBreite - 8, kHoehe - 8};
  TColorButton knopf_;
};

TEST_F(ColourButtonTest, FaceShowsTheColourAndTheCaptionKeepsTheButtonText) {
  const QColor text = knopf_.palette().color(QPalette::Active, QPalette::ButtonText);
  for (const QColor& farbe : {QColor(Qt::red), QColor(0x10, 0x20, 0x80), QColor(0xEB, 0xF0, 0x80)}) {
    SCOPED_TRACE(farbe.name().toStdString());
    knopf_.setColor(farbe);
    EXPECT_EQ(knopf_.Color(), farbe);
    const QImage b = bild();
    // The face begins inside the 2-pixel frame and ends before it.
    for (QPoint p : {QPoint(2, 2), QPoint(kBreite - 3, kHoehe - 3), QPoint(6, kHoehe / 2)})
      EXPECT_EQ(pixel(b, p.x(), p.y()), rgb(farbe)) << p.x() << "," << p.y();
    // With a width of 140 the face covers columns 2 to 137, so (1, 1) and (138, 30) are the
    // nearest diagonal neighbours that must still belong to the frame.
    EXPECT_NE(pixel(b, 1, 1), rgb(farbe));
    EXPECT_NE(pixel(b, kBreite - 2, kHoehe - 2), rgb(farbe));
    // The caption sits in the middle, in the button text colour.
    const QRect s = schrift(b, innen_);
    ASSERT_FALSE(s.isEmpty());
    // The middle is at (70, 16); two pixels of play allow for font metrics and rounding. The width
    // check below rules out a few stray pixels passing as a caption.
    EXPECT_LE(std::abs(s.center().x() - kBreite / 2), 2);
    EXPECT_LE(std::abs(s.center().y() - kHoehe / 2), 2);
    EXPECT_GT(s.width(), 40);
    EXPECT_TRUE(enthaelt(b, s, text));
  }
}

TEST_F(ColourButtonTest, PressedMovesFaceAndCaptionOnePixelInsideAShadowFrame) {
  const QImage normal = bild();
  knopf_.setDown(true);
  const QImage gedrueckt = bild();

  // The same search area serves both images because it leaves room around the caption. Had a frame
  // pixel entered it, the bounding box would stretch and the shift would no longer be exactly (1,
  // 1).
  EXPECT_EQ(schrift(gedrueckt, innen_), schrift(normal, innen_).translated(1, 1));
  const QColor schatten = knopf_.palette().color(QPalette::Dark);
  EXPECT_EQ(pixel(gedrueckt, 0, kHoehe / 2), rgb(schatten));
  EXPECT_EQ(pixel(gedrueckt, kBreite / 2, 0), rgb(schatten));
  // Between the frame and the moved face the button face shows.
  EXPECT_EQ(pixel(gedrueckt, 1, kHoehe / 2), rgb(knopf_.palette().color(QPalette::Button)));
  EXPECT_EQ(pixel(gedrueckt, 2, 2), rgb(knopf_.Color()));
}

TEST_F(ColourButtonTest, DisabledCaptionIsEmbossedAndCentred) {
  const QRect normal = schrift(bild(), innen_);
  knopf_.setEnabled(false);
  const QImage b = bild();
  const QRect s = schrift(b, innen_);
  // Fetched after disabling, so roles asked for without a group come from the disabled colours.
  // The normal text colour therefore has to name the Active group.
  const QPalette& pal = knopf_.palette();

  EXPECT_TRUE(enthaelt(b, s, pal.color(QPalette::Light)));
  EXPECT_TRUE(enthaelt(b, s, pal.color(QPalette::Dark)));
  EXPECT_FALSE(enthaelt(b, s, pal.color(QPalette::Active, QPalette::ButtonText)));
  // The light copy lies one pixel lower right of the caption.
  EXPECT_LE(std::abs(s.left() - normal.left()), 1);
  EXPECT_LE(std::abs(s.top() - normal.top()), 1);
  // The right edge may move by 0 to 2 pixels: one for the light copy, give or take one. The left
  // edge belongs to the unshifted caption and should stay put.
  EXPECT_LE(std::abs(s.right() - normal.right() - 1), 1);
  EXPECT_LE(std::abs(s.bottom() - normal.bottom() - 1), 1);
}

TEST_F(ColourButtonTest, DefaultButtonGetsAnOuterFrame) {
  knopf_.setDefault(true);
  const QImage b = bild();
  const QColor rahmen = knopf_.palette().color(QPalette::Shadow);
  for (QPoint p : {QPoint(0, kHoehe / 2), QPoint(kBreite / 2, 0), QPoint(kBreite - 1, kHoehe / 2)})
    EXPECT_EQ(pixel(b, p.x(), p.y()), rgb(rahmen)) << p.x() << "," << p.y();
  // The outer frame pushes everything inwards by one pixel, so the face starts at (3, 3) instead
  // of (2, 2).
  EXPECT_NE(pixel(b, 2, 2), rgb(knopf_.Color()));
  EXPECT_EQ(pixel(b, 3, 3), rgb(knopf_.Color()));
}

TEST_F(ColourButtonTest, DrawButtonEventPaintsLastOnTheFace) {
  QRect gegeben;
  // Starts as true so that the later check for false also proves that the handler ran.
  bool gedrueckt = true;
  knopf_.OnDrawButton = [&](TColorButton* control, QPainter& canvas, const QRect& rect, TColorButton::DrawState state) {
    EXPECT_EQ(control, &knopf_);
    gegeben = rect;
    gedrueckt = state.selected;
    canvas.fillRect(rect, Qt::green);
  };
  const QImage b = bild();
  EXPECT_EQ(gegeben, QRect(2, 2, kBreite - 4, kHoehe - 4));
  EXPECT_FALSE(gedrueckt);
  EXPECT_EQ(pixel(b, kBreite / 2, kHoehe / 2), rgb(QColor(Qt::green)));
}

// The second press of a double click arrives as a double-click event; it
// counts as a press of its own.
TEST_F(ColourButtonTest, DoubleClickGivesTwoClicks) {
  QSignalSpy klicks(&knopf_, &QAbstractButton::clicked);
  const QPointF p(kBreite / 2.0, kHoehe / 2.0);
  const QPointF global = knopf_.mapToGlobal(p);
  for (QEvent::Type t : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease, QEvent::MouseButtonDblClick,
                         QEvent::MouseButtonRelease}) {
    // buttons() describes the state after the event, so a release of the single held button
    // reports none.
    const Qt::MouseButtons gehalten = t == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent e(t, p, global, Qt::LeftButton, gehalten, Qt::NoModifier);
    QApplication::sendEvent(&knopf_, &e);
  }
  EXPECT_EQ(klicks.count(), 2);
}

}  // namespace
