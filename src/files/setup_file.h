#pragma once
// The setup file: the difference scheme, the grid size, the run parameters,
// the plot ranges and the selected-cell list as text. Reading parses and
// checks the whole file into a plain record before anything changes;
// applying it to the window is a separate step.

#include <cstdint>
#include <filesystem>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "files/elements.h"
#include "files/safe_save.h"
#include "model/experiment.h"
#include "model/string_model.h"

namespace tonvale {

// Most selected cells a setup file may hold: the reader's table has rows for
// the two fixed ends and up to this many cells (5003 rows).
inline constexpr int32_t kSetupSelectedMax = 5001;

// Columns of a table of cells, its heading line and its rows: the table of
// the setup file and every block of the plot file.
inline constexpr int kTableHeadingColumns[] = {1, 20, 45, 70};
inline constexpr int kTableRowColumns[] = {1, 15, 40, 65};

// One row of the table: a list entry of the selected-cell list.
struct SetupRow {
  int32_t Cell = 0;
  double Y = 0.0;
  double Rho = 0.0;
  double VY = 0.0;
};

// The experiment options of the set-up: the block "Experiment" after the
// table, one key and value per line, only the keys away from their
// defaults. A file without the block has every option at its default.
struct SetupExperiment {
  ExperimentOptions Options;
  double Tension = kDefaultTension;
  int32_t ProbeCell = 0;  // 0: none chosen

  // Whether the file needs no block: then it is written as without options.
  bool AtDefaults() const { return *this == SetupExperiment{}; }
  bool operator==(const SetupExperiment&) const = default;
};

// The keys of the block, in the order the writer puts them; the command
// line's options have the same names.
inline constexpr std::string_view kExperimentBlockKeys[] = {
    "left-end",    "right-end", "drive",   "drive-amplitude", "drive-frequency",
    "pulse-width", "damping",   "tension", "equation",        "probe"};

// Everything a setup file holds, in the order of its lines.
struct SetupData {
  int32_t NDifferenceScheme = 0;
  int32_t NGridCells = 0;
  double WaveSpeed0 = 0.0;
  double CourantNumber = 0.0;
  double YMax = 0.0;
  double YMin = 0.0;
  double RhoMax = 0.0;
  double RhoMin = 0.0;
  double VYMax = 0.0;
  double VYMin = 0.0;
  double Periods = 0.0;
  int32_t NPlotsPerPeriod = 0;
  int32_t NSelected = 0;
  // Rows 0..NSelected+1: the left fixed end, the selected cells, the right
  // fixed end. The writer lists the cells in increasing order; a file made
  // by hand may list them in any order and name a cell more than once.
  std::vector<SetupRow> Rows;
  // After the table, when any option is away from its default.
  SetupExperiment Experiment;
};

// The set-up of the model as the file keeps it.
SetupData SetupFromModel(const StringModel& m);

// Lines 1 to 13, the separator line, the heading and the table rows. The
// setup file has the element "" as separator, the plot file an empty line.
enum class SeparatorLine { EmptyString, EmptyLine };
void WriteSetupHeader(const SetupData& d, ElementWriter& out, SeparatorLine separator);

// The whole setup file, with the Experiment block after the table when an
// option is away from its default; false when the sink failed.
bool WriteSetup(const SetupData& d, TextSink& sink);

// Why a setup file was refused.
enum class SetupFault {
  None,
  CannotOpen,  // the file could not be opened or read
  TooLarge,    // the file is larger than the reader takes (64 MB)
  EndedEarly,  // the file ends before the last row
  NotANumber,  // an element where a number belongs is not one
  Key,         // a key of lines 1 to 13 is not the expected one
  Separator,   // line 14 is not the empty string
  Heading,     // the table heading is not "MSelected", "Y", "Rho", "VY"
  Values,      // values the model cannot take
  Experiment,  // the Experiment block is malformed or holds a value it may not
};

struct SetupReading {
  std::optional<SetupData> Data;  // present when the file was accepted
  SetupFault Fault = SetupFault::None;
  std::string Message;  // the text for the message box when refused
};

// Parses and checks a setup file's text. After the table comes either the
// Experiment block or anything else, which is not read (a plot file read
// as a setup file). A grid size above gridCellsLimit is
// accepted (the grid-size field limits it), but the selected cells are
// checked against the limited size. A UTF-8 byte-order mark at the start is
// read as if it were not there.
SetupReading ParseSetup(std::string_view text, int32_t gridCellsLimit = 5001);

// Reads the file and parses it. A setup file is far smaller than 64 MB; a
// larger file is refused with a message that names the limit, after reading
// no more than the limit and one byte.
SetupReading ReadSetupFile(const std::filesystem::path& path, int32_t gridCellsLimit = 5001);

// The same for a stream (standard input); `name` is what the messages call
// it ("standard input").
SetupReading ReadSetupStream(std::istream& in, const std::string& name,
                             int32_t gridCellsLimit = 5001);

// Writes the model's set-up to the file by way of a temporary file.
SaveResult SaveSetupFile(const std::filesystem::path& path, const StringModel& m);

}  // namespace tonvale
