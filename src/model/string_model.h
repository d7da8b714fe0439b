#pragma once
// The one record that holds all state of the program, and the operations
// that build it and widen its plot ranges.

#include <cstdint>
#include <string>

#include "model/bounded.h"
#include "model/experiment.h"

namespace tonvale {

// Working arrays of one tick. They live as long as the model, sized for the
// largest grid, so a tick never allocates.
struct TickWork {
  Bounded<double> YWork, VYWork;                                       // -2..N+3
  Bounded<double> YNew, VYNew;                                         // 0..N+1 used
  Bounded<double> VYTmp;                                               // -1..N+2 used
  Bounded<double> FaceWaveSpeedSq, FaceWaveSpeed, Slope, FaceCourant;  // -1..N+3
  Bounded<double> Stretch;                                             // -1..N+2 used
  // Smoothing weights of schemes 3 to 5, constant over a tick.
  Bounded<double> KeepWeight, SpreadWeight;  // 1..N used (0..N+1 by the experiment step)
  // The experiment step's: the flux's factor of a face's slope (-1..N+3),
  // the step's factor of a cell's flux difference (-1..N+2) and the
  // unsmoothed velocity (-2..N+3).
  Bounded<double> FaceFactor, CellFactor, ExperimentTmp;
  // The probe cells' displacement and velocity after each step of a tick.
  Bounded<double> ProbeY, ProbeVY;    // 0..StepsPerTick-1 used
  Bounded<double> Probe2Y, Probe2VY;  // the second probe's, the same
  void EnsureCells(int32_t n);
};

struct StringModel {
  StringModel();  // creation values

  int32_t NGridCells = 501;
  int32_t MSelected = 251;
  int32_t NPlotsPerPeriod = 40;
  int32_t NStoredStatesMax = 80;
  double Periods = 2.0;
  double Tension0 = 1.0;
  double YSelected = 0.01;
  double RhoSelected = 1.0;
  double VYSelected = 0.0;
  double Period = 0.0;
  double TEnd = 0.0;
  double TPlotNext = 0.0;
  double DtPlot = 0.0;
  double Time = 0.0;
  double Dt = 0.0;
  int32_t NGridCellsLimit = 5001;
  double Dx = 0.0;
  double WaveSpeed0 = 1.0;
  double WaveSpeed0Sq = 1.0;
  int32_t NSelected = 0;
  int32_t StoreCapacity = 503;
  int32_t StoreNext = 0;
  int32_t NStoredStates = 0;
  double YMin = -0.01;
  double YMax = 0.01;
  double RhoMin = 0.001;
  double RhoMax = 100.0;
  double VYMin = -0.0001;
  double VYMax = 0.0001;
  int32_t MSecPerStep = 0;
  int32_t MSecPerStepMin = 0;
  int32_t MSecPerStepMax = 0;
  int32_t NDifferenceScheme = 3;
  int32_t Paused = 1;
  int32_t JustBegun = 0;
  int32_t MultiplePlots = 0;
  int32_t StoredStateNumber = 0;
  double YEpsilon = 1e-10;
  double RhoEpsilon = 1e-10;
  double VYEpsilon = 1e-10;
  double CourantNumber = 0.5;
  std::string TitleText;

  // Guards of the selected-cell editor against the echo between a field and
  // its scroll bar.
  int32_t InHsbDisplacement = 0;
  int32_t InHsbDensity = 0;
  int32_t InHsbVelocity = 0;
  int32_t InHsbMSelected = 0;
  int32_t InTxtDisplacement = 0;
  int32_t InTxtDensity = 0;
  int32_t InTxtVelocity = 0;
  int32_t InTxtMSelected = 0;
  int32_t SelectInProgress = 0;

  // Cells -4..N+7: 0 and N+1 are the fixed ends, the rest beyond are ghost cells.
  Bounded<double> X, Y, Rho, VY, WaveSpeedSq, WaveSpeed;

  // Snapshot store: snapshot k of cell i at element k*(N+2)+i.
  Bounded<float> StoredY, StoredRho, StoredVY;
  Bounded<double> StoredTime;  // 0..2001, fixed

  // Selected-cell list, entries 0..NSelected+1 live.
  Bounded<int32_t> SelectedCells;
  Bounded<double> SelectedY, SelectedRho, SelectedVY;

  // 1 while a tick steps the string; a tick that falls due meanwhile (from
  // a box the tick opened) does nothing.
  int32_t TickInProgress = 0;
  TickWork Work;

  // The experiment: the ends, the driver, damping and the equation (the
  // tension is Tension0), and the probe.
  ExperimentOptions Experiment;
  int32_t ProbeCell = 0;    // 0: a quarter along the string
  double PulseStart = 0.0;  // when the driver's last pulse was sent
  ProbeRecorder Probe;
  // The probe chart's second probe: a cell 1..N+1, or 0 for none, when
  // nothing is recorded. A choice of the chart, not of the set-up. Its
  // record starts with the run, or with the next step when it is chosen
  // during one, and is cleared where the first probe's is.
  int32_t ProbeCell2 = 0;
  ProbeRecorder Probe2;
};

// Number of entries of StoredTime: the store never labels more snapshots.
inline constexpr int32_t kStoredTimeEntries = 2002;

// Snapshot slots the store is sized for: NStoredStatesMax, but room for at
// least snapshot 0 and never more slots than StoredTime can label.
int32_t StoreSlots(const StringModel& m);

// Builds the grid, the default plucked string, the default selected-cell
// list, the plot ranges and the derived speeds for the current NGridCells.
void RebuildModel(StringModel& m);

// Period, TEnd, DtPlot and TPlotNext from the wave speed of cell 1.
void RecomputeRunTiming(StringModel& m);

// What loading sets in the model besides the rebuild: the run timing, the
// timer's pacing and the time step's limit. Without a window this is the
// whole start-up of the model.
void LoadModel(StringModel& m);

// A copy of the model without the records of its run, the stored snapshots
// and the probes' records, which can be a hundred megabytes on a long string
// and which a copy made to run again (the lab's, the sound's) does not need:
// its run opens a store and a record of its own. `m` is left as it was.
StringModel CopyWithoutRunRecords(StringModel& m);

// Widens [min, max] to take in v with a 5 % margin; the floor keeps a
// density range from going below 0.
void ExtendRange(double v, double& min, double& max, bool floor);

// Widens the three plot ranges to take in the present profiles, cells 0..N+1.
void ExtendRangesToProfiles(StringModel& m);

// Sets all three plot ranges from the current profiles.
void ResetRanges(StringModel& m);

}  // namespace tonvale
