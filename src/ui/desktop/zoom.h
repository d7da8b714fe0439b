#pragma once
// Zoom of the designed window from 50 to 300 %: every control's place, size
// and font scale together, and the plots are drawn sharp at the new size.

#include <QFont>
#include <QObject>
#include <QRect>
#include <QSize>
#include <vector>

class QWidget;

class QWidget;

namespace tonvale {

class frmTonvale;

// The zooms the menu steps through, in percent.
inline constexpr int kZoomSteps[] = {50, 67, 75, 80, 90, 100, 110, 125, 150, 175, 200, 250, 300};

// The next step up or down from any percentage; the ends stay.
int ZoomInFrom(int percent);
int ZoomOutFrom(int percent);

// The largest step at which the window fits the available area of the
// screen (50 when none does). `client` is the designed client area,
// `around` what the menu bar, status line and window frame add to it.
int LargestZoomThatFits(QSize client, QSize around, QSize available);

// The zoom of a first start: 100 % when the window fits the available area
// of the screen, else the largest of 90, 80, 75, 67 and 50 % that fits (50
// when none does).
int StartZoomPercent(QSize client, QSize around, QSize available);

// A window's designed font at a zoom in percent (the panels beside the
// window follow its zoom with it).
QFont ZoomedFont(const QFont& designed, int percent);

// Moves a panel to `place`, kept within the available area of its owner's
// screen.
void MoveOnOwnersScreen(QWidget& panel, QPoint place);

class Zoom : public QObject {
  Q_OBJECT

 public:
  // Keeps every control's designed place, size and font.
  explicit Zoom(frmTonvale& form);

  int Percent() const { return percent_; }
  // The designed client area, at 100 %.
  QSize DesignedSize() const { return size_; }
  // Places and sizes the window and its controls for the zoom; the plots
  // are drawn again at their new size.
  void SetPercent(int percent);

 private:
  struct Designed {
    QWidget* widget;
    QRect geometry;
    QFont font;
  };

  frmTonvale& form_;
  QSize size_;
  std::vector<Designed> controls_;
  int percent_ = 100;
};

}  // namespace tonvale
