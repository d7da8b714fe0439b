/*
 * Each run parameter field turns its text into a model value through ReadNumber. ReadNumber yields
 * only finite numbers, so no NaN or infinity reaches these checks. A taken value also updates what
 * depends on it: the end time, the snapshot store's slots, the snapshot interval and the time
 * step.
 */
#include "model/run_parameters.h"

#include <algorithm>

#include "model/numbers.h"
#include "model/snapshot_store.h"

namespace tonvale {

std::optional<int32_t> GridCellsFromText(const StringModel& m, std::string_view text) {
  const std::optional<double> value = ReadNumber(text);
  if (!value || *value < 1.0) return std::nullopt;
  // The value is rounded and saturated to 32 bits before the cap, so "1e20" asks for
  // NGridCellsLimit cells.
  return std::min(NearestInt32Saturated(*value), m.NGridCellsLimit);
}

bool TakePeriods(StringModel& m, std::string_view text) {
  const std::optional<double> value = ReadNumber(text);
  if (!value || !(*value > 0.0)) return false;
  m.Periods = *value;
  // TEnd follows Periods at once, and the store is resized to the new run length.
  m.TEnd = m.Period * m.Periods;
  UpdateStoreSlots(m);
  return true;
}

bool TakePlotsPerPeriod(StringModel& m, std::string_view text) {
  const std::optional<double> value = ReadNumber(text);
  if (!value || !(*value > 0.0)) return false;
  m.NPlotsPerPeriod = NearestInt32Saturated(*value);
  UpdateStoreSlots(m);
  // With 0 snapshots per period the interval is infinite: no snapshot falls
  // due, and the run ends at its end time.
  m.DtPlot = m.Period / m.NPlotsPerPeriod;
  // Before the first step is over, the next snapshot is moved to the new interval.
  if (m.Time < m.Dt) m.TPlotNext = m.DtPlot;
  // The time step never exceeds the snapshot interval.
  if (m.DtPlot < m.Dt) m.Dt = m.DtPlot;
  return true;
}

std::optional<int32_t> TakeMSecPerStep(StringModel& m, std::string_view text) {
  const std::optional<double> value = ReadNumber(text);
  if (!value || !(*value > 0.0)) return std::nullopt;
  m.MSecPerStep = std::clamp(NearestInt32Saturated(*value), m.MSecPerStepMin, m.MSecPerStepMax);
  return m.MSecPerStep;
}

SchemeText TakeSchemeNumber(StringModel& m, std::string_view text) {
  const std::optional<double> value = ReadNumber(text);
  if (!value) return SchemeText::Ignored;
  // The open range is tested on the raw number, before rounding.
  if (*value > 0.0 && *value < 6.0) {
    m.NDifferenceScheme = NearestInt32Saturated(*value);
    return SchemeText::Taken;
  }
  return SchemeText::Refused;
}

}  // namespace tonvale
