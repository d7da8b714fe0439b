#include "example_setups.h"

#include <cstdint>
#include <stdexcept>
#include <utility>

#include "cli/no_screen.h"
#include "files/elements.h"
#include "files/setup_file.h"
#include "model/experiment.h"
#include "model/run_parameters.h"
#include "model/shape_editor.h"
#include "model/string_model.h"
#include "model/string_modes.h"
#include "model/traveling_wave.h"

namespace tonvale::examples {
namespace {

// The form as the editor's view, for Selects made through the model rather
// than typed into the boxes: a cell selected again leaves the list through
// the model's own Deselect, not the Deselect button that reads the
// cell-number box, and a plot's refresh of the boxes does not apply the
// Select in progress once more from what the boxes show.
class EditorView final : public StringView {
 public:
  explicit EditorView(Form& form) : form_(form) {}
  void RedrawDisplacementPlot() override { Redraw(&Form::RedrawDisplacementPlot); }
  void RedrawDensityPlot() override { Redraw(&Form::RedrawDensityPlot); }
  void RedrawVelocityPlot() override { Redraw(&Form::RedrawVelocityPlot); }
  void ShowMessage(const std::string& text) override { form_.ShowMessage(text); }

 private:
  void Redraw(void (Form::*redraw)()) {
    const int32_t selecting = std::exchange(form_.m.SelectInProgress, 0);
    (form_.*redraw)();
    form_.m.SelectInProgress = selecting;
  }
  Form& form_;
};

// A model loaded as the program starts, behind a form without a screen.
struct Bench {
  cli::ScreenlessForm screenless{
      [](const std::string& text) { throw std::runtime_error("unexpected message: " + text); }};
  StringModel& m = screenless.m;
  EditorView window{screenless.form};

  int32_t middle = 0;  // the cell the start-up string is plucked at

  explicit Bench(int32_t cells) {
    if (cells != m.NGridCells) {
      screenless.form.txtNGridCells.SetText(std::to_string(cells));
      if (cells != m.NGridCells) throw std::runtime_error("grid size refused");
    }
    middle = m.SelectedCells[1];
    // The start-up string is plucked in the middle: deselect every cell of
    // the list (Reset would keep the first and the last) for a flat string.
    while (m.NSelected > 0) DeselectCell(m, window, m.SelectedCells[1]);
  }

  void Select(int32_t cell, double y, double rho, double v) {
    if (!SelectCell(m, window, cell, y, rho, v)) throw std::runtime_error("Select refused");
  }

  // Selects the cell again with the values its profiles have now.

  // Sets the experiment options as the Experiment panel does.
  void Experiment(const ExperimentOptions& o) {
    if (!screenless.form.SetExperiment(o)) throw std::runtime_error("options refused");
  }

  void Tension(double t) {
    if (!screenless.form.SetStringTension(t)) throw std::runtime_error("tension refused");
  }

  void Run(const char* scheme, const char* periods, const char* plotsPerPeriod) {
    TakeSchemeNumber(m, scheme);
    TakePeriods(m, periods);
    TakePlotsPerPeriod(m, plotsPerPeriod);
  }

  // Read Setup starts from the start-up list and its Reset keeps the plucked
  // middle cell, so a file that does not list that cell would bring the
  // pluck back. Each example lists it with the value its string has there.
  std::string Text() {
    bool listed = false;
    for (int32_t i = 1; i <= m.NSelected; ++i) listed = listed || m.SelectedCells[i] == middle;
    if (!listed) Select(middle, m.Y[middle], m.Rho[middle], m.VY[middle]);
    StringSink sink;
    WriteSetup(SetupFromModel(m), sink);
    return sink.text();
  }
};

// A triangular pulse of height `peak` from cell a up to cell b and down to
// cell c, sent to the right: the shape is selected, Wave gives every cell
// the velocity of a right-running wave, and the cells where that velocity
// changes are selected again with it, so the list (and the file) keeps it.
// Cells a-1 and c+1 hold the string at rest outside the pulse.
void RightRunningPulse(Bench& b, int32_t a, int32_t top, int32_t c, double peak) {
  const double rho = b.m.Rho[top];
  const int32_t corners[] = {a - 1, a, top, c, c + 1};
  for (int32_t cell : corners) {
    b.Select(cell, cell == top ? peak : 0.0, rho, 0.0);
  }
  SetTravelingWave(b.m, b.window);
  // Each Select refills the spans next to its cell, so every value is
  // taken from the profiles before the first of these Selects.
  struct Corner {
    int32_t cell;
    double y, rho, v;
  };
  std::vector<Corner> waveCorners;
  for (int32_t cell : {a - 1, a, a + 1, top - 1, top, top + 1, c - 1, c, c + 1}) {
    waveCorners.push_back({cell, b.m.Y[cell], b.m.Rho[cell], b.m.VY[cell]});
  }
  for (const Corner& k : waveCorners) b.Select(k.cell, k.y, k.rho, k.v);
}

std::string DensityStep() {
  Bench b(501);
  // Density 1 up to cell 250, 4 from cell 251 on: the wave speed halves.
  b.Select(250, 0.0, 1.0, 0.0);
  b.Select(251, 0.0, 4.0, 0.0);
  b.Select(501, 0.0, 4.0, 0.0);
  RightRunningPulse(b, 60, 100, 140, 0.01);
  b.Run("4", "0.6", "50");
  return b.Text();
}

std::string HeavyBead() {
  Bench b(501);
  // A bead: a short piece of string, cells 296 to 304, 100 times as dense
  // as the rest. A single dense cell would hardly be seen: the waves feel
  // the mean of the squared wave speeds of two neighbouring cells.
  b.Select(295, 0.0, 1.0, 0.0);
  b.Select(296, 0.0, 100.0, 0.0);
  b.Select(304, 0.0, 100.0, 0.0);
  b.Select(305, 0.0, 1.0, 0.0);
  RightRunningPulse(b, 60, 100, 140, 0.01);
  b.Run("4", "1", "40");
  return b.Text();
}

std::string TravellingPulse() {
  Bench b(501);
  RightRunningPulse(b, 100, 150, 200, 0.01);
  b.Run("4", "2", "40");
  return b.Text();
}

std::string StandingWaveMode3() {
  Bench b(501);
  // The third mode of the fixed string, amplitude 0.01, at rest: every
  // cell selected with its value, as the mode editor sets the shape, so
  // that no straight piece between selected cells puts a corner in it.
  const ModeAmplitude third[] = {{}, {}, {0.01, 0.0}};
  const ModeProfiles p = ProfilesFromModes(b.m, third);
  for (int32_t cell = 1; cell <= b.m.NGridCells; ++cell) {
    const auto i = static_cast<std::size_t>(cell);
    b.Select(cell, p.y[i], 1.0, p.vy[i]);
  }
  b.Run("4", "2", "60");
  return b.Text();
}

std::string SevenMasses() {
  Bench b(7);
  // The middle mass pulled aside: a plucked string of seven beads.
  b.Select(4, 0.01, 1.0, 0.0);
  b.Run("2", "4", "40");
  return b.Text();
}

std::string FreeEndReflection() {
  Bench b(501);
  // A pulse running to a free right end: it comes back upright.
  ExperimentOptions o;
  o.RightEnd = EndKind::Free;
  b.Experiment(o);
  RightRunningPulse(b, 250, 300, 350, 0.01);
  b.Run("2", "1.2", "50");
  return b.Text();
}

std::string DrivenStandingWave() {
  Bench b(201);
  // A flat string driven at its left end at 1.5 cycles per unit of time,
  // the frequency of its third mode (3 c / 2L): with a little damping the
  // waves sent and reflected build a steady standing wave about twenty
  // times the drive's height.
  ExperimentOptions o;
  o.LeftEnd = EndKind::Driven;
  o.Drive = DriveKind::Oscillator;
  o.DriveAmplitude = 0.0005;
  o.DriveFrequency = 1.5;
  o.Damping = 0.1;
  b.Experiment(o);
  b.Select(b.middle, 0.0, 1.0, 0.0);
  b.Run("2", "60", "10");
  return b.Text();
}

std::string DampedPluck() {
  Bench b(501);
  // The start-up pluck with damping 0.5: every mode dies away as e^(-t/4).
  ExperimentOptions o;
  o.Damping = 0.5;
  b.Experiment(o);
  b.Select(b.middle, 0.01, 1.0, 0.0);
  b.Run("2", "10", "20");
  return b.Text();
}

std::string OpenEnds() {
  Bench b(501);
  // A bump in the middle of a string whose ends let waves leave: it splits
  // into two halves that run out and never come back.
  ExperimentOptions o;
  o.LeftEnd = EndKind::Open;
  o.RightEnd = EndKind::Open;
  b.Experiment(o);
  b.Select(200, 0.0, 1.0, 0.0);
  b.Select(b.middle, 0.01, 1.0, 0.0);
  b.Select(302, 0.0, 1.0, 0.0);
  b.Run("2", "1", "50");
  return b.Text();
}

std::string TensionFour() {
  Bench b(501);
  // The travelling pulse on a string four times as tight: it runs twice as
  // fast, c = sqrt(T / rho) = 2, and crosses the string in half a unit of
  // time.
  b.Tension(4.0);
  RightRunningPulse(b, 100, 150, 200, 0.01);
  b.Run("4", "2", "40");
  return b.Text();
}

}  // namespace

std::vector<ExampleSetup> BuildExampleSetups() {
  return {
      {"density-step.txt", "Density step: reflection and transmission", DensityStep()},
      {"heavy-bead.txt", "Heavy bead", HeavyBead()},
      {"travelling-pulse.txt", "Travelling pulse", TravellingPulse()},
      {"standing-wave-mode-3.txt", "Standing wave, mode 3", StandingWaveMode3()},
      {"seven-masses.txt", "String of 7 masses", SevenMasses()},
      {"free-end-reflection.txt", "Pulse reflecting from a free end", FreeEndReflection()},
      {"driven-standing-wave.txt", "Standing wave driven at resonance", DrivenStandingWave()},
      {"damped-pluck.txt", "Damped pluck", DampedPluck()},
      {"open-ends.txt", "\"Infinite\" string: open ends", OpenEnds()},
      {"tension-4.txt", "String at tension 4", TensionFour()},
  };
}

}  // namespace tonvale::examples
