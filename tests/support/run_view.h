#pragma once
// A view that records what a run asks of the window and ends the run the
// way the window does: by pausing.

#include <string>
#include <vector>

#include "model/string_model.h"
#include "model/string_view.h"

namespace tonvale::test {

class RunView : public StringView {
 public:
  explicit RunView(StringModel& m) : m_(m) {}

  void ShowTime(double time) override { lastTime = time; }
  void ShowStoredSnapshot(int32_t k) override { shownSnapshots.push_back(k); }
  void EndRun() override {
    ++endRuns;
    m_.Paused = 1;
    m_.JustBegun = 0;
  }
  void ShowSchemeNumber(int32_t scheme) override { shownSchemes.push_back(scheme); }
  std::string AskText(const std::string& prompt, const std::string& title,
                      const std::string& defaultAnswer) override {
    asked.push_back({prompt, title, defaultAnswer});
    if (answers.empty()) return {};
    std::string a = answers.front();
    answers.erase(answers.begin());
    return a;
  }

  struct Question {
    std::string prompt, title, defaultAnswer;
  };
  double lastTime = 0.0;
  int endRuns = 0;
  std::vector<int32_t> shownSnapshots;
  std::vector<int32_t> shownSchemes;
  std::vector<Question> asked;
  std::vector<std::string> answers;

 private:
  StringModel& m_;
};

}  // namespace tonvale::test
