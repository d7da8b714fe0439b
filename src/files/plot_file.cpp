/*
 * Writes the plot file: the setup header with an empty separator line, then PlotFileBlocks blocks,
 * each holding an empty line, a heading and one row per cell 0..N+1 with the slot's stored Y, the
 * shared Rho and the slot's VY. SlotInArrays decides whether a slot is read or written as zeros,
 * and the size estimate drives the save's progress.
 */
#include "files/plot_file.h"

#include <algorithm>

#include "files/setup_file.h"

namespace tonvale {
namespace {

// Whether the cells 0..N+1 of slot b lie inside both snapshot arrays.
bool SlotInArrays(const StringModel& m, int32_t b) {
  // Each slot holds N+2 cells, so with N=100 and b=3 it spans 306..407; int64 keeps the product
  // from overflowing.
  const int64_t first = int64_t{b} * (int64_t{m.NGridCells} + 2);
  const int64_t last = first + m.NGridCells + 1;
  return first >= m.StoredY.lo() && first >= m.StoredVY.lo() && last <= m.StoredY.hi() &&
         last <= m.StoredVY.hi();
}

void WriteBlock(const StringModel& m, int32_t b, ElementWriter& out) {
  const int32_t n = m.NGridCells;
  out.EndLine();
  out.String(kTableHeadingColumns[0], "M");
  out.String(kTableHeadingColumns[1], "Y");
  out.String(kTableHeadingColumns[2], "Rho");
  out.String(kTableHeadingColumns[3], "VY");
  out.EndLine();

  const bool inStore = SlotInArrays(m, b);
  // The pointers are taken only when the whole slot lies in both arrays, so every storedY[j] for j
  // up to n+1 is in range.
  const float* storedY = inStore ? m.StoredY.At(b * (n + 2)) : nullptr;
  const float* storedVY = inStore ? m.StoredVY.At(b * (n + 2)) : nullptr;
  for (int32_t j = 0; j <= n + 1; ++j) {
    out.Integer(kTableRowColumns[0], j);
    out.Single(kTableRowColumns[1], inStore ? storedY[j] : 0.0f);
    // Rho is not stored per slot: every block repeats the same column.
    out.Single(kTableRowColumns[2], m.StoredRho.Contains(j) ? m.StoredRho[j] : 0.0f);
    out.Single(kTableRowColumns[3], inStore ? storedVY[j] : 0.0f);
    out.EndLine();
  }
}

}  // namespace

int32_t PlotFileBlocks(const StringModel& m) {
  return std::clamp(m.NStoredStatesMax, 0, kStoredTimeEntries);
}

bool WritePlotFile(const StringModel& m, TextSink& sink) {
  ElementWriter out(sink);
  WriteSetupHeader(SetupFromModel(m), out, SeparatorLine::EmptyLine);
  const int32_t blocks = PlotFileBlocks(m);
  for (int32_t b = 0; b < blocks && !out.Failed(); ++b) WriteBlock(m, b, out);
  return out.Finish();
}

int64_t PlotFileBytesEstimate(const StringModel& m) {
  // A row is its four elements at their columns: about 80 characters.
  const int64_t rows = int64_t{std::max(m.NGridCells, 0)} + 2;
  // One block more stands for the header; N=98 with 10 blocks gives 80*100*11 = 88000 bytes.
  return 80 * rows * (int64_t{PlotFileBlocks(m)} + 1);
}

SaveResult SavePlotFile(const std::filesystem::path& path, const StringModel& m,
                        const SaveProgress& progress) {
  const int64_t expected = PlotFileBytesEstimate(m);
  return SaveTextFile(
      path, [&m](TextSink& sink) { return WritePlotFile(m, sink); }, expected, progress);
}

}  // namespace tonvale
