// Feeds arbitrary bytes to the setup reader. Whatever the bytes, the reader
// must not crash, hang or read outside them; a refusal carries a message;
// an accepted set-up has a table of NSelected+2 rows within the limits, and
// writing it and reading it back settles on the same text.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "files/setup_file.h"

namespace {

void Check(bool condition) {
  if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace tonvale;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const SetupReading r = ParseSetup(text);
  if (!r.Data) {
    Check(r.Fault != SetupFault::None && !r.Message.empty());
    return 0;
  }
  const SetupData& d = *r.Data;
  Check(r.Fault == SetupFault::None);
  Check(d.NGridCells >= 1);
  Check(d.NSelected >= 0 && d.NSelected <= kSetupSelectedMax && d.NSelected <= d.NGridCells);
  Check(d.Rows.size() == static_cast<std::size_t>(d.NSelected) + 2);

  // Written once, a set-up holds its values at 15 digits; read back and
  // written again it gives the same text.
  StringSink once;
  Check(WriteSetup(d, once));
  const SetupReading again = ParseSetup(once.text());
  Check(again.Data.has_value() || again.Fault == SetupFault::Values);
  if (!again.Data) return 0;
  // The Experiment block's numbers are written exactly.
  Check(again.Data->Experiment == d.Experiment);
  StringSink twice;
  Check(WriteSetup(*again.Data, twice));
  Check(twice.text() == once.text());
  return 0;
}
