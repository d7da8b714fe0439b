/*
 * Shared output and set-up handling for the commands: text goes through a TextSink that stops
 * writing once a signal is seen, either straight to standard output or through SaveTextFile to a
 * named file. Interrupted is checked again after each write, so an interrupted command reports
 * that rather than a failed save. Output names are compared by where they would really be written,
 * with links and relative spellings resolved, before anything is written.
 */
#include "cli/command_io.h"

#include <cmath>
#include <filesystem>
#include <istream>
#include <ostream>

#include "cli/interrupt.h"
#include "files/safe_save.h"
#include "files/setup_file.h"
#include "model/numbers.h"
#include "model/time_stepping.h"

namespace tonvale::cli {
namespace {

class StreamSink final : public TextSink {
 public:
  explicit StreamSink(std::ostream& out) : out_(out) {}
  bool Write(std::string_view text) override {
    out_.write(text.data(), static_cast<std::streamsize>(text.size()));
    // Reports the stream's state after the write, so a failed or closed stream gives false.
    return static_cast<bool>(out_);
  }

 private:
  std::ostream& out_;
};

// Stops a file being written as soon as a signal asks the command to end;
// the safe save then removes its temporary file.
class InterruptibleSink final : public TextSink {
 public:
  explicit InterruptibleSink(TextSink& sink) : sink_(sink) {}
  // Once a signal is seen, every further Write fails without reaching the wrapped sink, so the
  // writer gives up early.
  bool Write(std::string_view text) override { return !Interrupted() && sink_.Write(text); }

 private:
  TextSink& sink_;
};

namespace fs = std::filesystem;

// Where a file of this name is written: the name made absolute, symbolic
// links followed (also one whose target does not exist yet, as the save
// would create it), "." and ".." taken out.
fs::path WhereWritten(const std::string& name) {
  std::error_code ec;
  fs::path path = fs::absolute(name, ec);
  // At most 40 links are followed, so a cycle of links ends; a relative target is taken from the
  // link's own directory.
  for (int links = 0; links < 40 && fs::is_symlink(fs::symlink_status(path, ec)); ++links) {
    const fs::path target = fs::read_symlink(path, ec);
    if (ec) break;
    path = target.is_absolute() ? target : path.parent_path() / target;
  }
  const fs::path resolved = fs::weakly_canonical(path, ec);
  // weakly_canonical resolves the part of the path that exists and keeps the rest; if it fails,
  // the lexical form is still comparable.
  return ec ? path.lexically_normal() : resolved;
}

bool SameFile(const std::string& a, const std::string& b) {
  std::error_code ec;
  // Existing files: also two hard links of one file.
  if (fs::equivalent(a, b, ec) && !ec) return true;
  return WhereWritten(a) == WhereWritten(b);
}

}  // namespace

std::string SameFileOutputs(std::initializer_list<NamedOutput> outputs) {
  for (auto first = outputs.begin(); first != outputs.end(); ++first) {
    // Unset outputs and standard output name no file and are never compared; only the first
    // clashing pair is reported.
    if (!*first->file || **first->file == "-") continue;
    for (auto second = first + 1; second != outputs.end(); ++second) {
      if (!*second->file || **second->file == "-") continue;
      if (SameFile(**first->file, **second->file)) {
        return std::string(first->option) + " " + **first->file + " and " + second->option + " " +
               **second->file + " name the same file; each output needs a file of its own";
      }
    }
  }
  return {};
}

std::string WithLf(std::string text) {
  for (std::size_t at = text.find("\r\n"); at != std::string::npos; at = text.find("\r\n", at)) {
    // Only the CR is erased; the next search starts at the LF that now sits at that position.
    text.erase(at, 1);
  }
  return text;
}

int ReadSetupInto(Form& form, const std::optional<std::string>& setup, Streams& io) {
  const StringModel& m = form.m;
  if (!setup) return kExitSuccess;
  const SetupReading reading = *setup == "-"
                                   ? ReadSetupStream(io.in, "standard input", m.NGridCellsLimit)
                                   : ReadSetupFile(*setup, m.NGridCellsLimit);
  if (!reading.Data) {
    io.err << WithLf(reading.Message) << "\n";
    return kExitRefusedSetup;
  }
  form.ApplySetup(*reading.Data);
  return kExitSuccess;
}

int CheckEndTime(const StringModel& m, double endTime, double courantFactor,
                 const EndTimeSource& source, Streams& io) {
  if (StepsToEndTime(m, endTime, courantFactor) <= kMostStepsOfARun) return kExitSuccess;
  const double unit = source.inPeriods ? m.Period : 1.0;
  // Rounded down, so that the limit as shown is itself accepted.
  const double latest = std::floor(LatestEndTime(m, courantFactor) / unit * 1e4) / 1e4;
  io.err << "tonvale: " << source.asked << " needs more than "
         << IntText(static_cast<int64_t>(kMostStepsOfARun)) << " time steps on "
         << IntText(m.NGridCells) << " cells, more than a run may take; "
         << (source.inPeriods ? "the periods" : "the end time") << " can be at most "
         << FormatNumber(latest, "#0.0###") << ".\n";
  return source.byOptions ? kExitUsage : kExitRefusedSetup;
}

int WriteOutput(const std::string& name, const std::function<bool(TextSink&)>& write, Streams& io) {
  // Checked before and again after writing, so an interrupt during the write is reported as one
  // rather than as a failed save.
  if (Interrupted()) return ReportInterrupted(io, false);
  if (name == "-") {
    StreamSink stream(io.out);
    InterruptibleSink sink(stream);
    const bool written = write(sink);
    // Flushing before the check makes a write error in buffered output show in io.out's state.
    io.out.flush();
    if (Interrupted()) return ReportInterrupted(io, false);
    if (!written || !io.out) {
      io.err << "tonvale: standard output could not be written.\n";
      return kExitSaveFailed;
    }
    return kExitSuccess;
  }
  const SaveResult saved = SaveTextFile(std::filesystem::path(name), [&write](TextSink& file) {
    InterruptibleSink sink(file);
    return write(sink);
  });
  if (Interrupted()) return ReportInterrupted(io, false);
  if (!saved.Saved) {
    io.err << WithLf(saved.Message) << "\n";
    return kExitSaveFailed;
  }
  return kExitSuccess;
}

int ReportInterrupted(Streams& io, bool afterProgressBar) {
  // The progress bar's line is ended first.
  if (afterProgressBar) io.err << "\n";
  io.err << "tonvale: interrupted; no output file is left half-written.\n";
  return kExitInterrupted;
}

int OutputsToStdout(std::initializer_list<const std::optional<std::string>*> outputs) {
  int n = 0;
  // Counts the entries that are set and exactly "-".
  for (const auto* out : outputs) n += (*out && **out == "-") ? 1 : 0;
  return n;
}

}  // namespace tonvale::cli
