#pragma once
// The Probe Chart panel: a tool window beside the main window, never inside
// the designed window, with the probe's record as a scrolling chart of y(t)
// (and v(t) on request) over the last few periods of the string's
// fundamental, and a second probe cell's on request. The panel reads the
// model's probe recorders on a timer of its own while it is shown; nothing
// in the run's tick calls into it, so a tick never waits for the chart. The
// record can be saved as CSV and the chart as PNG or SVG, through the same
// save as the other exports. Beside the chart, what the record tells set
// beside what theory gives: its strongest frequencies, the speed of a pulse
// from the probe to the second probe, and the decay rate of the swing;
// worked out once a second during a run and once when it pauses or ends,
// on a bounded number of samples.

#include <QFont>
#include <QList>
#include <QPalette>
#include <QPointF>
#include <QString>
#include <QTimer>
#include <QWidget>
#include <cstdint>
#include <string>

#include "files/elements.h"
#include "model/experiment.h"
#include "model/string_model.h"

class QAction;
class QCheckBox;
class QLabel;
class QLineSeries;
class QMenu;
class QPushButton;
class QSpinBox;
class QTableWidget;
class QValueAxis;
class QChartView;

namespace tonvale {

class frmTonvale;

// The points of a chart of the probe's record from step `first` to `last`
// (kept steps, first <= last), time against y (or v, with `velocity`):
// every sample when there are at most two per column, otherwise the first
// and the last sample and the lowest and highest of each of `columns` equal
// slices of time, in the order they were recorded, so the line looks as it
// would with every sample drawn.
QList<QPointF> ProbeChartPoints(const ProbeRecorder& probe, int64_t first, int64_t last,
                                bool velocity, int columns);

// The header of the record's CSV with a second probe: the first probe's
// columns, then the second's.
inline constexpr const char* kTwoProbesHeader =
    "step,time,displacement,velocity,displacement2,velocity2";

// The probes' record as CSV: the command line's probe table, and with a
// second probe its displacement and velocity after them, on the row of the
// same step (empty before the second probe began to record).
bool WriteProbeChartCsv(const StringModel& m, TextSink& sink);

class ProbeChartPanel : public QWidget {
  Q_OBJECT

 public:
  // How often the panel looks at the probe's record while it is shown: four
  // times a second scrolls smoothly enough to read and, beside a run at 1 ms
  // on 5001 cells, costs it 3 to 7 % of its ticks (ten times cost 10 %).
  static constexpr int kRefreshMilliseconds = 250;
  // The chart shows this many periods of the string's fundamental, or all
  // of the run while it is shorter, from time 0.
  static constexpr double kPeriodsShown = 4.0;
  // During a run the readouts are worked out at every this many refreshes.
  static constexpr int kReadoutEveryRefreshes = 4;
  // The readouts take at most this many samples of a record: every k-th
  // step of the record kept when it holds more.
  static constexpr int64_t kReadoutSamples = 16384;
  // The loaded string's frequencies are shown for strings of at most this
  // many cells, where they differ from the continuous string's by more
  // than about 0.1 % for the first six modes.
  static constexpr int32_t kLoadedCellsMost = 100;

  // A tool window of `owner`, hidden until shown.
  ProbeChartPanel(frmTonvale& form, QWidget* owner);

  // View > Probe Chart at the end of `view`: shows and hides the panel,
  // hidden at the first start and remembered in the settings; a panel
  // remembered as shown opens with its owner.
  QAction* AddMenuItem(QMenu* view);
  void SetShown(bool shown);

  // Reads the probe's record and draws the chart anew.
  void Refresh();
  // Works the readouts out from the records now.
  void UpdateReadouts();
  // The panel's text and the chart's at the main window's zoom, in percent.
  void SetZoomPercent(int percent);
  // White on black, as the high-contrast captions of the main window.
  void SetHighContrast(bool on);
  bool HighContrast() const { return highContrast_; }

  // The record as CSV, the chart as PNG or SVG: each asks for a file
  // through the platform's file dialog, writes it through the safe save and
  // reports a failure in a message box; the text for the status line,
  // empty when there is nothing to say (or the user cancelled).
  std::string ExportCsv();
  std::string ExportPng();
  std::string ExportSvg();

  QChartView* Chart() const { return view_; }
  QLineSeries* Displacement() const { return y_; }
  QLineSeries* Velocity() const { return v_; }
  QLineSeries* Displacement2() const { return y2_; }
  QLineSeries* Velocity2() const { return v2_; }
  QSpinBox* SecondProbe() const { return second_; }
  QCheckBox* ShowVelocity() const { return showVelocity_; }
  QLabel* CellLabel() const { return cell_; }
  QPushButton* SaveCsv() const { return saveCsv_; }
  QPushButton* SavePng() const { return savePng_; }
  QPushButton* SaveSvg() const { return saveSvg_; }
  QAction* MenuItem() const { return item_; }
  QTableWidget* Frequencies() const { return frequencies_; }
  QLabel* PulseReadout() const { return pulse_; }
  QLabel* DecayReadout() const { return decay_; }

 signals:
  // A line for the status line: what an export did.
  void told(const QString& text);

 protected:
  void closeEvent(QCloseEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void ShowBeside();
  void ShowCell();
  void TakeSecondProbe(int cell);
  // Draws anew at the next Refresh, whatever the record.
  void Redraw();
  void Told(const std::string& text);
  void ApplyChartColours();
  void ApplyChartFonts();

  frmTonvale& form_;
  QTimer refresh_;
  QChartView* view_;
  QLineSeries* y_;
  QLineSeries* v_;
  QLineSeries* y2_;
  QLineSeries* v2_;
  QValueAxis* time_;
  QValueAxis* yAxis_;
  QValueAxis* vAxis_;
  QCheckBox* showVelocity_;
  QSpinBox* second_;
  QLabel* cell_;
  QTableWidget* frequencies_;
  QLabel* pulse_;
  QLabel* decay_;
  QPushButton* saveCsv_;
  QPushButton* savePng_;
  QPushButton* saveSvg_;
  QAction* item_ = nullptr;
  QFont designedFont_;
  QPalette designedPalette_;
  bool highContrast_ = false;
  bool placed_ = false;
  // What the chart shows: redrawn only when one of these changed.
  int64_t drawnRecorded_ = -1;
  int64_t drawnOldest_ = -1;
  int64_t drawnRecorded2_ = -1;
  bool drawnVelocity_ = false;
  int drawnColumns_ = 0;
  // The readouts' pace: refreshes since they were worked out, the step
  // they were worked out at (-1: again at the next refresh), and whether
  // the run went on at the last refresh.
  int refreshes_ = 0;
  int64_t readRecorded_ = -1;
  bool wasRunning_ = false;
};

}  // namespace tonvale
