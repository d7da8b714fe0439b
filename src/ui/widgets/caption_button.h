#pragma once
// A push button whose caption wraps at word boundaries, and inside a word
// when one word is wider than the button, like the narrow buttons of the
// window (" Write Plotfile" on a square button, "PRNT" on an upright strip).
// The caption stays as given in text(). A graphical button is filled with
// its own back colour inside a raised bevel; a standard one is drawn by the
// style with the normal button face.

#include <QColor>
#include <QPushButton>
#include <optional>

namespace tonvale {

class CaptionButton : public QPushButton {
  Q_OBJECT

 public:
  using QPushButton::QPushButton;

  // Makes the button graphical, showing this back colour.
  void SetBackColour(const QColor& back);
  std::optional<QColor> BackColour() const { return back_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  std::optional<QColor> back_;
};

}  // namespace tonvale
