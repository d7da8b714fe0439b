/*
 * Checks the plot file that WritePlotFile produces from a loaded model, read back as lines ended
 * by CR LF. The file opens with the set-up header, with a blank line where the set-up writes its
 * "" line. After that come blocks of n+4 lines: a blank line, the column heading, then rows for
 * cells 0 to n+1. The run parameters set how many blocks there are, capped at kStoredTimeEntries.
 * Blocks whose slots the snapshot store holds show its values. The text goes to the sink in pieces
 * of bounded size.
 */
#include "files/plot_file.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "files/setup_file.h"
#include "model/numbers.h"
#include "model/snapshot_store.h"

namespace tonvale {
namespace {

// Splits text at each CR LF and keeps no terminators. Empty text gives no lines. A tail with no CR
// LF fails the expectation and is dropped.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t begin = 0;
  while (begin < text.size()) {
    const std::size_t end = text.find("\r\n", begin);
    EXPECT_NE(end, std::string::npos) << "every line ends with CR LF";
    if (end == std::string::npos) break;
    lines.push_back(text.substr(begin, end - begin));
    begin = end + 2;
  }
  return lines;
}

std::vector<std::string> PlotFileLines(const StringModel& m) {
  StringSink sink;
  EXPECT_TRUE(WritePlotFile(m, sink));
  return Lines(sink.text());
}

const std::string kBlockHeading =
    "\"M\",               \"Y\",                     \"Rho\",                   \"VY\"";

// Checks the block layout and returns the row of cell j in block b.
const std::string& Row(const std::vector<std::string>& lines, int32_t n, int32_t headerLines,
                       int32_t b, int32_t j) {
  // Block b starts after the header and b whole blocks. For example, with n = 501 and an 18-line
  // header, block 1 starts at 18 + 505 = 523, and the row of cell j is at 525 + j.
  const std::size_t first = static_cast<std::size_t>(headerLines + b * (n + 4));
  EXPECT_EQ(lines.at(first), "");
  EXPECT_EQ(lines.at(first + 1), kBlockHeading);
  return lines.at(first + 2 + static_cast<std::size_t>(j));
}

// Pads with spaces to fixed widths of 14, 39 and 64 characters. For j = 251, "251," takes four
// characters, so ten spaces come before the displacement.
std::string RowText(int32_t j, const char* y, const char* rho, const char* vy) {
  // Cell at column 1, the values at columns 15, 40 and 65.
  std::string text = IntText(j) + ",";
  text.append(14 - text.size(), ' ');
  text += y;
  text += ",";
  text.append(39 - text.size(), ' ');
  text += rho;
  text += ",";
  text.append(64 - text.size(), ' ');
  text += vy;
  return text;
}

TEST(PlotFile, StartUpFileHasTheHeaderThenEightyBlocksOfZeros) {
  StringModel m;
  LoadModel(m);
  const std::vector<std::string> lines = PlotFileLines(m);
  // 18 header lines (15 of them before the three table rows) plus 80 blocks of 501 + 4 lines,
  // 40418 in all.
  ASSERT_EQ(lines.size(), 15u + 3u + 80u * 505u);
  EXPECT_EQ(m.NStoredStatesMax, 80);

  StringSink setup;
  WriteSetup(SetupFromModel(m), setup);
  const std::vector<std::string> setupLines = Lines(setup.text());
  for (std::size_t i = 0; i < setupLines.size(); ++i) {
    // Index 13 is the separator, written as "" in the set-up file and as an empty line in the plot
    // file. Every other header line matches.
    EXPECT_EQ(lines[i], i == 13 ? "" : setupLines[i]) << "line " << i + 1;
  }
  for (int32_t b = 0; b < 80; ++b) {
    // Rows 0 and 502 are the end cells 0 and n+1, and 251 is the middle cell.
    EXPECT_EQ(Row(lines, 501, 18, b, 0), RowText(0, "0", "0", "0"));
    EXPECT_EQ(Row(lines, 501, 18, b, 251), RowText(251, "0", "0", "0"));
    EXPECT_EQ(Row(lines, 501, 18, b, 502), RowText(502, "0", "0", "0"));
  }
}

TEST(PlotFile, BlocksShowTheStoreAndZerosForSlotsOutsideIt) {
  StringModel m;
  LoadModel(m);
  OpenStore(m);  // snapshot 0: the plucked string at rest
  // The store keeps n+2 = 503 values per snapshot, so (501+2)*1 + 7 is cell 7 of snapshot 1, and
  // the next line's index is cell 502 of snapshot 79.
  m.StoredY[(501 + 2) * 1 + 7] = std::numeric_limits<float>::infinity();  // an unstable run
  m.StoredVY[(501 + 2) * 79 + 502] = std::numeric_limits<float>::quiet_NaN();
  // Three periods make 120 slots, while the store still holds 80. The Write
  // Plot File button takes the count from the run parameters.
  m.Periods = 3;
  // Three periods at the loaded 40 plots per period give 120 blocks, more than the store's 80
  // slots.
  m.NStoredStatesMax = StoredStatesMaxOfRun(m);
  EXPECT_EQ(m.NStoredStatesMax, 120);

  const std::vector<std::string> lines = PlotFileLines(m);
  ASSERT_EQ(lines.size(), 18u + 120u * 505u);
  EXPECT_EQ(Row(lines, 501, 18, 0, 251), RowText(251, "0.01", "1", "0"));
  EXPECT_EQ(Row(lines, 501, 18, 0, 502), RowText(502, "0", "1", "0"));
  EXPECT_EQ(Row(lines, 501, 18, 1, 7), RowText(7, "inf", "1", "0"));
  EXPECT_EQ(Row(lines, 501, 18, 79, 502), RowText(502, "0", "1", "nan"));
  // Blocks 80 to 119 lie past the store. Displacement and velocity show 0 there even for cell 251,
  // with density 1.
  EXPECT_EQ(Row(lines, 501, 18, 80, 251), RowText(251, "0", "1", "0"));
  EXPECT_EQ(Row(lines, 501, 18, 119, 502), RowText(502, "0", "1", "0"));
}

TEST(PlotFile, NumberOfBlocksFollowsTheRunParametersWithinTheStoreLimit) {
  // Block counts are plots per period times periods, rounded half to even. Zero or negative counts
  // give no blocks, and a huge product stops at kStoredTimeEntries.
  const struct {
    int32_t plotsPerPeriod;
    double periods;
    int32_t blocks;
  } cases[] = {
      {0, 2.0, 0},
      {3, 2.5, 8},   // 7.5 to the even 8
      {5, 2.5, 12},  // 12.5 to the even 12
      {40, 1e9, kStoredTimeEntries},
      {-4, 2.0, 0},
  };
  for (const auto& c : cases) {
    StringModel m;
    m.NGridCells = 1;
    m.NPlotsPerPeriod = c.plotsPerPeriod;
    m.Periods = c.periods;
    LoadModel(m);
    // Set again after LoadModel so the case's periods are in force when the file is written,
    // whatever LoadModel left.
    m.Periods = c.periods;
    const std::vector<std::string> lines = PlotFileLines(m);
    // With a one-cell grid each block is 1 + 4 = 5 lines.
    EXPECT_EQ(lines.size(), 18u + static_cast<std::size_t>(c.blocks) * 5u) << c.periods;
    if (c.blocks > 0) {
      // The last row is cell n+1 = 2 of the last block.
      EXPECT_EQ(lines.back(), RowText(2, "0", "0", "0"));
    }
  }
}

// The sink records only sizes. More than 2 MB in total, in no piece larger than 70 KiB, shows the
// file is streamed rather than built as one string.
TEST(PlotFile, StreamsInPiecesOfBoundedSize) {
  class LargestPiece final : public TextSink {
   public:
    bool Write(std::string_view text) override {
      largest = std::max(largest, text.size());
      total += text.size();
      return true;
    }
    std::size_t largest = 0, total = 0;
  } sink;
  StringModel m;
  LoadModel(m);
  ASSERT_TRUE(WritePlotFile(m, sink));
  EXPECT_GT(sink.total, 2'000'000u);
  EXPECT_LE(sink.largest, 70u * 1024u);
}

}  // namespace
}  // namespace tonvale
