#pragma once
// The inputs the energy dialogs share: a number in German notation with a
// fixed count of decimals, and the keys that step through a form.
#include <QLineEdit>
#include <QList>
#include <QObject>
#include <optional>
#include <utility>

class QGridLayout;
class QKeyEvent;
class QLabel;
class QWidget;
class Record;
struct DoubleField;

// A price, reading, amount or factor: typed as "1234,5", "1.234,5" or
// "1 234,5" (blanks are left out), a comma is always the decimal comma.
class TEnergiezahl : public QLineEdit {
  Q_OBJECT

 public:
  TEnergiezahl(int nachkommastellen, QWidget* parent);
  // The number typed; none for an empty text or no number.
  std::optional<double> Wert() const;
  // Shows `wert` in German notation with the field's decimals.
  void Wert_setzen(double wert);
  int Nachkommastellen() const { return stellen_; }

 Q_SIGNALS:
  void geklickt();

 protected:
  void mousePressEvent(QMouseEvent* e) override;

 private:
  int stellen_;
};

// Return in any of `felder` moves to the next one (the key is consumed);
// Up and Down released in one of `pfeilfelder` move to the previous or
// next input of `felder`.
class Formtasten : public QObject {
 public:
  Formtasten(QObject* parent, QList<QWidget*> felder, QList<QWidget*> pfeilfelder);
  // Moves the focus from `von` by `schritt` inputs (wrapping).
  void weiter(QWidget* von, int schritt) const;

 protected:
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  QList<QWidget*> felder_;
  QList<QWidget*> pfeilfelder_;
};

// The "Hinweis" for an input that holds no number.
QString Keine_Zahl_Text();

// One row of a record form: label, input and what stands behind it (a unit).
struct Formzeile {
  QLabel* beschriftung;
  QWidget* feld;
  QWidget* danach = nullptr;
};
// The rows of a record form one under another, then `knopf` under the inputs.
QGridLayout* Formzeilen(const QList<Formzeile>& zeilen, QWidget* knopf);

// The numbers of `felder` into their fields of `satz`, an empty input as 0.
// False, with a "Hinweis" and the focus in the input, for an input that
// holds no number; `satz` is then only partly filled.
bool Zahlen_uebernehmen(Record& satz, const QList<std::pair<TEnergiezahl*, DoubleField>>& felder);

// A printable key typed into a comment of 40 characters: the key is dropped
// and the user told so (true).
bool Bemerkung_voll(const QLineEdit* bemerkung, const QKeyEvent* taste);
