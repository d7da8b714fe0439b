#include "files/csv_writer.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <vector>

#include "model/float_chars.h"
#include "model/numbers.h"
#include "model/snapshot_store.h"

namespace tonvale {
namespace {

constexpr std::size_t kBufferBytes = 256 * 1024;
// Room for the longest field a number makes, with its comma.
constexpr std::size_t kNumberRoom = 40;

bool NeedsQuotes(std::string_view text) {
  return text.find_first_of(",\"\r\n") != std::string_view::npos;
}

// Writes the shortest text that reads back to the value; returns its length.
// to_chars spells the values that are no finite number "inf", "-inf" and
// "nan" (or "-nan"); one spelling for every NaN reads back everywhere.
std::size_t PutNumber(char* at, double value) {
  if (std::isnan(value)) {
    std::memcpy(at, "nan", 3);
    return 3;
  }
  return static_cast<std::size_t>(DoubleToChars(at, at + kNumberRoom, value).ptr - at);
}

// The text of one number as a field, formatted once.
std::string NumberText(double v) {
  char buf[kNumberRoom];
  return std::string(buf, PutNumber(buf, v));
}

}  // namespace

CsvWriter::CsvWriter(TextSink& sink) : sink_(sink), buffer_(kBufferBytes, '\0') {}

char* CsvWriter::Reserve(std::size_t n) {
  if (used_ + n > buffer_.size()) {
    Flush();
    if (n > buffer_.size()) buffer_.resize(n);
  }
  return buffer_.data() + used_;
}

void CsvWriter::Flush() {
  if (used_ == 0) return;
  if (ok_ && !sink_.Write(std::string_view(buffer_.data(), used_))) ok_ = false;
  used_ = 0;
}

void CsvWriter::Separate() {
  if (rowHasField_) {
    *Reserve(1) = ',';
    ++used_;
  }
  rowHasField_ = true;
}

void CsvWriter::Row(std::initializer_list<std::string_view> fields) {
  for (std::string_view f : fields) Text(f);
  EndRow();
}

void CsvWriter::Line(std::string_view line) {
  std::memcpy(Reserve(line.size()), line.data(), line.size());
  used_ += line.size();
  EndRow();
}

void CsvWriter::Text(std::string_view text) {
  Separate();
  if (!NeedsQuotes(text)) {
    std::memcpy(Reserve(text.size()), text.data(), text.size());
    used_ += text.size();
    return;
  }
  std::string quoted = "\"";
  for (char c : text) {
    if (c == '"') quoted += '"';
    quoted += c;
  }
  quoted += '"';
  std::memcpy(Reserve(quoted.size()), quoted.data(), quoted.size());
  used_ += quoted.size();
}

void CsvWriter::Integer(int64_t value) {
  Separate();
  char* at = Reserve(kNumberRoom);
  used_ += static_cast<std::size_t>(std::to_chars(at, at + kNumberRoom, value).ptr - at);
}

void CsvWriter::Number(double value) {
  Separate();
  used_ += PutNumber(Reserve(kNumberRoom), value);
}

void CsvWriter::Empty() { Separate(); }

void CsvWriter::Verbatim(std::string_view text) {
  Separate();
  std::memcpy(Reserve(text.size()), text.data(), text.size());
  used_ += text.size();
}

void CsvWriter::EndRow() {
  *Reserve(1) = '\n';
  ++used_;
  rowHasField_ = false;
}

bool CsvWriter::Finish() {
  Flush();
  return ok_;
}

bool WriteSnapshotsCsv(const StringModel& m, TextSink& sink) {
  CsvWriter out(sink);
  out.Line(kSnapshotHeader);
  const int32_t n = m.NGridCells;
  if (StoreEmptied(m)) return out.Finish();
  // The cell number, its position and its density are the same in every
  // snapshot: they are formatted once.
  std::vector<std::string> cellFields(static_cast<std::size_t>(n) + 2);
  std::vector<std::string> densities(static_cast<std::size_t>(n) + 2);
  for (int32_t i = 0; i <= n + 1; ++i) {
    cellFields[static_cast<std::size_t>(i)] = IntText(i) + "," + NumberText(m.X[i]);
    densities[static_cast<std::size_t>(i)] = NumberText(m.StoredRho[i]);
  }
  for (int32_t k = 0; k < m.NStoredStates && k < kStoredTimeEntries; ++k) {
    if (!SnapshotInStore(m, k)) break;
    const std::string snapshot = IntText(k) + "," + NumberText(m.StoredTime[k]);
    const float* y = m.StoredY.At(k * (n + 2));
    const float* vy = m.StoredVY.At(k * (n + 2));
    for (int32_t i = 0; i <= n + 1; ++i) {
      const auto c = static_cast<std::size_t>(i);
      out.Verbatim(snapshot);
      out.Verbatim(cellFields[c]);
      out.Number(y[i]);
      out.Verbatim(densities[c]);
      out.Number(vy[i]);
      out.EndRow();
    }
  }
  return out.Finish();
}

int64_t SnapshotsCsvBytesEstimate(const StringModel& m) {
  if (StoreEmptied(m)) return int64_t(kSnapshotHeader.size()) + 1;
  int64_t snapshots = 0;
  while (snapshots < m.NStoredStates && snapshots < kStoredTimeEntries &&
         SnapshotInStore(m, int32_t(snapshots)))
    ++snapshots;
  // A row holds the snapshot, its time, the cell, x and three values: about
  // 75 characters with the shortest texts of singles and doubles.
  return int64_t(kSnapshotHeader.size()) + 1 + snapshots * (int64_t(m.NGridCells) + 2) * 75;
}

SaveResult SaveSnapshotsCsv(const std::filesystem::path& path, const StringModel& m,
                            const SaveProgress& progress) {
  return SaveTextFile(
      path, [&m](TextSink& sink) { return WriteSnapshotsCsv(m, sink); },
      progress ? SnapshotsCsvBytesEstimate(m) : 0, progress);
}

bool WriteCurrentProfilesCsv(const StringModel& m, TextSink& sink) {
  CsvWriter out(sink);
  out.Line(kSnapshotHeader);
  const std::string time = NumberText(m.Time);
  for (int32_t i = 0; i <= m.NGridCells + 1; ++i) {
    out.Empty();
    out.Verbatim(time);
    out.Integer(i);
    out.Number(m.X[i]);
    out.Number(m.Y[i]);
    out.Number(m.Rho[i]);
    out.Number(m.VY[i]);
    out.EndRow();
  }
  return out.Finish();
}

SaveResult SaveCurrentProfilesCsv(const std::filesystem::path& path, const StringModel& m) {
  return SaveTextFile(path, [&m](TextSink& sink) { return WriteCurrentProfilesCsv(m, sink); });
}

bool WriteSelectedCellsCsv(const StringModel& m, TextSink& sink) {
  CsvWriter out(sink);
  out.Line(kSelectedCellsHeader);
  // The list's live entries are 1..NSelected; never past its end.
  const int32_t last = std::min(
      {m.NSelected, m.SelectedCells.hi(), m.SelectedY.hi(), m.SelectedRho.hi(), m.SelectedVY.hi()});
  for (int32_t j = 1; j <= last; ++j) {
    out.Integer(m.SelectedCells[j]);
    out.Number(m.SelectedY[j]);
    out.Number(m.SelectedRho[j]);
    out.Number(m.SelectedVY[j]);
    out.EndRow();
  }
  return out.Finish();
}

SaveResult SaveSelectedCellsCsv(const std::filesystem::path& path, const StringModel& m) {
  return SaveTextFile(path, [&m](TextSink& sink) { return WriteSelectedCellsCsv(m, sink); });
}

int64_t WriteProbeCsvRows(const ProbeRecorder& probe, int64_t from, CsvWriter& out) {
  const int64_t last = probe.Recorded();
  // A probe cleared since (a new run) begins again at step 1.
  if (last < from) from = 0;
  for (int64_t step = std::max(from + 1, probe.OldestKept()); step <= last; ++step) {
    const ProbeSample s = probe.At(step);
    out.Integer(s.step);
    out.Number(s.time);
    out.Number(s.y);
    out.Number(s.vy);
    out.EndRow();
  }
  return last;
}

}  // namespace tonvale
