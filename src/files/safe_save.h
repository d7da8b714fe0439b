#pragma once
// Saving a file so that a failed save never destroys the file that was there:
// the text goes to a temporary file in the same folder, which replaces the
// target only when every line was written.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

#include "files/elements.h"

namespace tonvale {

struct SaveResult {
  bool Saved = false;
  // The user stopped the save: the old file is as it was, and there is
  // nothing to tell.
  bool Cancelled = false;
  // When the save failed: the text for the message box, naming the file and
  // the reason.
  std::string Message;
};

// Told how far a save has come, `done` of about `total` bytes (the total is
// an estimate, never below `done`); returns false to stop the save.
using SaveProgress = std::function<bool(int64_t done, int64_t total)>;

// Writes the file through `write`, which returns false when it could not
// write everything. On any failure, and on a cancel, the temporary file is
// removed and an existing target is left as it was. `progress`, when given,
// is called when the save begins and after about every quarter megabyte.
//
// Temporary files of earlier saves to the same target that a process which
// no longer runs left behind (killed during its save, say) are removed
// first; see TemporaryName.
SaveResult SaveTextFile(const std::filesystem::path& target,
                        const std::function<bool(TextSink&)>& write, int64_t expectedBytes = 0,
                        const SaveProgress& progress = nullptr);

// The name of a temporary file for `target`: hidden, in the target's folder,
// naming the target, the saving process and host, and a random number, as
// ".plot.txt.tonvale-4242@lab7-0123456789abcdef.tmp". A file is only ever
// removed as stale when its name has exactly this form for the same target
// and this host, when it is a regular file of this user, and when no
// process with its number runs.
std::string TemporaryName(const std::filesystem::path& target, int64_t pid, uint64_t random);

// Removes the stale temporary files of `target`; returns how many.
int RemoveStaleTemporaries(const std::filesystem::path& target);

}  // namespace tonvale
