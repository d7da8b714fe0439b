/*
 * Implements the run subcommand. ParseRunArguments checks each option as it is read and then their
 * combinations. Run reads the set-up into a screenless form, types the options into the form's
 * fields so the fields' own rules take them, applies the experiment options, and checks the probe,
 * scheme and end time. It then ticks to the end, writing the probe's CSV during the run when
 * asked, and afterwards writes the plot file, snapshot CSV, set-up and WAV in that order.
 */
#include "cli/run_command.h"

#include <cmath>
#include <filesystem>
#include <functional>
#include <istream>
#include <limits>
#include <ostream>

#include "cli/command_io.h"
#include "cli/interrupt.h"
#include "cli/no_screen.h"
#include "cli/progress.h"
#include "cli/subcommand_arguments.h"
#include "files/csv_writer.h"
#include "files/plot_file.h"
#include "files/safe_save.h"
#include "files/setup_file.h"
#include "model/numbers.h"
#include "model/run_parameters.h"
#include "model/snapshot_store.h"
#include "model/time_stepping.h"
#include "sound/sound.h"

namespace tonvale::cli {
namespace {

// The value of a number option by the rules of its field, or a reason. The
// counts take whole numbers only: the field would round 4.5 or 100.5 to
// something the student did not ask for.
std::string CheckScheme(const std::string& text) {
  const std::optional<double> v = ReadNumber(text);
  if (!v) return "--scheme wants a number, not '" + text + "'";
  // Written as a negated conjunction, so a value failing any part is refused: 2.5 fails the
  // whole-number test and 6 fails the range.
  if (!(*v >= 1.0 && *v <= 5.0 && *v == std::floor(*v))) {
    return "--scheme must name a difference scheme, a whole number from 1 to 5, not " + text;
  }
  return {};
}

std::string CheckPeriods(const std::string& text) {
  const std::optional<double> v = ReadNumber(text);
  if (!v) return "--periods wants a number, not '" + text + "'";
  if (!(*v > 0.0)) return "--periods must be above 0, not " + text;
  return {};
}

std::string CheckPlotsPerPeriod(const std::string& text) {
  const std::optional<double> v = ReadNumber(text);
  if (!v) return "--plots-per-period wants a number, not '" + text + "'";
  // The upper bound is the largest int32_t, so any count taken fits that type.
  const double most = std::numeric_limits<int32_t>::max();
  if (!(*v >= 1.0 && *v <= most && *v == std::floor(*v))) {
    return "--plots-per-period must be a whole number of snapshots per period from 1 to " +
           IntText(std::numeric_limits<int32_t>::max()) + ", not " + text;
  }
  return {};
}

std::string CheckCells(const std::string& text) {
  const std::optional<double> v = ReadNumber(text);
  if (!v) return "--cells wants a number, not '" + text + "'";
  // The limit comes from a freshly built model's NGridCellsLimit, before any set-up is read.
  const int32_t limit = StringModel().NGridCellsLimit;
  if (!(*v >= 1.0 && *v <= limit && *v == std::floor(*v))) {
    return "--cells must be a whole number from 1 to " + IntText(limit) + ", not " + text;
  }
  return {};
}

// The probe's cell as a number; whether the grid has it is known once the
// set-up is read.
std::string CheckProbe(const std::string& text) {
  const std::optional<double> v = ReadNumber(text);
  if (!v) return "--probe wants a cell number, not '" + text + "'";
  // The int32_t bound lets Run cast the value to a cell number exactly.
  if (!(*v >= 1.0 && *v <= std::numeric_limits<int32_t>::max() && *v == std::floor(*v))) {
    return "--probe must be a whole cell number from 1, not " + text;
  }
  return {};
}

std::string CheckWavSource(const std::string& text) {
  if (sound::ParseSoundSource(text)) return {};
  return "--wav-source must be probe or modes, not '" + text + "'";
}

std::string CheckPitch(const std::string& text) {
  const std::optional<double> v = ReadNumber(text);
  if (!v) return "--pitch wants a number, not '" + text + "'";
  if (auto why = sound::CheckPitch(*v)) return "--pitch: " + *why + ", not " + text;
  return {};
}

std::string CheckSeconds(const std::string& text) {
  const std::optional<double> v = ReadNumber(text);
  if (!v) return "--seconds wants a number, not '" + text + "'";
  if (auto why = sound::CheckSeconds(*v)) return "--seconds: " + *why + ", not " + text;
  return {};
}

// Makes the sound of the set-up `m` for --wav; a stop (SIGINT) ends it.
sound::Sound MakeWavSound(const StringModel& m, const RunOptions& o) {
  sound::SoundOptions options;
  // Only the options given replace SoundOptions' defaults; they were checked while being read, so
  // parsing them again yields a value.
  if (o.wavSource) options.source = *sound::ParseSoundSource(*o.wavSource);
  if (o.pitch) options.pitch = *ReadNumber(*o.pitch);
  if (o.seconds) options.seconds = *ReadNumber(*o.seconds);
  std::stop_source stop;
  return sound::MakeSound(
      m, options,
      [&stop](double) {
        if (Interrupted()) stop.request_stop();
      },
      stop.get_token());
}

}  // namespace

std::optional<RunOptions> ParseRunArguments(const std::vector<std::string>& args,
                                            std::string& error) {
  RunOptions o;
  std::vector<ValueOption> values = {
      {"--scheme", &o.scheme, CheckScheme},
      {"--periods", &o.periods, CheckPeriods},
      {"--plots-per-period", &o.plotsPerPeriod, CheckPlotsPerPeriod},
      {"--cells", &o.cells, CheckCells},
      {"--plot-file", &o.plotFile, nullptr},
      {"--csv", &o.csv, nullptr},
      {"--setup-out", &o.setupOut, nullptr},
      {"--probe", &o.probe, CheckProbe},
      {"--probe-csv", &o.probeCsv, nullptr},
      {"--wav", &o.wav, nullptr},
      {"--wav-source", &o.wavSource, CheckWavSource},
      {"--pitch", &o.pitch, CheckPitch},
      {"--seconds", &o.seconds, CheckSeconds},
  };
  // The experiment options are appended to the run's own, so all of them are read in one pass.
  for (const ValueOption& v : ExperimentValueOptions(o.experiment)) values.push_back(v);
  if (!ReadSubcommandArguments(args, {"run", &o.setup, &o.quiet, {}, values}, error)) {
    return std::nullopt;
  }
  if (std::string why = ExperimentContradiction(o.experiment); !why.empty()) {
    error = std::move(why);
    return std::nullopt;
  }
  // Without a setup file, --cells sets the grid of the form as loaded.
  if (o.cells && o.setup) {
    error = "--cells cannot be given with a setup file, which sets the grid itself";
    return std::nullopt;
  }
  if (!o.wav && (o.wavSource || o.pitch || o.seconds)) {
    // The message names the first one given, in the order --wav-source, --pitch, --seconds; for
    // example --pitch 2 --seconds 1 without --wav gives "--pitch goes with --wav".
    error = std::string(o.wavSource ? "--wav-source"
                        : o.pitch   ? "--pitch"
                                    : "--seconds") +
            " goes with --wav";
    return std::nullopt;
  }
  if (OutputsToStdout({&o.plotFile, &o.csv, &o.setupOut, &o.probeCsv, &o.wav}) > 1) {
    error = "only one output can go to standard output (-)";
    return std::nullopt;
  }
  if (std::string why = SameFileOutputs({{"--plot-file", &o.plotFile},
                                         {"--csv", &o.csv},
                                         {"--setup-out", &o.setupOut},
                                         {"--probe-csv", &o.probeCsv},
                                         {"--wav", &o.wav}});
      !why.empty()) {
    error = std::move(why);
    return std::nullopt;
  }
  return o;
}

int Run(const RunOptions& o, Streams& io) {
  const auto message = [&](const std::string& text) {
    if (!o.quiet) io.err << "tonvale: " << WithLf(text) << "\n";
  };
  ScreenlessForm window(message);
  Form& form = window.form;
  StringModel& m = window.m;

  // A failed read returns its own exit code before any option touches the form.
  if (const int code = ReadSetupInto(form, o.setup, io); code != kExitSuccess) return code;
  // The options are typed into their fields and taken by the fields' own rules.
  if (o.cells) form.txtNGridCells.SetText(*o.cells);
  if (o.periods) form.txtNPeriods.SetText(*o.periods);
  if (o.plotsPerPeriod) form.txtNPlotsPerPeriod.SetText(*o.plotsPerPeriod);
  if (o.scheme) form.txtSchemeNumber.SetText(*o.scheme);
  ApplyExperimentArguments(o.experiment, m);
  if (o.probe) {
    const double cell = *ReadNumber(*o.probe);
    // The right end counts as a probe cell: on 100 cells, 1 to 101 are taken, and 102 is refused
    // as bad usage followed by the run's help.
    if (cell > m.NGridCells + 1) {
      io.err << "tonvale: --probe must be a cell of the string or its right end, from 1 to "
             << IntText(m.NGridCells + 1) << " on " << IntText(m.NGridCells) << " cells, not "
             << *o.probe << "\n\n"
             << RunHelp();
      return kExitUsage;
    }
    m.ProbeCell = static_cast<int32_t>(cell);
  }
  // The set-up file may name a scheme outside 1 to 5, which --scheme alone could not.
  if (!IsKnownScheme(m.NDifferenceScheme)) {
    io.err << "The setup file names difference scheme " << IntText(m.NDifferenceScheme)
           << "; the schemes are numbered 1 to 5.  Choose one with --scheme.\n";
    return kExitRefusedSetup;
  }
  // The grid and the snapshot interval set the time step, the periods the end.
  EndTimeSource asked{o.periods ? "--periods " + *o.periods
                                : "the set-up's end time of " + RealText(m.Periods) + " periods",
                      o.periods || o.plotsPerPeriod || o.cells, true};
  if (o.plotsPerPeriod) asked.asked += " at --plots-per-period " + *o.plotsPerPeriod;
  if (o.cells) asked.asked += " on --cells " + *o.cells;
  if (const int code = CheckEndTime(m, m.TEnd, kWindowCourantFactor, asked, io);
      code != kExitSuccess) {
    return code;
  }

  // The sound is made from the set-up as it is before the run.
  std::optional<StringModel> soundSetUp;
  // Copied before the first tick, because the run changes m and the sound is made from the
  // starting state.
  if (o.wav) soundSetUp = m;

  Progress progress(io.err, io.errIsTerminal, o.quiet);
  const bool bar = io.errIsTerminal && !o.quiet;
  // Runs to the end; with the probe's CSV, its rows are written after every
  // tick. False when a signal stopped the run.
  const auto runToEnd = [&](CsvWriter* probeRows) {
    window.Begin();
    int64_t written = 0;
    while (window.Tick()) {
      // `written` counts the probe rows already sent, so each call writes only the rows the last
      // tick added.
      if (probeRows != nullptr) written = WriteProbeCsvRows(m.Probe, written, *probeRows);
      // The check comes after the write, so the rows up to the stopping tick are already in the
      // sink.
      if (Interrupted()) return false;
      progress.Update(m);
    }
    // The tick that ends the loop by returning false has rows not yet written, so one more call
    // takes them.
    if (probeRows != nullptr) WriteProbeCsvRows(m.Probe, written, *probeRows);
    if (Interrupted()) return false;
    progress.Finish(m);
    return true;
  };
  if (!o.probeCsv) {
    if (!runToEnd(nullptr)) return ReportInterrupted(io, bar);
  } else {
    // The record is written while the string runs, however long the run,
    // by way of a temporary file as every output.
    const int code = WriteOutput(
        *o.probeCsv,
        [&](TextSink& sink) {
          CsvWriter out(sink);
          out.Line(kProbeHeader);
          const bool ran = runToEnd(&out);
          if (!ran && bar) io.err << "\n";
          // The record counts as written only when the writer finished and no signal stopped the
          // run.
          return out.Finish() && ran;
        },
        io);
    if (code != kExitSuccess) return code;
  }

  // As Write Plotfile does in the window: the plot file's snapshot count
  // follows the run parameters.
  if (o.plotFile) m.NStoredStatesMax = StoredStatesMaxOfRun(m);

  // In this order; a failed save keeps the outputs written before it.
  struct Output {
    const std::optional<std::string>& name;
    std::function<bool(TextSink&)> write;
  };
  const Output outputs[] = {
      {o.plotFile, [&m](TextSink& s) { return WritePlotFile(m, s); }},
      {o.csv, [&m](TextSink& s) { return WriteSnapshotsCsv(m, s); }},
      {o.setupOut, [&m](TextSink& s) { return WriteSetup(SetupFromModel(m), s); }},
  };
  for (const Output& out : outputs) {
    if (!out.name) continue;
    // An output whose option is absent is skipped, and the first failure returns its code at once.
    if (const int code = WriteOutput(*out.name, out.write, io); code != kExitSuccess) return code;
  }
  if (o.wav) {
    const sound::Sound s = MakeWavSound(*soundSetUp, o);
    // A cancelled sound and a signal arriving after it are both reported as an interrupted run.
    if (s.cancelled || Interrupted()) return ReportInterrupted(io, bar);
    if (!s.refusal.empty()) {
      io.err << "tonvale: no sound: " << s.refusal << "\n";
      return kExitRefusedSetup;
    }
    // The note goes through the same message path as the form's texts, so quiet suppresses it.
    if (!s.note.empty()) message(s.note);
    const std::string bytes = sound::WavOf(s);
    if (const int code = WriteOutput(
            *o.wav, [&bytes](TextSink& sink) { return sink.Write(bytes); }, io);
        code != kExitSuccess) {
      return code;
    }
  }
  return kExitSuccess;
}

}  // namespace tonvale::cli
