/*
 * Checks that styles can be set and taken back without leftovers, that their colours fit their
 * names, and that text and controls stay readable. A Look records the parts of the application's
 * appearance that are compared: base style, palette, tool tip palette and style sheet. This state
 * belongs to the whole process, so StylesTest goes back to "Windows" before and after each test
 * and keeps that look in plain_. The readability tests run once for each named style and measure
 * contrast ratios. The last test covers the conversion between QColor and integer colour values.
 */
#include "platform/widgets/styles.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QColor>
#include <QImage>
#include <QLineEdit>
#include <QPalette>
#include <QRadioButton>
#include <QSet>
#include <QStyle>
#include <QToolTip>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

// WCAG 2 contrast ratio of two colours.
double luminance(const QColor& c) {
  // Turns an sRGB channel from 0 to 1 into linear light: small values by division, larger ones by
  // a power. Half brightness, 0.5, gives about 0.21.
  auto lin = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
  // The weights add up to 1, so black has luminance 0 and white 1.
  return 0.2126 * lin(c.redF()) + 0.7152 * lin(c.greenF()) + 0.0722 * lin(c.blueF());
}
// The lighter colour is always the numerator, so the order of the arguments does not matter. The
// result runs from 1 for equal colours to 1.05 / 0.05 = 21 for black and white.
double contrast(const QColor& a, const QColor& b) {
  const double x = luminance(a), y = luminance(b);
  return (std::max(x, y) + 0.05) / (std::min(x, y) + 0.05);
}

// The style under the application's style sheet: the sheet's wrapper has no
// name of its own and holds the wrapped style as its child.
QString baseStyleName() {
  const QStyle* style = QApplication::style();
  if (style->name().isEmpty())
    if (const QStyle* wrapped = style->findChild<QStyle*>()) return wrapped->name().toLower();
  // Lower case lets the tests compare with "fusion" however the style spells its name.
  return style->name().toLower();
}

// A snapshot held by value: QPalette is copied on write, so later changes to the application's
// palette do not reach it.
struct Look {
  QString styleName;
  QPalette palette;
  QPalette toolTips;
  QString sheet;
};

// The members are filled by position, so the values must keep the order of Look. The two palettes
// could be swapped without an error from the compiler.
Look currentLook() { return {baseStyleName(), QApplication::palette(), QToolTip::palette(), qApp->styleSheet()}; }

// EXPECT instead of ASSERT, so one run reports each part that differs.
void expectSameLook(const Look& a, const Look& b) {
  EXPECT_EQ(a.styleName, b.styleName);
  EXPECT_TRUE(a.palette == b.palette);
  EXPECT_TRUE(a.toolTips == b.toolTips);
  EXPECT_EQ(a.sheet, b.sheet);
}

// Every test leaves the application as it found it: without a style.
class StylesTest : public ::testing::Test {
 protected:
  // plain_ is taken only after the reset, so a style left over from an earlier test cannot become
  // the reference.
  void SetUp() override {
    styles::apply(QStringLiteral("Windows"));
    plain_ = currentLook();
  }
  void TearDown() override { styles::apply(QStringLiteral("Windows")); }
  Look plain_;
};

TEST_F(StylesTest, OffersTheNamesOfTheStyleFile) {
  // The names stored in "Styledat.txt" and "Styledat1.txt", letter for letter.
  const QStringList expected{"Windows",
                             "Amakrits",
                             "Amethyst Kamri",
                             "Aqua Graphite",
                             "Aqua Light Slate",
                             "Auric",
                             "Carbon",
                             "Charcoal Dark Slate",
                             "Cobalt XEMedia",
                             "Cyan Dusk",
                             "Cyan Night",
                             "Emerald Light Slate",
                             "Glossy",
                             "Glow",
                             "Golden Graphite",
                             "Iceberg Classico",
                             "Lavender Classico",
                             "Light",
                             "Luna",
                             "Metropolis UI Black",
                             "Metropolis UI Blue",
                             "Metropolis UI Dark",
                             "Metropolis UI Green",
                             "Obsidian",
                             "Onyx Blue",
                             "Ruby Graphite",
                             "Sapphire Kamri",
                             "Silver",
                             "Sky",
                             "Slate Classico",
                             "Smokey Quartz Kamri",
                             "TabletDark",
                             "Tablet Light",
                             "Turquoise Gray",
                             "Windows10",
                             "Windows10 Blue",
                             "Windows10 Dark",
                             "Windows10 Green",
                             "Windows10 Purple",
                             "Windows10 SlateGray"};
  const QStringList names = styles::names();
  // The comparison includes the order, so a name that moves in the list fails too.
  EXPECT_EQ(names, expected);
  // A set drops duplicates, so equal sizes mean that no name occurs twice.
  EXPECT_EQ(QSet<QString>(names.begin(), names.end()).size(), names.size());
  for (const QString& n : names) EXPECT_TRUE(styles::isKnown(n)) << n.toStdString();
}

TEST_F(StylesTest, WindowsRestoresTheLookBeforeAnyStyle) {
  // Glossy brings a style sheet, Carbon none; neither may stay behind.
  for (const char* styled : {"Glossy", "Carbon", "Glow"}) {
    SCOPED_TRACE(styled);
    styles::apply(QString::fromLatin1(styled));
    EXPECT_EQ(styles::apply(QStringLiteral("Windows")), "Windows");
    expectSameLook(currentLook(), plain_);
  }
}

TEST_F(StylesTest, UnknownNamesFallBackToWindows) {
  // Names match exactly: another case, a space at either end or "Windows 10" with a space inside
  // makes them unknown.
  for (const char* name : {"", "Nonsense", "carbon", "Carbon ", " Windows10", "Windows 10", "windows"}) {
    SCOPED_TRACE(name);
    EXPECT_FALSE(styles::isKnown(QString::fromLatin1(name)));
    // A real style is set first. Without it the plain look would already be there, and an apply
    // that did nothing would pass.
    styles::apply(QStringLiteral("Ruby Graphite"));
    // apply returns the name of the style now in force, not the one asked for: "carbon" gives
    // "Windows".
    EXPECT_EQ(styles::apply(QString::fromLatin1(name)), "Windows");
    expectSameLook(currentLook(), plain_);
  }
}

TEST_F(StylesTest, AStyleLooksTheSameWhateverCameBefore) {
  struct Case {
    const char* before;
    const char* style;
  };
  const Case cases[] = {
      {"Glossy", "Carbon"},   // a sheet must not survive into a style without one
      {"Glow", "Windows10"},  // nor be mixed with another
      {"Metropolis UI Dark", "Luna"},
      {"Sky", "Glossy"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.before) + " -> " + c.style);
    styles::apply(QString::fromLatin1(c.style));
    const Look fresh = currentLook();
    // The second route to the same style. In the first case it goes from "Windows" through Glossy
    // to Carbon, and the result must equal the Carbon look recorded above in all four parts.
    styles::apply(QStringLiteral("Windows"));
    styles::apply(QString::fromLatin1(c.before));
    styles::apply(QString::fromLatin1(c.style));
    expectSameLook(currentLook(), fresh);
  }
}

// The "Windows" handed to setStyle is Qt's own drawing style. It is not the entry of that name in
// styles::names(), which stands for the look before any style.
TEST_F(StylesTest, NamedStylesAreDrawnByFusionWhateverStyleWasSet) {
  // The palettes are made for Fusion; a desktop may start the program with
  // another style.
  ASSERT_NE(QApplication::setStyle(QStringLiteral("Windows")), nullptr);
  styles::apply(QStringLiteral("Carbon"));
  EXPECT_EQ(baseStyleName(), "fusion");
}

TEST_F(StylesTest, OpenWindowsChangeAtOnce) {
  QLineEdit edit;
  edit.show();
  styles::apply(QStringLiteral("Ruby Graphite"));
  // Delivers what is still queued, so the field is read only after the change could reach it.
  QCoreApplication::sendPostedEvents();
  EXPECT_EQ(edit.palette().color(QPalette::Base), QApplication::palette().color(QPalette::Base));
  // Without this the comparison above would also hold if neither palette had changed.
  EXPECT_NE(edit.palette().color(QPalette::Base), plain_.palette.color(QPalette::Base));
  styles::apply(QStringLiteral("Windows"));
  QCoreApplication::sendPostedEvents();
  EXPECT_EQ(edit.palette().color(QPalette::Base), plain_.palette.color(QPalette::Base));
}

// Each style looks like its name: dark ones dark, light ones light, the
// coloured ones in their colour.
TEST_F(StylesTest, StylesLookLikeTheirNames) {
  enum class Tone { Dark, Light };
  struct Case {
    const char* name;
    Tone tone;
    QPalette::ColorRole coloured;  // the role that carries the colour
    int hue;                       // -1: grey, no colour of its own
  };
  constexpr int grey = -1;
  const Case cases[] = {
      {"Ruby Graphite", Tone::Dark, QPalette::Highlight, 350},
      {"Emerald Light Slate", Tone::Light, QPalette::Highlight, 150},
      {"Amethyst Kamri", Tone::Light, QPalette::Highlight, 275},
      {"Aqua Graphite", Tone::Dark, QPalette::Highlight, 195},
      {"Auric", Tone::Dark, QPalette::Highlight, 43},
      {"Golden Graphite", Tone::Dark, QPalette::Highlight, 43},
      {"Cyan Night", Tone::Dark, QPalette::Highlight, 187},
      {"Metropolis UI Green", Tone::Dark, QPalette::Window, 145},
      {"Metropolis UI Blue", Tone::Dark, QPalette::Window, 213},
      {"Windows10 Purple", Tone::Light, QPalette::Highlight, 272},
      {"Sky", Tone::Light, QPalette::Highlight, 206},
      {"Carbon", Tone::Dark, QPalette::Window, grey},
      {"Metropolis UI Black", Tone::Dark, QPalette::Window, grey},
      {"Light", Tone::Light, QPalette::Window, grey},
      {"TabletDark", Tone::Dark, QPalette::Window, grey},
      {"Tablet Light", Tone::Light, QPalette::Window, grey},
      {"Windows10 Dark", Tone::Dark, QPalette::Window, grey},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    styles::apply(QString::fromLatin1(c.name));
    const QPalette p = QApplication::palette();
    // The limits below are for linear luminance, not perceived brightness: a medium grey of 0.5
    // per channel has about 0.21 and passes as neither dark nor light.
    const double window = luminance(p.color(QPalette::Window));
    if (c.tone == Tone::Dark)
      EXPECT_LT(window, 0.1);
    else
      EXPECT_GT(window, 0.5);
    const QColor colour = p.color(c.coloured);
    // Grey has no hue, and hsvHue() gives -1 for it, so only the low saturation is checked.
    if (c.hue == grey) {
      EXPECT_LT(colour.hsvSaturationF(), 0.08);
    } else {
      // The hue of an almost grey colour says little, so a clear saturation is required as well.
      EXPECT_GT(colour.hsvSaturationF(), 0.3);
      // Hue is a circle, so the shorter way round counts. With 350 expected and 5 measured the
      // difference is 345, and 360 - 345 = 15 lies within the 20 allowed.
      const int distance = std::abs(colour.hsvHue() - c.hue) % 360;
      EXPECT_LE(std::min(distance, 360 - distance), 20) << "hue " << colour.hsvHue();
    }
  }
}

// Readability of every named style. "Windows" is not ours: it is the look
// the program had before any style.
class StyleReadabilityTest : public StylesTest, public ::testing::WithParamInterface<std::string> {};

TEST_P(StyleReadabilityTest, TextStandsOutFromItsBackground) {
  const QString name = QString::fromStdString(GetParam());
  // Stops if the name was not accepted, since the checks below would then measure the look of
  // "Windows".
  ASSERT_EQ(styles::apply(name), name);
  EXPECT_EQ(baseStyleName(), "fusion");

  struct Pair {
    QPalette::ColorRole text, background;
    const char* what;
  };
  const QPalette app = QApplication::palette();
  const Pair active[] = {
      {QPalette::WindowText, QPalette::Window, "window text"},
      {QPalette::ButtonText, QPalette::Button, "button text"},
      {QPalette::Text, QPalette::Base, "entry text"},
      {QPalette::Text, QPalette::AlternateBase, "text on alternate rows"},
      {QPalette::HighlightedText, QPalette::Highlight, "selected text"},
  };
  for (const Pair& p : active) {
    SCOPED_TRACE(p.what);
    // 4.5 is the WCAG minimum for normal text at level AA.
    EXPECT_GE(contrast(app.color(QPalette::Active, p.text), app.color(QPalette::Active, p.background)), 4.5);
  }
  // Tool tips have their own palette, which the pairs above do not touch.
  const QPalette tips = QToolTip::palette();
  EXPECT_GE(contrast(tips.color(QPalette::Active, QPalette::ToolTipText),
                     tips.color(QPalette::Active, QPalette::ToolTipBase)),
            4.5)
      << "tool tips";

  const Pair disabled[] = {
      {QPalette::WindowText, QPalette::Window, "disabled window text"},
      {QPalette::ButtonText, QPalette::Button, "disabled button text"},
      {QPalette::Text, QPalette::Base, "disabled entry text"},
      {QPalette::HighlightedText, QPalette::Highlight, "disabled selected text"},
  };
  for (const Pair& p : disabled) {
    SCOPED_TRACE(p.what);
    // WCAG sets no minimum for disabled controls; 2.0 is the floor these tests keep.
    EXPECT_GE(contrast(app.color(QPalette::Disabled, p.text), app.color(QPalette::Disabled, p.background)), 2.0);
  }
  // Disabled must still be told apart from enabled.
  EXPECT_NE(app.color(QPalette::Disabled, QPalette::ButtonText), app.color(QPalette::Active, QPalette::ButtonText));
  // A palette that used the same colour for both groups would pass the contrast limits above, so
  // the difference needs its own check.
  EXPECT_NE(app.color(QPalette::Disabled, QPalette::Text), app.color(QPalette::Active, QPalette::Text));
}

// The strongest contrast of any pixel of the drawn control against the
// window colour: an empty box or field whose edge cannot be seen stays near 1.
double edgeContrast(QWidget& control) {
  // No layout sizes the control, so it gets its preferred size here. grab() then draws it without
  // a window having to be shown.
  control.resize(control.sizeHint());
  const QImage image = control.grab().toImage();
  const QColor window = control.palette().color(QPalette::Window);
  // 1.0 is the lowest ratio there is, so it is a valid start for the maximum and also the result
  // for an image without pixels.
  double best = 1.0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) best = std::max(best, contrast(image.pixelColor(x, y), window));
  return best;
}

TEST_P(StyleReadabilityTest, EmptyBoxesAndFieldsCanBeSeen) {
  styles::apply(QString::fromStdString(GetParam()));
  QCheckBox check;
  QRadioButton radio;
  QLineEdit edit;
  QLineEdit disabledEdit;
  disabledEdit.setEnabled(false);
  // A disabled field may be fainter, but not gone.
  struct Control {
    QWidget* widget;
    const char* what;
    double minimum;
  };
  const Control controls[] = {
      {&check, "check box", 1.5},
      {&radio, "radio button", 1.5},
      {&edit, "entry field", 1.5},
      {&disabledEdit, "disabled entry field", 1.3},
  };
  // None of the controls holds text or a tick, so the contrast has to come from the frame and the
  // filling.
  for (const Control& c : controls) {
    SCOPED_TRACE(c.what);
    EXPECT_GE(edgeContrast(*c.widget), c.minimum);
  }
}

// Runs when googletest registers the parameterised tests, before any SetUp, so styles::names()
// must not depend on a style having been applied.
std::vector<std::string> namedStyles() {
  std::vector<std::string> out;
  for (const QString& n : styles::names())
    if (n != "Windows") out.push_back(n.toStdString());
  return out;
}

INSTANTIATE_TEST_SUITE_P(All, StyleReadabilityTest, ::testing::ValuesIn(namedStyles()),
                         [](const ::testing::TestParamInfo<std::string>& info) {
                           // googletest takes only letters, digits and underscores here, and each
                           // name must be unique: "Metropolis UI Blue" becomes
                           // "Metropolis_UI_Blue". Two styles that differ only in such a replaced
                           // character would clash.
                           std::string id = info.param;
                           std::replace_if(
                               id.begin(), id.end(),
                               [](char ch) { return !std::isalnum(static_cast<unsigned char>(ch)); }, '_');
                           return id;
                         });

// Colour values of the files hold red in the low byte (0x00BBGGRR).
TEST(ColourValue, WindowsValuesHoldRedInTheLowByte) {
  // Read from the high byte down, a value holds blue, green, red: 0xC1E6DE is blue C1, green E6
  // and red DE, while QColor takes red first.
  const struct {
    qint32 wert;
    QColor farbe;
  } faelle[] = {
      {0xC1E6DE, QColor(0xDE, 0xE6, 0xC1)},
      {0x0000FF, QColor(Qt::red)},
      {0xFF0000, QColor(Qt::blue)},
      {0x533D1E, QColor(0x1E, 0x3D, 0x53)},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.wert);
    // Both directions are checked, so a colour read from a value and written back keeps that
    // value.
    EXPECT_EQ(Farbe(f.wert), f.farbe);
    EXPECT_EQ(Farbwert(f.farbe), f.wert);
  }
}

}  // namespace
