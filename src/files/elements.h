#pragma once
// Elements of the program's text files: quoted strings and plain numbers,
// one comma between two elements of a line, column marks, CR LF line ends.
// Writing and reading are independent of the locale.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tonvale {

// Receives written text in pieces; false when a piece could not be written.
class TextSink {
 public:
  virtual ~TextSink() = default;
  virtual bool Write(std::string_view text) = 0;
};

// Keeps everything written in memory.
class StringSink final : public TextSink {
 public:
  bool Write(std::string_view text) override {
    text_.append(text);
    return true;
  }
  const std::string& text() const { return text_; }

 private:
  std::string text_;
};

// A real in decimal notation with at most 15 significant digits, trailing
// zeros dropped, in exponent form ("1.5E-05", "2E+20") for very small or
// large magnitudes; "inf", "-inf" or "nan" when it is not finite. Reads back
// as the value rounded to 15 significant digits; the few largest doubles,
// whose 15-digit text would round past the largest double, are written as
// 1.79769313486231E+308 so that they read back finite.
std::string RealText(double v);

// A single-precision value in the same form with at most 7 significant digits.
std::string SingleText(float v);

// Writes lines of elements to a sink. Whole lines are gathered in a buffer
// of bounded size and handed on, so memory does not grow with the file.
class ElementWriter {
 public:
  explicit ElementWriter(TextSink& sink);
  ElementWriter(const ElementWriter&) = delete;
  ElementWriter& operator=(const ElementWriter&) = delete;

  // Each element is put after a comma when the line already holds one; a
  // column above 0 then pads the line with spaces so that the element
  // begins at that column (columns count from 1).
  void String(int column, std::string_view text);
  void Integer(int column, int64_t value);
  void Real(int column, double value);
  void Single(int column, float value);
  // The shortest text that reads back to the same double, for a value that
  // must come back exactly (a finite one).
  void ExactReal(int column, double value);

  // Ends the line with CR LF.
  void EndLine();

  // Hands on what is left; true when every piece reached the sink.
  bool Finish();

  // Whether the sink refused a piece: nothing more will reach it, so a
  // long writer may stop.
  bool Failed() const { return !ok_; }

 private:
  void BeginElement(int column);
  void AppendNumber(int column, const char* first, const char* last);

  TextSink& sink_;
  std::string buffer_;
  std::size_t lineStart_ = 0;
  bool lineHasElement_ = false;
  bool ok_ = true;
};

// The number in an element's text as a 32-bit integer (a real is taken to the
// nearest integer, halves to even), or nothing when the text holds no number
// or one outside the 32-bit range.
std::optional<int32_t> Int32FromText(std::string_view text);

// The number in an element's text, including "inf", "-inf" and "nan" in any
// case (also "infinity"), or nothing when the text holds no number.
std::optional<double> DoubleFromText(std::string_view text);

// Reads a text as one sequence of elements. A line end (CR LF, LF or CR)
// separates elements just as a comma does; spaces before an element and
// between an element and its comma are skipped. A quoted element is taken
// without its quotes; an unquoted one runs to the next comma or line end,
// and a number also ends at a space. An empty line, or "", is the empty
// string. Nothing is ever read outside the text.
class ElementReader {
 public:
  explicit ElementReader(std::string_view text) : text_(text) {}

  // The next element as a string; nothing when the text has ended.
  std::optional<std::string_view> ReadString();
  // The next element as the text of a number; nothing when the text has ended.
  std::optional<std::string_view> ReadNumberText();
  // The next element as a number; nothing when the text has ended or the
  // element is not a number.
  std::optional<int32_t> ReadInt32();
  std::optional<double> ReadDouble();

  bool AtEnd() const { return pos_ >= text_.size(); }

  // The line the next element starts on, counting from 1 as an editor does;
  // CR LF, a lone CR and a lone LF each end one line.
  int32_t LineNumber();

 private:
  std::optional<std::string_view> ReadElement(bool number);
  void SkipBlanks();
  bool AtLineEnd() const;
  void SkipLineEnd();
  void SkipDelimiter();

  std::string_view text_;
  std::size_t pos_ = 0;
  // Line ends are counted up to countedTo_ only, so that asking for the line
  // of each row of a large file stays linear.
  std::size_t countedTo_ = 0;
  int32_t line_ = 1;
};

}  // namespace tonvale
