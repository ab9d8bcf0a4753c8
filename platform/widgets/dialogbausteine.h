#pragma once
// The small pieces every dialog is built of: named controls, a coloured
// panel, the button bar around the window's middle and the place of a
// window on the screen.
#include <QList>
#include <QPoint>
#include <QSize>
#include <QString>

class QDialog;
class QFrame;
class QLabel;
class QPushButton;
class QToolButton;
class QTabWidget;
class QWidget;

// `w` with its object name, the name tests and the window's own code use.
template <class W>
W* Benannt(W* w, const QString& name) {
  w->setObjectName(name);
  return w;
}

// A panel that paints its background (see Hintergrund_setzen).
QFrame* Farbpanel(QWidget* eltern, const QString& name);
// The page control of a dialog with pages, filling `rahmen` within 4 pixels.
QTabWidget* Seitenreiter(QFrame* rahmen, const QString& name);
// The colour panel filling the page `seite` of a page control.
QFrame* Seitenpanel(QWidget* seite, const QString& name);
// A push button that Return in an input never presses: a half-filled form
// is never saved by it.
QPushButton* Knopf(const QString& text, QWidget* eltern, const QString& name);
// A label; with `feld` it is that input's label, so that the input carries
// the label's text as its name (screen readers, tests).
QLabel* Beschriftung(const QString& text, QWidget* eltern, const QString& name, QWidget* feld = nullptr);
// A clear button beside an input: a speed button, clicked but never
// focused, so the arrow keys step only through the inputs. Showing only a
// picture, it is named after the label of the input it clears.
QToolButton* Leerknopf(QWidget* eltern, const QString& name, const QLabel* feldname);
// The frame of a dialog: a fixed border with only the system menu, the
// panel `innen` filling the window over a button bar 41 pixels high, which
// is returned.
QFrame* Dialograhmen(QDialog* dialog, QFrame* innen, const QString& leistenname);
// A button of the bar, 90 × 25 pixels.
QPushButton* Balkenknopf(const QString& text, QFrame* leiste, const QString& name);
// The tooltip of a button that shows a picture or a sign instead of words;
// without its closing full stop it is also the button's name (screen
// readers, tests), which the picture alone cannot give.
void Knopfhinweis(QWidget* knopf, const QString& hinweis);

// The Tab key visits `reihe` in its order.
void Tabfolge_setzen(const QList<QWidget*>& reihe);

// The button bar rule of the dialogs: the buttons stand in `plaetze` slots
// from left to right, 5 pixels apart, about `mitte` (the window's middle in
// the bar's coordinates): slot k of n starts at
//   mitte + versatz + round((k - n/2) · w) + 5 · (k - 3),
// w the width of the slot's first button (halves rounded to the even
// neighbour). Buttons that share a slot take each other's place as they are
// shown. Each button is centred vertically in its parent.
void Knoepfe_um_Mitte(const QList<QList<QWidget*>>& plaetze, int mitte, int versatz = 0);

// Where a window of `fenster` size goes on a screen of `bildschirm` size:
// each half cut towards zero, then `tiefer` pixels down.
QPoint Befehlsplatz(QSize bildschirm, QSize fenster, int tiefer = 50);
// Places a window in the middle of the primary screen, `tiefer` pixels low.
void Dialog_platzieren(QWidget* dialog, int tiefer = 50);

// Where a dialog places itself: as Befehlsplatz, but each half rounded to
// the nearest pixel, a half to the even one.
QPoint Mittelplatz(QSize bildschirm, QSize fenster, int tiefer = 50);
// Moves a window, at the size it has now, to its Mittelplatz on the
// primary screen.
void Fenster_mittig_platzieren(QWidget* fenster, int tiefer = 50);
