#pragma once
// What a screen reader (and a GUI test) can find a window's controls by.
#include <gtest/gtest.h>

#include <QStringList>
#include <QWidget>
#include <functional>
#include <memory>
#include <ostream>
#include <string>

// The inputs of `fenster` without a name, as "class objectName": every
// button, line edit, combo box, spin box, item view, text edit and slider
// below it whose accessible name, as Qt's accessibility gives it, is blank
// (its own accessible name, else a button's caption or the text of a
// buddy label beside it, else the title of the group box it stands in). The inner parts of composite controls, Qt's own
// children
// ("qt_..."), scroll bars and header views are no inputs of their own, and
// a child window is a window of its own. A blank window title is listed as
// "class objectName: Fenstertitel".
QStringList Namenlose_Eingaben(const QWidget& fenster);

// One window of a layer's name test, built and filled as its opener leaves it.
struct Fensterbau {
  const char* name;
  std::function<std::unique_ptr<QWidget>()> bauen;
};
void PrintTo(const Fensterbau& fenster, std::ostream* os);
// A new W, then filled by `fuellen`.
template <class W>
Fensterbau Bau(const char* name, std::function<void(W&)> fuellen = {}) {
  return {name, [fuellen] {
            auto fenster = std::make_unique<W>();
            if (fuellen) fuellen(*fenster);
            return std::unique_ptr<QWidget>(std::move(fenster));
          }};
}
// The window's name as the name of its test.
std::string Fenstertestname(const ::testing::TestParamInfo<Fensterbau>& info);
// The window built; a failure lists each of its inputs without a name.
void Alle_Eingaben_benannt(const Fensterbau& bau);
