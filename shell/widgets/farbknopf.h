#pragma once
// A push button that paints its face in a colour of its own, with the
// caption in the normal button text colour on top.
#include <QColor>
#include <QPushButton>
#include <functional>

class QPainter;

class TColorButton : public QPushButton {
  Q_OBJECT
  Q_PROPERTY(QColor Color READ Color WRITE setColor)

 public:
  // What DrawButton was asked to draw.
  struct DrawState {
    bool selected;  // pressed
    bool disabled;
    bool focused;
  };
  // Runs after the standard painting, with the face rectangle.
  using DrawButtonEvent =
      std::function<void(TColorButton* control, QPainter& canvas, const QRect& rect, DrawState state)>;

  explicit TColorButton(QWidget* parent = nullptr);
  explicit TColorButton(const QString& caption, QWidget* parent = nullptr);

  QColor Color() const { return Color_; }
  void setColor(const QColor& farbe);

  DrawButtonEvent OnDrawButton;

 protected:
  void paintEvent(QPaintEvent* event) override;
  // A double click counts as a second press, so it gives two clicks.
  void mouseDoubleClickEvent(QMouseEvent* event) override;

 private:
  void DrawButton(QPainter& canvas, QRect rect, DrawState state);
  // Focused or the default button.
  bool IsFocused() const { return hasFocus() || isDefault(); }

  QColor Color_;
};
