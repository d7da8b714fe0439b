// Text of a file as a message shows it: control characters and bytes that
// are no UTF-8 escaped, long texts cut at a character; and the setup
// reader's messages going through it.

#include "files/shown_text.h"

#include <gtest/gtest.h>

#include <fstream>

#include "files/setup_file.h"
#include "support/temp_folder.h"

namespace tonvale {
namespace {

TEST(ShownText, EscapesControlsAndBytesThatAreNoUtf8) {
  const struct {
    std::string in, shown;
  } cases[] = {
      {"plain text, 1.5e-3", "plain text, 1.5e-3"},
      {"Saite \xC3\xA4 \xE2\x82\xAC \xF0\x9F\x8E\xBB",
       "Saite \xC3\xA4 \xE2\x82\xAC \xF0\x9F\x8E\xBB"},
      // A terminal's title change and screen clear, a bell, CR LF, a tab, NUL, DEL.
      {"\x1b]0;owned\x07\x1b[2J", "\\x1b]0;owned\\x07\\x1b[2J"},
      {"a\r\nb\tc", "a\\x0d\\x0ab\\x09c"},
      {std::string("x\0y", 3), "x\\x00y"},
      {"\x7f", "\\x7f"},
      // C1 controls (CSI is U+009B) are valid UTF-8 but a terminal obeys them.
      {"\xC2\x9B"
       "2J \xC2\xA0",
       "\\xc2\\x9b2J \xC2\xA0"},
      // Stray continuation bytes, overlong forms, surrogates, beyond U+10FFFF,
      // a sequence cut by the end.
      {"\x80\xBF", "\\x80\\xbf"},
      {"\xC0\xAF", "\\xc0\\xaf"},
      {"\xE0\x80\xAF", "\\xe0\\x80\\xaf"},
      {"\xED\xA0\x80", "\\xed\\xa0\\x80"},
      {"\xF4\x90\x80\x80", "\\xf4\\x90\\x80\\x80"},
      {"ok\xE2\x82", "ok\\xe2\\x82"},
      {"\xFF\xFE", "\\xff\\xfe"},
  };
  for (const auto& c : cases) EXPECT_EQ(ShownText(c.in), c.shown) << c.shown;
}

TEST(ShownText, CutsLongTextsAtACharacter) {
  EXPECT_EQ(ShownText(std::string(200, 'x')), std::string(200, 'x'));
  EXPECT_EQ(ShownText(std::string(201, 'x')), std::string(200, 'x') + "...");
  // The limit counts the shown bytes; neither an escape nor a character is split.
  EXPECT_EQ(ShownText("ab\x1b", 5), "ab...");
  EXPECT_EQ(ShownText("ab\xE2\x82\xAC", 4), "ab...");
  EXPECT_EQ(ShownText("ab\xE2\x82\xAC", 5), "ab\xE2\x82\xAC");
  const std::string endless(100000, '\x1b');
  EXPECT_EQ(ShownText(endless, std::string::npos).size(), 4 * endless.size());
}

// A setup file built to attack a terminal: every quoted piece of it reaches
// the message escaped, from the text and from the disk, and so does its name.
TEST(ShownText, TheSetupReadersMessagesShowNoRawControls) {
  const std::string head = "\"NDifferenceScheme\",    3\r\n\"NGridCells\",           501\r\n";
  const std::string attack = "\x1b]0;pwned\x07\x1b[2J\x1b[3J\xC2\x9B";
  const struct {
    std::string text, quoted;
  } cases[] = {
      {"\"" + attack + "\",  3\r\n", "got instead \\x1b]0;pwned\\x07\\x1b[2J\\x1b[3J\\xc2\\x9b"},
      {"\"NDifferenceScheme\", 3" + attack + "\r\n",
       "got instead 3\\x1b]0;pwned\\x07\\x1b[2J\\x1b[3J\\xc2\\x9b"},
      {head + "\"WaveSpeed0\", 1\xFF\r\n", "got instead 1\\xff"},
  };
  const test::TempFolder folder("shown");
  const std::filesystem::path path = folder / ("set\x1b[2Jup.txt");
  for (const auto& c : cases) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << c.text;
    for (const SetupReading& r : {ParseSetup(c.text), ReadSetupFile(path)}) {
      EXPECT_FALSE(r.Data);
      EXPECT_NE(r.Message.find(c.quoted), std::string::npos) << r.Message;
      EXPECT_EQ(r.Message.find('\x1b'), std::string::npos) << r.Message;
      EXPECT_EQ(r.Message.find("\xC2\x9B"), std::string::npos) << r.Message;
    }
  }
  std::filesystem::remove(path);
  std::filesystem::create_directory(path);
  const SetupReading folderRead = ReadSetupFile(path);
  EXPECT_NE(folderRead.Message.find("set\\x1b[2Jup.txt: it is not a regular file"),
            std::string::npos)
      << folderRead.Message;
}

}  // namespace
}  // namespace tonvale
