#pragma once
// A new, empty folder under the system's temporary folder, removed with
// everything in it (whatever its permissions) when the object goes.

#include <stdlib.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <system_error>

namespace tonvale::test {

class TempFolder {
 public:
  // The folder's name starts with "tonvale-" and the given word.
  explicit TempFolder(const std::string& word = "test") {
    std::string pattern =
        (std::filesystem::temp_directory_path() / ("tonvale-" + word + "-XXXXXX")).string();
    if (::mkdtemp(pattern.data()) == nullptr) {
      throw std::runtime_error("no temporary folder: " + pattern);
    }
    path_ = pattern;
  }
  ~TempFolder() {
    std::error_code ec;
    std::filesystem::permissions(path_, std::filesystem::perms::owner_all, ec);
    std::filesystem::remove_all(path_, ec);
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::filesystem::path& path() const { return path_; }
  std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

 private:
  std::filesystem::path path_;
};

}  // namespace tonvale::test
