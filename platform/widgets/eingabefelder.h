#pragma once
// The masked inputs of the dialogs: a date "dd.mm.yyyy", a time "hh:mm"
// and an amount. The date and time keep blanks where no digit was typed,
// so their text is what the records store: "  .  .    " and "  :  " when
// empty. Each reports a mouse click, as the dialogs act on it.
#include <QLineEdit>
#include <optional>

class TMaskEdit : public QLineEdit {
  Q_OBJECT
 public:
  TMaskEdit(const QString& maske, QWidget* parent);
  // The text with its mask blanks, as stored.
  QString Text() const { return displayText(); }
  void Setzen(const QString& text) { setText(text); }
  // Every digit place blank again.
  void Leeren();
  // No digit typed.
  bool Leer() const;

 Q_SIGNALS:
  void geklickt();

 protected:
  void mousePressEvent(QMouseEvent* e) override;
};

class TDateEdit : public TMaskEdit {
  Q_OBJECT
 public:
  explicit TDateEdit(QWidget* parent = nullptr);
  static QString leer() { return QStringLiteral("  .  .    "); }
};

class TTimeEdit : public TMaskEdit {
  Q_OBJECT
 public:
  explicit TTimeEdit(QWidget* parent = nullptr);
  static QString leer() { return QStringLiteral("  :  "); }
};

// An amount in German notation ("1.234,56"); typed as "1234,56",
// "1.234,56" or with a leading minus. Leaving the input shows the amount
// with two decimals and grouping, as the display format ",0.00" does.
class TCurrencyEdit : public QLineEdit {
  Q_OBJECT
 public:
  explicit TCurrencyEdit(QWidget* parent = nullptr);
  // The amount typed; empty when the text is empty or no number.
  std::optional<double> Wert() const;
  // Shows `wert` as "1.234,56" (a minus in front when negative).
  void Wert_setzen(double wert);

 Q_SIGNALS:
  void geklickt();

 protected:
  void focusOutEvent(QFocusEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;
};
