/*
 * Scales the designed window and its controls by a zoom percent taken from kZoomSteps, and keeps
 * panels on their owner's screen. Zoom records the window size and each control's designed
 * geometry and font when it is made, and SetPercent always scales from those records, so zooming
 * in and out again builds up no rounding error. Picture surfaces keep their logical pixels and
 * take a zoom factor instead of a new size, after which the plots are drawn again from the model.
 * The free functions choose the step in or out and the largest step at which the window still
 * fits.
 */
#include "ui/desktop/zoom.h"

#include <QImage>
#include <QScreen>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <iterator>

#include "ui/binding/frm_tonvale.h"
#include "ui/widgets/picture_surface.h"

namespace tonvale {

// Where the panel is wider or taller than the available area, max turns the bound into the area's
// left or top edge, so the panel's top-left corner stays on screen.
void MoveOnOwnersScreen(QWidget& panel, QPoint place) {
  const QWidget* owner = panel.parentWidget();
  if (const QScreen* screen = owner != nullptr ? owner->screen() : panel.screen()) {
    const QRect area = screen->availableGeometry();
    place.setX(
        std::clamp(place.x(), area.left(), std::max(area.left(), area.right() - panel.width())));
    place.setY(
        std::clamp(place.y(), area.top(), std::max(area.top(), area.bottom() - panel.height())));
  }
  panel.move(place);
}

QFont ZoomedFont(const QFont& designed, int percent) {
  QFont f = designed;
  // A font set in pixels has no positive point size; it is scaled in whole pixels, rounding down
  // and never below 1: 13 px at 150% gives 1950 / 100 = 19.
  if (designed.pointSizeF() > 0) {
    f.setPointSizeF(designed.pointSizeF() * percent / 100.0);
  } else {
    f.setPixelSize(std::max(1, designed.pixelSize() * percent / 100));
  }
  return f;
}
namespace {

// Rounds to the nearest pixel: 101 px at zoom 1.25 is 126.25, giving 126.
int Scaled(int pixels, double zoom) { return int(std::lround(pixels * zoom)); }

bool ShowsADrawing(const PictureSurface& surface) {
  const QImage& image = surface.Image();
  const QRgb back = surface.BackColour().rgb();
  for (int y = 0; y < image.height(); ++y) {
    const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    for (int x = 0; x < image.width(); ++x) {
      // Both sides get full alpha, so only the colour decides.
      if ((line[x] | 0xff000000u) != (back | 0xff000000u)) return true;
    }
  }
  return false;
}

}  // namespace

int ZoomInFrom(int percent) {
  // upper_bound yields the first step above percent, so both on a step and between steps this goes
  // up; at or past the largest step it stays there.
  const int* next = std::upper_bound(std::begin(kZoomSteps), std::end(kZoomSteps), percent);
  return next == std::end(kZoomSteps) ? kZoomSteps[std::size(kZoomSteps) - 1] : *next;
}

int ZoomOutFrom(int percent) {
  // lower_bound yields the first step not below percent, so the step before it lies strictly
  // below.
  const int* at = std::lower_bound(std::begin(kZoomSteps), std::end(kZoomSteps), percent);
  return at == std::begin(kZoomSteps) ? kZoomSteps[0] : *(at - 1);
}

int LargestZoomThatFits(QSize client, QSize around, QSize available) {
  // Tries the largest step first, so the first fit is the largest; `around` is added unscaled, and
  // when nothing fits the smallest step is returned.
  for (auto step = std::rbegin(kZoomSteps); step != std::rend(kZoomSteps); ++step) {
    const double zoom = *step / 100.0;
    const QSize needed(Scaled(client.width(), zoom) + around.width(),
                       Scaled(client.height(), zoom) + around.height());
    if (needed.width() <= available.width() && needed.height() <= available.height()) {
      return *step;
    }
  }
  return kZoomSteps[0];
}

int StartZoomPercent(QSize client, QSize around, QSize available) {
  return std::min(100, LargestZoomThatFits(client, around, available));
}

// Construct before any zoom is applied: the geometries and fonts read here count as the designed
// ones.
Zoom::Zoom(frmTonvale& form) : QObject(&form), form_(form), size_(form.size()) {
  setObjectName(QStringLiteral("zoom"));
  for (QObject* control : form.Controls()) {
    if (auto* w = qobject_cast<QWidget*>(control))
      controls_.push_back({w, w->geometry(), w->font()});
  }
}

void Zoom::SetPercent(int percent) {
  percent = std::clamp(percent, kZoomSteps[0], kZoomSteps[std::size(kZoomSteps) - 1]);
  if (percent == percent_) return;
  percent_ = percent;
  const double zoom = percent / 100.0;
  // Read before the surfaces are zoomed, since a new image holds no drawing.
  const bool spaceTimeDrawn = ShowsADrawing(*form_.pctSpaceTime);
  form_.setFixedSize(Scaled(size_.width(), zoom), Scaled(size_.height(), zoom));
  for (const Designed& d : controls_) {
    QFont font = d.font;
    font.setPointSizeF(d.font.pointSizeF() * zoom);
    d.widget->setFont(font);
    const QPoint place(Scaled(d.geometry.x(), zoom), Scaled(d.geometry.y(), zoom));
    if (auto* surface = qobject_cast<PictureSurface*>(d.widget)) {
      // The drawing area keeps its logical pixels; only their size changes.
      surface->move(place);
      surface->SetZoom(zoom);
    } else {
      d.widget->setGeometry(
          QRect(place, QSize(Scaled(d.geometry.width(), zoom), Scaled(d.geometry.height(), zoom))));
    }
  }
  // A new image holds no drawing: the plots are drawn again from the model,
  // the space-time picture only when it showed one.
  form_.RedrawDisplacementPlot();
  form_.RedrawDensityPlot();
  form_.RedrawVelocityPlot();
  if (spaceTimeDrawn) form_.pctSpaceTime_Paint();
  form_.update();
}

}  // namespace tonvale
