// The exact solution as a curve over the displacement plot.

#include <QCoreApplication>
#include <algorithm>
#include <cmath>

#include "analysis/exact_solution.h"
#include "analysis/string_setup.h"
#include "plots/plot_mapping.h"
#include "ui/binding/frm_tonvale.h"
#include "ui/widgets/picture_surface.h"

namespace tonvale {

std::string frmTonvale::ExactCurveRefusal() const {
  // The curve is the solution between two fixed ends without driver or
  // damping; other ends, a driver or damping make it another string's.
  const ExperimentOptions& o = m.Experiment;
  if (o.LeftEnd != EndKind::Fixed || o.RightEnd != EndKind::Fixed || o.Damping != 0.0) {
    return QCoreApplication::translate("ExactSolution",
                                       "The exact solution is drawn for a string with both ends "
                                       "fixed and no damping; the Experiment panel has changed "
                                       "that.")
        .toStdString();
  }
  for (int32_t i = 2; i <= m.NGridCells; ++i) {
    if (m.Rho[i] != m.Rho[1]) {
      return QCoreApplication::translate("ExactSolution",
                                         "The exact solution is known only for a string of one "
                                         "density throughout; this string's density varies.")
          .toStdString();
    }
  }
  return {};
}

void frmTonvale::SetExactCurveShown(bool shown) {
  exactShown_ = shown;
  UpdateExactCurve();
}

void frmTonvale::UpdateExactCurve() {
  const bool had = exactError_.has_value();
  exactError_.reset();
  // Whether the density is uniform is asked only when the answer is used:
  // at the start, or while the curve is shown (not on every tick of a run).
  const bool uniform = (m.Time == 0.0 || exactShown_) && ExactCurveRefusal().empty();
  // At the start the profiles are the set-up the solution starts from: it
  // is taken then, so that the curve can be switched on later in the run.
  if (m.Time == 0.0) {
    exact_.reset();
    if (uniform) exact_ = std::make_unique<analysis::ExactSolution>(analysis::SetupOf(m));
  }
  if (!exactShown_ || !uniform || !exact_ || exact_->NGridCells() != m.NGridCells) {
    pctDisplacementPlot->SetOverlay({}, Qt::red);
    if (had) emit exactCurveChanged();
    return;
  }
  const int32_t n = m.NGridCells;
  const auto cells = static_cast<std::size_t>(n) + 2;
  std::vector<double> y(cells), vy(cells);
  exact_->Evaluate(form_.ShownTime(), y, vy);

  // The plot's own mapping of cells and values to twips.
  const PictureSurface& s = *pctDisplacementPlot;
  const double mx = s.InnerWidth() / (m.X[n + 1] + m.X[n + 2] - m.X[0] - m.X[1]);
  const ValueScale scale(m.YMin, m.YMax, s.InnerHeight());
  QPolygonF curve;
  curve.reserve(static_cast<qsizetype>(cells));
  double largest = 0.0;
  for (int32_t i = 0; i <= n + 1; ++i) {
    const double v = y[static_cast<std::size_t>(i)];
    if (i >= 1 && i <= n) largest = std::max(largest, std::fabs(m.Y[i] - v));
    curve.append(QPointF(mx * (m.X[i] + m.X[i + 1]), scale.Y(v)));
  }
  exactError_ = largest;
  pctDisplacementPlot->SetOverlay(std::move(curve), Qt::red);
  emit exactCurveChanged();
}

}  // namespace tonvale
