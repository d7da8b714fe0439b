/*
 * Implements the scripted platform. Each box builds a ShownBox, records it through Open and then
 * takes its answer from the front of the matching queue. An empty queue adds a test failure and
 * gives the cancel answer: empty text, no file or SaveChoice::Cancel. Progress boxes write their
 * counts into the platform's record vector by index. SetBusy keeps a nesting count.
 */
#include "ui/scripted_platform.h"

#include <gtest/gtest.h>

namespace tonvale::test {

void ScriptedPlatform::Open(const ShownBox& box) {
  shown_.push_back(box);
  // The hook runs after recording, so it sees the box already at the end of Shown().
  if (whileOpen) whileOpen(shown_.back());
}

void ScriptedPlatform::ShowMessage(const std::string& text) {
  ShownBox box;
  box.kind = BoxKind::Message;
  box.text = text;
  box.title = kApplicationTitle;
  Open(box);
}

SaveChoice ScriptedPlatform::AskToSave(const std::string& text) {
  ShownBox box;
  box.kind = BoxKind::SaveQuestion;
  box.text = text;
  box.title = kApplicationTitle;
  Open(box);
  // With no queued answer the box answers Cancel rather than blocking, and the running test is
  // marked failed.
  if (saveChoices_.empty()) {
    ADD_FAILURE() << "question whether to save shown with no answer queued";
    return SaveChoice::Cancel;
  }
  const SaveChoice answer = saveChoices_.front();
  saveChoices_.pop_front();
  return answer;
}

std::string ScriptedPlatform::AskText(const std::string& prompt, const std::string& title,
                                      const std::string& defaultAnswer,
                                      std::optional<ScreenTwips> place) {
  ShownBox box;
  box.kind = BoxKind::Input;
  box.text = prompt;
  box.title = title;
  box.defaultAnswer = defaultAnswer;
  box.place = place;
  Open(box);
  if (texts_.empty()) {
    ADD_FAILURE() << "input box \"" << title << "\" shown with no answer queued";
    return {};
  }
  // The answer is moved out before pop_front destroys the front element.
  std::string answer = std::move(texts_.front());
  texts_.pop_front();
  return answer;
}

std::optional<std::string> ScriptedPlatform::ChooseFile(FileDialogMode mode,
                                                        const std::string& filter,
                                                        int32_t filterIndex,
                                                        const std::string& title) {
  ShownBox box;
  box.kind = BoxKind::File;
  box.title = title;
  box.mode = mode;
  box.filter = filter;
  box.filterIndex = filterIndex;
  Open(box);
  if (files_.empty()) {
    ADD_FAILURE() << "file dialog shown with no answer queued";
    return std::nullopt;
  }
  std::optional<std::string> answer = std::move(files_.front());
  files_.pop_front();
  return answer;
}

// Holds an index into progresses_ rather than a reference, because later BeginProgress calls
// push_back and may reallocate the vector.
class ScriptedProgress final : public ProgressBox {
 public:
  ScriptedProgress(ScriptedPlatform& platform, std::size_t record, int cancelAt)
      : platform_(platform), record_(record), cancelAt_(cancelAt) {}
  bool Advance(int64_t done, int64_t total) override {
    EXPECT_LE(done, total);
    ScriptedPlatform::ProgressRecord& r = platform_.progresses_[record_];
    ++r.steps;
    r.lastDone = done;
    r.lastTotal = total;
    if (platform_.whileProgress) platform_.whileProgress();
    // A cancelAt of 0 never cancels. With cancelAt 3, steps 1 and 2 return true and step 3 returns
    // false, which the caller takes as Cancel.
    return cancelAt_ == 0 || r.steps < cancelAt_;
  }

 private:
  ScriptedPlatform& platform_;
  std::size_t record_;
  int cancelAt_;
};

std::unique_ptr<ProgressBox> ScriptedPlatform::BeginProgress(const std::string& label) {
  // The record is pushed before the cancel step is taken, so its index is size() - 1.
  progresses_.push_back({label, 0, 0, 0});
  int cancelAt = 0;
  if (!cancels_.empty()) {
    cancelAt = cancels_.front();
    cancels_.pop_front();
  }
  return std::make_unique<ScriptedProgress>(*this, progresses_.size() - 1, cancelAt);
}

void ScriptedPlatform::SetBusy(bool busy) {
  ++busyCalls_;
  // True adds one and false takes one away, so BusyDepth is 0 when the calls are balanced. The
  // check fails as soon as more false calls arrive than true ones.
  busy_ += busy ? 1 : -1;
  EXPECT_GE(busy_, 0);
}

}  // namespace tonvale::test
