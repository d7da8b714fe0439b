/*
 * Tests the set-up file format. WriteSetup writes a SetupData to text, and ParseSetup,
 * ReadSetupFile or ReadSetupStream read text back into a SetupReading. That reading holds the
 * data, or a SetupFault and a message joined by CR LF. The tests pin the exact start-up text and
 * check that values, infinities and NaN come back unchanged. They also cover the relaxed reading
 * rules and the messages for a wrong key, separator, heading, a truncated file, a non-number or an
 * out-of-range value. Further tests cover the 64 MB size limit for files and streams, a leading
 * byte-order mark, and the optional Experiment block that follows the table.
 */
#include "files/setup_file.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <sstream>
#include <streambuf>

#include "support/temp_folder.h"

namespace tonvale {
namespace {

const std::string kStartUpFile =
    "\"NDifferenceScheme\",    3\r\n"
    "\"NGridCells\",           501\r\n"
    "\"WaveSpeed0\",           1\r\n"
    "\"CourantNumber\",        0.5\r\n"
    "\"YMax\",                 0.0105\r\n"
    "\"YMin\",                 -0.0105\r\n"
    "\"RhoMax\",               1.05\r\n"
    "\"RhoMin\",               0.95\r\n"
    "\"VYMax\",                0.01\r\n"
    "\"VYMin\",                -0.01\r\n"
    "\"Periods\",              2\r\n"
    "\"NPlotsPerPeriod\",      40\r\n"
    "\"NSelected\",            1\r\n"
    "\"\"\r\n"
    "\"MSelected\",       \"Y\",                     \"Rho\",                   \"VY\"\r\n"
    "0,            0,                       1,                       0\r\n"
    "251,          0.01,                    1,                       0\r\n"
    "502,          0,                       1,                       0\r\n";

std::string Written(const SetupData& d) {
  StringSink sink;
  EXPECT_TRUE(WriteSetup(d, sink));
  return sink.text();
}

// The set-up of a freshly loaded model, which the first test requires to equal kStartUpFile byte
// for byte.
std::string StartUpText() {
  StringModel m;
  LoadModel(m);
  return Written(SetupFromModel(m));
}

// Replaces only the first occurrence of from.
std::string Replaced(std::string text, const std::string& from, const std::string& to) {
  const std::size_t at = text.find(from);
  EXPECT_NE(at, std::string::npos) << from;
  return text.replace(at, from.size(), to);
}

TEST(SetupFile, StartUpSetUpIsWrittenAndReadBack) {
  const std::string text = StartUpText();
  EXPECT_EQ(text, kStartUpFile);

  const SetupReading r = ParseSetup(text);
  ASSERT_TRUE(r.Data) << r.Message;
  EXPECT_EQ(r.Fault, SetupFault::None);
  const SetupData& d = *r.Data;
  EXPECT_EQ(d.NDifferenceScheme, 3);
  EXPECT_EQ(d.NGridCells, 501);
  // Compared exactly: the text read must give the same double as the literal.
  EXPECT_EQ(d.YMax, 0.0105);
  EXPECT_EQ(d.Periods, 2.0);
  EXPECT_EQ(d.NPlotsPerPeriod, 40);
  ASSERT_EQ(d.NSelected, 1);
  ASSERT_EQ(d.Rows.size(), 3u);
  EXPECT_EQ(d.Rows[0].Cell, 0);
  EXPECT_EQ(d.Rows[1].Cell, 251);
  EXPECT_EQ(d.Rows[1].Y, 0.01);
  EXPECT_EQ(d.Rows[1].Rho, 1.0);
  EXPECT_EQ(d.Rows[2].Cell, 502);
}

TEST(SetupFile, RoundTripReturnsTheWrittenValues) {
  SetupData d;
  d.NDifferenceScheme = 5;
  d.NGridCells = 777;
  d.WaveSpeed0 = 0.707106781186548;
  d.CourantNumber = 0.5;
  // Infinite limits must survive the round trip as text and back.
  d.YMax = std::numeric_limits<double>::infinity();  // widened by an unstable run
  d.YMin = -std::numeric_limits<double>::infinity();
  d.RhoMax = 2.5e-12;
  d.RhoMin = 0;
  d.VYMax = 1e300;
  // NaN never compares equal, so the read value is checked with isnan below.
  d.VYMin = std::numeric_limits<double>::quiet_NaN();
  d.Periods = 2.75;
  d.NPlotsPerPeriod = 13;
  d.NSelected = 3;
  // NSelected 3 gives five rows: end cell 0, three selected cells, and end cell 778 = n+1. Values
  // such as 1234567.89012345 and 1e-300 test that enough digits are written to read back the same
  // double.
  d.Rows = {{0, 0, 2, 0},
            {40, 0.0123456789, 1.5, -0.00000001},
            {41, -0.5, 0.000123, 3.25},
            {700, 1e-300, 1234567.89012345, 0},
            {778, 0, 1.5, 0}};

  const SetupReading r = ParseSetup(Written(d));
  ASSERT_TRUE(r.Data) << r.Message;
  const SetupData& e = *r.Data;
  EXPECT_EQ(e.NDifferenceScheme, 5);
  EXPECT_EQ(e.NGridCells, 777);
  EXPECT_EQ(e.WaveSpeed0, d.WaveSpeed0);
  EXPECT_EQ(e.YMax, d.YMax);
  EXPECT_EQ(e.YMin, d.YMin);
  EXPECT_EQ(e.RhoMax, d.RhoMax);
  EXPECT_EQ(e.VYMax, d.VYMax);
  EXPECT_TRUE(std::isnan(e.VYMin));
  EXPECT_EQ(e.Periods, 2.75);
  EXPECT_EQ(e.NPlotsPerPeriod, 13);
  ASSERT_EQ(e.Rows.size(), d.Rows.size());
  for (std::size_t i = 0; i < d.Rows.size(); ++i) {
    EXPECT_EQ(e.Rows[i].Cell, d.Rows[i].Cell);
    EXPECT_EQ(e.Rows[i].Y, d.Rows[i].Y);
    EXPECT_EQ(e.Rows[i].Rho, d.Rows[i].Rho);
    EXPECT_EQ(e.Rows[i].VY, d.Rows[i].VY);
  }
}

TEST(SetupFile, ReadsWhatTheReadingRulesAllow) {
  // An empty line in place of "" (as in a plot file), LF line ends, the
  // comma before the padding, extra spaces and a number and its key on
  // separate lines all read as the same set-up.
  std::string text = Replaced(kStartUpFile, "\"\"\r\n", "\r\n");
  EXPECT_TRUE(ParseSetup(text).Data) << ParseSetup(text).Message;

  std::string lf;
  for (char c : kStartUpFile) {
    if (c != '\r') lf += c;
  }
  EXPECT_TRUE(ParseSetup(lf).Data);

  // A key and its number may sit on separate lines, with spaces around the number.
  text = Replaced(kStartUpFile, "\"NGridCells\",           501", "\"NGridCells\"\r\n  501  ");
  // Spaces may come before the comma as well as after it.
  text = Replaced(text, "251,          0.01,", "251   ,0.01   ,");
  const SetupReading r = ParseSetup(text);
  ASSERT_TRUE(r.Data) << r.Message;
  EXPECT_EQ(r.Data->NGridCells, 501);
  EXPECT_EQ(r.Data->Rows[1].Y, 0.01);
}

// Key, separator and heading faults end with "You screwed up." before the closing sentence. A
// heading fault echoes all four names, one line each, even the ones that matched.
TEST(SetupFile, WrongKeySeparatorOrHeadingGivesItsMessage) {
  const struct {
    std::string from, to;
    SetupFault fault;
    std::string message;
  } cases[] = {
      {"\"NGridCells\"", "\"Grid\"", SetupFault::Key,
       "I expected to read the string 'NGridCells' but got instead Grid\r\n"
       "You screwed up.   This input file will be ignored."},
      {"\"NSelected\"", "\"nselected\"", SetupFault::Key,
       "I expected to read the string 'NSelected' but got instead nselected\r\n"
       "You screwed up.   This input file will be ignored."},
      {"\"\"\r\n", "\"x\"\r\n", SetupFault::Separator,
       "I expected to read the null string but got instead x\r\n"
       "You screwed up.   This input file will be ignored."},
      {"\"Rho\"", "\"P\"", SetupFault::Heading,
       "I expected to read the string 'MSelected' but got instead MSelected\r\n"
       "I expected to read the string 'Y' but got instead Y\r\n"
       "I expected to read the string 'Rho' but got instead P\r\n"
       "I expected to read the string 'VY' but got instead VY\r\n"
       "You screwed up.   This input file will be ignored."},
  };
  for (const auto& c : cases) {
    const SetupReading r = ParseSetup(Replaced(kStartUpFile, c.from, c.to));
    EXPECT_FALSE(r.Data);
    EXPECT_EQ(r.Fault, c.fault);
    EXPECT_EQ(r.Message, c.message);
  }
}

// size - 3 is the final 0 before CR LF. Every prefix up to cut = lastDigit leaves that digit out,
// so each must be refused with a message.
TEST(SetupFile, TruncatedFileIsRefusedWhereverItEnds) {
  // Cut anywhere up to the last value's digit, the file lacks an element.
  const std::size_t lastDigit = kStartUpFile.size() - 3;
  for (std::size_t cut = 0; cut <= lastDigit; ++cut) {
    const SetupReading r = ParseSetup(std::string_view(kStartUpFile).substr(0, cut));
    EXPECT_FALSE(r.Data) << cut;
    EXPECT_FALSE(r.Message.empty()) << cut;
  }
  const SetupReading r = ParseSetup(
      Replaced(kStartUpFile,
               "502,          0,                       1,                       0\r\n", "502,0,1"));
  EXPECT_EQ(r.Fault, SetupFault::EndedEarly);
  EXPECT_EQ(r.Message,
            "I expected to read line 18 but the file ended.\r\n"
            "This input file will be ignored.");
}

// An empty value and 4e99 for an integer field count as non-numbers. In the table the message
// names the line, not a key.
TEST(SetupFile, NonNumberWhereANumberBelongsIsRefused) {
  const struct {
    std::string from, to, message;
  } cases[] = {
      {"501", "abc", "I expected to read a number for 'NGridCells' but got instead abc"},
      {"0.5", "", "I expected to read a number for 'CourantNumber' but got instead "},
      {"40", "4e99", "I expected to read a number for 'NPlotsPerPeriod' but got instead 4e99"},
      {"0.01,", "0.0x1,", "I expected to read a number in line 17 but got instead 0.0x1"},
  };
  for (const auto& c : cases) {
    const SetupReading r = ParseSetup(Replaced(kStartUpFile, c.from, c.to));
    EXPECT_FALSE(r.Data);
    EXPECT_EQ(r.Fault, SetupFault::NotANumber);
    EXPECT_EQ(r.Message, c.message + "\r\nThis input file will be ignored.");
  }
}

// A set-up of the given grid size with the given selected cells (density 1).
std::string SetupText(int32_t n, std::vector<SetupRow> cells) {
  SetupData d;
  d.NDifferenceScheme = 3;
  d.NGridCells = n;
  d.Periods = 2;
  d.NPlotsPerPeriod = 40;
  d.NSelected = static_cast<int32_t>(cells.size());
  d.Rows.push_back({0, 0, 1, 0});
  for (const SetupRow& c : cells) d.Rows.push_back(c);
  d.Rows.push_back({n + 1, 0, 1, 0});
  return Written(d);
}

TEST(SetupFile, ValuesTheModelCannotTakeAreRefused) {
  const double inf = std::numeric_limits<double>::infinity();
  const struct {
    std::string text, message;
  } cases[] = {
      {SetupText(0, {}), "I expected a grid size of at least 1 but got instead 0"},
      {SetupText(10, {{1, 0, 1, 0},
                      {2, 0, 1, 0},
                      {3, 0, 1, 0},
                      {4, 0, 1, 0},
                      {5, 0, 1, 0},
                      {6, 0, 1, 0},
                      {7, 0, 1, 0},
                      {8, 0, 1, 0},
                      {9, 0, 1, 0},
                      {10, 0, 1, 0},
                      {11, 0, 1, 0}}),
       "I expected a number of selected cells from 0 to 10 but got instead 11"},
      {Replaced(SetupText(5, {}), "\"NSelected\",            0", "\"NSelected\", -1"),
       "I expected a number of selected cells from 0 to 5 but got instead -1"},
      {Replaced(SetupText(9000, {}), "\"NSelected\",            0", "\"NSelected\", 5002"),
       "I expected a number of selected cells from 0 to 5001 but got instead 5002"},
      {SetupText(9000, {{5002, 0, 1, 0}}),
       "I expected a cell number from 1 to 5001 in line 17 but got instead 5002"},
      {SetupText(501, {{0, 0, 1, 0}}),
       "I expected a cell number from 1 to 501 in line 17 but got instead 0"},
      {SetupText(501, {{100, 0, 1, 0}, {502, 0, 1, 0}}),
       "I expected a cell number from 1 to 501 in line 18 but got instead 502"},
      {SetupText(501, {{300, 0, 1, 0}, {100, 0, 1, 0}, {300, 0, 0, 0}}),
       "I expected a density of at least 0.000001 for cell 300 but got instead 0"},
      {SetupText(501, {{100, 0, 0.0000004, 0}}),
       "I expected a density of at least 0.000001 for cell 100 but got instead 4E-07"},
      {SetupText(501, {{100, 0, -1, 0}}),
       "I expected a density of at least 0.000001 for cell 100 but got instead -1"},
      {SetupText(501, {{100, 0, std::nan(""), 0}}),
       "I expected a density of at least 0.000001 for cell 100 but got instead nan"},
      {SetupText(501, {{100, inf, 1, 0}}),
       "I expected a finite displacement for cell 100 but got instead inf"},
      {SetupText(501, {{100, 0, 1, -inf}}),
       "I expected a finite velocity for cell 100 but got instead -inf"},
  };
  // Each value fault ends with the closing sentence alone, without "You screwed up.".
  for (const auto& c : cases) {
    const SetupReading r = ParseSetup(c.text);
    EXPECT_FALSE(r.Data) << c.message;
    EXPECT_EQ(r.Fault, SetupFault::Values);
    EXPECT_EQ(r.Message, c.message + "\r\nThis input file will be ignored.");
  }
}

TEST(SetupFile, AcceptsTheLimitsOfWhatTheModelTakes) {
  // No selected cell; a grid above the limit, which the grid-size field
  // limits; a density that shows as 0.000001; the largest table.
  EXPECT_TRUE(ParseSetup(SetupText(501, {})).Data);
  // A grid of 9000 accepts cell 5001, the cell cap.
  EXPECT_TRUE(ParseSetup(SetupText(9000, {{5001, 0.5, 1, -0.5}})).Data);
  // A density of exactly 0.000001 is the smallest accepted.
  EXPECT_TRUE(ParseSetup(SetupText(501, {{1, 0, 0.000001, 0}, {501, 0, 1, 0}})).Data);

  // The fullest table: 5001 selected cells plus two end rows, 5003 rows, with the last row cell
  // 5002.
  std::vector<SetupRow> all;
  for (int32_t c = 1; c <= 5001; ++c) all.push_back({c, 0.001, 1, 0});
  const SetupReading r = ParseSetup(SetupText(5001, all));
  ASSERT_TRUE(r.Data) << r.Message;
  EXPECT_EQ(r.Data->Rows.size(), 5003u);
  EXPECT_EQ(r.Data->Rows.back().Cell, 5002);
}

// Selected rows keep file order and repeats. Rows[i + 1] skips end row 0.
TEST(SetupFile, RowsInAnyOrderAndRepeatedCellsAreReadInFileOrder) {
  const std::vector<SetupRow> rows = {
      {300, 0.004, 2, 0}, {100, -0.002, 1, 0.001}, {300, 0.006, 0.5, 0}, {501, 0, 1, 0}};
  const SetupReading r = ParseSetup(SetupText(501, rows));
  ASSERT_TRUE(r.Data) << r.Message;
  ASSERT_EQ(r.Data->Rows.size(), rows.size() + 2);
  for (std::size_t i = 0; i < rows.size(); ++i) {
    EXPECT_EQ(r.Data->Rows[i + 1].Cell, rows[i].Cell) << i;
    EXPECT_EQ(r.Data->Rows[i + 1].Y, rows[i].Y) << i;
  }
}

// The limit is 64 MiB, 67108864 bytes. Leading spaces pad the valid text to exactly the limit,
// then one byte past it.
TEST(SetupFile, AFileAboveTheSizeLimitIsRefusedNamingTheLimit) {
  // Spaces before the first key are skipped; a valid file padded to
  // exactly the limit is read, one byte more is refused.
  const std::size_t limit = std::size_t{64} << 20;
  // The process id keeps the name apart from other runs of the test.
  const std::filesystem::path path =
      std::filesystem::temp_directory_path() / ("tonvale-large-" + std::to_string(::getpid()));
  for (const std::size_t size : {limit, limit + 1}) {
    {
      std::ofstream out(path, std::ios::binary | std::ios::trunc);
      out << std::string(size - kStartUpFile.size(), ' ') << kStartUpFile;
    }
    ASSERT_EQ(std::filesystem::file_size(path), size);
    const SetupReading r = ReadSetupFile(path);
    if (size == limit) {
      EXPECT_TRUE(r.Data) << r.Message;
    } else {
      EXPECT_FALSE(r.Data);
      EXPECT_EQ(r.Fault, SetupFault::TooLarge);
      EXPECT_EQ(r.Message, "I could not read the file " + path.string() +
                               ": it is larger than 64 MB, more than any setup file holds.\r\n"
                               "This input file will be ignored.");
    }
  }
  std::filesystem::remove(path);
}

// Standard input without end: spaces, as long as anyone reads.
class EndlessSpaces final : public std::streambuf {
 public:
  // The get area starts empty, so the first read goes to underflow.
  EndlessSpaces() : buffer_(64 * 1024, ' ') {
    setg(buffer_.data(), buffer_.data(), buffer_.data());
  }

 protected:
  int_type underflow() override {
    // Each refill hands back the whole 64 KiB of spaces and never signals end of file.
    setg(buffer_.data(), buffer_.data(), buffer_.data() + buffer_.size());
    return traits_type::to_int_type(' ');
  }

 private:
  std::string buffer_;
};

TEST(SetupFile, AStreamAboveTheSizeLimitIsRefusedAsAFileIs) {
  EndlessSpaces spaces;
  std::istream endless(&spaces);
  // The name given is the one the message uses in place of a file path.
  const SetupReading r = ReadSetupStream(endless, "standard input");
  EXPECT_FALSE(r.Data);
  EXPECT_EQ(r.Fault, SetupFault::TooLarge);
  EXPECT_EQ(r.Message,
            "I could not read standard input: it is larger than 64 MB, more than any setup file "
            "holds.\r\nThis input file will be ignored.");
  // A stream of normal size reads as a string does.
  std::istringstream small(kStartUpFile);
  EXPECT_TRUE(ReadSetupStream(small, "standard input").Data);
}

// Notepad saves UTF-8 with a byte-order mark; the file reads as without it.
// Only at the very start: elsewhere the mark is a character like any other.
TEST(SetupFile, AByteOrderMarkAtTheStartIsReadAsIfAbsent) {
  // The UTF-8 byte-order mark.
  const std::string bom = "\xEF\xBB\xBF";
  const SetupReading plain = ParseSetup(kStartUpFile);
  const SetupReading marked = ParseSetup(bom + kStartUpFile);
  ASSERT_TRUE(marked.Data) << marked.Message;
  // The two readings are compared by writing both back out.
  EXPECT_EQ(Written(*marked.Data), Written(*plain.Data));

  const test::TempFolder folder("bom");
  const std::filesystem::path path = folder / "notepad.txt";
  // With a file too, a mark followed by LF line ends reads.
  std::ofstream(path, std::ios::binary) << bom << Replaced(kStartUpFile, "\r\n", "\n");
  EXPECT_TRUE(ReadSetupFile(path).Data);

  // Only one mark, at the very start, is passed over. A second mark, or a mark before a later key,
  // is refused.
  EXPECT_FALSE(ParseSetup(bom + bom + kStartUpFile).Data);
  EXPECT_FALSE(ParseSetup(Replaced(kStartUpFile, "\"NGridCells\"", bom + "\"NGridCells\"")).Data);
}

TEST(SetupFile, AFileThatCannotBeReadIsRefusedWithItsName) {
  // A missing folder, a directory and a device all give CannotOpen. The message starts with the
  // path.
  for (const char* path : {"/nonexistent-folder/setup.txt", "/tmp", "/dev/zero"}) {
    const SetupReading r = ReadSetupFile(path);
    EXPECT_FALSE(r.Data);
    EXPECT_EQ(r.Fault, SetupFault::CannotOpen);
    EXPECT_EQ(r.Message.find(std::string("I could not open the file ") + path + ": "), 0u)
        << r.Message;
  }
}

TEST(SetupFile, ReadsAFileFromTheDisk) {
  const test::TempFolder folder("read");
  const std::filesystem::path path = folder / "strings.txt";
  std::ofstream(path, std::ios::binary) << kStartUpFile;
  const SetupReading r = ReadSetupFile(path);
  ASSERT_TRUE(r.Data) << r.Message;
  EXPECT_EQ(r.Data->Rows.size(), 3u);
}

// The 5000-character key is echoed as its first 200 characters plus "...".
TEST(SetupFile, ARunawayElementIsCutShortInTheMessage) {
  const std::string longKey(5000, 'x');
  const SetupReading r = ParseSetup(Replaced(kStartUpFile, "\"NDifferenceScheme\"", longKey));
  EXPECT_EQ(r.Fault, SetupFault::Key);
  EXPECT_EQ(r.Message, "I expected to read the string 'NDifferenceScheme' but got instead " +
                           std::string(200, 'x') +
                           "...\r\nYou screwed up.   This input file will be ignored.");
}

// Every option away from its default, with values whose 15-digit text would
// not read back to the same double.
SetupExperiment EveryOptionSet() {
  SetupExperiment e;
  e.Options.LeftEnd = EndKind::Driven;
  e.Options.RightEnd = EndKind::Open;
  e.Options.Drive = DriveKind::Pulse;
  e.Options.DriveAmplitude = -1.0 / 3.0;
  e.Options.DriveFrequency = 2.0 / 7.0;
  e.Options.PulseWidth = 0.07;
  e.Options.Damping = 0.1 + 0.2;
  e.Options.Equation = StringEquation::Physical;
  e.Tension = 4.000000000000001;
  // Cell 502 is n+1 of the start-up grid, the highest probe cell accepted.
  e.ProbeCell = 502;
  return e;
}

TEST(SetupFile, TheExperimentBlockFollowsTheTableAndReadsBackExactly) {
  SetupData d = *ParseSetup(kStartUpFile).Data;
  d.Experiment = EveryOptionSet();
  const std::string text = Written(d);
  // The block follows the last row in a fixed key order, with enumerated options as quoted words.
  EXPECT_EQ(text, kStartUpFile +
                      "\"Experiment\"\r\n"
                      "\"left-end\",             \"driven\"\r\n"
                      "\"right-end\",            \"open\"\r\n"
                      "\"drive\",                \"pulse\"\r\n"
                      "\"drive-amplitude\",      -0.3333333333333333\r\n"
                      "\"drive-frequency\",      0.2857142857142857\r\n"
                      "\"pulse-width\",          0.07\r\n"
                      "\"damping\",              0.30000000000000004\r\n"
                      "\"tension\",              4.000000000000001\r\n"
                      "\"equation\",             \"physical\"\r\n"
                      "\"probe\",                502\r\n");
  const SetupReading r = ParseSetup(text);
  ASSERT_TRUE(r.Data) << r.Message;
  EXPECT_EQ(r.Data->Experiment, d.Experiment);
  EXPECT_EQ(r.Data->Rows.size(), 3u);

  // Each option alone: only its own line, and it alone comes back.
  const SetupExperiment every = EveryOptionSet();
  // The switch cases follow the order of kExperimentBlockKeys, as in the text above. The default
  // case covers probe.
  for (std::size_t k = 0; k < std::size(kExperimentBlockKeys); ++k) {
    SetupExperiment one;
    switch (k) {
      case 0:
        one.Options.LeftEnd = every.Options.LeftEnd;
        break;
      case 1:
        one.Options.RightEnd = every.Options.RightEnd;
        break;
      case 2:
        one.Options.Drive = every.Options.Drive;
        break;
      case 3:
        one.Options.DriveAmplitude = every.Options.DriveAmplitude;
        break;
      case 4:
        one.Options.DriveFrequency = every.Options.DriveFrequency;
        break;
      case 5:
        one.Options.PulseWidth = every.Options.PulseWidth;
        break;
      case 6:
        one.Options.Damping = every.Options.Damping;
        break;
      case 7:
        one.Tension = every.Tension;
        break;
      case 8:
        one.Options.Equation = every.Options.Equation;
        break;
      default:
        one.ProbeCell = every.ProbeCell;
        break;
    }
    d.Experiment = one;
    const std::string alone = Written(d);
    const std::string block = alone.substr(kStartUpFile.size());
    SCOPED_TRACE(block);
    // The block starts with its heading and then the one key set.
    EXPECT_EQ(block.rfind("\"Experiment\"\r\n\"" + std::string(kExperimentBlockKeys[k]) + "\",", 0),
              0u);
    // The heading plus one option line make two line ends.
    EXPECT_EQ(std::count(block.begin(), block.end(), '\n'), 2);
    const SetupReading back = ParseSetup(alone);
    ASSERT_TRUE(back.Data) << back.Message;
    EXPECT_EQ(back.Data->Experiment, one);
  }

  // At the defaults no block: the file as without options.
  d.Experiment = {};
  EXPECT_EQ(Written(d), kStartUpFile);
  EXPECT_EQ(ParseSetup(kStartUpFile).Data->Experiment, SetupExperiment{});
}

TEST(SetupFile, TheModelsOptionsAreWhatTheFileKeeps) {
  StringModel m;
  LoadModel(m);
  m.Experiment.RightEnd = EndKind::Free;
  m.Experiment.Damping = 0.25;
  SetTension(m, 9.0);
  m.ProbeCell = 17;
  const SetupData d = SetupFromModel(m);
  // SetupFromModel copies the model's options, the tension set through SetTension, and the probe
  // cell.
  EXPECT_EQ(d.Experiment.Options, m.Experiment);
  EXPECT_EQ(d.Experiment.Tension, 9.0);
  EXPECT_EQ(d.Experiment.ProbeCell, 17);
  // The table stays as it was; the block comes after it.
  const std::string text = Written(d);
  const std::string lastRow =
      "502,          0,                       1,                       0\r\n";
  // The block starts right after the last table row.
  EXPECT_EQ(text.find("\"Experiment\"\r\n"), text.find(lastRow) + lastRow.size());
}

// What follows the table is read as the block only when it begins with
// "Experiment": blank lines before it and between its lines are passed
// over, and anything else there is not read, as a reader of the files
// without the block never read it (a plot file read as a setup file).
TEST(SetupFile, OnlyABlockNamedExperimentIsReadAfterTheTable) {
  // Blank lines around and within the block are skipped. An unquoted key reads, and trailing
  // spaces end the file.
  const SetupReading spaced =
      ParseSetup(kStartUpFile + "\r\n\r\n\"Experiment\"\r\n\r\n\"damping\", 0.5\r\n\r\n" +
                 "tension,2   ");  // blanks end the file
  ASSERT_TRUE(spaced.Data) << spaced.Message;
  EXPECT_EQ(spaced.Data->Experiment.Options.Damping, 0.5);
  EXPECT_EQ(spaced.Data->Experiment.Tension, 2.0);

  // A plot block after the table ends the reading there. The later damping of -1, which the block
  // would refuse, is never read.
  const SetupReading plot = ParseSetup(kStartUpFile + "\r\n\"M\", \"Y\", \"Rho\", \"VY\"\r\n" +
                                       "0, 0, 1, 0\r\n\"Experiment\"\r\n\"damping\", -1\r\n");
  ASSERT_TRUE(plot.Data) << plot.Message;
  EXPECT_EQ(plot.Data->Experiment, SetupExperiment{});
}

TEST(SetupFile, ABadExperimentBlockIsRefusedNamingItsLine) {
  // The table ends on line 18; "Experiment" is line 19.
  const struct {
    std::string block;
    int line;
    std::string says;
  } cases[] = {
      {"\"colour\", \"red\"\r\n", 20, "'colour' is no option"},
      {"\"damping\", 0.5\r\n\"tension\", 2\r\n\"damping\", 0.5\r\n", 22, "damping is given twice"},
      {"\"left-end\", \"loose\"\r\n", 20,
       "left-end must be fixed, free, open or driven, not 'loose'"},
      {"\"left-end\", \"Free\"\r\n", 20, "left-end must be fixed, free, open or driven"},
      {"\"right-end\", \"driven\"\r\n", 20, "right-end must be fixed, free or open, not 'driven'"},
      {"\"drive\", \"hammer\"\r\n", 20, "drive must be oscillator or pulse, not 'hammer'"},
      {"\"equation\", \"real\"\r\n", 20, "equation must be designed or physical, not 'real'"},
      {"\"damping\", \"x\"\r\n", 20, "damping wants a number, not 'x'"},
      {"\"damping\", nan\r\n", 20, "damping wants a number, not 'nan'"},
      {"\"damping\", -0.1\r\n", 20, "the damping must be a number from 0 to 1e+06"},
      {"\"tension\", 0\r\n", 20, "the tension must be a number from 1e-06 to 1e+06"},
      {"\"tension\", 1e7\r\n", 20, "the tension must be a number from 1e-06 to 1e+06"},
      {"\"drive-frequency\", 0\r\n", 20, "the drive frequency must be a number above 0"},
      {"\"pulse-width\", -1\r\n", 20, "the pulse width must be a number above 0"},
      {"\"drive-amplitude\", 2e6\r\n", 20, "the drive amplitude must be a number from -1e+06"},
      {"\"probe\", 0\r\n", 20, "the probe must be a cell from 1 to 502, not '0'"},
      {"\"probe\", 503\r\n", 20, "the probe must be a cell from 1 to 502, not '503'"},
      {"\"probe\", 2.5\r\n", 20, "the probe must be a cell from 1 to 502, not '2.5'"},
      {"\"tension\", 2\r\n\"damping\"\r\n", 21, "damping has no value"},
      {"\"damping\"\r\n0.5\r\n", 20, "damping has no value"},
      {"\"damping\", 0.5, 0.6\r\n", 20, "damping has more than one value"},
      {"\"damping\", \r\n", 20, "damping wants a number, not ''"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.block);
    const SetupReading r = ParseSetup(kStartUpFile + "\"Experiment\"\r\n" + c.block);
    EXPECT_FALSE(r.Data);
    EXPECT_EQ(r.Fault, SetupFault::Experiment);
    // Each message starts by naming the block line and ends with the closing sentence.
    EXPECT_EQ(
        r.Message.rfind(
            "I could not read line " + std::to_string(c.line) + " of the Experiment block: ", 0),
        0u)
        << r.Message;
    EXPECT_NE(r.Message.find(c.says), std::string::npos) << r.Message;
    EXPECT_TRUE(r.Message.ends_with(".\r\nThis input file will be ignored.")) << r.Message;
  }
}

}  // namespace
}  // namespace tonvale
