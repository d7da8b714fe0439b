#include "plots/profile_plot.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "model/numbers.h"
#include "model/snapshot_store.h"
#include "plots/plot_mapping.h"

namespace tonvale {

namespace {

struct PlotData {
  const Bounded<double>* values;
  double lo;
  double hi;
};

PlotData DataOf(const StringModel& m, ProfilePlot which) {
  switch (which) {
    case ProfilePlot::Density:
      return {&m.Rho, m.RhoMin, m.RhoMax};
    case ProfilePlot::Velocity:
      return {&m.VY, m.VYMin, m.VYMax};
    case ProfilePlot::Displacement:
      break;
  }
  return {&m.Y, m.YMin, m.YMax};
}

// What a profile plot reads of the model.
struct ProfileInputs {
  int32_t n;
  const Bounded<double>* x;
  const Bounded<double>* values;
  double lo;
  double hi;
  // The squares of the selected cells are drawn at the initial state only.
  bool markSelected;
  int32_t nSelected;
  const Bounded<int32_t>* selectedCells;
  int32_t current;
};

ProfileInputs InputsOf(const StringModel& m, const PlotData& d) {
  return {.n = m.NGridCells,
          .x = &m.X,
          .values = d.values,
          .lo = d.lo,
          .hi = d.hi,
          .markSelected = m.Paused == 1 && m.StoredStateNumber == 0,
          .nSelected = m.NSelected,
          .selectedCells = &m.SelectedCells,
          .current = m.MSelected};
}

// Draws the curve and the markers; touches nothing but the surface.
void DrawProfile(const ProfileInputs& in, Surface& s) {
  const int32_t n = in.n;
  const Bounded<double>& a = *in.values;
  const Bounded<double>& x = *in.x;

  const double w = s.InnerWidth();
  const double h = s.InnerHeight();
  const double mx = w / (x[n + 1] + x[n + 2] - x[0] - x[1]);
  const ValueScale scale(in.lo, in.hi, h);
  auto cellX = [&](int32_t i) { return NearestTwip(mx * (x[i] + x[i + 1])); };

  s.Line(0, scale.Y(a[0]), cellX(1), scale.Y(a[1]));

  const int32_t p = s.InnerWidthPixels();
  const double r = static_cast<double>(n + 1) / p;
  const int32_t xEnd = cellX(n + 1);
  const int32_t yEnd = scale.Y(a[n + 1]);
  if (p <= 0 || r > 1) {
    // One vertex per pixel column, at the column's centre, interpolated
    // between the two cells around it.
    double v = -r / 2;
    for (int32_t i = 1; i <= p; ++i) {
      v += r;
      // k lies in 0..n; the clamp only guards the arrays.
      const int32_t k = std::clamp(static_cast<int32_t>(RoundHalfEven(v - 0.5)), 0, n);
      const double f = v - k;
      const double value = a[k] + f * (a[k + 1] - a[k]);
      s.LineTo(NearestTwip(mx * (x[k] + x[k + 1] + f * (x[k + 2] - x[k]))), scale.Y(value));
    }
    s.LineTo(xEnd, yEnd);
  } else {
    for (int32_t i = 2; i <= n + 1; ++i) s.LineTo(cellX(i), scale.Y(a[i]));
  }
  s.LineTo(xEnd, yEnd);

  // A cell number outside 0..N+1 has no point on the curve and no marker.
  auto onCurve = [&](int32_t c) { return c >= 0 && c <= n + 1; };
  if (in.markSelected) {
    const Bounded<int32_t>& selected = *in.selectedCells;
    const int32_t last = std::min(in.nSelected, selected.hi());
    std::vector<TwipBox> squares;
    squares.reserve(static_cast<std::size_t>(std::max(last, 0)));
    for (int32_t j = 1; j <= last; ++j) {
      const int32_t c = selected[j];
      if (onCurve(c)) squares.push_back({cellX(c) - 50, scale.Y(a[c]) - 50, 100, 100});
    }
    s.FillRects(squares);
  }
  const int32_t c = in.current;
  if (onCurve(c)) s.RectOutline(cellX(c) - 50, scale.Y(a[c]) - 50, 100, 100);
}

// A plot handed to a surface that draws it later: copies of the arrays it
// reads, so that the model may change meanwhile.
class ProfileDrawing : public Drawing {
 public:
  ProfileDrawing(const StringModel& m, const PlotData& d)
      : x_(m.X), values_(*d.values), in_(InputsOf(m, d)) {
    if (in_.markSelected) selectedCells_ = m.SelectedCells;
    in_.x = &x_;
    in_.values = &values_;
    in_.selectedCells = &selectedCells_;
  }
  ProfileDrawing(const ProfileDrawing&) = delete;
  ProfileDrawing& operator=(const ProfileDrawing&) = delete;

  void Draw(Surface& s) const override { DrawProfile(in_, s); }

 private:
  Bounded<double> x_;
  Bounded<double> values_;
  Bounded<int32_t> selectedCells_;
  ProfileInputs in_;
};

// The value of a profile at the current cell, or nothing when the cell
// number lies outside the string.
bool CurrentCellValue(const StringModel& m, const Bounded<double>& a, double& value) {
  const int32_t c = m.MSelected;
  if (c < 0 || c > m.NGridCells + 1) return false;
  value = a[c];
  return true;
}

// Each write may run a Change handler that changes the model, so every value
// is read afresh just before it is used.
void RefreshFields(StringModel& m, ProfilePlot which, PlotFields& fields) {
  if (fields.CellScrollValue() != m.MSelected) fields.SetCellScrollValue(m.MSelected);

  double v = 0.0;
  if (CurrentCellValue(m, m.Rho, v)) {
    m.RhoSelected = v;
    fields.ShowDensityValue(FormatNumber(m.RhoSelected, "0.0000##"));
  }
  if (CurrentCellValue(m, m.Y, v)) {
    m.YSelected = v;
    fields.ShowDisplacementValue(FormatNumber(m.YSelected, "#0.00####"));
  }
  if (CurrentCellValue(m, m.VY, v)) {
    m.VYSelected = v;
    fields.ShowVelocityValue(FormatNumber(m.VYSelected, "#0.00####"));
  }

  fields.ShowLowerLimit(which, FormatNumber(DataOf(m, which).lo, "##0.0####"));
  fields.ShowUpperLimit(which, FormatNumber(DataOf(m, which).hi, "##0.0####"));
}

void PlotAllStored(StringModel& m, ProfilePlot which, SnapshotProfiles profile, Surface& surface,
                   PlotFields& fields) {
  // The count can name snapshots a shrunk or emptied store no longer holds;
  // only those it holds are read.
  for (int32_t k = 0; k < m.NStoredStates && LoadSnapshot(m, k, profile); ++k) {
    PaintProfilePlot(m, which, surface, fields);
  }
}

}  // namespace

void DrawProfilePlot(const StringModel& m, ProfilePlot which, Surface& surface) {
  const PlotData d = DataOf(m, which);
  // The squares of the selected cells are what makes a drawing costly: as
  // many as there are selected cells, and a set-up of thousands of them is
  // drawn again after every Select, mostly to be cleared at once.
  const ProfileInputs in = InputsOf(m, d);
  if (in.markSelected && in.nSelected > 0 && surface.KeepsFiguresBack()) {
    surface.DrawLater(std::make_unique<ProfileDrawing>(m, d));
  } else {
    DrawProfile(in, surface);
  }
}

void PaintProfilePlot(StringModel& m, ProfilePlot which, Surface& surface, PlotFields& fields) {
  DrawProfilePlot(m, which, surface);
  RefreshFields(m, which, fields);
}

void PlotAllStoredDisplacements(StringModel& m, Surface& displacementSurface, PlotFields& fields) {
  PlotAllStored(m, ProfilePlot::Displacement, SnapshotProfiles::Displacement, displacementSurface,
                fields);
}

void PlotAllStoredVelocities(StringModel& m, Surface& velocitySurface, PlotFields& fields) {
  PlotAllStored(m, ProfilePlot::Velocity, SnapshotProfiles::Velocity, velocitySurface, fields);
}

}  // namespace tonvale
