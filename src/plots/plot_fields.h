#pragma once
// The controls a profile plot writes after drawing: the scroll bar of the
// current cell, the three selected-cell value fields and the plot's own two
// limit fields. The window implements it; tests record it.
//
// Every write may run the control's Change handler at once, nested inside
// the call, and that handler may change the model (the selected values, the
// plot limits) or draw the plots again.

#include <cstdint>
#include <string>

namespace tonvale {

enum class ProfilePlot { Displacement, Density, Velocity };

class PlotFields {
 public:
  virtual ~PlotFields() = default;

  // hsbMSelected.
  virtual int32_t CellScrollValue() const = 0;
  virtual void SetCellScrollValue(int32_t value) = 0;

  // txtDensity, txtDisplacement, txtVelocity.
  virtual void ShowDensityValue(const std::string& text) = 0;
  virtual void ShowDisplacementValue(const std::string& text) = 0;
  virtual void ShowVelocityValue(const std::string& text) = 0;

  // The lower and upper limit fields of one plot (txtDisplacementMin,
  // txtDisplacementMax, txtDensityMin ...).
  virtual void ShowLowerLimit(ProfilePlot plot, const std::string& text) = 0;
  virtual void ShowUpperLimit(ProfilePlot plot, const std::string& text) = 0;
};

}  // namespace tonvale
