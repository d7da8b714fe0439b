#include "files/elements.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "model/float_chars.h"
#include "model/numbers.h"

namespace tonvale {
namespace {

// Whole lines are handed to the sink once this much is gathered.
constexpr std::size_t kFlushBytes = std::size_t{64} * 1024;

// Room for the longest number text: sign, 15 digits, point, "E-308".
constexpr std::size_t kNumberRoom = 40;

char* CopyText(char* out, std::string_view text) {
  for (char c : text) *out++ = c;
  return out;
}

// A floating value with at most `digits` significant digits. The exponent
// letter is written as E; a zero of either sign is written as 0.
template <class T>
char* FormatFloating(char* first, char* last, T v, int digits) {
  if (std::isnan(v)) return CopyText(first, "nan");
  if (std::isinf(v)) return CopyText(first, v < 0 ? "-inf" : "inf");
  if (v == 0) return CopyText(first, "0");
  const auto [end, ec] = DoubleToChars(first, last, v, std::chars_format::general, digits);
  if (ec != std::errc()) return CopyText(first, "0");
  for (char* p = first; p < end; ++p) {
    if (*p == 'e') {
      *p = 'E';
      break;
    }
  }
  return end;
}

bool IsLineEnd(char c) { return c == '\r' || c == '\n'; }

char Lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (Lower(a[i]) != Lower(b[i])) return false;
  }
  return true;
}

// "inf", "infinity" and "nan" with an optional sign, as plotting tools write
// the values of an unstable run.
std::optional<double> NonFiniteFromText(std::string_view text) {
  text = TrimBlanks(text);
  bool negative = false;
  if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  if (EqualsIgnoringCase(text, "inf") || EqualsIgnoringCase(text, "infinity")) {
    return negative ? -std::numeric_limits<double>::infinity()
                    : std::numeric_limits<double>::infinity();
  }
  if (EqualsIgnoringCase(text, "nan")) return std::numeric_limits<double>::quiet_NaN();
  return std::nullopt;
}

// The largest magnitude whose 15-digit text still reads as a finite double:
// above it the text rounds up past the largest double and would read back as
// an overflow.
constexpr double kLargestReadableReal = 1.79769313486231e308;

// A real at 15 digits; values beyond the largest readable 15-digit text are
// written as that text, so every finite value reads back finite.
char* FormatReal(char* first, char* last, double v) {
  if (std::isfinite(v) && std::fabs(v) > kLargestReadableReal) {
    return CopyText(first, v < 0 ? "-1.79769313486231E+308" : "1.79769313486231E+308");
  }
  return FormatFloating(first, last, v, 15);
}

}  // namespace

std::string RealText(double v) {
  char buf[kNumberRoom];
  return std::string(buf, FormatReal(buf, buf + sizeof buf, v));
}

std::string SingleText(float v) {
  char buf[kNumberRoom];
  return std::string(buf, FormatFloating(buf, buf + sizeof buf, v, 7));
}

ElementWriter::ElementWriter(TextSink& sink) : sink_(sink) { buffer_.reserve(kFlushBytes + 256); }

void ElementWriter::BeginElement(int column) {
  if (lineHasElement_) buffer_.push_back(',');
  lineHasElement_ = true;
  // The element begins at column (line length + 1); a line already past the
  // mark gets no padding, so the element stays on this line.
  const std::size_t length = buffer_.size() - lineStart_;
  if (column > 0 && length + 1 < static_cast<std::size_t>(column)) {
    buffer_.append(static_cast<std::size_t>(column) - 1 - length, ' ');
  }
}

void ElementWriter::String(int column, std::string_view text) {
  BeginElement(column);
  buffer_.push_back('"');
  buffer_.append(text);
  buffer_.push_back('"');
}

void ElementWriter::AppendNumber(int column, const char* first, const char* last) {
  BeginElement(column);
  buffer_.append(first, last);
}

void ElementWriter::Integer(int column, int64_t value) {
  char buf[kNumberRoom];
  const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value);
  AppendNumber(column, buf, ec == std::errc() ? end : buf);
}

void ElementWriter::Real(int column, double value) {
  char buf[kNumberRoom];
  AppendNumber(column, buf, FormatReal(buf, buf + sizeof buf, value));
}

void ElementWriter::ExactReal(int column, double value) {
  char buf[kNumberRoom];
  const auto [end, ec] = DoubleToChars(buf, buf + sizeof buf, value);
  AppendNumber(column, buf, ec == std::errc() ? end : buf);
}

void ElementWriter::Single(int column, float value) {
  char buf[kNumberRoom];
  AppendNumber(column, buf, FormatFloating(buf, buf + sizeof buf, value, 7));
}

void ElementWriter::EndLine() {
  buffer_.append("\r\n");
  lineHasElement_ = false;
  if (buffer_.size() >= kFlushBytes) {
    // After a failure nothing more is handed on: the file is incomplete anyway.
    if (ok_) ok_ = sink_.Write(buffer_);
    buffer_.clear();
  }
  lineStart_ = buffer_.size();
}

bool ElementWriter::Finish() {
  if (ok_ && !buffer_.empty()) ok_ = sink_.Write(buffer_);
  buffer_.clear();
  lineStart_ = 0;
  lineHasElement_ = false;
  return ok_;
}

std::optional<int32_t> Int32FromText(std::string_view text) {
  const std::optional<double> v = ReadNumber(text);
  if (!v) return std::nullopt;
  return NearestInt32(*v);
}

std::optional<double> DoubleFromText(std::string_view text) {
  if (const std::optional<double> v = ReadNumber(text)) return v;
  return NonFiniteFromText(text);
}

void ElementReader::SkipBlanks() {
  while (pos_ < text_.size() && IsBlank(text_[pos_])) ++pos_;
}

bool ElementReader::AtLineEnd() const { return pos_ < text_.size() && IsLineEnd(text_[pos_]); }

void ElementReader::SkipLineEnd() {
  if (pos_ >= text_.size()) return;
  const char c = text_[pos_++];
  if (c == '\r' && pos_ < text_.size() && text_[pos_] == '\n') ++pos_;
}

// After an element: blanks, then the comma or line end that closes it.
void ElementReader::SkipDelimiter() {
  SkipBlanks();
  if (pos_ >= text_.size()) return;
  if (text_[pos_] == ',') {
    ++pos_;
  } else if (AtLineEnd()) {
    SkipLineEnd();
  }
}

std::optional<std::string_view> ElementReader::ReadElement(bool number) {
  SkipBlanks();
  if (pos_ >= text_.size()) return std::nullopt;

  // An empty line, or nothing before the comma, is the empty string.
  if (AtLineEnd()) {
    SkipLineEnd();
    return std::string_view{};
  }
  if (text_[pos_] == ',') {
    ++pos_;
    return std::string_view{};
  }

  if (text_[pos_] == '"') {
    // A quoted element ends at its closing quote, or at the line end when the
    // quote is never closed; whatever stands between it and the comma is dropped.
    const std::size_t begin = ++pos_;
    while (pos_ < text_.size() && text_[pos_] != '"' && !IsLineEnd(text_[pos_])) ++pos_;
    const std::string_view element = text_.substr(begin, pos_ - begin);
    if (pos_ < text_.size() && text_[pos_] == '"') ++pos_;
    while (pos_ < text_.size() && text_[pos_] != ',' && !IsLineEnd(text_[pos_])) ++pos_;
    SkipDelimiter();
    return element;
  }

  const std::size_t begin = pos_;
  while (pos_ < text_.size() && text_[pos_] != ',' && !IsLineEnd(text_[pos_]) &&
         !(number && IsBlank(text_[pos_]))) {
    ++pos_;
  }
  std::string_view element = text_.substr(begin, pos_ - begin);
  while (!element.empty() && IsBlank(element.back())) element.remove_suffix(1);
  SkipDelimiter();
  return element;
}

int32_t ElementReader::LineNumber() {
  SkipBlanks();
  for (; countedTo_ < pos_; ++countedTo_) {
    const char ch = text_[countedTo_];
    const bool crBeforeLf =
        ch == '\r' && countedTo_ + 1 < text_.size() && text_[countedTo_ + 1] == '\n';
    if (IsLineEnd(ch) && !crBeforeLf) ++line_;
  }
  return line_;
}

std::optional<std::string_view> ElementReader::ReadString() { return ReadElement(false); }

std::optional<std::string_view> ElementReader::ReadNumberText() { return ReadElement(true); }

std::optional<int32_t> ElementReader::ReadInt32() {
  const std::optional<std::string_view> text = ReadNumberText();
  if (!text) return std::nullopt;
  return Int32FromText(*text);
}

std::optional<double> ElementReader::ReadDouble() {
  const std::optional<std::string_view> text = ReadNumberText();
  if (!text) return std::nullopt;
  return DoubleFromText(*text);
}

}  // namespace tonvale
