/*
 * Helpers for the UI tests that drive the window through its real widgets and read back its model
 * and plot surfaces. The input helpers select a field's text before typing or pasting, so the new
 * text replaces the old. BeginRun stops the metronome, so TickUntilStored can call the timer
 * handler directly, one tick at a time, until the model's store reaches a count. ModelDifferences
 * compares two model states field by field. The pixel helpers read a surface's image against its
 * background and foreground colours.
 */
#include "ui/window_driver.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QScrollBar>
#include <QTest>
#include <cmath>

#include "model/numbers.h"
#include "plots/plot_mapping.h"
#include "ui/binding/frm_tonvale.h"
#include "ui/widgets/caption_button.h"
#include "ui/widgets/picture_surface.h"

namespace tonvale::test {

// Selecting all first makes the first key replace the old text, so the field then passes through
// every prefix of the typed text.
void TypeInto(QLineEdit* field, const QString& text) {
  field->setFocus();
  field->selectAll();
  QTest::keyClicks(field, text);
}

// insert() replaces the selection in a single edit, with no intermediate prefixes.
void PasteInto(QLineEdit* field, const QString& text) {
  field->setFocus();
  field->selectAll();
  field->insert(text);
}

void DragTo(QScrollBar* bar, int position) {
  // While the thumb is dragged the bar tracks it: every position it passes
  // is a change of its value.
  bar->setSliderDown(true);
  bar->setSliderPosition(position);
  bar->setSliderDown(false);
}

void BeginRun(frmTonvale& window) {
  QTest::mouseClick(window.cmdBegin, Qt::LeftButton);
  // An interval of zero stops the metronome timer, so no tick runs unless the test calls the
  // handler itself.
  window.SetMetronomeInterval(0);
}

void TickUntilStored(frmTonvale& window, int32_t snapshots) {
  // The bound of 100000 ticks keeps a run that never reaches the count from looping forever, and
  // the assertion below then reports it.
  for (int tick = 0; tick < 100000 && window.m.NStoredStates < snapshots; ++tick) {
    window.tmrMetronome_Timer();
  }
  ASSERT_EQ(window.m.NStoredStates, snapshots);
}

namespace {

// Exact equality, except that two NaNs count as the same, so a field that is NaN in both states is
// not reported.
bool Same(double a, double b) { return a == b || (std::isnan(a) && std::isnan(b)); }

template <class T>
bool SameArray(const Bounded<T>& a, const Bounded<T>& b) {
  // Arrays with different bounds differ outright; otherwise each element from lo to hi inclusive
  // is compared as a double.
  if (a.lo() != b.lo() || a.hi() != b.hi()) return false;
  for (int i = a.lo(); i <= a.hi(); ++i) {
    if (!Same(double(a[i]), double(b[i]))) return false;
  }
  return true;
}

}  // namespace

std::vector<std::string> ModelDifferences(const StringModel& a, const StringModel& b) {
  std::vector<std::string> differ;
// #field turns the member name into the reported string; flags and counts are cast to double like
// every other scalar.
#define TONVALE_SCALAR(field) \
  if (!Same(double(a.field), double(b.field))) differ.push_back(#field)
#define TONVALE_ARRAY(field) \
  if (!SameArray(a.field, b.field)) differ.push_back(#field)
  TONVALE_SCALAR(NGridCells);
  TONVALE_SCALAR(MSelected);
  TONVALE_SCALAR(NPlotsPerPeriod);
  TONVALE_SCALAR(NStoredStatesMax);
  TONVALE_SCALAR(Periods);
  TONVALE_SCALAR(Tension0);
  TONVALE_SCALAR(YSelected);
  TONVALE_SCALAR(RhoSelected);
  TONVALE_SCALAR(VYSelected);
  TONVALE_SCALAR(Period);
  TONVALE_SCALAR(TEnd);
  TONVALE_SCALAR(TPlotNext);
  TONVALE_SCALAR(DtPlot);
  TONVALE_SCALAR(Time);
  TONVALE_SCALAR(Dt);
  TONVALE_SCALAR(NGridCellsLimit);
  TONVALE_SCALAR(Dx);
  TONVALE_SCALAR(WaveSpeed0);
  TONVALE_SCALAR(WaveSpeed0Sq);
  TONVALE_SCALAR(NSelected);
  TONVALE_SCALAR(StoreCapacity);
  TONVALE_SCALAR(StoreNext);
  TONVALE_SCALAR(NStoredStates);
  TONVALE_SCALAR(YMin);
  TONVALE_SCALAR(YMax);
  TONVALE_SCALAR(RhoMin);
  TONVALE_SCALAR(RhoMax);
  TONVALE_SCALAR(VYMin);
  TONVALE_SCALAR(VYMax);
  TONVALE_SCALAR(MSecPerStep);
  TONVALE_SCALAR(MSecPerStepMin);
  TONVALE_SCALAR(MSecPerStepMax);
  TONVALE_SCALAR(NDifferenceScheme);
  TONVALE_SCALAR(Paused);
  TONVALE_SCALAR(JustBegun);
  TONVALE_SCALAR(MultiplePlots);
  TONVALE_SCALAR(StoredStateNumber);
  TONVALE_SCALAR(YEpsilon);
  TONVALE_SCALAR(RhoEpsilon);
  TONVALE_SCALAR(VYEpsilon);
  TONVALE_SCALAR(CourantNumber);
  if (a.TitleText != b.TitleText) differ.push_back("TitleText");
  TONVALE_SCALAR(InHsbDisplacement);
  TONVALE_SCALAR(InHsbDensity);
  TONVALE_SCALAR(InHsbVelocity);
  TONVALE_SCALAR(InHsbMSelected);
  TONVALE_SCALAR(InTxtDisplacement);
  TONVALE_SCALAR(InTxtDensity);
  TONVALE_SCALAR(InTxtVelocity);
  TONVALE_SCALAR(InTxtMSelected);
  TONVALE_SCALAR(SelectInProgress);
  TONVALE_ARRAY(X);
  TONVALE_ARRAY(Y);
  TONVALE_ARRAY(Rho);
  TONVALE_ARRAY(VY);
  TONVALE_ARRAY(WaveSpeedSq);
  TONVALE_ARRAY(WaveSpeed);
  TONVALE_ARRAY(StoredY);
  TONVALE_ARRAY(StoredRho);
  TONVALE_ARRAY(StoredVY);
  TONVALE_ARRAY(StoredTime);
  TONVALE_ARRAY(SelectedCells);
  TONVALE_ARRAY(SelectedY);
  TONVALE_ARRAY(SelectedRho);
  TONVALE_ARRAY(SelectedVY);
  TONVALE_SCALAR(TickInProgress);
#undef TONVALE_SCALAR
#undef TONVALE_ARRAY
  return differ;
}

QImage Picture(const PictureSurface& surface) { return surface.Image().copy(); }

bool IsBlank(const PictureSurface& surface) { return CountInk(surface) == 0; }

int CountInk(const PictureSurface& surface) {
  const QImage& image = surface.Image();
  const QRgb back = surface.BackColour().rgb();
  int ink = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if (image.pixel(x, y) != back) ++ink;
    }
  }
  return ink;
}

bool HasSquareAt(const frmTonvale& window, const PictureSurface& surface, int32_t c, double v,
                 double lo, double hi) {
  const StringModel& m = window.m;
  const int32_t n = m.NGridCells;
  // mx scales sums of two adjacent X values to twips, so that the difference between the last and
  // first such sums spans the inner width.
  const double mx = surface.InnerWidth() / (m.X[n + 1] + m.X[n + 2] - m.X[0] - m.X[1]);
  const int32_t x = NearestTwip(mx * (m.X[c] + m.X[c + 1]));
  const int32_t y = ValueScale(lo, hi, surface.InnerHeight()).Y(v);
  const TwipScale scale = surface.Scale();
  // The tested row lies 50 units above the point, and the pixel run spans 50 units either side of
  // it, each converted by the surface's scale and rounded half to even. With a scale of 15, x =
  // 3000 gives columns 197 to 203.
  const int row = int(RoundHalfEven((y - 50) / scale.y));
  const int left = int(RoundHalfEven((x - 50) / scale.x));
  const int right = int(RoundHalfEven((x + 50) / scale.x));
  const QImage& image = surface.Image();
  // A row outside the image cannot hold the edge, while the columns are clamped, so a square cut
  // off by a side still counts.
  if (row < 0 || row >= image.height()) return false;
  const QRgb fore = surface.ForeColour().rgb();
  for (int px = std::max(left, 0); px <= std::min(right, image.width() - 1); ++px) {
    if (image.pixel(px, row) != fore) return false;
  }
  return true;
}

}  // namespace tonvale::test
