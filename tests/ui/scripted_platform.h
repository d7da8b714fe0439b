#pragma once
// A platform for tests: boxes and dialogs return answers queued beforehand
// and every box shown is recorded. A box with no answer queued fails the
// running test and answers as if cancelled, so a test never waits.

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "ui/widgets/platform.h"

namespace tonvale::test {

enum class BoxKind { Message, Input, File, SaveQuestion };

struct ShownBox {
  BoxKind kind = BoxKind::Message;
  std::string text;  // the message, or the input box's prompt
  std::string title;
  std::string defaultAnswer;
  std::optional<ScreenTwips> place;
  FileDialogMode mode = FileDialogMode::Open;
  std::string filter;
  int32_t filterIndex = 0;
};

class ScriptedPlatform : public Platform {
 public:
  // The next input box returns this text ("" is a cancel).
  void QueueText(std::string answer) { texts_.push_back(std::move(answer)); }
  // The next question whether to save answers this.
  void QueueSaveChoice(SaveChoice choice) { saveChoices_.push_back(choice); }
  // The next file dialog returns this name, or nothing for a cancel.
  void QueueFile(std::optional<std::string> fileName) { files_.push_back(std::move(fileName)); }

  // Runs while each box is open, after it is recorded: a test can deliver
  // what would arrive during the box's own event loop (a timer tick, say).
  std::function<void(const ShownBox&)> whileOpen;

  // The next progress box answers Cancel at its step number `step` (the
  // first step is 1); a box with nothing queued never cancels.
  void QueueProgressCancel(int step) { cancels_.push_back(step); }
  // Runs at every step of a progress box, before it answers.
  std::function<void()> whileProgress;
  // The label of every progress box begun, and the steps each took.
  struct ProgressRecord {
    std::string label;
    int steps = 0;
    int64_t lastDone = 0, lastTotal = 0;
  };
  const std::vector<ProgressRecord>& Progresses() const { return progresses_; }
  // Busy-pointer calls not yet undone.
  int BusyDepth() const { return busy_; }
  int BusyCalls() const { return busyCalls_; }

  const std::vector<ShownBox>& Shown() const { return shown_; }
  bool AllAnswersUsed() const {
    return texts_.empty() && files_.empty() && cancels_.empty() && saveChoices_.empty();
  }

  void ShowMessage(const std::string& text) override;
  std::string AskText(const std::string& prompt, const std::string& title,
                      const std::string& defaultAnswer,
                      std::optional<ScreenTwips> place = std::nullopt) override;
  std::optional<std::string> ChooseFile(FileDialogMode mode, const std::string& filter,
                                        int32_t filterIndex, const std::string& title) override;
  SaveChoice AskToSave(const std::string& text) override;
  std::unique_ptr<ProgressBox> BeginProgress(const std::string& label) override;
  void SetBusy(bool busy) override;

 private:
  friend class ScriptedProgress;
  void Open(const ShownBox& box);

  std::deque<std::string> texts_;
  std::deque<std::optional<std::string>> files_;
  std::deque<SaveChoice> saveChoices_;
  std::vector<ShownBox> shown_;
  std::deque<int> cancels_;
  std::vector<ProgressRecord> progresses_;
  int busy_ = 0;
  int busyCalls_ = 0;
};

}  // namespace tonvale::test
