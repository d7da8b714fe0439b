// The form in another language: its boxes and the file reader's refusals
// come out looked up, with the numbers and the file's own words filled in
// where the sentence puts them, while the files a run writes stay English.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "form_fixture.h"
#include "model/string_modes.h"
#include "support/temp_folder.h"
#include "texts/translation.h"

namespace tonvale::test {
namespace {

// A language that marks every text with its context, so that a text shown
// without its lookup, or looked up in another context, shows.
std::string Marked(const char* context, const char* text) {
  // Each looked-up text comes back as its context in angle brackets, a space, then the text, so a
  // message's expected form shows which context it was looked up in.
  return std::string("<") + context + "> " + text;
}

// Reads the whole file in binary mode, so line ends such as \r\n stay as written and two files can
// be compared byte for byte.
std::string Bytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class LanguageTest : public FormTest {
 protected:
  // SetUp runs after the fixture's constructor has started the form, so only texts produced inside
  // the test are marked; TearDown removes the lookup so later tests see plain English.
  void SetUp() override { SetTextLookup(&Marked); }
  void TearDown() override { SetTextLookup(nullptr); }

  TempFolder folder{"language"};
};

TEST_F(LanguageTest, RefusalsAreLookedUpWithTheirValuesFilledIn) {
  const std::filesystem::path notSetup = folder / "not-a-setup.txt";
  // A first line that is not the expected name makes the reader refuse the whole file.
  std::ofstream(notSetup, std::ios::binary) << "garbage\r\n";

  struct Case {
    const char* what;
    std::function<void()> act;
    std::string message;
  };
  const std::vector<Case> cases = {
      {"a value box without a number",
       [&] {
         Paste(form.txtDisplacement, "x");
         form.cmdSelect_Click();
       },
       "<Form> The displacement box does not hold a number.  Please type a number into it first."},
      {"a probe cell off the string", [&] { form.SetProbeCell(-1); },
       "<Form> The probe cell must be 0 (a quarter along the string) or a cell from 1 to 502."},
      {"a mode amplitude out of range",
       [&] {
         // Mode 1's amplitude of 0.5 is in range, but mode 2's 2.0 is not, so the refusal names
         // mode 2.
         const ModeAmplitude modes[] = {{0.5, 0.0}, {2.0, 0.0}};
         form.ApplyModes(modes);
       },
       "<Form> The amplitude of mode 2 must be a number from -1 to 1."},
      {"a file that is no setup file", [&] { form.ReadSetupFrom(notSetup.string()); },
       "<Files> I expected to read the string 'NDifferenceScheme' but got instead garbage\r\n"
       "<Files> You screwed up.   <Files> This input file will be ignored."},
  };
  for (const Case& c : cases) {
    // Clearing the port first lets each case be checked for exactly one message of its own.
    Forget();
    c.act();
    ASSERT_EQ(port.messages.size(), 1u) << c.what;
    EXPECT_EQ(port.messages[0], c.message) << c.what;
  }
}

TEST_F(LanguageTest, ARunShowsItsBoxesTranslatedAndWritesTheEnglishFiles) {
  Paste(form.txtNGridCells, "21");
  Select("7", "0.01", "2", "0.5");
  form.cmdBegin_Click();
  form.SetMetronomeInterval(0);
  // Ticks until the run pauses itself at its end, giving up after 10000 ticks.
  for (int tick = 0; tick < 10000 && form.m.Paused == 0; ++tick) form.tmrMetronome_Timer();
  ASSERT_EQ(port.messages.size(), 1u);
  EXPECT_EQ(port.messages[0], std::string("<Form> ") + kEndOfRunMessage);
  ASSERT_EQ(port.prompts.size(), 1u);
  EXPECT_EQ(port.prompts[0],
            "<Form> Do you really want to plot all stored states on top of each other?  Type "
            "'yes' or 'no'");

  const auto write = [&](const std::string& suffix) {
    // Each write command takes the next path from the port's list: the set-up file first, then the
    // plot file.
    port.files = {(folder / ("setup" + suffix)).string(), (folder / ("plot" + suffix)).string()};
    form.cmdWriteSetUp_Click();
    form.cmdWritePlotFile_Click();
  };
  write("-translated.txt");
  // The second pair is written with no lookup, so any looked-up text in a written file would make
  // the two pairs differ.
  SetTextLookup(nullptr);
  write("-english.txt");
  // The only message is still the end-of-run one, so neither write reported a failure.
  EXPECT_EQ(port.messages.size(), 1u) << "no save fault";

  for (const char* file : {"setup", "plot"}) {
    const std::string english = Bytes(folder / (std::string(file) + "-english.txt"));
    ASSERT_FALSE(english.empty()) << file;
    EXPECT_EQ(Bytes(folder / (std::string(file) + "-translated.txt")), english) << file;
  }
}

}  // namespace
}  // namespace tonvale::test
