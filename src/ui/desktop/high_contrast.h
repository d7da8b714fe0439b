#pragma once
// High-contrast captions, for a classroom projector: the captions of the
// coloured labels and buttons turn white (or black, where black reads
// better) on their backs, the plot captions brighter, and the focus ring
// thicker. Off, every label and button shows its designed colours again.

#include <QColor>
#include <QObject>
#include <QPalette>
#include <utility>
#include <vector>

class QLabel;
class QWidget;

namespace tonvale {

class frmTonvale;
class FocusRing;

// The contrast ratio of two colours as the web's accessibility guidelines
// define it, from 1 (equal) to 21 (black on white).
double ContrastRatio(const QColor& a, const QColor& b);

// A panel's palette in high contrast: white text on black, grey when
// disabled, a yellow highlight.
QPalette HighContrastPalette(const QPalette& designed);

class HighContrastCaptions : public QObject {
  Q_OBJECT

 public:
  // Keeps the designed colours of the form's labels; starts off.
  explicit HighContrastCaptions(frmTonvale& form);

  void SetOn(bool on);
  bool On() const { return on_; }

 private:
  frmTonvale& form_;
  std::vector<std::pair<QWidget*, QPalette>> designed_;
  bool on_ = false;
};

}  // namespace tonvale
