// The snapshot table as CSV: read back, every value equals the store's, every
// time StoredTime, and the rows are counted right; fields that need quotes
// get them.

#include "files/csv_writer.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <limits>
#include <sstream>

#include "model/run_control.h"
#include "model/shape_editor.h"
#include "model/time_stepping.h"
#include "support/run_view.h"

namespace tonvale {
namespace {

std::vector<std::vector<std::string>> Rows(const std::string& text) {
  std::vector<std::vector<std::string>> rows;
  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line);) {
    std::vector<std::string> fields;
    std::istringstream parts(line);
    for (std::string f; std::getline(parts, f, ',');) fields.push_back(f);
    rows.push_back(fields);
  }
  return rows;
}

std::string NumberText(double v) {
  char buf[40];
  return std::string(buf, std::to_chars(buf, buf + sizeof buf, v).ptr);
}

double Number(const std::string& text) {
  double v = std::numeric_limits<double>::quiet_NaN();
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
  EXPECT_TRUE(ec == std::errc() && end == text.data() + text.size()) << text;
  return v;
}

// A model of n cells run until the store holds `snapshots` snapshots (or is
// full).
StringModel RunModel(int32_t n, int32_t snapshots) {
  StringModel m;
  m.NGridCells = n;
  LoadModel(m);
  test::RunView view(m);
  BeginRun(m);
  for (int tick = 0; tick < 100000 && m.Paused == 0 && m.NStoredStates < snapshots; ++tick) {
    AdvanceTick(m, view);
  }
  return m;
}

TEST(CsvWriter, SnapshotsReadBackAsTheStoreHoldsThem) {
  struct Case {
    const char* name;
    StringModel m;
    int32_t snapshots;
  };
  StringModel reloaded = RunModel(7, 5);
  RebuildModel(reloaded);  // empties the store, NStoredStates stays
  std::vector<Case> cases;
  cases.push_back({"N=1", RunModel(1, 80), 80});
  cases.push_back({"N=7", RunModel(7, 12), 12});
  cases.push_back({"N=501", RunModel(501, 81), 80});  // the store is full at 80
  StringModel fresh;
  LoadModel(fresh);
  cases.push_back({"empty store", fresh, 0});
  cases.push_back({"after a reload", reloaded, 0});

  for (Case& c : cases) {
    SCOPED_TRACE(c.name);
    StringSink sink;
    ASSERT_TRUE(WriteSnapshotsCsv(c.m, sink));
    const auto rows = Rows(sink.text());
    const int32_t n = c.m.NGridCells;
    ASSERT_EQ(rows.size(), 1u + static_cast<size_t>(c.snapshots) * static_cast<size_t>(n + 2));
    EXPECT_EQ(sink.text().substr(0, kSnapshotHeader.size() + 1),
              std::string(kSnapshotHeader) + "\n");
    size_t r = 1;
    for (int32_t k = 0; k < c.snapshots; ++k) {
      for (int32_t i = 0; i <= n + 1; ++i, ++r) {
        const auto& f = rows[r];
        ASSERT_EQ(f.size(), 7u) << r;
        ASSERT_EQ(f[0], std::to_string(k));
        ASSERT_EQ(Number(f[1]), c.m.StoredTime[k]);
        ASSERT_EQ(f[2], std::to_string(i));
        ASSERT_EQ(Number(f[3]), c.m.X[i]);
        ASSERT_EQ(Number(f[4]), static_cast<double>(c.m.StoredY[k * (n + 2) + i]));
        ASSERT_EQ(Number(f[5]), static_cast<double>(c.m.StoredRho[i]));
        ASSERT_EQ(Number(f[6]), static_cast<double>(c.m.StoredVY[k * (n + 2) + i]));
      }
    }
  }
}

// The profiles on display: one row per cell with the snapshot field empty
// and the string's time; the selected cells in the order of selection. A
// table of grids, with and without selected cells.
TEST(CsvWriter, CurrentProfilesAndSelectedCellsReadBackAsTheModelHoldsThem) {
  struct Case {
    const char* name;
    int32_t n;
    std::vector<int32_t> cells;  // selected, in this order
    int32_t snapshots;           // run until the store holds this many
  };
  const Case cases[] = {
      {"N=1, no cell", 1, {}, 0},
      {"N=7, three cells out of order", 7, {5, 2, 7}, 0},
      {"N=501 after a run", 501, {250}, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StringModel m;
    m.NGridCells = c.n;
    LoadModel(m);
    test::RunView view(m);
    double y = 0.125;
    for (int32_t cell : c.cells) {
      ASSERT_TRUE(SelectCell(m, view, cell, y, 1.0 + y, -y));
      y *= -3;
    }
    if (c.snapshots > 0) {
      BeginRun(m);
      for (int tick = 0; tick < 100000 && m.Paused == 0 && m.NStoredStates < c.snapshots; ++tick)
        AdvanceTick(m, view);
    }

    StringSink profiles;
    ASSERT_TRUE(WriteCurrentProfilesCsv(m, profiles));
    const auto rows = Rows(profiles.text());
    ASSERT_EQ(rows.size(), 1u + static_cast<size_t>(c.n + 2));
    EXPECT_EQ(profiles.text().substr(0, kSnapshotHeader.size() + 1),
              std::string(kSnapshotHeader) + "\n");
    for (int32_t i = 0; i <= c.n + 1; ++i) {
      const auto& f = rows[static_cast<size_t>(i) + 1];
      ASSERT_EQ(f.size(), 7u) << i;
      EXPECT_EQ(f[0], "");
      EXPECT_EQ(Number(f[1]), m.Time);
      EXPECT_EQ(f[2], std::to_string(i));
      EXPECT_EQ(Number(f[3]), m.X[i]);
      // x is the cell's centre as the guide gives it: (i - 1/2) / (N + 1).
      EXPECT_NEAR(Number(f[3]), (i - 0.5) / (c.n + 1), 1e-12) << i;
      EXPECT_EQ(Number(f[4]), m.Y[i]);
      EXPECT_EQ(Number(f[5]), m.Rho[i]);
      EXPECT_EQ(Number(f[6]), m.VY[i]);
    }

    StringSink selected;
    ASSERT_TRUE(WriteSelectedCellsCsv(m, selected));
    const auto cellRows = Rows(selected.text());
    ASSERT_EQ(cellRows.size(), 1u + static_cast<size_t>(m.NSelected));
    EXPECT_EQ(selected.text().substr(0, kSelectedCellsHeader.size() + 1),
              std::string(kSelectedCellsHeader) + "\n");
    for (int32_t e = 1; e <= m.NSelected; ++e) {
      const auto& f = cellRows[static_cast<size_t>(e)];
      ASSERT_EQ(f.size(), 4u);
      EXPECT_EQ(f[0], std::to_string(m.SelectedCells[e]));
      EXPECT_EQ(Number(f[1]), m.SelectedY[e]);
      EXPECT_EQ(Number(f[2]), m.SelectedRho[e]);
      EXPECT_EQ(Number(f[3]), m.SelectedVY[e]);
    }
    // Each cell the editor selected is there with the values it was given.
    double given = 0.125;
    for (int32_t cell : c.cells) {
      const std::string row = std::to_string(cell) + "," + NumberText(given) + "," +
                              NumberText(1.0 + given) + "," + NumberText(-given) + "\n";
      EXPECT_NE(selected.text().find("\n" + row), std::string::npos) << row;
      given *= -3;
    }
  }
}

// A sink that takes only so many bytes.
class ShortSink final : public TextSink {
 public:
  explicit ShortSink(size_t room) : room_(room) {}
  bool Write(std::string_view text) override {
    if (text.size() > room_) return false;
    room_ -= text.size();
    return true;
  }

 private:
  size_t room_;
};

TEST(CsvWriter, FieldsAreQuotedOnlyWhenTheyMustBe) {
  StringSink sink;
  CsvWriter out(sink);
  out.Row({"plain", "a,b", "say \"hi\"", "two\nlines", ""});
  out.Number(-0.0);
  out.Number(std::numeric_limits<double>::infinity());
  out.Number(-std::numeric_limits<double>::quiet_NaN());
  out.Number(0.1);
  out.Number(1e300);
  out.Integer(-42);
  out.Empty();
  out.EndRow();
  ASSERT_TRUE(out.Finish());
  EXPECT_EQ(sink.text(),
            "plain,\"a,b\",\"say \"\"hi\"\"\",\"two\nlines\",\n"
            "-0,inf,nan,0.1,1e+300,-42,\n");

  // A sink that fails: the writer reports it.
  ShortSink tiny(10);
  CsvWriter failing(tiny);
  for (int i = 0; i < 100000; ++i) failing.Number(i * 0.5);
  EXPECT_FALSE(failing.Finish());
}

// The probe's record drained after each tick: every step once, in order,
// numbered from 1, each number the shortest text that reads back exactly.
TEST(ProbeCsv, RowsDrainedTickByTickGiveEveryStepOnceExactly) {
  ProbeRecorder probe;
  StringSink sink;
  CsvWriter out(sink);
  out.Line(kProbeHeader);
  int64_t written = 0;
  // Ticks of 3, 0 and 2 steps.
  for (int tick : {3, 0, 2}) {
    for (int k = 0; k < tick; ++k) {
      const double i = static_cast<double>(probe.Recorded() + 1);
      probe.Record(i / 3.0, -i / 1024.0, i == 5 ? -0.0 : 1.0 / (i + 6.0));
    }
    written = WriteProbeCsvRows(probe, written, out);
    EXPECT_EQ(written, probe.Recorded());
  }
  // A new run clears the probe: its steps count from 1 again.
  probe.Clear();
  probe.Record(0.5, 2.0, -3.0);
  EXPECT_EQ(WriteProbeCsvRows(probe, written, out), 1);
  ASSERT_TRUE(out.Finish());
  EXPECT_EQ(sink.text(),
            "step,time,displacement,velocity\n"
            "1,0.3333333333333333,-0.0009765625,0.14285714285714285\n"
            "2,0.6666666666666666,-0.001953125,0.125\n"
            "3,1,-0.0029296875,0.1111111111111111\n"
            "4,1.3333333333333333,-0.00390625,0.1\n"
            "5,1.6666666666666667,-0.0048828125,-0\n"
            "1,0.5,2,-3\n");
}

}  // namespace
}  // namespace tonvale
