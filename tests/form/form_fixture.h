#pragma once
// A form started as the program starts it, behind a recording port, and the
// ways a student drives it: typing key by key, pasting, pressing Select.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "form/form.h"
#include "support/recording_port.h"

namespace tonvale::test {

class FormTest : public ::testing::Test {
 protected:
  FormTest() {
    form.Start();
    Forget();
  }

  // Forgets what the port recorded so far.
  void Forget() {
    port.shown.clear();
    port.messages.clear();
    port.prompts.clear();
    port.intervals.clear();
    port.setupChanges = 0;
    port.experimentChanges = 0;
  }

  // Typing over the whole text: the first key replaces it, each key after
  // it adds one character, and every prefix is the field's text in turn.
  static void Type(TextField& field, std::string_view text) {
    for (std::size_t n = 1; n <= text.size(); ++n) field.SetText(std::string(text.substr(0, n)));
  }

  // Pasting over the whole text.
  static void Paste(TextField& field, std::string_view text) { field.SetText(std::string(text)); }

  // Types the cell number and the three values, then presses Select.
  void Select(const char* cell, const char* y, const char* rho, const char* v) {
    Type(form.txtMSelected, cell);
    Type(form.txtDisplacement, y);
    Type(form.txtDensity, rho);
    Type(form.txtVelocity, v);
    form.cmdSelect_Click();
  }

  std::vector<int32_t> SelectedList() const {
    std::vector<int32_t> cells;
    for (int32_t i = 0; i <= form.m.NSelected + 1; ++i) cells.push_back(form.m.SelectedCells[i]);
    return cells;
  }

  // Begin with the metronome stopped, then ticks until `snapshots` are
  // stored.
  void RunUntilStored(int32_t snapshots) {
    form.cmdBegin_Click();
    form.SetMetronomeInterval(0);
    for (int tick = 0; tick < 100000 && form.m.NStoredStates < snapshots; ++tick) {
      form.tmrMetronome_Timer();
    }
    ASSERT_EQ(form.m.NStoredStates, snapshots);
  }

  // The texts a control was shown with, in order.
  std::vector<std::string> ShownTexts(const char* name) const {
    std::vector<std::string> texts;
    const std::string prefix = std::string(name) + "=";
    for (const std::string& entry : port.shown) {
      if (entry.rfind(prefix, 0) == 0) texts.push_back(entry.substr(prefix.size()));
    }
    return texts;
  }

  RecordingPort port;
  Form form{port};
};

}  // namespace tonvale::test
