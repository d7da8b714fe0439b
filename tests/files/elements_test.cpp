#include "files/elements.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <limits>
#include <random>
#include <vector>

namespace tonvale {
namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();

TEST(RealText, WritesPlainDecimalsAndExponentsWithinFifteenDigits) {
  const struct {
    double value;
    const char* text;
  } cases[] = {
      {0.0, "0"},
      {-0.0, "0"},
      {2.0, "2"},
      {-17.0, "-17"},
      {0.5, "0.5"},
      {-0.0105, "-0.0105"},
      {1.05, "1.05"},
      {0.0123456789, "0.0123456789"},
      {1.0 / 3.0, "0.333333333333333"},
      {2.0 / 3.0, "0.666666666666667"},
      {0.0001, "0.0001"},
      {0.00001, "1E-05"},
      {1.5e-8, "1.5E-08"},
      {123456789012345.0, "123456789012345"},
      {1e15, "1E+15"},
      {-2.5e300, "-2.5E+300"},
      {kInf, "inf"},
      {-kInf, "-inf"},
      {std::numeric_limits<double>::quiet_NaN(), "nan"},
  };
  for (const auto& c : cases) EXPECT_EQ(RealText(c.value), c.text) << c.value;
}

TEST(SingleText, WritesAtMostSevenDigits) {
  EXPECT_EQ(SingleText(0.01f), "0.01");
  EXPECT_EQ(SingleText(1.0f / 3.0f), "0.3333333");
  EXPECT_EQ(SingleText(-0.0105f), "-0.0105");
  EXPECT_EQ(SingleText(1e-7f), "1E-07");
  EXPECT_EQ(SingleText(12345678.0f), "1.234568E+07");
  EXPECT_EQ(SingleText(-std::numeric_limits<float>::infinity()), "-inf");
  EXPECT_EQ(SingleText(std::numeric_limits<float>::quiet_NaN()), "nan");
}

// What reading a written real must give: the value at 15 significant digits.
double AtFifteenDigits(double v) {
  char buf[64];
  const auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::scientific, 14);
  double back = 0.0;
  std::from_chars(buf, r.ptr, back);
  return back;
}

TEST(RealText, ReadsBackAsTheValueAtFifteenDigits) {
  std::mt19937_64 random(12345);
  std::uniform_real_distribution<double> mantissa(-10.0, 10.0);
  std::uniform_int_distribution<int> exponent(-320, 300);
  for (int i = 0; i < 20000; ++i) {
    const double v = std::ldexp(mantissa(random), exponent(random));
    const std::optional<double> back = DoubleFromText(RealText(v));
    ASSERT_TRUE(back.has_value()) << RealText(v);
    EXPECT_EQ(*back, AtFifteenDigits(v)) << RealText(v);
    // A value read from a file is written again exactly as it was.
    EXPECT_EQ(RealText(*back), RealText(v));
  }
  for (double v : {kInf, -kInf}) EXPECT_EQ(DoubleFromText(RealText(v)), v);
  // The largest doubles would round up past the largest double at 15 digits.
  const double largest = std::numeric_limits<double>::max();
  for (double v : {largest, -largest, std::nextafter(1.79769313486231e308, kInf)}) {
    const std::optional<double> back = DoubleFromText(RealText(v));
    ASSERT_TRUE(back.has_value()) << RealText(v);
    EXPECT_TRUE(std::isfinite(*back));
    EXPECT_NEAR(*back / v, 1.0, 1e-14);
  }
  EXPECT_EQ(DoubleFromText(RealText(1.79769313486231e308)), 1.79769313486231e308);
  EXPECT_TRUE(std::isnan(*DoubleFromText(RealText(std::nan("")))));
}

TEST(NumberFromText, ReadsNumbersAndRefusesTheRest) {
  EXPECT_EQ(Int32FromText("501"), 501);
  EXPECT_EQ(Int32FromText("-3"), -3);
  EXPECT_EQ(Int32FromText("2.5"), 2);  // halves to even
  EXPECT_EQ(Int32FromText("3.5"), 4);
  EXPECT_EQ(Int32FromText("2147483647"), 2147483647);
  for (const char* bad : {"", "abc", "12abc", "99999999999", "1e30", "inf", "nan", "1,5"}) {
    EXPECT_FALSE(Int32FromText(bad).has_value()) << bad;
  }
  EXPECT_EQ(DoubleFromText("0.0105"), 0.0105);
  EXPECT_EQ(DoubleFromText("1.5E-08"), 1.5e-8);
  EXPECT_EQ(DoubleFromText("-INF"), -kInf);
  EXPECT_EQ(DoubleFromText("Infinity"), kInf);
  EXPECT_TRUE(std::isnan(*DoubleFromText("NaN")));
  for (const char* bad : {"", "-", ".", "x1", "1..2", "infx", "1e999", "0,5"}) {
    EXPECT_FALSE(DoubleFromText(bad).has_value()) << bad;
  }
}

TEST(ElementWriter, PutsCommasAfterElementsAndPadsToColumns) {
  StringSink sink;
  ElementWriter out(sink);
  out.String(1, "NDifferenceScheme");
  out.Integer(25, 3);
  out.EndLine();
  out.String(0, "");
  out.EndLine();
  out.EndLine();
  out.Integer(1, 251);
  out.Real(15, 0.01);
  out.Single(40, 1.0f);
  out.Real(65, -kInf);
  out.EndLine();
  // A line already past a column mark keeps the element on the same line.
  out.String(1, "a long string element of thirty");
  out.String(20, "b");
  out.EndLine();
  ASSERT_TRUE(out.Finish());
  EXPECT_EQ(sink.text(),
            "\"NDifferenceScheme\",    3\r\n"
            "\"\"\r\n"
            "\r\n"
            "251,          0.01,                    1,                       -inf\r\n"
            "\"a long string element of thirty\",\"b\"\r\n");
}

// A sink that takes a few pieces and then fails, as a full disk does.
class FailingSink final : public TextSink {
 public:
  explicit FailingSink(int piecesTaken) : left_(piecesTaken) {}
  bool Write(std::string_view text) override {
    largest = std::max(largest, text.size());
    ++calls;
    return left_-- > 0;
  }
  std::size_t largest = 0;
  int calls = 0;

 private:
  int left_;
};

TEST(ElementWriter, HandsOnBoundedPiecesAndReportsAFailedSink) {
  FailingSink sink(2);
  ElementWriter out(sink);
  for (int i = 0; i < 100000; ++i) {
    out.Integer(1, i);
    out.Single(15, 0.5f);
    out.EndLine();
  }
  EXPECT_FALSE(out.Finish());
  EXPECT_LE(sink.largest, 70u * 1024u);
  EXPECT_EQ(sink.calls, 3);  // nothing is handed on after the failure
}

std::vector<std::string> ReadAllStrings(std::string_view text) {
  ElementReader in(text);
  std::vector<std::string> out;
  while (const std::optional<std::string_view> s = in.ReadString()) out.emplace_back(*s);
  return out;
}

TEST(ElementReader, SeparatesAtCommasAndLineEnds) {
  using V = std::vector<std::string>;
  const struct {
    const char* text;
    V elements;
  } cases[] = {
      {"\"NGridCells\",           501\r\n", V{"NGridCells", "501"}},
      {"\"a\"\r\n\"b\"", V{"a", "b"}},
      {"\"a\"\n\"b\"\r\"c\"", V{"a", "b", "c"}},  // LF and CR alone end lines too
      {"  \"a\"   ,  \"b\"  \r\n", V{"a", "b"}},
      {"\"\"\r\n\"MSelected\"", V{"", "MSelected"}},
      {"\r\n\"MSelected\"", V{"", "MSelected"}},  // an empty line is the empty string
      {"a b c, d\r\n", V{"a b c", "d"}},          // an unquoted string keeps its spaces
      {"\"a, b\"", V{"a, b"}},
      {"\"a\"junk,\"b\"", V{"a", "b"}},
      {"\"open\r\n\"b\"", V{"open", "b"}},  // an unclosed quote ends at the line end
      {"a,,b", V{"a", "", "b"}},
      {"a,\r\nb", V{"a", "", "b"}},
      {"", V{}},
      {"   ", V{}},
  };
  for (const auto& c : cases) EXPECT_EQ(ReadAllStrings(c.text), c.elements) << c.text;
}

TEST(ElementReader, ReadsTypedNumbersEndingAtSpaces) {
  ElementReader in("251,          0.01,  1  ,0\r\n1 2\r\n3.5\r\nx\r\n");
  EXPECT_EQ(in.ReadInt32(), 251);
  EXPECT_EQ(in.ReadDouble(), 0.01);
  EXPECT_EQ(in.ReadDouble(), 1.0);
  EXPECT_EQ(in.ReadDouble(), 0.0);
  EXPECT_EQ(in.ReadInt32(), 1);
  EXPECT_EQ(in.ReadInt32(), 2);
  EXPECT_EQ(in.ReadInt32(), 4);
  EXPECT_FALSE(in.ReadDouble().has_value());  // "x" is not a number
  EXPECT_TRUE(in.AtEnd());
  EXPECT_FALSE(in.ReadInt32().has_value());

  ElementReader empty("\r\n,");
  EXPECT_FALSE(empty.ReadDouble().has_value());  // an empty element is no number
  EXPECT_FALSE(empty.ReadInt32().has_value());
}

TEST(ElementReader, CountsLinesFromOneAsAnEditorShowsThem) {
  // CR LF, a lone LF and a lone CR each end one line; an empty line is an
  // element of its own.
  ElementReader in("a,b\r\nc\nd\re\r\n\r\n  f\r\n");
  const std::pair<const char*, int32_t> expected[] = {
      {"a", 1}, {"b", 1}, {"c", 2}, {"d", 3}, {"e", 4}, {"", 5}, {"f", 6},
  };
  for (const auto& [element, line] : expected) {
    EXPECT_EQ(in.LineNumber(), line) << element;
    EXPECT_EQ(in.ReadString(), element);
  }
  EXPECT_EQ(in.LineNumber(), 7);
  EXPECT_TRUE(in.AtEnd());
}

}  // namespace
}  // namespace tonvale
