#pragma once
// A push button whose caption wraps at word boundaries, and inside a word
// when one word is wider than the button, like the narrow buttons of the
// window (" Write Plotfile" on a square button, "PRNT" on an upright strip).
// The caption stays as given in text().

#include <QPushButton>

namespace tonvale {

class CaptionButton : public QPushButton {
  Q_OBJECT

 public:
  using QPushButton::QPushButton;

 protected:
  void paintEvent(QPaintEvent* event) override;
};

}  // namespace tonvale
