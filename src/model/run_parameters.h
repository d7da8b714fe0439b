#pragma once
// What the run parameter fields take from their texts. Each function reads
// a field's text, ignores the partial texts met while a number is typed and
// texts that are no number, and changes the model only when it takes a value.

#include <cstdint>
#include <optional>
#include <string_view>

#include "model/string_model.h"

namespace tonvale {

// The grid size a text asks for, limited to NGridCellsLimit; nothing for an
// empty text, a value below 1 or a text that is no number.
std::optional<int32_t> GridCellsFromText(const StringModel& m, std::string_view text);

// Periods to run: a value above 0 moves TEnd and resizes the store.
bool TakePeriods(StringModel& m, std::string_view text);

// Snapshots per period: a value above 0, to the nearest integer (0.4 gives
// 0); resizes the store, sets the snapshot interval and may shorten the time
// step.
bool TakePlotsPerPeriod(StringModel& m, std::string_view text);

// Milliseconds per tick: a value above 0, to the nearest integer, clamped to
// MSecPerStepMin..MSecPerStepMax. Returns the value taken.
std::optional<int32_t> TakeMSecPerStep(StringModel& m, std::string_view text);

// Scheme number: what the field's handler does with its text.
enum class SchemeText {
  Ignored,  // empty, "-", "." or no number: nothing changes
  Taken,    // a value above 0 and below 6, to the nearest integer
  Refused,  // any other number: the field shows the scheme in force again
};
SchemeText TakeSchemeNumber(StringModel& m, std::string_view text);

}  // namespace tonvale
