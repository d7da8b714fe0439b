#include "model/shape_editor.h"

#include <charconv>
#include <cmath>
#include <cstddef>

#include "model/float_chars.h"
#include "model/numbers.h"
#include "texts/translation.h"

namespace tonvale {

namespace {

// The wave speed a cell's own density gives it under the string's tension.
void SetDerivedWaveSpeed(StringModel& m, int32_t i) {
  m.WaveSpeedSq[i] = m.Tension0 / m.Rho[i];
  m.WaveSpeed[i] = std::sqrt(m.WaveSpeedSq[i]);
}

void RedrawProfiles(StringView& view) {
  view.RedrawDisplacementPlot();
  view.RedrawDensityPlot();
  view.RedrawVelocityPlot();
}

void CopyEntry(StringModel& m, int32_t to, int32_t from) {
  m.SelectedCells[to] = m.SelectedCells[from];
  m.SelectedY[to] = m.SelectedY[from];
  m.SelectedRho[to] = m.SelectedRho[from];
  m.SelectedVY[to] = m.SelectedVY[from];
}

void SetEntry(StringModel& m, int32_t k, int32_t cell, double y, double rho, double v) {
  m.SelectedCells[k] = cell;
  m.SelectedY[k] = y;
  m.SelectedRho[k] = rho;
  m.SelectedVY[k] = v;
}

void SetCell(StringModel& m, int32_t i, double y, double rho, double v, double c2, double c) {
  m.Y[i] = y;
  m.Rho[i] = rho;
  m.VY[i] = v;
  m.WaveSpeedSq[i] = c2;
  m.WaveSpeed[i] = c;
}

// Widens a plot range to hold the value exactly: the editor's own values sit
// on the edge of the plot, with no margin.
void HoldInRange(double v, double& min, double& max) {
  if (v > max) max = v;
  if (v < min) min = v;
}

std::string ShortestText(double v) {
  char buf[32];
  const auto [end, ec] = DoubleToChars(buf, buf + sizeof buf, v);
  return std::string(buf, ec == std::errc() ? end : buf);
}

std::string CellRefusal(const StringModel& m) {
  return FillIn(Translation("Editor",
                            "The cell number that you have selected does not lie on the string.  "
                            "Please select a cell number from 1 to %1."),
                {IntText(m.NGridCells)});
}

// Takes the cell into the list: the list is created anew when it is empty,
// otherwise the cell is inserted in cell order. Returns its list index.
int32_t EnterCell(StringModel& m, int32_t cell, double y, double rho, double v, double c2,
                  double c) {
  const int32_t n = m.NGridCells;
  if (m.NSelected == 0) {
    SetEntry(m, 0, 0, 0.0, rho, 0.0);
    SetEntry(m, 1, cell, y, rho, v);
    SetEntry(m, 2, n + 1, 0.0, rho, 0.0);
    m.NSelected = 1;
    SetCell(m, 0, 0.0, rho, 0.0, c2, c);
    SetCell(m, cell, y, rho, v, c2, c);
    SetCell(m, n + 1, 0.0, rho, 0.0, c2, c);
    // Before the spans are refilled: cell 1 still has its old wave speed
    // unless it is the cell just selected.
    RecomputeRunTiming(m);
    return 1;
  }

  int32_t below = 0;
  for (int32_t i = 0; i <= m.NSelected; ++i) {
    if (m.SelectedCells[i] < cell) below = i;
  }
  const int32_t k = below + 1;
  // The window's Deselect reads the cell from its own field and may have
  // left the cell in the list; then its entry is replaced, so the list never
  // holds a cell twice nor outgrows its arrays.
  if (m.SelectedCells[k] != cell) {
    for (int32_t i = m.NSelected + 2; i >= k + 1; --i) CopyEntry(m, i, i - 1);
    m.NSelected = m.NSelected + 1;
  }
  SetEntry(m, k, cell, y, rho, v);
  SetCell(m, cell, y, rho, v, c2, c);
  return k;
}

}  // namespace

void InterpolateSpan(StringModel& m, int32_t a, int32_t b, SpanRule rule) {
  if (b - a < 2) return;
  // The reciprocal of the integer distance first, then one addition per
  // cell: the fill is cumulative and is not matched against the far anchor.
  const double inv = 1.0 / (b - a);
  const double dRho = (m.Rho[b] - m.Rho[a]) * inv;
  const double dVY = (m.VY[b] - m.VY[a]) * inv;
  const double dY = (m.Y[b] - m.Y[a]) * inv;
  for (int32_t i = a + 1; i <= b - 1; ++i) {
    m.Rho[i] = m.Rho[i - 1] + dRho;
    m.VY[i] = m.VY[i - 1] + dVY;
    m.Y[i] = m.Y[i - 1] + dY;
    if (rule == SpanRule::Derived) {
      SetDerivedWaveSpeed(m, i);
    } else {
      m.WaveSpeedSq[i] = m.WaveSpeed0Sq;
      m.WaveSpeed[i] = m.WaveSpeed0;
    }
  }
}

bool SmallDisplacementWarningDue(double y) { return y > kSmallDisplacementLimit; }

std::string SmallDisplacementWarning() {
  return Translation("Editor",
                     "The value of the transverse displacement that you have selected "
                     "violates the fundamental assumption made by this program that all "
                     "displacements are small compared to the length of the string (unity).  "
                     "You are advised to reduce this transverse displacement below the value "
                     " 0.015  in order to obtain a consistent computation.");
}

std::string SelectRefusal(const StringModel& m, int32_t cell, double y, double rho, double v) {
  if (cell < 1 || cell > m.NGridCells) return CellRefusal(m);
  // Written so that a NaN density is refused too.
  if (!(rho >= m.RhoEpsilon)) {
    return FillIn(Translation("Editor",
                              "The density that you have selected is zero, negative or too "
                              "small.  Please select a density of at least %1."),
                  {ShortestText(m.RhoEpsilon)});
  }
  if (!std::isfinite(y) || !std::isfinite(v)) {
    return Translation("Editor",
                       "The displacement and the velocity that you select must be ordinary "
                       "numbers.");
  }
  return {};
}

bool SelectCell(StringModel& m, StringView& view, int32_t cell, double y, double rho, double v) {
  if (const std::string why = SelectRefusal(m, cell, y, rho, v); !why.empty()) {
    view.ShowMessage(why);
    return false;
  }
  m.SelectInProgress = 1;
  // The warning neither refuses nor changes the displacement.
  if (SmallDisplacementWarningDue(y)) view.ShowMessage(SmallDisplacementWarning());
  return ContinueSelectCell(m, view, cell, y, rho, v);
}

bool ContinueSelectCell(StringModel& m, StringView& view, int32_t cell, double y, double rho,
                        double v) {
  if (const std::string why = SelectRefusal(m, cell, y, rho, v); !why.empty()) {
    m.SelectInProgress = 0;
    view.ShowMessage(why);
    return false;
  }
  const int32_t n = m.NGridCells;
  const double c2 = m.Tension0 / rho;
  const double c = std::sqrt(c2);

  HoldInRange(y, m.YMin, m.YMax);
  HoldInRange(rho, m.RhoMin, m.RhoMax);
  HoldInRange(v, m.VYMin, m.VYMax);

  // A cell that is already selected leaves the list first. The bound is
  // taken once; at most one entry matches.
  if (m.NSelected > 0) {
    const int32_t last = m.NSelected;
    for (int32_t i = 1; i <= last; ++i) {
      if (m.SelectedCells[i] == cell && !view.DeselectThroughWindow(cell)) {
        DeselectCell(m, view, cell);
      }
    }
  }

  m.MSelected = cell;
  m.YSelected = y;
  m.RhoSelected = rho;
  m.VYSelected = v;
  m.SelectInProgress = 1;

  const int32_t k = EnterCell(m, cell, y, rho, v, c2, c);

  InterpolateSpan(m, m.SelectedCells[k - 1], cell, SpanRule::Derived);
  SetDerivedWaveSpeed(m, cell);
  InterpolateSpan(m, cell, m.SelectedCells[k + 1], SpanRule::Derived);

  // A selected end cell closes its end of the string with its own density.
  if (cell == 1) {
    SetEntry(m, 0, 0, 0.0, m.SelectedRho[1], 0.0);
    SetCell(m, 0, 0.0, m.Rho[1], 0.0, m.WaveSpeedSq[1], m.WaveSpeed[1]);
    RecomputeRunTiming(m);
  }
  if (cell == n) {
    SetEntry(m, m.NSelected + 1, n + 1, 0.0, m.SelectedRho[m.NSelected], 0.0);
    SetCell(m, n + 1, 0.0, m.Rho[n], 0.0, m.WaveSpeedSq[n], m.WaveSpeed[n]);
  }

  RedrawProfiles(view);
  m.SelectInProgress = 0;
  return true;
}

void SelectEveryCell(StringModel& m, StringView& view, std::span<const double> y,
                     std::span<const double> vy) {
  const int32_t n = m.NGridCells;
  for (int32_t i = 1; i <= n; ++i) {
    const auto k = static_cast<std::size_t>(i);
    const double rho = m.Rho[i];
    const double c2 = m.Tension0 / rho;
    HoldInRange(y[k], m.YMin, m.YMax);
    HoldInRange(rho, m.RhoMin, m.RhoMax);
    HoldInRange(vy[k], m.VYMin, m.VYMax);
    SetEntry(m, i, i, y[k], rho, vy[k]);
    SetCell(m, i, y[k], rho, vy[k], c2, std::sqrt(c2));
  }
  // Both ends closed with the density of the cell beside them, as a
  // selected end cell closes its end. A free end point moves with the
  // string and takes its own values; the list's end entries stay at 0.
  const auto end = static_cast<std::size_t>(n) + 1;
  HoldInRange(y[0], m.YMin, m.YMax);
  HoldInRange(vy[0], m.VYMin, m.VYMax);
  HoldInRange(y[end], m.YMin, m.YMax);
  HoldInRange(vy[end], m.VYMin, m.VYMax);
  SetEntry(m, 0, 0, 0.0, m.Rho[1], 0.0);
  SetCell(m, 0, y[0], m.Rho[1], vy[0], m.WaveSpeedSq[1], m.WaveSpeed[1]);
  SetEntry(m, n + 1, n + 1, 0.0, m.Rho[n], 0.0);
  SetCell(m, n + 1, y[end], m.Rho[n], vy[end], m.WaveSpeedSq[n], m.WaveSpeed[n]);
  m.NSelected = n;
  RecomputeRunTiming(m);

  if (m.MSelected >= 1 && m.MSelected <= n) {
    m.YSelected = m.Y[m.MSelected];
    m.RhoSelected = m.Rho[m.MSelected];
    m.VYSelected = m.VY[m.MSelected];
  }
  m.SelectInProgress = 0;
  RedrawProfiles(view);
}

bool DeselectCell(StringModel& m, StringView& view, int32_t cell) {
  if (cell < 1 || cell > m.NGridCells) {
    view.ShowMessage(CellRefusal(m));
    return false;
  }
  m.SelectInProgress = 0;
  m.MSelected = cell;

  int32_t b = 0;
  for (int32_t i = 1; i <= m.NSelected; ++i) {
    if (m.SelectedCells[i] == cell) b = i;
  }
  if (b > 0) {
    for (int32_t i = b; i <= m.NSelected; ++i) CopyEntry(m, i, i + 1);
    m.NSelected = m.NSelected - 1;
    // The removed cell is refilled too. With no selected cell left the
    // profiles keep their shape until the next Select builds a new list.
    if (m.NSelected >= 1) {
      InterpolateSpan(m, m.SelectedCells[b - 1], m.SelectedCells[b], SpanRule::Reference);
    }
  }

  RedrawProfiles(view);
  return true;
}

void ResetSelection(StringModel& m, StringView& view) {
  if (m.NSelected > 2) {
    for (int32_t i = m.NSelected - 1; i >= 2; --i) {
      m.MSelected = m.SelectedCells[i];
      DeselectCell(m, view, m.MSelected);
    }
  }
  RedrawProfiles(view);
}

std::optional<double> TakeValueText(StringModel& m, ValueBox box, std::string_view text) {
  const ParsedText parsed = ParseNumber(text);
  if (!parsed.IsNumber()) return std::nullopt;
  double x = parsed.value;
  switch (box) {
    case ValueBox::Displacement:
      if (-m.YEpsilon < x && x < m.YEpsilon) x = 0.0;
      m.YSelected = x;
      ExtendRange(x, m.YMin, m.YMax, false);
      break;
    case ValueBox::Density:
      if (x < m.RhoEpsilon) x = m.RhoEpsilon;
      m.RhoSelected = x;
      ExtendRange(x, m.RhoMin, m.RhoMax, true);
      break;
    case ValueBox::Velocity:
      if (-m.VYEpsilon < x && x < m.VYEpsilon) x = 0.0;
      m.VYSelected = x;
      ExtendRange(x, m.VYMin, m.VYMax, false);
      break;
  }
  return x;
}

}  // namespace tonvale
