/*
 * Reports a run's progress on standard error. Update, called after each tick, redraws a bar in
 * place on a terminal, and Finish closes the run with a summary line. Quiet silences both, and
 * elapsed time counts from construction.
 */
#include "cli/progress.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "files/elements.h"
#include "model/numbers.h"

namespace tonvale::cli {
namespace {

constexpr int kBarWidth = 30;

std::string Seconds(double s) { return FormatNumber(s, "#0.00") + " s"; }

}  // namespace

Progress::Progress(std::ostream& err, bool terminal, bool quiet)
    : err_(err), terminal_(terminal), quiet_(quiet), start_(std::chrono::steady_clock::now()) {
  lastDrawn_ = start_;
}

double Progress::Elapsed() const {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
}

void Progress::Update(const StringModel& m) {
  if (quiet_ || !terminal_) return;
  const auto now = std::chrono::steady_clock::now();
  // The first draw is never held back; each later one waits 100 ms from the last.
  if (drawn_ && now - lastDrawn_ < std::chrono::milliseconds(100)) return;
  lastDrawn_ = now;
  Draw(m);
}

void Progress::Draw(const StringModel& m) {
  // For example, t = 2.5 of 10 fills floor(0.25 × 30) = 7 of the 30 places, and an end time of 0
  // shows a full bar.
  const double share = m.TEnd > 0.0 ? std::clamp(m.Time / m.TEnd, 0.0, 1.0) : 1.0;
  const int filled = static_cast<int>(std::floor(share * kBarWidth));
  // The carriage return writes over the same line, and the two closing spaces help clear the tail
  // of a longer earlier line.
  std::string line = "\r[";
  line.append(static_cast<size_t>(filled), '#');
  line.append(static_cast<size_t>(kBarWidth - filled), ' ');
  line += "] t = " + FormatNumber(m.Time, "#0.0####") + " of " + FormatNumber(m.TEnd, "#0.0####") +
          ", " + IntText(m.NStoredStates) + " snapshots, " + Seconds(Elapsed()) + "  ";
  err_ << line << std::flush;
  drawn_ = true;
}

void Progress::Finish(const StringModel& m) {
  if (quiet_) return;
  if (terminal_) {
    Draw(m);
    err_ << '\n';
  }
  err_ << "Run ended: " + IntText(m.NGridCells) + " cells, scheme " + IntText(m.NDifferenceScheme) +
              ", t = " + FormatNumber(m.Time, "#0.0####") + " of " +
              FormatNumber(m.TEnd, "#0.0####") + ", " + IntText(m.NStoredStates) + " snapshots, " +
              Seconds(Elapsed()) + "\n";
}

}  // namespace tonvale::cli
