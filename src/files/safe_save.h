#pragma once
// Saving a file so that a failed save never destroys the file that was there:
// the text goes to a temporary file in the same folder, which replaces the
// target only when every line was written.

#include <filesystem>
#include <functional>
#include <string>

#include "files/elements.h"

namespace tonvale {

struct SaveResult {
  bool Saved = false;
  // When the save failed: the text for the message box, naming the file and
  // the reason.
  std::string Message;
};

// Writes the file through `write`, which returns false when it could not
// write everything. On any failure the temporary file is removed and an
// existing target is left as it was.
SaveResult SaveTextFile(const std::filesystem::path& target,
                        const std::function<bool(TextSink&)>& write);

}  // namespace tonvale
