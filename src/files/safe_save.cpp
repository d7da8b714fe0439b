#include "files/safe_save.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <random>
#include <string_view>
#include <system_error>

#include "texts/translation.h"

#if __has_include(<unistd.h>)
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>
#define TONVALE_HAVE_POSIX 1
#endif

namespace fs = std::filesystem;

namespace tonvale {
namespace {

std::string Reason(int error) {
  if (error == 0) return Translation("Files", "the data could not be written");
  return std::generic_category().message(error);
}

std::string FailureText(const fs::path& target, const std::string& reason, bool existed) {
  //: %1 is the file's name, %2 why it could not be saved (a clause with no capital).
  std::string text = FillIn(Translation("Files", "The file %1 could not be saved: %2."),
                            {target.string(), reason});
  text += "\r\n";
  text += existed ? Translation("Files", "The file that was there is unchanged.")
                  : Translation("Files", "No file was written.");
  return text;
}

// How often a save reports how far it has come.
constexpr int64_t kProgressBytes = 256 * 1024;

// Hands the text to a C file, remembering the first error, and reports the
// bytes written; a cancel stops the writing like an error.
class FileSink final : public TextSink {
 public:
  FileSink(std::FILE* file, int64_t expected, const SaveProgress& progress)
      : file_(file), expected_(expected), progress_(progress) {}
  bool Write(std::string_view text) override {
    if (error_ != 0 || cancelled_) return false;
    errno = 0;
    if (std::fwrite(text.data(), 1, text.size(), file_) != text.size()) {
      error_ = errno != 0 ? errno : EIO;
      return false;
    }
    written_ += static_cast<int64_t>(text.size());
    if (progress_ && written_ - reported_ >= kProgressBytes) return Report();
    return true;
  }
  // Tells the progress how far the save is; false when it was cancelled.
  bool Report() {
    reported_ = written_;
    if (progress_ && !progress_(written_, std::max(expected_, written_))) cancelled_ = true;
    return !cancelled_;
  }
  int error() const { return error_; }
  bool cancelled() const { return cancelled_; }

 private:
  std::FILE* file_;
  int64_t expected_;
  const SaveProgress& progress_;
  int64_t written_ = 0;
  int64_t reported_ = 0;
  int error_ = 0;
  bool cancelled_ = false;
};

constexpr std::string_view kTemporaryMark = ".tonvale-";
constexpr std::string_view kTemporaryEnd = ".tmp";
constexpr std::size_t kRandomDigits = 16;

// The host's name as it goes into a file name: letters, digits and '-' only.
std::string HostPart() {
  std::string host = "localhost";
#if defined(TONVALE_HAVE_POSIX)
  char name[256] = {};
  if (::gethostname(name, sizeof name - 1) == 0 && name[0] != '\0') host = name;
#endif
  for (char& c : host) {
    const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
    if (!plain) c = '-';
  }
  return host;
}

int64_t ThisProcess() {
#if defined(TONVALE_HAVE_POSIX)
  return static_cast<int64_t>(::getpid());
#else
  return 0;
#endif
}

bool IsHexDigits(std::string_view s) {
  return std::all_of(s.begin(), s.end(),
                     [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

// The process number in a temporary file name of `target` from this host,
// or 0 when the name is not exactly of that form.
int64_t ProcessOfTemporary(std::string_view name, const std::string& prefix,
                           const std::string& host) {
  if (name.size() <= prefix.size() || name.substr(0, prefix.size()) != prefix) return 0;
  name.remove_prefix(prefix.size());
  // "<pid>@<host>-<16 hex>.tmp"
  const std::size_t tail = 1 + kRandomDigits + kTemporaryEnd.size();
  if (name.size() <= tail) return 0;
  const std::string_view end = name.substr(name.size() - tail);
  if (end[0] != '-' || !IsHexDigits(end.substr(1, kRandomDigits)) ||
      end.substr(1 + kRandomDigits) != kTemporaryEnd) {
    return 0;
  }
  name.remove_suffix(tail);
  const std::size_t at = name.find('@');
  if (at == std::string_view::npos || name.substr(at + 1) != host) return 0;
  const std::string_view digits = name.substr(0, at);
  if (digits.empty() || digits.size() > 10 || digits[0] == '0') return 0;
  int64_t pid = 0;
  const auto [last, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), pid);
  if (ec != std::errc() || last != digits.data() + digits.size() || pid <= 0) return 0;
  return pid;
}

// Whether the process surely no longer runs. A process of another user
// that runs, or any doubt, counts as running.
bool ProcessIsGone(int64_t pid) {
#if defined(TONVALE_HAVE_POSIX)
  if (pid <= 0 || pid == ThisProcess() || pid > INT32_MAX) return false;
  errno = 0;
  return ::kill(static_cast<pid_t>(pid), 0) == -1 && errno == ESRCH;
#else
  (void)pid;
  return false;
#endif
}

// A regular file (not a link) that belongs to this user.
bool IsOwnRegularFile(const fs::path& p) {
#if defined(TONVALE_HAVE_POSIX)
  struct stat st {};
  return ::lstat(p.c_str(), &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == ::geteuid();
#else
  std::error_code ec;
  return fs::is_regular_file(fs::symlink_status(p, ec));
#endif
}

// A name in the target's folder that no file has yet, opened for writing.
// Opening with "x" fails when the name is taken, so no file is overwritten.
std::FILE* OpenTemporary(const fs::path& target, fs::path& temporary, int& error) {
  std::random_device seed;
  std::mt19937_64 random(seed());
  const fs::path folder = target.parent_path();
  for (int attempt = 0; attempt < 100; ++attempt) {
    temporary = folder / TemporaryName(target, ThisProcess(), random());
    errno = 0;
    std::FILE* file = std::fopen(temporary.c_str(), "wbx");
    if (file != nullptr) return file;
    error = errno;
    if (error != EEXIST) return nullptr;
  }
  return nullptr;
}

// Writes the temporary file to the end and closes it; 0 or the error, or
// ECANCELED when the user stopped the save.
int WriteAndClose(std::FILE* file, const std::function<bool(TextSink&)>& write,
                  int64_t expectedBytes, const SaveProgress& progress) {
  FileSink sink(file, expectedBytes, progress);
  const bool written = sink.Report() && write(sink);
  int error = sink.error();
  if (sink.cancelled()) error = ECANCELED;
  if (!written && error == 0) error = EIO;
  errno = 0;
  if (error == 0 && std::fflush(file) != 0) error = errno != 0 ? errno : EIO;
#if defined(TONVALE_HAVE_POSIX)
  // The data must be on the disk before the rename makes it the file, or a
  // crash right after the save could leave an empty file in place of both.
  if (error == 0 && ::fsync(::fileno(file)) != 0) error = errno != 0 ? errno : EIO;
#endif
  errno = 0;
  if (std::fclose(file) != 0 && error == 0) error = errno != 0 ? errno : EIO;
  return error;
}

}  // namespace

std::string TemporaryName(const fs::path& target, int64_t pid, uint64_t random) {
  std::string name = ".";
  name += target.filename().string();
  name += kTemporaryMark;
  name += std::to_string(pid);
  name += '@';
  name += HostPart();
  name += '-';
  for (std::size_t i = 0; i < kRandomDigits; ++i) {
    name += "0123456789abcdef"[(random >> (4 * (kRandomDigits - 1 - i))) & 15];
  }
  name += kTemporaryEnd;
  return name;
}

int RemoveStaleTemporaries(const fs::path& target) {
  std::string prefix = ".";
  prefix += target.filename().string();
  prefix += kTemporaryMark;
  const std::string host = HostPart();
  fs::path folder = target.parent_path();
  if (folder.empty()) folder = ".";
  std::error_code ec;
  int removed = 0;
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    const fs::path& p = it->path();
    const int64_t pid = ProcessOfTemporary(p.filename().string(), prefix, host);
    if (pid == 0 || !IsOwnRegularFile(p) || !ProcessIsGone(pid)) continue;
    std::error_code removeError;
    if (fs::remove(p, removeError)) ++removed;
  }
  return removed;
}

SaveResult SaveTextFile(const fs::path& requested, const std::function<bool(TextSink&)>& write,
                        int64_t expectedBytes, const SaveProgress& progress) {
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
    return {false, false,
            FailureText(requested, Translation("Files", "it is not a regular file"), true)};
  }
  if (existed) {
    // A file the user may not write stays as it is, although the folder
    // would let a new file take its place.
    errno = 0;
    std::FILE* probe = std::fopen(target.c_str(), "r+b");
    if (probe == nullptr) return {false, false, FailureText(requested, Reason(errno), true)};
    std::fclose(probe);
  }

  RemoveStaleTemporaries(target);

  fs::path temporary;
  int error = 0;
  std::FILE* file = OpenTemporary(target, temporary, error);
  if (file == nullptr) return {false, false, FailureText(requested, Reason(error), existed)};

  error = WriteAndClose(file, write, expectedBytes, progress);
  if (error == 0 && existed) {
    fs::permissions(temporary, status.permissions(), fs::perm_options::replace, ec);
  }
  if (error == 0) {
    fs::rename(temporary, target, ec);
    if (ec) error = ec.value();
  }
  if (error != 0) {
    fs::remove(temporary, ec);
    if (error == ECANCELED) return {false, true, {}};
    return {false, false, FailureText(requested, Reason(error), existed)};
  }
  return {true, false, {}};
}

}  // namespace tonvale
