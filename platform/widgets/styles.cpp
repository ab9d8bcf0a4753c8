/*
 * Switches the whole application between colour schemes at run time and converts colours stored as
 * packed integers. A name is looked up in a fixed table; its few base colours are expanded into a
 * full palette plus, for some schemes, a button style sheet, and both are installed on the
 * application. The look found before the first switch is kept in one process-wide slot, and a name
 * without a table entry brings it back. The functions after the namespace are separate helpers for
 * single widgets and the colour dialog. All of it needs a running QApplication.
 */
#include "platform/widgets/styles.h"

#include <QApplication>
#include <QColor>
#include <QColorDialog>
#include <QPalette>
#include <QStyle>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <optional>

namespace styles {
namespace {

// Deliberately has no row in kSchemes: findScheme fails for it, and that failure is what sends
// apply down the branch restoring the original look. A row with this name would make the original
// look unreachable by its own name.
const QString kWindows = QStringLiteral("Windows");

// What a palette cannot say: the button shape of a few families. The sheets
// take their colours from the widget's palette where they can, so a window
// that colours its own controls keeps its colours.
enum class Sheet { None, Flat, Glossy, Glow };

// The colours a style is made of; every other role is derived from these.
// On a dark window, entry fields are lighter than the window: Fusion draws
// the frames of fields and boxes a shade darker than the window, which
// vanishes there, so the field itself has to stand out.
struct Scheme {
  // Compared as a whole and case-sensitively, so "Windows10" and "Windows10 Dark" do not clash. It
  // is also the text that names() lists and apply returns, so renaming a row makes a name kept
  // elsewhere unknown.
  const char* name;
  // The colours are written as 0xRRGGBB without alpha. That works because QColor's constructor
  // from QRgb ignores the alpha byte and makes the colour opaque.
  QRgb window, windowText;
  QRgb button, buttonText;
  QRgb base, alternateBase, text;
  QRgb highlight, highlightedText;
  QRgb toolTipBase, toolTipText;
  // Selects the branch in sheetOf; None means the palette alone makes the style.
  Sheet sheet;
};

// clang-format off
constexpr Scheme kSchemes[] = {
  // name                   window    winText   button    btnText   base      altBase   text      highlt    hlText    tipBase   tipText
  {"Amakrits",              0x2d3033, 0xe6e2d8, 0x3c4044, 0xece8de, 0x4a4f54, 0x404448, 0xe6e2d8, 0xb5823a, 0x000000, 0x3c4044, 0xece8de, Sheet::None},
  {"Amethyst Kamri",        0xe8e0f0, 0x2a1f36, 0xd6c6e6, 0x2a1f36, 0xfaf7fd, 0xefe8f6, 0x221a2c, 0x6f3f9e, 0xffffff, 0xf5effb, 0x2a1f36, Sheet::None},
  {"Aqua Graphite",         0x3a3e42, 0xe8ecef, 0x4a5056, 0xeef2f5, 0x575d63, 0x4d5257, 0xe8ecef, 0x6fa5bb, 0x0b1a20, 0x4a5056, 0xeef2f5, Sheet::None},
  {"Aqua Light Slate",      0xdde5ea, 0x1e2a33, 0xc7d5de, 0x1e2a33, 0xf7fafc, 0xe9f0f4, 0x1b252d, 0x3b6f8a, 0xffffff, 0xeef4f7, 0x1e2a33, Sheet::None},
  {"Auric",                 0x2b271f, 0xf2e6c4, 0x453c2c, 0xf6ebcc, 0x4e4738, 0x423c2f, 0xf2e6c4, 0xd4a93c, 0x1c160a, 0x453c2c, 0xf6ebcc, Sheet::None},
  {"Carbon",                0x1e1e1e, 0xd8d8d8, 0x2e2e2e, 0xe0e0e0, 0x404040, 0x343434, 0xd8d8d8, 0x9a9a9a, 0x000000, 0x2e2e2e, 0xe0e0e0, Sheet::None},
  {"Charcoal Dark Slate",   0x2f353a, 0xdfe4e8, 0x3d454c, 0xe6eaee, 0x4a545c, 0x414950, 0xdfe4e8, 0x56708a, 0xffffff, 0x3d454c, 0xe6eaee, Sheet::None},
  {"Cobalt XEMedia",        0x1b2a47, 0xe2eaf8, 0x263a63, 0xe8effb, 0x2f497c, 0x283e69, 0xe2eaf8, 0x3567c4, 0xffffff, 0x263a63, 0xe8effb, Sheet::None},
  {"Cyan Dusk",             0x223c44, 0xdcecef, 0x2c4e58, 0xe4f2f5, 0x345c69, 0x2e515c, 0xdcecef, 0x3fb3c4, 0x07191d, 0x2c4e58, 0xe4f2f5, Sheet::None},
  {"Cyan Night",            0x0f1d26, 0xcfe6ee, 0x17303d, 0xd8eef5, 0x224256, 0x1b3545, 0xcfe6ee, 0x00b4cc, 0x001014, 0x17303d, 0xd8eef5, Sheet::None},
  {"Emerald Light Slate",   0xdfe7e3, 0x17261e, 0xc6d8ce, 0x17261e, 0xf7faf8, 0xe8f0eb, 0x15221b, 0x1d7a4e, 0xffffff, 0xeef5f1, 0x17261e, Sheet::None},
  {"Glossy",                0x24282e, 0xe6e9ee, 0x3a414b, 0xf0f3f7, 0x414853, 0x373d46, 0xe6e9ee, 0x2a6fbf, 0xffffff, 0x3a414b, 0xf0f3f7, Sheet::Glossy},
  {"Glow",                  0x1f2327, 0xe4e7ea, 0x2f353b, 0xeceff2, 0x3d454c, 0x32393f, 0xe4e7ea, 0xe8862a, 0x1a0e02, 0x2f353b, 0xeceff2, Sheet::Glow},
  {"Golden Graphite",       0x383838, 0xececec, 0x484848, 0xf0f0f0, 0x575757, 0x4c4c4c, 0xececec, 0xd6a933, 0x1a1404, 0x484848, 0xf0f0f0, Sheet::None},
  {"Iceberg Classico",      0xe4eef5, 0x1b2b38, 0xd0e1ed, 0x1b2b38, 0xffffff, 0xeef5fa, 0x15232e, 0x3a78aa, 0xffffff, 0xf2f8fc, 0x1b2b38, Sheet::None},
  {"Lavender Classico",     0xebe7f3, 0x261f38, 0xdad2ea, 0x261f38, 0xfdfcff, 0xf3f0f9, 0x211b30, 0x62559a, 0xffffff, 0xf6f3fb, 0x261f38, Sheet::None},
  {"Light",                 0xf4f4f4, 0x1a1a1a, 0xe6e6e6, 0x1a1a1a, 0xffffff, 0xf5f5f5, 0x111111, 0x2470cc, 0xffffff, 0xffffff, 0x1a1a1a, Sheet::None},
  {"Luna",                  0xece9d8, 0x000000, 0xf3f1e6, 0x000000, 0xffffff, 0xf6f4ea, 0x000000, 0x316ac5, 0xffffff, 0xffffe1, 0x000000, Sheet::None},
  {"Metropolis UI Black",   0x0f0f0f, 0xf2f2f2, 0x232323, 0xf2f2f2, 0x373737, 0x292929, 0xf2f2f2, 0x1873b8, 0xffffff, 0x232323, 0xf2f2f2, Sheet::Flat},
  {"Metropolis UI Blue",    0x0f3e78, 0xf0f6ff, 0x1a4f8f, 0xf4f8ff, 0x165cb2, 0x14529e, 0xf0f6ff, 0x5fb0ff, 0x00152e, 0x1a4f8f, 0xf4f8ff, Sheet::Flat},
  {"Metropolis UI Dark",    0x2b2b2e, 0xe8e8e8, 0x3a3a3e, 0xeeeeee, 0x4a4a4f, 0x3f3f43, 0xe8e8e8, 0x0a6cbd, 0xffffff, 0x3a3a3e, 0xeeeeee, Sheet::Flat},
  {"Metropolis UI Green",   0x173d27, 0xe6f5ec, 0x1f5334, 0xedf8f1, 0x245f3d, 0x1f5335, 0xe6f5ec, 0x4fc77a, 0x03170a, 0x1f5334, 0xedf8f1, Sheet::Flat},
  {"Obsidian",              0x17181f, 0xd9dbe6, 0x262834, 0xe2e4ef, 0x393b4c, 0x2d2f3c, 0xd9dbe6, 0x5866a8, 0xffffff, 0x262834, 0xe2e4ef, Sheet::None},
  {"Onyx Blue",             0x202328, 0xe1e5ec, 0x2d323a, 0xe8ecf2, 0x3e444e, 0x343841, 0xe1e5ec, 0x2c64c6, 0xffffff, 0x2d323a, 0xe8ecf2, Sheet::None},
  {"Ruby Graphite",         0x343234, 0xece6e8, 0x4a3035, 0xf4ecee, 0x545154, 0x494649, 0xece6e8, 0xb3203c, 0xffffff, 0x4a3035, 0xf4ecee, Sheet::None},
  {"Sapphire Kamri",        0xd3e0f3, 0x101f3a, 0xb9cdea, 0x101f3a, 0xf6f9fe, 0xe6eefa, 0x0f1c33, 0x1d4da3, 0xffffff, 0xeef3fb, 0x101f3a, Sheet::None},
  {"Silver",                0xdcdde1, 0x1e1f23, 0xeaebee, 0x1e1f23, 0xffffff, 0xf2f3f5, 0x16171a, 0x5d6c80, 0xffffff, 0xf7f7f8, 0x1e1f23, Sheet::None},
  {"Sky",                   0xdaeefb, 0x0f2a3d, 0xc2e1f6, 0x0f2a3d, 0xffffff, 0xeef7fd, 0x0c2233, 0x1a74b8, 0xffffff, 0xf0f8fe, 0x0f2a3d, Sheet::None},
  {"Slate Classico",        0xd3d9e0, 0x1c232c, 0xc0c8d2, 0x1c232c, 0xf7f9fb, 0xe7ebef, 0x171d24, 0x485a72, 0xffffff, 0xeef1f4, 0x1c232c, Sheet::None},
  {"Smokey Quartz Kamri",   0xd7d0c9, 0x2a221c, 0xc4b9ae, 0x2a221c, 0xf8f5f2, 0xebe5df, 0x241d18, 0x6a5647, 0xffffff, 0xf3efeb, 0x2a221c, Sheet::None},
  {"TabletDark",            0x252525, 0xf0f0f0, 0x333333, 0xf5f5f5, 0x464646, 0x3a3a3a, 0xf0f0f0, 0x2f6fc0, 0xffffff, 0x333333, 0xf5f5f5, Sheet::Flat},
  {"Tablet Light",          0xfafafa, 0x202020, 0xececec, 0x202020, 0xffffff, 0xf4f4f4, 0x1a1a1a, 0x1565c0, 0xffffff, 0xffffff, 0x202020, Sheet::Flat},
  {"Turquoise Gray",        0x3f4447, 0xedf0f1, 0x4e5458, 0xf2f4f5, 0x5c6368, 0x52585c, 0xedf0f1, 0x22b8ad, 0x041a18, 0x4e5458, 0xf2f4f5, Sheet::None},
  {"Windows10",             0xf0f0f0, 0x000000, 0xe1e1e1, 0x000000, 0xffffff, 0xf7f7f7, 0x000000, 0x0067c0, 0xffffff, 0xffffff, 0x000000, Sheet::Flat},
  {"Windows10 Blue",        0xcfe0f5, 0x0c1f38, 0xb5cfee, 0x0c1f38, 0xf5f9fe, 0xe6effa, 0x0a1a30, 0x0b4ea2, 0xffffff, 0xf5f9fe, 0x0c1f38, Sheet::Flat},
  {"Windows10 Dark",        0x202020, 0xf0f0f0, 0x333333, 0xf0f0f0, 0x424242, 0x363636, 0xf0f0f0, 0x0067c0, 0xffffff, 0x333333, 0xf0f0f0, Sheet::Flat},
  {"Windows10 Green",       0xd6ebdd, 0x0d2616, 0xbfe0ca, 0x0d2616, 0xf6fbf8, 0xe7f4eb, 0x0b2013, 0x107c41, 0xffffff, 0xf6fbf8, 0x0d2616, Sheet::Flat},
  {"Windows10 Purple",      0xe2d8ef, 0x23123a, 0xd0bfe6, 0x23123a, 0xfbf8fe, 0xefe8f7, 0x1f1033, 0x6b2fa3, 0xffffff, 0xfbf8fe, 0x23123a, Sheet::Flat},
  {"Windows10 SlateGray",   0x5a6877, 0xffffff, 0x617080, 0xffffff, 0xeef1f4, 0xe0e5ea, 0x111820, 0x2b3a4a, 0xffffff, 0xeef1f4, 0x111820, Sheet::Flat},
};
// clang-format on

const Scheme* findScheme(const QString& name) {
  for (const Scheme& s : kSchemes)
    if (name == QLatin1String(s.name)) return &s;
  // Null is a normal result, not an error: apply reads it as "restore the original look".
  return nullptr;
}

// Relative luminance from 0 (black) to 1 (white). Each channel is first made linear, since sRGB
// values are not proportional to light, then weighted by how bright the eye sees it; green counts
// most.
double luminance(const QColor& c) {
  auto channel = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
  return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}

// Ratio from 1 (equal luminance) to 21 (black on white: 1.05 / 0.05). The brighter colour is
// always put on top, so the order of the arguments does not matter.
double contrast(const QColor& a, const QColor& b) {
  const double la = luminance(a), lb = luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// Blends per channel: t = 0 gives a, t = 1 gives b, rounded to the nearest integer. Between 0 and
// 255, t = 0.5 gives 128. The result is opaque whatever alpha the inputs had.
QColor mix(const QColor& a, const QColor& b, double t) {
  auto m = [t](int x, int y) { return static_cast<int>(std::lround(x + (y - x) * t)); };
  return QColor(m(a.red(), b.red()), m(a.green(), b.green()), m(a.blue(), b.blue()));
}

// Moves a text colour towards its background until only `target` contrast
// is left, so disabled text looks faded but can still be read.
QColor faded(const QColor& fg, const QColor& bg, double target) {
  // A pair already at or below the target is left alone; fading could only make it harder to read.
  if (contrast(fg, bg) <= target) return fg;
  // Bisection over the mixing share. lo always holds a share that still reaches the target and hi
  // one that falls short, which is true at the start because t = 1 is the background itself with
  // contrast 1. This needs a target above 1.
  double lo = 0.0, hi = 1.0;
  for (int i = 0; i < 20; ++i) {
    const double t = (lo + hi) / 2;
    (contrast(mix(fg, bg, t), bg) >= target ? lo : hi) = t;
  }
  // Taking lo rather than hi keeps the result on the readable side. Black on white with a target
  // of 2.6 ends at grey 160, whose contrast is about 2.61; grey 161 would give about 2.58.
  return mix(fg, bg, lo);
}

// Moves a colour towards `towards` until it stands out from `bg` enough.
QColor readable(const QColor& fg, const QColor& bg, const QColor& towards, double minimum) {
  // Step 0 is the unchanged colour, so one that stands out already is returned as it is. Otherwise
  // the first tenth that suffices wins, which keeps as much of the original hue as possible.
  for (int step = 0; step <= 10; ++step) {
    const QColor c = mix(fg, towards, step / 10.0);
    if (contrast(c, bg) >= minimum) return c;
  }
  // Even the end colour misses the minimum here. It is returned all the same, so callers get no
  // guarantee unless `towards` itself contrasts enough with `bg`.
  return towards;
}

// Judged by the window colour alone in paletteOf. "Windows10 SlateGray" has a luminance of about
// 0.13 and counts as dark although its entry fields are pale, so a dark window must not be taken
// to mean light text in fields.
bool isDark(const QColor& c) { return luminance(c) < 0.2; }

// Contrast left to disabled text. It is well below the 4.5 asked of links, so that the disabled
// state shows.
constexpr double kDisabledContrast = 2.6;

// Builds the palette in two passes: the first gives every colour group the same colours, the
// second overwrites part of the Disabled group. The order matters, because the loop would undo the
// overrides if it came later.
QPalette paletteOf(const Scheme& s) {
  const QColor window(s.window), windowText(s.windowText), button(s.button), buttonText(s.buttonText);
  const QColor base(s.base), alternateBase(s.alternateBase), text(s.text);
  const QColor highlight(s.highlight), highlightedText(s.highlightedText);
  const bool dark = isDark(window);

  // Bevel colours come from the button, not the window. A dark button needs a larger factor to
  // show an edge: Carbon's 46 grey becomes 69 with 150 percent, but only about 53 with 115.
  const QColor light = dark ? button.lighter(150) : button.lighter(115);
  const QColor dk = dark ? button.darker(160) : button.darker(150);
  // Links are drawn on the entry field background, so they are measured against base and pushed
  // towards text, which is the colour meant to be legible there. Carbon's highlight, lightened to
  // grey 200, has a contrast of about 6 on grey 64 and stays unchanged.
  const QColor link = readable(dark ? highlight.lighter(130) : highlight, base, text, 4.5);

  QPalette p;
  // Active and Inactive get equal colours, so a selection does not change its look when the window
  // loses focus.
  for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
    p.setColor(g, QPalette::Window, window);
    p.setColor(g, QPalette::WindowText, windowText);
    p.setColor(g, QPalette::Button, button);
    p.setColor(g, QPalette::ButtonText, buttonText);
    p.setColor(g, QPalette::Base, base);
    p.setColor(g, QPalette::AlternateBase, alternateBase);
    p.setColor(g, QPalette::Text, text);
    p.setColor(g, QPalette::Highlight, highlight);
    p.setColor(g, QPalette::HighlightedText, highlightedText);
    p.setColor(g, QPalette::ToolTipBase, QColor(s.toolTipBase));
    p.setColor(g, QPalette::ToolTipText, QColor(s.toolTipText));
    p.setColor(g, QPalette::Light, light);
    // Midlight and Mid lie halfway between the button and its two bevel colours; the flat sheet
    // draws its border with Mid.
    p.setColor(g, QPalette::Midlight, mix(button, light, 0.5));
    p.setColor(g, QPalette::Mid, mix(button, dk, 0.5));
    p.setColor(g, QPalette::Dark, dk);
    p.setColor(g, QPalette::Shadow, dark ? QColor(0, 0, 0) : button.darker(300));
    p.setColor(g, QPalette::BrightText, dark ? QColor(0xff, 0x80, 0x80) : QColor(0xc0, 0x00, 0x00));
    p.setColor(g, QPalette::Link, link);
    // The purple tint can cost contrast, so the visited colour is checked against base again
    // instead of relying on the check made for link.
    p.setColor(g, QPalette::LinkVisited, readable(mix(link, QColor(0x80, 0x40, 0xc0), 0.4), base, text, 4.5));
    p.setColor(g, QPalette::PlaceholderText, faded(text, base, 3.5));
  }

  // Disabled controls: an entry field turns towards the window's colour (on
  // a dark window only part of the way, or its frame would vanish), the
  // selection towards the background, and every text fades but stays
  // readable on what it is drawn on.
  const QColor disabledBase = dark ? mix(base, window, 0.3) : window;
  // Keeps 65 percent of the accent, so a selection in a disabled control can still be recognised.
  const QColor disabledHighlight = mix(highlight, window, 0.35);
  // On Carbon the field goes from grey 64 to 54, three tenths of the way to the window's 30. The
  // texts below are measured against this new colour, not against the enabled base.
  p.setColor(QPalette::Disabled, QPalette::Base, disabledBase);
  p.setColor(QPalette::Disabled, QPalette::Highlight, disabledHighlight);
  p.setColor(QPalette::Disabled, QPalette::WindowText, faded(windowText, window, kDisabledContrast));
  p.setColor(QPalette::Disabled, QPalette::ButtonText, faded(buttonText, button, kDisabledContrast));
  p.setColor(QPalette::Disabled, QPalette::Text, faded(text, disabledBase, kDisabledContrast));
  // Two steps, because the paler selection may have taken away the contrast its text had: readable
  // first raises it to the minimum if needed, then faded lowers it to the same value if it is
  // above.
  p.setColor(QPalette::Disabled, QPalette::HighlightedText,
             faded(readable(highlightedText, disabledHighlight, dark ? QColor(Qt::white) : QColor(Qt::black),
                            kDisabledContrast),
                   disabledHighlight, kDisabledContrast));
  // The lower target keeps a placeholder fainter than real text in a disabled field.
  p.setColor(QPalette::Disabled, QPalette::PlaceholderText, faded(text, disabledBase, 2.0));
  return p;
}

// Form #rrggbb, which style sheets accept; alpha is left out.
QString hex(const QColor& c) { return c.name(QColor::HexRgb); }

// Returns an empty string when the palette suffices, which makes setLook install no sheet and so
// avoids the wrapper style. Colours written as palette(...) follow each widget's own palette;
// those filled in as hex are fixed for the whole application.
QString sheetOf(const Scheme& s) {
  const QColor button(s.button), highlight(s.highlight);
  switch (s.sheet) {
    case Sheet::None: return QString();
    case Sheet::Flat:
      // Square, flat buttons that take the selection colour when pressed.
      return QStringLiteral(
          "QPushButton { background-color: palette(button); border: 1px solid palette(mid);"
          " border-radius: 0px; padding: 4px 14px; }"
          "QPushButton:hover, QPushButton:focus, QPushButton:default { border-color: palette(highlight); }"
          "QPushButton:pressed, QPushButton:checked { background-color: palette(highlight);"
          " color: palette(highlighted-text); }");
    // The gradient shades have no palette role, so they are computed from the scheme's button
    // colour and a widget's own button colour has no effect here. The jump between stops 0.49 and
    // 0.5 makes the hard edge of the gloss. One arg call with several strings replaces all markers
    // in a single pass; %3 and %5 are used twice.
    case Sheet::Glossy:
      // A lit upper half over a darker lower half.
      return QStringLiteral(
                 "QPushButton { border: 1px solid %1; border-radius: 4px; padding: 4px 14px;"
                 " background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 %2, stop:0.49 %3,"
                 " stop:0.5 %4, stop:1 %5); }"
                 "QPushButton:hover, QPushButton:focus { border-color: %6; }"
                 "QPushButton:pressed { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 %5,"
                 " stop:1 %3); }")
          .arg(hex(button.darker(200)), hex(button.lighter(165)), hex(button.lighter(125)), hex(button),
               hex(button.darker(115)), hex(highlight));
    // This sheet also styles QLineEdit, unlike the other two, so that the focused field gets the
    // accent border.
    case Sheet::Glow:
      // The control under the mouse or with the focus glows in the accent colour.
      return QStringLiteral(
                 "QPushButton { border: 1px solid palette(dark); border-radius: 3px; padding: 4px 14px;"
                 " background-color: palette(button); }"
                 "QPushButton:hover, QPushButton:focus, QPushButton:default { border: 1px solid %1; }"
                 "QPushButton:pressed { background-color: %1; color: %2; }"
                 "QLineEdit { border: 1px solid palette(dark); border-radius: 3px; padding: 1px 3px; }"
                 "QLineEdit:focus { border-color: %1; }")
          .arg(hex(highlight), hex(QColor(s.highlightedText)));
  }
  return QString();
}

// The look the program had before the first style: "Windows" restores it.
struct Original {
  // A name instead of a pointer, because QApplication deletes the old style object when another is
  // set.
  QString styleName;
  QPalette palette;
  QString styleSheet;
};

// Empty until the first apply, then unchanged for the rest of the process.
std::optional<Original>& original() {
  static std::optional<Original> o;
  return o;
}

// Under an application style sheet the style in use is a wrapper without a
// name; the style it wraps is its child.
QString styleName(const QStyle* style) {
  // A named style is used directly; only a nameless one is searched for the style inside. If
  // neither gives a name, Fusion stands in, as it is built into Qt.
  if (!style->name().isEmpty()) return style->name();
  if (const QStyle* wrapped = style->findChild<QStyle*>()) return wrapped->name();
  return QStringLiteral("Fusion");
}

void rememberOriginal() {
  // Only the first call stores anything. A later one would record a scheme as the original, and
  // "Windows" could then no longer bring the real one back.
  if (original()) return;
  original() = Original{styleName(QApplication::style()), QApplication::palette(), qApp->styleSheet()};
}

// Tool tips follow the application's palette by themselves.
void setLook(const QString& styleName, const QPalette& palette, const QString& styleSheet) {
  // A sheet wraps whatever style is set, so the old one goes before the
  // style changes and the new one comes last.
  if (!qApp->styleSheet().isEmpty()) qApp->setStyleSheet(QString());
  // setStyle returns null for a name no style plugin knows; the fallback makes sure that the
  // palette set next is drawn by a style that honours it.
  if (!QApplication::setStyle(styleName)) QApplication::setStyle(QStringLiteral("Fusion"));
  // Set after the style, since changing the style can reset the application's palette.
  QApplication::setPalette(palette);
  if (!styleSheet.isEmpty()) qApp->setStyleSheet(styleSheet);
}

}  // namespace

QStringList names() {
  // "Windows" comes first, then the table in its own order; sorting the list means sorting the
  // rows.
  QStringList list{kWindows};
  for (const Scheme& s : kSchemes) list << QString::fromLatin1(s.name);
  return list;
}

// Lets a caller tell an unknown name from a valid one beforehand, since apply accepts both and
// falls back silently.
bool isKnown(const QString& name) { return name == kWindows || findScheme(name) != nullptr; }

// Returns the name of the look now in force, which differs from the argument when that was
// unknown: apply("Foo") restores the original look and returns "Windows".
QString apply(const QString& name) {
  // Has to come before any setLook call, which overwrites the style, palette and sheet being
  // saved.
  rememberOriginal();
  const Scheme* scheme = findScheme(name);
  if (!scheme) {
    const Original& o = *original();
    setLook(o.styleName, o.palette, o.styleSheet);
    return kWindows;
  }
  // Fusion draws its controls from the palette, while native styles may ignore many of its roles.
  setLook(QStringLiteral("Fusion"), paletteOf(*scheme), sheetOf(*scheme));
  return QString::fromLatin1(scheme->name);
}

}  // namespace styles

// Red sits in the lowest byte, the reverse of QRgb: 0x00FF8000 gives red 0, green 128, blue 255.
// The top byte is ignored, so -1 becomes white.
QColor Farbe(qint32 wert) { return QColor(wert & 0xFF, (wert >> 8) & 0xFF, (wert >> 16) & 0xFF); }

// Inverse of Farbe for values whose top byte is zero. Alpha is lost, and a colour given in another
// model such as HSV is converted to RGB first.
qint32 Farbwert(const QColor& farbe) {
  const QColor rgb = farbe.toRgb();
  return qint32(rgb.red() | rgb.green() << 8 | rgb.blue() << 16);
}

void Eigene_Farben_setzen(std::span<const std::optional<qint32>> farben) {
  // Limited by both sides: surplus colours are dropped, and dialog slots beyond the span keep what
  // they had. An entry without a value turns its slot white.
  const int n = std::min(int(farben.size()), QColorDialog::customCount());
  for (int i = 0; i < n; ++i)
    QColorDialog::setCustomColor(i, farben[size_t(i)] ? Farbe(*farben[size_t(i)]) : QColor(Qt::white));
}

// Needs a non-null widget. Without a value the widget goes back to inherited colours; with one,
// only its Window role changes.
void Hintergrund_setzen(QWidget* w, std::optional<qint32> farbwert) {
  // A child widget normally lets its parent's background show through, so the Window colour would
  // not be visible without this. It stays on after a reset too.
  w->setAutoFillBackground(true);
  if (!farbwert) {
    // An empty palette sets no role of its own, so the widget follows its parent or the
    // application again, including later scheme changes. Other roles set on this widget before are
    // dropped as well.
    w->setPalette(QPalette());
    return;
  }
  // Starts from the current palette so that the other roles survive; setColor without a group
  // covers active, inactive and disabled alike.
  QPalette p = w->palette();
  p.setColor(QPalette::Window, Farbe(*farbwert));
  w->setPalette(p);
}
