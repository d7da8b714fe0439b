#pragma once
// Tidy comma-separated data for other tools: one header line of column
// names, then one row per record. Numbers are the shortest text that reads
// back to the same double, with '.' as the decimal point whatever the
// locale; lines end with LF; text is UTF-8 without a byte-order mark.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <string_view>

#include "files/elements.h"
#include "files/safe_save.h"
#include "model/string_model.h"

namespace tonvale {

// Writes rows field by field into a bounded buffer that is handed on to the
// sink whenever it fills, so memory stays flat however many rows there are.
class CsvWriter {
 public:
  explicit CsvWriter(TextSink& sink);
  CsvWriter(const CsvWriter&) = delete;
  CsvWriter& operator=(const CsvWriter&) = delete;

  // A whole row of texts, such as the header.
  void Row(std::initializer_list<std::string_view> fields);
  // A line written as it is, such as a header that needs no quoting.
  void Line(std::string_view line);

  // One field of the present row. A text with a comma, a quote or a line
  // break is quoted, its quotes doubled.
  void Text(std::string_view text);
  void Integer(int64_t value);
  // The shortest text that reads back to the same double; "inf", "-inf" or
  // "nan" when it is not finite.
  void Number(double value);
  // A field with nothing in it.
  void Empty();
  // A field given as text that needs no quotes, such as a number formatted
  // once and written many times.
  void Verbatim(std::string_view text);

  void EndRow();

  // Hands on what is left; true when every piece reached the sink.
  bool Finish();

 private:
  char* Reserve(std::size_t n);
  void Separate();
  void Flush();

  TextSink& sink_;
  std::string buffer_;
  std::size_t used_ = 0;
  bool rowHasField_ = false;
  bool ok_ = true;
};

// The header of the snapshot table.
inline constexpr std::string_view kSnapshotHeader =
    "snapshot,time,cell,x,displacement,density,velocity";

// The snapshots the store holds as a long table: one row per cell 0..N+1 of
// every snapshot, with its time from StoredTime and the stored singles
// widened exactly. An empty store gives the header alone.
bool WriteSnapshotsCsv(const StringModel& m, TextSink& sink);

// About how many bytes the snapshot table of the store takes; for the
// progress of a long save.
int64_t SnapshotsCsvBytesEstimate(const StringModel& m);

// Writes the snapshot table by way of a temporary file, telling `progress`
// (when given) how far it has come.
SaveResult SaveSnapshotsCsv(const std::filesystem::path& path, const StringModel& m,
                            const SaveProgress& progress = nullptr);

// The profiles on display in the snapshot table's columns: one row per cell
// 0..N+1 with the snapshot field empty and the time of the string, Time.
bool WriteCurrentProfilesCsv(const StringModel& m, TextSink& sink);
SaveResult SaveCurrentProfilesCsv(const std::filesystem::path& path, const StringModel& m);

// The header of the selected-cell table.
inline constexpr std::string_view kSelectedCellsHeader = "cell,displacement,density,velocity";

// The selected cells as the list holds them, along the string, each with
// the values the editor gave it. No selected cell gives the header alone.
bool WriteSelectedCellsCsv(const StringModel& m, TextSink& sink);
SaveResult SaveSelectedCellsCsv(const std::filesystem::path& path, const StringModel& m);

// The header of the probe's record.
inline constexpr std::string_view kProbeHeader = "step,time,displacement,velocity";

// The probe's rows after step `from` (the last one written; 0 at first) up
// to the last step recorded, one row per step; returns the last step now
// written. Called after every tick of a run, it writes every step however
// long the run, since a tick takes far fewer steps than the probe keeps.
int64_t WriteProbeCsvRows(const ProbeRecorder& probe, int64_t from, CsvWriter& out);

}  // namespace tonvale
