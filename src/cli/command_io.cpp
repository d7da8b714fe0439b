#include "cli/command_io.h"

#include <filesystem>
#include <istream>
#include <ostream>

#include "cli/interrupt.h"
#include "files/safe_save.h"
#include "files/setup_file.h"

namespace tonvale::cli {
namespace {

// A setup file is far smaller; the reader reads no more of a file either.
constexpr std::size_t kSetupBytesMax = 64u << 20;

std::string ReadAll(std::istream& in) {
  std::string text;
  char chunk[64 * 1024];
  while (text.size() < kSetupBytesMax && in.read(chunk, sizeof chunk)) {
    text.append(chunk, sizeof chunk);
  }
  if (text.size() < kSetupBytesMax) text.append(chunk, static_cast<std::size_t>(in.gcount()));
  if (text.size() > kSetupBytesMax) text.resize(kSetupBytesMax);
  return text;
}

class StreamSink final : public TextSink {
 public:
  explicit StreamSink(std::ostream& out) : out_(out) {}
  bool Write(std::string_view text) override {
    out_.write(text.data(), static_cast<std::streamsize>(text.size()));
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
  bool Write(std::string_view text) override { return !Interrupted() && sink_.Write(text); }

 private:
  TextSink& sink_;
};

}  // namespace

std::string WithLf(std::string text) {
  for (std::size_t at = text.find("\r\n"); at != std::string::npos; at = text.find("\r\n", at)) {
    text.erase(at, 1);
  }
  return text;
}

int ReadSetupInto(Form& form, const std::optional<std::string>& setup, Streams& io) {
  const StringModel& m = form.m;
  if (!setup) return kExitSuccess;
  const SetupReading reading = *setup == "-" ? ParseSetup(ReadAll(io.in), m.NGridCellsLimit)
                                             : ReadSetupFile(*setup, m.NGridCellsLimit);
  if (!reading.Data) {
    io.err << WithLf(reading.Message) << "\n";
    return kExitRefusedSetup;
  }
  form.ApplySetup(*reading.Data);
  return kExitSuccess;
}

int WriteOutput(const std::string& name, const std::function<bool(TextSink&)>& write, Streams& io) {
  if (Interrupted()) return ReportInterrupted(io, false);
  if (name == "-") {
    StreamSink stream(io.out);
    InterruptibleSink sink(stream);
    const bool written = write(sink);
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
  for (const auto* out : outputs) n += (*out && **out == "-") ? 1 : 0;
  return n;
}

}  // namespace tonvale::cli
