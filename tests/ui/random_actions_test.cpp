// A long run of random user actions on the window, offscreen and repeatable
// from a seed: typing and pasting nasty texts into every field, moving every
// scroll bar, clicking every button, picking on the plots, timer ticks,
// random answers to every box and dialog, and setup files that are valid,
// truncated or garbage. After every action the model's invariants are
// checked; a failure prints the seed, the action's index and the last
// actions, so that it can be replayed.
//
//   TONVALE_RANDOM_ACTIONS  actions in all, split over the four cases (100000)
//   TONVALE_RANDOM_SEED     first seed; case i runs seed + i (20261213)
//   TONVALE_RANDOM_TRACE    when set, every action is printed as it starts
//
// Plot ranges: never NaN, lo <= hi, and the density range never below 0.
// lo == hi is the flat state Begin and Restart leave when every cell of a
// profile holds 0 (the margin around a flat profile is 5 % of its value).
// An infinite end is allowed only while the string is "wild": a tick of
// scheme 1 (unstable by design, its profiles blow up to infinity), a tick of
// scheme 5 on a string steeper than slope 1 (its stretch factor outgrows the
// time step, and the string blows up within a few ticks), or a typed or read
// value beyond 1e30 (a run can carry it past single precision, which the
// store keeps) has happened; ticks that arrive while a box is open count as
// well. The string is tame again once the profiles, the store, the pending
// values and the ranges are all finite and below 1e30.

#include <gtest/gtest.h>
#include <unistd.h>

#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <array>
#include <cmath>
#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "files/elements.h"
#include "files/setup_file.h"
#include "model/numbers.h"
#include "model/snapshot_store.h"
#include "model/time_stepping.h"
#include "support/temp_folder.h"
#include "ui/binding/frm_tonvale.h"
#include "ui/qt_app.h"
#include "ui/widgets/caption_button.h"
#include "ui/widgets/picture_surface.h"
#include "ui/window_driver.h"

namespace tonvale {
namespace {

namespace fs = std::filesystem;

int64_t EnvNumber(const char* name, int64_t fallback) {
  const char* text = std::getenv(name);
  if (text == nullptr || *text == '\0') return fallback;
  const std::optional<double> value = ReadNumber(text);
  if (!value || !(*value >= 0.0) || *value > 9.0e15) return fallback;
  return static_cast<int64_t>(*value);
}

// The last actions, for the failure message and for a crash.
class ActionLog {
 public:
  static constexpr size_t kKept = 24;
  void Add(std::string line) {
    lines_[next_ % kKept] = std::move(line);
    ++next_;
  }
  std::string Text() const {
    std::string text;
    const size_t first = next_ > kKept ? next_ - kKept : 0;
    for (size_t i = first; i < next_; ++i) text += "  " + lines_[i % kKept] + "\n";
    return text;
  }

 private:
  std::array<std::string, kKept> lines_;
  size_t next_ = 0;
};

// Printed from a signal handler when the run dies (a bounds fault aborts,
// so do the sanitizers).
std::string gCrashHeader;
const ActionLog* gCrashLog = nullptr;
const std::string* gCrashAction = nullptr;

void PrintCrash(int signal) {
  if (gCrashLog != nullptr) {
    const std::string text = gCrashHeader + "last actions:\n" + gCrashLog->Text() +
                             "  and then: " + *gCrashAction + "\n";
    [[maybe_unused]] const ssize_t written = ::write(2, text.data(), text.size());
  }
  std::signal(signal, SIG_DFL);
  std::raise(signal);
}

class Random {
 public:
  explicit Random(uint64_t seed) : engine_(seed) {}
  // 0..n-1
  int Below(int n) { return static_cast<int>(engine_() % static_cast<uint64_t>(n)); }
  int Between(int lo, int hi) { return lo + Below(hi - lo + 1); }
  bool Chance(int percent) { return Below(100) < percent; }
  template <class T>
  const T& Pick(const std::vector<T>& items) {
    return items[static_cast<size_t>(Below(static_cast<int>(items.size())))];
  }

 private:
  std::mt19937_64 engine_;
};

const std::string kLongDigits(10000, '9');
const std::string kLongLetters(10000, 'x');

std::vector<std::string> NastyTexts() {
  return {"",
          ".",
          "-",
          "1e309",
          "-1e309",
          "nan",
          "NaN",
          "inf",
          "-inf",
          "-0",
          "0",
          "00",
          "1",
          "2",
          "3",
          "4",
          "5",
          "7",
          "1e38",
          "-1e38",
          "3.5e38",
          "1.7e308",
          "-1.7e308",
          "1e300",
          "1e-320",
          "2147483648",
          "-2147483649",
          "99999999999999999999",
          "0.5",
          "0.001",
          "0.02",
          "0.021",
          "-0.03",
          "1e-11",
          "5001",
          "5002",
          "12",
          "40",
          "abc",
          "1,5",
          " 3 ",
          "+4",
          "0x10",
          "\xef\xbc\x91\xef\xbc\x92",
          "\xc3\xa9",
          "\xf0\x9f\x92\xa5",
          "1e",
          "--1",
          "1.5.2",
          "1e-5",
          "-1e-5",
          "0.0001",
          "100",
          "1000",
          "2001",
          "2002",
          "80",
          "10",
          "0.25"};
}

// Grid sizes a user types, mostly small so that a reload stays cheap.
std::vector<std::string> GridTexts() {
  return {"1",  "2",   "3",   "4", "7",  "12",   "25",  "40",
          "60", "101", "150", "0", "-3", "5002", "abc", ""};
}

std::vector<std::string> BoxAnswers() {
  return {"",  "yes", "no", " Yes", "Yes", "y",   "Y",   "1",     "2",          "3",
          "4", "5",   "7",  "0",    "-1",  "abc", "nan", "1e309", kLongLetters, kLongDigits};
}

// Setup files to read, written once per case in a temporary folder.
class SetupFiles {
 public:
  explicit SetupFiles(Random& random) {
    fs::create_directories(folder_ / "sub");
    std::ofstream(folder_ / "regular") << "a file, not a folder\n";

    const std::vector<std::string> valid = {
        Text(Data(1, {})),
        Text(Data(7, {{2, 0.01, 1.0, 0.0}, {5, -0.005, 2.0, 0.001}})),
        Text(Data(40, {{1, 0.0, 1.0, 0.0}, {20, 0.015, 0.5, 0.0}, {40, 0.0, 3.0, 0.0}})),
        Text(Data(60, {{30, 0.03, 1.0, 0.0}})),  // brings up the small-displacement warning
        Text(Data(12, {{3, 1e300, 1.0, 0.0}, {9, 0.0, 1e-10, -1e300}})),
        Text(Data(25, {{4, 0.01, 1e30, 0.0}, {20, 0.0, 1e-10, 0.0}})),
        Text(Data(9000, {{100, 0.01, 1.0, 0.0}})),
        Text(Data(150, {{75, 0.01, 1.0, 0.0}}, 1)),
        Text(Data(30, {{10, 0.01, 1.0, 0.0}}, 9)),
    };
    int index = 0;
    for (const std::string& text : valid) {
      Add("valid" + std::to_string(index) + ".txt", text);
      // Truncated copies, cut at random places.
      for (int cut = 0; cut < 3; ++cut) {
        Add("cut" + std::to_string(index) + "_" + std::to_string(cut) + ".txt",
            text.substr(0, static_cast<size_t>(random.Below(static_cast<int>(text.size())))));
      }
      // A copy with one character changed.
      std::string changed = text;
      changed[static_cast<size_t>(random.Below(static_cast<int>(text.size())))] =
          static_cast<char>(random.Between(1, 255));
      Add("changed" + std::to_string(index) + ".txt", changed);
      ++index;
    }
    for (int g = 0; g < 4; ++g) {
      std::string garbage;
      const int size = random.Between(0, 3000);
      for (int i = 0; i < size; ++i) garbage += static_cast<char>(random.Between(0, 255));
      Add("garbage" + std::to_string(g) + ".txt", garbage);
    }
    Add("empty.txt", "");
    Add("huge_count.txt",
        Replace(valid[1], "\"NSelected\",            2", "\"NSelected\",            2000000000"));
    Add("nan_row.txt", Replace(valid[1], "0.01", "nan"));
    Add("inf_row.txt", Replace(valid[1], "0.01", "1e309"));
    Add("zero_cells.txt",
        Replace(valid[0], "\"NGridCells\",           1", "\"NGridCells\",           0"));

    // Where the save dialog points: fine places, a folder, a path under a
    // regular file, an empty name.
    saveTargets_ = {(folder_ / "out1.txt").string(), (folder_ / "out2.txt").string(),
                    (folder_ / "sub").string(), (folder_ / "regular" / "x.txt").string(), ""};
    reads_.push_back((folder_ / "out1.txt").string());  // what a Write Setup left
    reads_.push_back((folder_ / "out2.txt").string());
    reads_.push_back((folder_ / "missing.txt").string());
    reads_.push_back((folder_ / "sub").string());
    reads_.push_back("");
  }
  const std::vector<std::string>& Reads() const { return reads_; }
  const std::vector<std::string>& SaveTargets() const { return saveTargets_; }

 private:
  static SetupData Data(int32_t cells, const std::vector<SetupRow>& selected, int32_t scheme = 3) {
    SetupData d;
    d.NDifferenceScheme = scheme;
    d.NGridCells = cells;
    d.WaveSpeed0 = 1.0;
    d.CourantNumber = 0.5;
    d.YMax = 0.0105;
    d.YMin = -0.0105;
    d.RhoMax = 1.05;
    d.RhoMin = 0.95;
    d.VYMax = 0.01;
    d.VYMin = -0.01;
    d.Periods = 0.5;
    d.NPlotsPerPeriod = 10;
    d.NSelected = static_cast<int32_t>(selected.size());
    d.Rows.push_back({0, 0.0, 1.0, 0.0});
    for (const SetupRow& row : selected) d.Rows.push_back(row);
    d.Rows.push_back({cells + 1, 0.0, 1.0, 0.0});
    return d;
  }
  static std::string Text(const SetupData& d) {
    StringSink sink;
    WriteSetup(d, sink);
    return sink.text();
  }
  static std::string Replace(std::string text, const std::string& from, const std::string& to) {
    const size_t at = text.find(from);
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
  }
  void Add(const std::string& name, const std::string& text) {
    std::ofstream(folder_ / name, std::ios::binary) << text;
    reads_.push_back((folder_ / name).string());
  }

  test::TempFolder temp_{"random"};
  const fs::path folder_ = temp_.path();
  std::vector<std::string> reads_;
  std::vector<std::string> saveTargets_;
};

// Answers every box from a pool; a box never blocks and never fails the
// test. While a box is open a timer tick may arrive, as from the box's own
// event loop.
class RandomPlatform : public Platform {
 public:
  RandomPlatform(Random& random, const SetupFiles& files) : random_(random), files_(files) {}

  std::function<void()> tickWhileOpen;
  int boxes = 0;
  std::string lastOpened;  // the file the last open dialog chose

  void ShowMessage(const std::string& /*text*/) override { Opened(); }
  std::string AskText(const std::string& /*prompt*/, const std::string& /*title*/,
                      const std::string& /*defaultAnswer*/,
                      std::optional<ScreenTwips> /*place*/) override {
    Opened();
    return random_.Pick(answers_);
  }
  std::optional<std::string> ChooseFile(FileDialogMode mode, const std::string& /*filter*/,
                                        int32_t /*filterIndex*/,
                                        const std::string& /*title*/) override {
    Opened();
    lastOpened.clear();
    if (random_.Chance(10)) return std::nullopt;
    if (mode == FileDialogMode::Save) return random_.Pick(files_.SaveTargets());
    lastOpened = random_.Pick(files_.Reads());
    return lastOpened;
  }

 private:
  void Opened() {
    ++boxes;
    if (depth_ == 0 && tickWhileOpen && random_.Chance(10)) {
      ++depth_;
      tickWhileOpen();
      --depth_;
    }
  }

  Random& random_;
  const SetupFiles& files_;
  const std::vector<std::string> answers_ = BoxAnswers();
  int depth_ = 0;
};

bool SameProfile(const Bounded<double>& a, const Bounded<double>& b) {
  if (a.lo() != b.lo() || a.hi() != b.hi()) return false;
  for (int32_t i = a.lo(); i <= a.hi(); ++i) {
    if (!(a[i] == b[i] || (std::isnan(a[i]) && std::isnan(b[i])))) return false;
  }
  return true;
}

// The steepest slope of the string, |dY/dx|. Scheme 5 scales the force by
// the stretch of the string, which its time step does not allow for: it is
// stable only while the displacements stay small beside the cell width.
double SteepestSlope(const StringModel& m) {
  const double h = m.X[2] - m.X[1];
  double steepest = 0.0;
  for (int32_t i = 1; i <= m.NGridCells + 1; ++i) {
    const double slope = std::fabs(m.Y[i] - m.Y[i - 1]) / h;
    if (!(slope <= steepest)) steepest = slope;
  }
  return steepest;
}

// A value far beyond any string's displacement, density or velocity: a run
// can carry it past single precision, which the store keeps.
bool Wild(double v) { return !std::isfinite(v) || std::fabs(v) > 1.0e30; }

class RandomActions : public test::WidgetTest {
 protected:
  void Run(int caseIndex, int caseCount);

 private:
  std::string Violation();
  std::string RangeViolation(const char* name, double lo, double hi, bool floor) const;
  bool StillWild() const;
  void Act(int64_t index);

  void TypeOrPaste(QLineEdit* field, const std::string& text, bool paste = false);
  void Tick();
  void Ticks(int count);
  void NoteText(const std::string& text);

  std::unique_ptr<Random> random_;
  std::unique_ptr<SetupFiles> files_;
  std::unique_ptr<RandomPlatform> platform_;
  std::unique_ptr<frmTonvale> window_;
  ActionLog log_;
  std::string action_;
  bool wild_ = false;
  int64_t steppedTicks_ = 0;
  int64_t wildActions_ = 0;
  bool trace_ = false;
  std::vector<std::string> nasty_ = NastyTexts();
  std::vector<std::string> grids_ = GridTexts();
};

std::string RandomActions::RangeViolation(const char* name, double lo, double hi,
                                          bool floor) const {
  const std::string range =
      std::string(name) + " range [" + RealText(lo) + ", " + RealText(hi) + "]";
  if (std::isnan(lo) || std::isnan(hi)) return range + " is NaN";
  if (!(lo <= hi)) return range + " has lo > hi";
  if (floor && lo < 0.0) return range + " goes below 0";
  if ((!std::isfinite(lo) || !std::isfinite(hi)) && !wild_) {
    return range + " is infinite on a tame string";
  }
  return {};
}

bool RandomActions::StillWild() const {
  const StringModel& m = window_->m;
  for (int32_t i = m.Y.lo(); i <= m.Y.hi(); ++i) {
    if (Wild(m.Y[i]) || Wild(m.VY[i]) || Wild(m.Rho[i])) return true;
  }
  const int32_t used = std::min(m.StoreCapacity, m.StoredY.hi());
  for (int32_t i = 0; i <= used; ++i) {
    if (Wild(m.StoredY[i]) || Wild(m.StoredVY[i])) return true;
  }
  for (int32_t i = 0; i <= m.StoredRho.hi(); ++i) {
    if (Wild(m.StoredRho[i])) return true;
  }
  for (double v : {m.YMin, m.YMax, m.RhoMin, m.RhoMax, m.VYMin, m.VYMax, m.YSelected, m.RhoSelected,
                   m.VYSelected}) {
    if (Wild(v)) return true;
  }
  // A value still in a box is applied by the next Select.
  for (const QLineEdit* box :
       {window_->txtDisplacement, window_->txtDensity, window_->txtVelocity}) {
    const std::optional<double> v = ReadNumber(box->text().toStdString());
    if (v && Wild(*v)) return true;
  }
  return false;
}

std::string RandomActions::Violation() {
  const StringModel& m = window_->m;
  const int32_t n = m.NGridCells;
  if (n < 1 || n > 5001) return "NGridCells " + IntText(n) + " outside 1..5001";
  if (m.MSelected < 1 || m.MSelected > n) {
    return "MSelected " + IntText(m.MSelected) + " outside 1.." + IntText(n);
  }
  for (const Bounded<double>* a : {&m.X, &m.Y, &m.Rho, &m.VY, &m.WaveSpeedSq, &m.WaveSpeed}) {
    if (a->lo() != -4 || a->hi() != n + 7) return "a profile array is not sized -4..N+7";
  }
  // The selected-cell list: 0, then cells rising strictly inside 1..N, then N+1.
  if (m.NSelected < 0 || m.NSelected > n) return "NSelected " + IntText(m.NSelected);
  if (m.SelectedCells.lo() > 0 || m.SelectedCells.hi() < m.NSelected + 1 ||
      m.SelectedY.hi() < m.NSelected + 1 || m.SelectedRho.hi() < m.NSelected + 1 ||
      m.SelectedVY.hi() < m.NSelected + 1) {
    return "the selected-cell arrays do not hold NSelected + 2 entries";
  }
  if (m.SelectedCells[0] != 0) return "the selected-cell list does not begin at cell 0";
  if (m.SelectedCells[m.NSelected + 1] != n + 1)
    return "the selected-cell list does not end at N+1";
  for (int32_t i = 1; i <= m.NSelected + 1; ++i) {
    if (m.SelectedCells[i] <= m.SelectedCells[i - 1]) {
      return "the selected-cell list is not sorted at entry " + IntText(i);
    }
  }
  wild_ = wild_ && StillWild();
  for (const std::string& v :
       {RangeViolation("Y", m.YMin, m.YMax, false), RangeViolation("Rho", m.RhoMin, m.RhoMax, true),
        RangeViolation("VY", m.VYMin, m.VYMax, false)}) {
    if (!v.empty()) return v;
  }
  // The store: arrays as large as StoreCapacity says, and never more
  // snapshots counted than StoredTime labels.
  if (m.StoredY.lo() != 0 || m.StoredY.hi() != m.StoreCapacity || m.StoredVY.lo() != 0 ||
      m.StoredVY.hi() != m.StoreCapacity) {
    return "store arrays 0.." + IntText(m.StoredY.hi()) + " for StoreCapacity " +
           IntText(m.StoreCapacity);
  }
  if (m.StoredTime.lo() != 0 || m.StoredTime.hi() != kStoredTimeEntries - 1) {
    return "StoredTime is resized";
  }
  if (m.NStoredStates < 0 || m.NStoredStates > kStoredTimeEntries) {
    return "NStoredStates " + IntText(m.NStoredStates);
  }
  for (int32_t k : {0, m.NStoredStates - 1}) {
    if (SnapshotInStore(m, k) && (int64_t{k} + 1) * (n + 2) - 1 > m.StoredY.hi()) {
      return "snapshot " + IntText(k) + " counted in the store lies beyond its arrays";
    }
  }
  const QScrollBar* bar = window_->vsbStoredStateNumber;
  if (bar->minimum() < 0 || bar->maximum() < bar->minimum()) return "the browser bar's range";
  return {};
}

void RandomActions::NoteText(const std::string& text) {
  const ParsedText parsed = ParseNumber(text);
  if (parsed.IsNumber() && Wild(parsed.value)) wild_ = true;
  if (text == "1e309" || text == "-1e309" || text.size() > 300) wild_ = true;
}

void RandomActions::TypeOrPaste(QLineEdit* field, const std::string& text, bool paste) {
  NoteText(text);
  const QString q = QString::fromStdString(text);
  // Keys are typed only for printable ASCII; other texts arrive pasted.
  const bool typable =
      std::all_of(text.begin(), text.end(), [](char c) { return c >= ' ' && c <= '~'; });
  if (!paste && typable && text.size() <= 12 && random_->Chance(70)) {
    if (q.isEmpty()) {
      field->setFocus();
      field->selectAll();
      field->del();
    } else {
      test::TypeInto(field, q);
    }
  } else {
    test::PasteInto(field, q);
  }
}

// One tick of the metronome, from the test or from inside a box.
void RandomActions::Tick() {
  StringModel& m = window_->m;
  const bool steps = m.Paused == 0 && m.TickInProgress == 0 && IsKnownScheme(m.NDifferenceScheme);
  if (steps && m.NDifferenceScheme == 1) wild_ = true;
  if (steps && m.NDifferenceScheme == 5 && SteepestSlope(m) > 1.0) wild_ = true;
  window_->tmrMetronome_Timer();
  if (steps) {
    ++steppedTicks_;
    EXPECT_FALSE(m.Dt > m.DtPlot) << "Dt " << RealText(m.Dt) << " above DtPlot "
                                  << RealText(m.DtPlot) << " after a tick";
  }
}

void RandomActions::Ticks(int count) {
  for (int t = 0; t < count && window_->m.Paused == 0; ++t) {
    Tick();
    if (::testing::Test::HasFailure()) return;
  }
}

void RandomActions::Act(int64_t index) {
  frmTonvale& w = *window_;
  StringModel& m = w.m;
  Random& r = *random_;
  const std::vector<QLineEdit*> fields = {w.txtDensityMax,
                                          w.txtDensityMin,
                                          w.txtVelocityMax,
                                          w.txtVelocityMin,
                                          w.txtDisplacementMax,
                                          w.txtDisplacementMin,
                                          w.txtTime,
                                          w.txtDisplacement,
                                          w.txtDensity,
                                          w.txtVelocity,
                                          w.txtMSec,
                                          w.txtNPeriods,
                                          w.txtNPlotsPerPeriod,
                                          w.txtSchemeNumber,
                                          w.txtStoredStateNumber,
                                          w.txtMSelected};
  const std::vector<QScrollBar*> bars = {w.hsbDisplacement, w.hsbDensity, w.hsbVelocity,
                                         w.vsbStoredStateNumber, w.hsbMSelected};
  const std::vector<CaptionButton*> buttons = {
      w.cmdBegin,       w.cmdPrint,         w.cmdRestart,    w.cmdContinue,
      w.cmdPause,       w.cmdWritePlotFile, w.cmdWriteSetUp, w.cmdReadSetUp,
      w.cmdGetTitle,    w.cmdTravelingWave, w.cmdClearPlots, w.cmdMultiplePlots,
      w.cmdSinglePlots, w.cmdReset,         w.cmdDeselect,   w.cmdSelect};

  const int dice = r.Below(1000);
  std::string what;
  if (dice < 200) {
    QLineEdit* field = r.Pick(fields);
    std::string text = r.Pick(nasty_);
    if (field == w.txtMSelected && r.Chance(60)) text = IntText(r.Between(-2, m.NGridCells + 2));
    if (field == w.txtStoredStateNumber && r.Chance(60)) {
      text = IntText(r.Between(-1, w.vsbStoredStateNumber->maximum() + 2));
    }
    if (r.Chance(3)) text = r.Chance(50) ? kLongDigits : kLongLetters;
    what = "text " + field->objectName().toStdString() + " \"" +
           (text.size() > 40 ? text.substr(0, 12) + "...(" + IntText(int32_t(text.size())) + ")"
                             : text) +
           "\"";
    action_ = what;
    if (trace_) std::fprintf(stderr, "%lld %s\n", static_cast<long long>(index), what.c_str());
    // The browser loads nothing for a snapshot the store does not hold.
    const std::optional<double> k = ReadNumber(text);
    const bool browse = field == w.txtStoredStateNumber && k && *k >= 0.0 && *k < 2.0e9 &&
                        !SnapshotInStore(m, NearestInt32Saturated(*k));
    const Bounded<double> y = m.Y, rho = m.Rho, vy = m.VY;
    // Typed one key at a time, a number passes through its prefixes, which
    // may name snapshots in the store; pasted it names only the one.
    TypeOrPaste(field, text, browse);
    if (browse && w.vsbStoredStateNumber->value() == NearestInt32Saturated(*k)) {
      EXPECT_TRUE(SameProfile(y, m.Y) && SameProfile(rho, m.Rho) && SameProfile(vy, m.VY))
          << "snapshot " << *k << " beyond the store was loaded";
    }
  } else if (dice < 260) {
    std::string text = r.Chance(80) ? r.Pick(grids_) : r.Pick(nasty_);
    if (r.Chance(2)) text = r.Chance(50) ? "5001" : "1000";
    what = "grid \"" + text.substr(0, 20) + "\"";
    action_ = what;
    if (trace_) std::fprintf(stderr, "%lld %s\n", static_cast<long long>(index), what.c_str());
    TypeOrPaste(w.txtNGridCells, text);
  } else if (dice < 400) {
    QScrollBar* bar = r.Pick(bars);
    const int way = r.Below(4);
    const int lo = bar->minimum(), hi = bar->maximum();
    const int to = r.Between(lo, hi);
    what = "bar " + bar->objectName().toStdString() + " way " + IntText(way) + " to " + IntText(to);
    action_ = what;
    if (trace_) std::fprintf(stderr, "%lld %s\n", static_cast<long long>(index), what.c_str());
    const bool browse = bar == w.vsbStoredStateNumber;
    const Bounded<double> y = m.Y, rho = m.Rho, vy = m.VY;
    const QScrollBar::SliderAction actions[] = {
        QScrollBar::SliderSingleStepAdd, QScrollBar::SliderSingleStepSub,
        QScrollBar::SliderPageStepAdd,   QScrollBar::SliderPageStepSub,
        QScrollBar::SliderToMinimum,     QScrollBar::SliderToMaximum};
    int target = to;
    if (way == 0) {
      bar->setValue(to);
    } else if (way == 1) {
      test::DragTo(bar, to);
    } else {
      const auto action = actions[r.Below(6)];
      const int step = action == QScrollBar::SliderSingleStepAdd   ? bar->singleStep()
                       : action == QScrollBar::SliderSingleStepSub ? -bar->singleStep()
                       : action == QScrollBar::SliderPageStepAdd   ? bar->pageStep()
                       : action == QScrollBar::SliderPageStepSub   ? -bar->pageStep()
                       : action == QScrollBar::SliderToMinimum     ? lo - bar->value()
                                                                   : hi - bar->value();
      target = std::clamp(bar->value() + step, lo, hi);
      bar->triggerAction(action);
    }
    if (browse && !SnapshotInStore(m, target) && bar->value() == target) {
      EXPECT_TRUE(SameProfile(y, m.Y) && SameProfile(rho, m.Rho) && SameProfile(vy, m.VY))
          << "snapshot " << target << " beyond the store was loaded";
    }
  } else if (dice < 640) {
    CaptionButton* button = r.Pick(buttons);
    // A plot file holds every stored snapshot and takes long to write.
    if (button == w.cmdWritePlotFile && !r.Chance(5)) button = w.cmdWriteSetUp;
    what = "click " + button->objectName().toStdString();
    action_ = what;
    if (trace_) std::fprintf(stderr, "%lld %s\n", static_cast<long long>(index), what.c_str());
    platform_->lastOpened.clear();
    QTest::mouseClick(button, Qt::LeftButton);
    if (button == w.cmdReadSetUp && !platform_->lastOpened.empty()) {
      // Values read from a file are typed into the boxes as a user would.
      const SetupReading reading = ReadSetupFile(platform_->lastOpened, m.NGridCellsLimit);
      if (reading.Data) {
        for (const SetupRow& row : reading.Data->Rows) {
          if (Wild(row.Y) || Wild(row.Rho) || Wild(row.VY)) wild_ = true;
        }
      }
    }
  } else if (dice < 700) {
    PictureSurface* plots[] = {w.pctDisplacementPlot, w.pctDensityPlot, w.pctVelocityPlot,
                               w.pctSpaceTime};
    PictureSurface* plot = plots[r.Below(4)];
    const QPoint at(r.Between(0, std::max(0, plot->width() - 1)),
                    r.Between(0, std::max(0, plot->height() - 1)));
    what = "pick " + plot->objectName().toStdString() + " at " + IntText(at.x()) + "," +
           IntText(at.y());
    action_ = what;
    if (trace_) std::fprintf(stderr, "%lld %s\n", static_cast<long long>(index), what.c_str());
    QTest::mouseClick(plot, Qt::LeftButton, {}, at);
  } else if (dice < 990) {
    const int count = r.Between(1, 12);
    what = "ticks " + IntText(count);
    action_ = what;
    if (trace_) std::fprintf(stderr, "%lld %s\n", static_cast<long long>(index), what.c_str());
    Ticks(count);
  } else {
    // A whole run to its end (or a long stretch of it), rarely: the costly action.
    what = "run to end";
    action_ = what;
    if (trace_) std::fprintf(stderr, "%lld %s\n", static_cast<long long>(index), what.c_str());
    if (m.Paused != 0 && r.Chance(50)) test::BeginRun(w);
    Ticks(m.NGridCells > 600 ? 50 : 600);
  }
  w.tmrMetronome->stop();
  log_.Add(IntText(static_cast<int32_t>(index)) + ": " + what);
}

void RandomActions::Run(int caseIndex, int caseCount) {
  const int64_t total = EnvNumber("TONVALE_RANDOM_ACTIONS", 100000);
  const int64_t first = EnvNumber("TONVALE_RANDOM_SEED", 20261213);
  trace_ = std::getenv("TONVALE_RANDOM_TRACE") != nullptr;
  const int64_t actions = total / caseCount + (caseIndex < total % caseCount ? 1 : 0);
  const uint64_t seed = static_cast<uint64_t>(first + caseIndex);

  random_ = std::make_unique<Random>(seed);
  files_ = std::make_unique<SetupFiles>(*random_);
  platform_ = std::make_unique<RandomPlatform>(*random_, *files_);
  window_ = std::make_unique<frmTonvale>(*platform_);
  window_->SetMetronomeInterval(0);
  platform_->tickWhileOpen = [this] { Tick(); };

  const std::string replay = "replay: TONVALE_RANDOM_SEED=" + std::to_string(first) +
                             " TONVALE_RANDOM_ACTIONS=" + std::to_string(total) +
                             " --gtest_filter=RandomActions.Seed" + std::to_string(caseIndex) +
                             " (seed " + std::to_string(seed) + ")";
  gCrashLog = &log_;
  gCrashAction = &action_;
  std::signal(SIGABRT, PrintCrash);
  std::signal(SIGSEGV, PrintCrash);
  std::signal(SIGFPE, PrintCrash);

  std::string failure = Violation();
  for (int64_t i = 0; i < actions && failure.empty(); ++i) {
    gCrashHeader = "crash in " + replay + " at action " + std::to_string(i) + "\n";
    Act(i);
    failure = Violation();
    if (wild_) ++wildActions_;
    if (::testing::Test::HasFailure()) {
      failure = "an expectation failed";
    }
    if (!failure.empty()) {
      ADD_FAILURE() << failure << "\nafter action " << i << " of seed " << seed << "\n"
                    << replay << "\nlast actions:\n"
                    << log_.Text();
    }
  }
  gCrashLog = nullptr;
  std::signal(SIGABRT, SIG_DFL);
  std::signal(SIGSEGV, SIG_DFL);
  std::signal(SIGFPE, SIG_DFL);
  window_.reset();
  std::printf(
      "seed %llu: %lld actions, %lld stepping ticks, %d boxes answered, %lld actions on a wild "
      "string\n",
      static_cast<unsigned long long>(seed), static_cast<long long>(actions),
      static_cast<long long>(steppedTicks_), platform_->boxes,
      static_cast<long long>(wildActions_));
}

constexpr int kCases = 4;
TEST_F(RandomActions, Seed0) { Run(0, kCases); }
TEST_F(RandomActions, Seed1) { Run(1, kCases); }
TEST_F(RandomActions, Seed2) { Run(2, kCases); }
TEST_F(RandomActions, Seed3) { Run(3, kCases); }

}  // namespace
}  // namespace tonvale
