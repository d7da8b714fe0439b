#include "files/safe_save.h"

#include <cerrno>
#include <cstdio>
#include <random>
#include <system_error>

#if __has_include(<unistd.h>)
#include <unistd.h>
#define TONVALE_HAVE_FSYNC 1
#endif

namespace fs = std::filesystem;

namespace tonvale {
namespace {

std::string Reason(int error) {
  if (error == 0) return "the data could not be written";
  return std::generic_category().message(error);
}

std::string FailureText(const fs::path& target, const std::string& reason, bool existed) {
  std::string text = "The file " + target.string() + " could not be saved: " + reason + ".";
  text += "\r\n";
  text += existed ? "The file that was there is unchanged." : "No file was written.";
  return text;
}

// Hands the text to a C file, remembering the first error.
class FileSink final : public TextSink {
 public:
  explicit FileSink(std::FILE* file) : file_(file) {}
  bool Write(std::string_view text) override {
    if (error_ != 0) return false;
    errno = 0;
    if (std::fwrite(text.data(), 1, text.size(), file_) != text.size()) {
      error_ = errno != 0 ? errno : EIO;
      return false;
    }
    return true;
  }
  int error() const { return error_; }

 private:
  std::FILE* file_;
  int error_ = 0;
};

// A name in the target's folder that no file has yet, opened for writing.
// Opening with "x" fails when the name is taken, so no file is overwritten.
std::FILE* OpenTemporary(const fs::path& target, fs::path& temporary, int& error) {
  std::random_device seed;
  std::mt19937_64 random(seed());
  const fs::path folder = target.parent_path();
  for (int attempt = 0; attempt < 100; ++attempt) {
    char suffix[17];
    const auto value = random();
    for (int i = 0; i < 16; ++i) suffix[i] = "0123456789abcdef"[(value >> (4 * i)) & 15];
    suffix[16] = '\0';
    std::string name = ".";
    name += target.filename().string();
    name += '.';
    name += suffix;
    name += ".tmp";
    temporary = folder / name;
    errno = 0;
    std::FILE* file = std::fopen(temporary.c_str(), "wbx");
    if (file != nullptr) return file;
    error = errno;
    if (error != EEXIST) return nullptr;
  }
  return nullptr;
}

// Writes the temporary file to the end and closes it; 0 or the error.
int WriteAndClose(std::FILE* file, const std::function<bool(TextSink&)>& write) {
  FileSink sink(file);
  const bool written = write(sink);
  int error = sink.error();
  if (!written && error == 0) error = EIO;
  errno = 0;
  if (error == 0 && std::fflush(file) != 0) error = errno != 0 ? errno : EIO;
#if defined(TONVALE_HAVE_FSYNC)
  // The data must be on the disk before the rename makes it the file, or a
  // crash right after the save could leave an empty file in place of both.
  if (error == 0 && ::fsync(::fileno(file)) != 0) error = errno != 0 ? errno : EIO;
#endif
  errno = 0;
  if (std::fclose(file) != 0 && error == 0) error = errno != 0 ? errno : EIO;
  return error;
}

}  // namespace

SaveResult SaveTextFile(const fs::path& requested, const std::function<bool(TextSink&)>& write) {
  std::error_code ec;
  fs::path target = requested;
  // Saving through a link replaces the file it points to, not the link.
  if (fs::is_symlink(fs::symlink_status(target, ec))) {
    const fs::path resolved = fs::canonical(target, ec);
    if (!ec) target = resolved;
  }

  const fs::file_status status = fs::status(target, ec);
  const bool existed = fs::exists(status);
  if (existed && !fs::is_regular_file(status)) {
    return {false, FailureText(requested, "it is not a regular file", true)};
  }
  if (existed) {
    // A file the user may not write stays as it is, although the folder
    // would let a new file take its place.
    errno = 0;
    std::FILE* probe = std::fopen(target.c_str(), "r+b");
    if (probe == nullptr) return {false, FailureText(requested, Reason(errno), true)};
    std::fclose(probe);
  }

  fs::path temporary;
  int error = 0;
  std::FILE* file = OpenTemporary(target, temporary, error);
  if (file == nullptr) return {false, FailureText(requested, Reason(error), existed)};

  error = WriteAndClose(file, write);
  if (error == 0 && existed) {
    fs::permissions(temporary, status.permissions(), fs::perm_options::replace, ec);
  }
  if (error == 0) {
    fs::rename(temporary, target, ec);
    if (ec) error = ec.value();
  }
  if (error != 0) {
    fs::remove(temporary, ec);
    return {false, FailureText(requested, Reason(error), existed)};
  }
  return {true, {}};
}

}  // namespace tonvale
