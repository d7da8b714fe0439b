#include "files/setup_file.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cmath>
#include <fstream>
#include <system_error>
#include <vector>

#include "files/shown_text.h"
#include "model/numbers.h"
#include "texts/translation.h"

namespace tonvale {
namespace {

constexpr std::string_view kCrLf = "\r\n";
// The reader's messages are in the user's language; the file's keys and
// words they quote are not.
constexpr const char* kScrewedUp = TONVALE_TEXT("Files", "You screwed up.   ");
constexpr const char* kIgnored = TONVALE_TEXT("Files", "This input file will be ignored.");

// A setup file of 5001 cells is well under a megabyte; the reader stops at
// this size rather than holding an arbitrary file in memory.
constexpr std::size_t kSetupFileBytesMax = std::size_t{64} << 20;
constexpr std::string_view kSetupFileBytesMaxText = "64 MB";

// The byte-order mark some editors put at the start of a UTF-8 file; the
// writer never writes one.
constexpr std::string_view kUtf8ByteOrderMark = "\xEF\xBB\xBF";

// The key lines 1 to 13: the key and where its value goes.
struct KeyLine {
  std::string_view key;
  int32_t SetupData::*integer;
  double SetupData::*real;
};

constexpr KeyLine kKeyLines[] = {
    {"NDifferenceScheme", &SetupData::NDifferenceScheme, nullptr},
    {"NGridCells", &SetupData::NGridCells, nullptr},
    {"WaveSpeed0", nullptr, &SetupData::WaveSpeed0},
    {"CourantNumber", nullptr, &SetupData::CourantNumber},
    {"YMax", nullptr, &SetupData::YMax},
    {"YMin", nullptr, &SetupData::YMin},
    {"RhoMax", nullptr, &SetupData::RhoMax},
    {"RhoMin", nullptr, &SetupData::RhoMin},
    {"VYMax", nullptr, &SetupData::VYMax},
    {"VYMin", nullptr, &SetupData::VYMin},
    {"Periods", nullptr, &SetupData::Periods},
    {"NPlotsPerPeriod", &SetupData::NPlotsPerPeriod, nullptr},
    {"NSelected", &SetupData::NSelected, nullptr},
};

constexpr std::string_view kHeading[] = {"MSelected", "Y", "Rho", "VY"};

// Columns of the key lines; those of the table are in setup_file.h.
constexpr int kKeyColumn = 1;
constexpr int kValueColumn = 25;

// A text read from the file goes into a message escaped and, when it is a
// runaway element (a file that is no setup file at all), cut short.
std::string Inserted(std::string_view text) { return ShownText(text); }

// A file's name in a message, escaped but whole.
std::string NameOf(const std::filesystem::path& path) {
  return ShownText(path.string(), std::string::npos);
}

// One line of a refusal: the key or heading the file should hold there, and
// what it holds.
std::string ExpectedString(std::string_view expected, std::string_view got) {
  return FillIn(Translation("Files", "I expected to read the string '%1' but got instead %2"),
                {expected, got});
}

SetupReading Refuse(SetupFault fault, std::string firstLine) {
  SetupReading r;
  r.Fault = fault;
  r.Message = std::move(firstLine);
  r.Message += kCrLf;
  r.Message += Translation("Files", kIgnored);
  return r;
}

SetupReading RefuseScrewedUp(SetupFault fault, std::string lines) {
  SetupReading r;
  r.Fault = fault;
  r.Message = std::move(lines);
  r.Message += Translation("Files", kScrewedUp);
  r.Message += Translation("Files", kIgnored);
  return r;
}

// `pattern` names in %1 what the reader was looking for.
SetupReading EndedEarly(const char* pattern, std::string_view what = {}) {
  return Refuse(SetupFault::EndedEarly, FillIn(Translation("Files", pattern), {what}));
}

// `pattern` names the key or the line in %1 and the text read in %2.
SetupReading NotANumber(const char* pattern, std::string_view where, std::string_view text) {
  return Refuse(SetupFault::NotANumber,
                FillIn(Translation("Files", pattern), {where, Inserted(text)}));
}

// The value the field handlers hand to the model: the number as the field's
// pattern shows it, read back from that text.
std::optional<double> AsShown(double v, std::string_view pattern) {
  return ReadNumber(FormatNumber(v, pattern));
}

// The checks that the file's format lets through but the model cannot take.
std::optional<SetupReading> CheckCounts(const SetupData& d, int32_t gridCellsLimit) {
  if (d.NGridCells < 1) {
    return Refuse(SetupFault::Values,
                  FillIn(Translation("Files",
                                     "I expected a grid size of at least 1 but got "
                                     "instead %1"),
                         {IntText(d.NGridCells)}));
  }
  const int32_t cells = std::min(d.NGridCells, gridCellsLimit);
  const int32_t selectedMax = std::min(cells, kSetupSelectedMax);
  if (d.NSelected < 0 || d.NSelected > selectedMax) {
    return Refuse(SetupFault::Values,
                  FillIn(Translation("Files",
                                     "I expected a number of selected cells from 0 to "
                                     "%1 but got instead %2"),
                         {IntText(selectedMax), IntText(d.NSelected)}));
  }
  return std::nullopt;
}

std::optional<SetupReading> CheckRows(const SetupData& d, const std::vector<int32_t>& rowLines,
                                      int32_t gridCellsLimit) {
  const int32_t cells = std::min(d.NGridCells, gridCellsLimit);
  // The rows may come in any order and name a cell more than once: they are
  // applied in file order, each through Select, as a student would enter
  // them, and a later row for a cell replaces the earlier one.
  for (int32_t i = 1; i <= d.NSelected; ++i) {
    const SetupRow& row = d.Rows[static_cast<std::size_t>(i)];
    const std::string cell = IntText(row.Cell);
    if (row.Cell < 1 || row.Cell > cells) {
      return Refuse(SetupFault::Values,
                    FillIn(Translation("Files",
                                       "I expected a cell number from 1 to %1 in line %2 "
                                       "but got instead %3"),
                           {IntText(cells), IntText(rowLines[static_cast<std::size_t>(i)]), cell}));
    }
    const std::optional<double> rho = AsShown(row.Rho, "0.0000##");
    if (!rho || *rho <= 0.0) {
      return Refuse(SetupFault::Values,
                    FillIn(Translation("Files",
                                       "I expected a density of at least 0.000001 for "
                                       "cell %1 but got instead %2"),
                           {cell, RealText(row.Rho)}));
    }
    if (!AsShown(row.Y, "#0.0000##")) {
      return Refuse(SetupFault::Values,
                    FillIn(Translation("Files",
                                       "I expected a finite displacement for cell %1 but "
                                       "got instead %2"),
                           {cell, RealText(row.Y)}));
    }
    if (!AsShown(row.VY, "#0.0000##")) {
      return Refuse(SetupFault::Values,
                    FillIn(Translation("Files",
                                       "I expected a finite velocity for cell %1 but got "
                                       "instead %2"),
                           {cell, RealText(row.VY)}));
    }
  }
  return std::nullopt;
}

// The Experiment block after the table.
constexpr std::string_view kExperimentTitle = "Experiment";

// The block's lines in the order of kExperimentBlockKeys, only those away
// from their defaults: a word (quoted) or a number (exact, unquoted).
struct BlockLine {
  std::string_view key;
  const char* word;  // null for a number
  double number;
};

std::vector<BlockLine> BlockLines(const SetupExperiment& e) {
  const ExperimentOptions& o = e.Options;
  const ExperimentOptions d;
  std::vector<BlockLine> lines;
  const auto word = [&](std::string_view key, bool away, const char* text) {
    if (away) lines.push_back({key, text, 0.0});
  };
  const auto number = [&](std::string_view key, double value, double byDefault) {
    if (value != byDefault) lines.push_back({key, nullptr, value});
  };
  word("left-end", o.LeftEnd != d.LeftEnd, EndKindName(o.LeftEnd));
  word("right-end", o.RightEnd != d.RightEnd, EndKindName(o.RightEnd));
  word("drive", o.Drive != d.Drive, DriveKindName(o.Drive));
  number("drive-amplitude", o.DriveAmplitude, d.DriveAmplitude);
  number("drive-frequency", o.DriveFrequency, d.DriveFrequency);
  number("pulse-width", o.PulseWidth, d.PulseWidth);
  number("damping", o.Damping, d.Damping);
  number("tension", e.Tension, kDefaultTension);
  word("equation", o.Equation != d.Equation, EquationName(o.Equation));
  number("probe", e.ProbeCell, 0);
  return lines;
}

void WriteExperimentBlock(const SetupExperiment& e, ElementWriter& out) {
  out.String(kKeyColumn, kExperimentTitle);
  out.EndLine();
  for (const BlockLine& line : BlockLines(e)) {
    out.String(kKeyColumn, line.key);
    if (line.word != nullptr) {
      out.String(kValueColumn, line.word);
    } else {
      out.ExactReal(kValueColumn, line.number);
    }
    out.EndLine();
  }
}

// `why` is a clause with no capital, in the user's language.
SetupReading RefuseBlockLine(int32_t line, const std::string& why) {
  //: "Experiment" is the block's title in the file: keep it as it is.
  return Refuse(
      SetupFault::Experiment,
      FillIn(Translation("Files", "I could not read line %1 of the Experiment block: %2."),
             {IntText(line), why}));
}

// Reads the block after its title line to the end of the text. Blank lines
// are passed over; every other line holds one key and its value.
std::optional<SetupReading> ReadExperimentBlock(ElementReader& in, int32_t cells,
                                                SetupExperiment& e) {
  ExperimentOptions& o = e.Options;
  std::array<bool, std::size(kExperimentBlockKeys)> seen{};
  for (;;) {
    const int32_t line = in.LineNumber();
    const std::optional<std::string_view> element = in.ReadString();
    if (!element) break;  // the end of the file
    const std::string_view key = *element;
    if (key.empty() && (in.AtEnd() || in.LineNumber() > line)) continue;  // a blank line
    const auto known =
        std::find(std::begin(kExperimentBlockKeys), std::end(kExperimentBlockKeys), key);
    if (known == std::end(kExperimentBlockKeys)) {
      return RefuseBlockLine(line,
                             FillIn(Translation("Files", "'%1' is no option"), {Inserted(key)}));
    }
    const auto k = static_cast<std::size_t>(known - std::begin(kExperimentBlockKeys));
    const std::string name(key);
    if (seen[k]) {
      return RefuseBlockLine(line, FillIn(Translation("Files", "%1 is given twice"), {name}));
    }
    seen[k] = true;
    const bool valueOnLine = in.LineNumber() == line;
    const std::optional<std::string_view> value = in.ReadString();
    if (!value || !valueOnLine) {
      return RefuseBlockLine(line, FillIn(Translation("Files", "%1 has no value"), {name}));
    }
    const std::string_view text = *value;
    // (LineNumber first: it passes over the blanks that may end the file.)
    if (in.LineNumber() == line && !in.AtEnd()) {
      return RefuseBlockLine(line,
                             FillIn(Translation("Files", "%1 has more than one value"), {name}));
    }
    const std::string shown = Inserted(text);
    // The words are the file's own and stay as they are.
    const auto refuseWord = [&](const char* words) {
      //: %1 is an option of the file, %2 the words it takes (keep them), %3 the text read.
      return RefuseBlockLine(
          line, FillIn(Translation("Files", "%1 must be %2, not '%3'"), {name, words, shown}));
    };
    const auto readNumber = [&](std::optional<std::string> (*check)(double),
                                double& into) -> std::optional<SetupReading> {
      const std::optional<double> v = ReadNumber(text);
      if (!v) {
        return RefuseBlockLine(
            line, FillIn(Translation("Files", "%1 wants a number, not '%2'"), {name, shown}));
      }
      if (std::optional<std::string> why = check(*v)) return RefuseBlockLine(line, *why);
      into = *v;
      return std::nullopt;
    };
    std::optional<SetupReading> refusal;
    if (key == "left-end") {
      const std::optional<EndKind> v = ParseEndKind(text);
      if (!v) return refuseWord("fixed, free, open or driven");
      o.LeftEnd = *v;
    } else if (key == "right-end") {
      const std::optional<EndKind> v = ParseEndKind(text);
      if (!v || *v == EndKind::Driven) return refuseWord("fixed, free or open");
      o.RightEnd = *v;
    } else if (key == "drive") {
      const std::optional<DriveKind> v = ParseDriveKind(text);
      if (!v) return refuseWord("oscillator or pulse");
      o.Drive = *v;
    } else if (key == "equation") {
      const std::optional<StringEquation> v = ParseEquation(text);
      if (!v) return refuseWord("designed or physical");
      o.Equation = *v;
    } else if (key == "drive-amplitude") {
      refusal = readNumber(CheckDriveAmplitude, o.DriveAmplitude);
    } else if (key == "drive-frequency") {
      refusal = readNumber(CheckDriveFrequency, o.DriveFrequency);
    } else if (key == "pulse-width") {
      refusal = readNumber(CheckPulseWidth, o.PulseWidth);
    } else if (key == "damping") {
      refusal = readNumber(CheckDamping, o.Damping);
    } else if (key == "tension") {
      refusal = readNumber(CheckTension, e.Tension);
    } else {
      const std::optional<double> v = ReadNumber(text);
      if (!v || *v != std::floor(*v) || *v < 1.0 || *v > cells + 1.0) {
        return RefuseBlockLine(
            line, FillIn(Translation("Files", "the probe must be a cell from 1 to %1, not '%2'"),
                         {IntText(cells + 1), shown}));
      }
      e.ProbeCell = static_cast<int32_t>(*v);
    }
    if (refusal) return refusal;
  }
  return std::nullopt;
}

}  // namespace

SetupData SetupFromModel(const StringModel& m) {
  SetupData d;
  d.NDifferenceScheme = m.NDifferenceScheme;
  d.NGridCells = m.NGridCells;
  d.WaveSpeed0 = m.WaveSpeed0;
  d.CourantNumber = m.CourantNumber;
  d.YMax = m.YMax;
  d.YMin = m.YMin;
  d.RhoMax = m.RhoMax;
  d.RhoMin = m.RhoMin;
  d.VYMax = m.VYMax;
  d.VYMin = m.VYMin;
  d.Periods = m.Periods;
  d.NPlotsPerPeriod = m.NPlotsPerPeriod;
  d.NSelected = m.NSelected;
  for (int32_t i = 0; i <= m.NSelected + 1; ++i) {
    if (!m.SelectedCells.Contains(i) || !m.SelectedY.Contains(i) || !m.SelectedRho.Contains(i) ||
        !m.SelectedVY.Contains(i)) {
      break;
    }
    d.Rows.push_back({m.SelectedCells[i], m.SelectedY[i], m.SelectedRho[i], m.SelectedVY[i]});
  }
  d.Experiment = {m.Experiment, m.Tension0, m.ProbeCell};
  return d;
}

void WriteSetupHeader(const SetupData& d, ElementWriter& out, SeparatorLine separator) {
  for (const KeyLine& line : kKeyLines) {
    out.String(kKeyColumn, line.key);
    if (line.integer != nullptr) {
      out.Integer(kValueColumn, d.*line.integer);
    } else {
      out.Real(kValueColumn, d.*line.real);
    }
    out.EndLine();
  }
  if (separator == SeparatorLine::EmptyString) out.String(0, "");
  out.EndLine();
  for (int k = 0; k < 4; ++k) out.String(kTableHeadingColumns[k], kHeading[k]);
  out.EndLine();
  for (const SetupRow& row : d.Rows) {
    out.Integer(kTableRowColumns[0], row.Cell);
    out.Real(kTableRowColumns[1], row.Y);
    out.Real(kTableRowColumns[2], row.Rho);
    out.Real(kTableRowColumns[3], row.VY);
    out.EndLine();
  }
}

bool WriteSetup(const SetupData& d, TextSink& sink) {
  ElementWriter out(sink);
  WriteSetupHeader(d, out, SeparatorLine::EmptyString);
  if (!d.Experiment.AtDefaults()) WriteExperimentBlock(d.Experiment, out);
  return out.Finish();
}

SetupReading ParseSetup(std::string_view text, int32_t gridCellsLimit) {
  if (text.starts_with(kUtf8ByteOrderMark)) text.remove_prefix(kUtf8ByteOrderMark.size());
  ElementReader in(text);
  SetupData d;

  for (const KeyLine& line : kKeyLines) {
    const std::optional<std::string_view> key = in.ReadString();
    if (!key) {
      return EndedEarly(
          TONVALE_TEXT("Files", "I expected to read the string '%1' but the file ended."),
          line.key);
    }
    const std::optional<std::string_view> value = in.ReadNumberText();
    if (*key != line.key) {
      return RefuseScrewedUp(SetupFault::Key,
                             ExpectedString(line.key, Inserted(*key)) + std::string(kCrLf));
    }
    if (!value) {
      return EndedEarly(
          TONVALE_TEXT("Files", "I expected to read the value of '%1' but the file ended."),
          line.key);
    }
    const char* notANumber =
        TONVALE_TEXT("Files", "I expected to read a number for '%1' but got instead %2");
    if (line.integer != nullptr) {
      const std::optional<int32_t> v = Int32FromText(*value);
      if (!v) return NotANumber(notANumber, line.key, *value);
      d.*line.integer = *v;
    } else {
      const std::optional<double> v = DoubleFromText(*value);
      if (!v) return NotANumber(notANumber, line.key, *value);
      d.*line.real = *v;
    }
  }

  const std::optional<std::string_view> separator = in.ReadString();
  if (!separator) {
    return EndedEarly(
        TONVALE_TEXT("Files", "I expected to read the null string but the file ended."));
  }
  if (!separator->empty()) {
    return RefuseScrewedUp(
        SetupFault::Separator,
        FillIn(Translation("Files", "I expected to read the null string but got instead %1"),
               {Inserted(*separator)}) +
            std::string(kCrLf));
  }

  std::string_view heading[4];
  for (std::string_view& h : heading) {
    const std::optional<std::string_view> s = in.ReadString();
    if (!s) {
      return EndedEarly(
          TONVALE_TEXT("Files", "I expected to read the table heading but the file ended."));
    }
    h = *s;
  }
  if (!std::equal(std::begin(heading), std::end(heading), std::begin(kHeading))) {
    std::string lines;
    for (int k = 0; k < 4; ++k) {
      lines += ExpectedString(kHeading[k], Inserted(heading[k]));
      lines += kCrLf;
    }
    return RefuseScrewedUp(SetupFault::Heading, lines);
  }

  // Checked before the table is read, so that its size is bounded.
  if (std::optional<SetupReading> refusal = CheckCounts(d, gridCellsLimit)) return *refusal;

  d.Rows.resize(static_cast<std::size_t>(d.NSelected) + 2);
  std::vector<int32_t> rowLines(d.Rows.size());
  for (int32_t i = 0; i <= d.NSelected + 1; ++i) {
    SetupRow& row = d.Rows[static_cast<std::size_t>(i)];
    const int32_t line = in.LineNumber();
    rowLines[static_cast<std::size_t>(i)] = line;
    const std::string where = IntText(line);
    const char* endedEarly =
        TONVALE_TEXT("Files", "I expected to read line %1 but the file ended.");
    const char* notANumber =
        TONVALE_TEXT("Files", "I expected to read a number in line %1 but got instead %2");
    const std::optional<std::string_view> cell = in.ReadNumberText();
    if (!cell) return EndedEarly(endedEarly, where);
    const std::optional<int32_t> c = Int32FromText(*cell);
    if (!c) return NotANumber(notANumber, where, *cell);
    row.Cell = *c;
    for (double SetupRow::*field : {&SetupRow::Y, &SetupRow::Rho, &SetupRow::VY}) {
      const std::optional<std::string_view> value = in.ReadNumberText();
      if (!value) return EndedEarly(endedEarly, where);
      const std::optional<double> v = DoubleFromText(*value);
      if (!v) return NotANumber(notANumber, where, *value);
      row.*field = *v;
    }
  }

  if (std::optional<SetupReading> refusal = CheckRows(d, rowLines, gridCellsLimit)) return *refusal;

  // After the table: the Experiment block, or the end. Anything else there
  // is not read, as it never was (the snapshots of a plot file read as a
  // setup file).
  while (const std::optional<std::string_view> next = in.ReadString()) {
    if (next->empty()) continue;
    if (*next == kExperimentTitle) {
      if (std::optional<SetupReading> refusal =
              ReadExperimentBlock(in, std::min(d.NGridCells, gridCellsLimit), d.Experiment)) {
        return *refusal;
      }
    }
    break;
  }

  SetupReading accepted;
  accepted.Data = std::move(d);
  return accepted;
}

SetupReading ReadSetupStream(std::istream& in, const std::string& name, int32_t gridCellsLimit) {
  // One byte beyond the limit tells a text at the limit from a larger one.
  std::string text;
  char chunk[64 * 1024];
  while (text.size() <= kSetupFileBytesMax) {
    const std::size_t want = std::min(sizeof chunk, kSetupFileBytesMax + 1 - text.size());
    in.read(chunk, static_cast<std::streamsize>(want));
    text.append(chunk, static_cast<std::size_t>(in.gcount()));
    if (!in) break;
  }
  if (in.bad()) {
    return Refuse(SetupFault::CannotOpen,
                  FillIn(Translation("Files", "I could not read %1."), {name}));
  }
  if (text.size() > kSetupFileBytesMax) {
    //: %1 names what was read ("the file ..."), %2 a size such as "64 MB".
    return Refuse(SetupFault::TooLarge,
                  FillIn(Translation("Files",
                                     "I could not read %1: it is larger than %2, more "
                                     "than any setup file holds."),
                         {name, kSetupFileBytesMaxText}));
  }
  return ParseSetup(text, gridCellsLimit);
}

SetupReading ReadSetupFile(const std::filesystem::path& path, int32_t gridCellsLimit) {
  // A folder, a pipe or a device is no setup file; reading a pipe could wait forever.
  std::error_code ec;
  const std::filesystem::file_status status = std::filesystem::status(path, ec);
  if (std::filesystem::exists(status) && !std::filesystem::is_regular_file(status)) {
    return Refuse(SetupFault::CannotOpen,
                  FillIn(Translation("Files",
                                     "I could not open the file %1: it is not a regular "
                                     "file."),
                         {NameOf(path)}));
  }
  errno = 0;
  std::ifstream file(path, std::ios::binary);
  if (!file) {
    const int error = errno;
    //: %1 is the file's name, %2 why it could not be opened (a clause with no capital).
    return Refuse(SetupFault::CannotOpen,
                  FillIn(Translation("Files", "I could not open the file %1: %2."),
                         {NameOf(path), error != 0 ? std::generic_category().message(error)
                                                   : Translation("Files", "unknown error")}));
  }
  //: Stands for the file in "I could not read %1."; %1 is the file's name.
  return ReadSetupStream(file, FillIn(Translation("Files", "the file %1"), {NameOf(path)}),
                         gridCellsLimit);
}

SaveResult SaveSetupFile(const std::filesystem::path& path, const StringModel& m) {
  const SetupData d = SetupFromModel(m);
  return SaveTextFile(path, [&d](TextSink& sink) { return WriteSetup(d, sink); });
}

}  // namespace tonvale
