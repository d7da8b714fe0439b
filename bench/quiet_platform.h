#pragma once
// A platform for the window benchmarks: messages go nowhere, no file is
// chosen, and an input box gets the answer given here (by default "no", which
// declines the overlay of snapshots at the end of a run), or the box's own
// default answer when there is none.

#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "ui/widgets/platform.h"

namespace tonvale::bench {

class QuietPlatform final : public Platform {
 public:
  explicit QuietPlatform(std::optional<std::string> answer = std::string("no"))
      : answer_(std::move(answer)) {}
  void ShowMessage(const std::string& /*text*/) override {}
  std::string AskText(const std::string& /*prompt*/, const std::string& /*title*/,
                      const std::string& defaultAnswer, std::optional<ScreenTwips>) override {
    return answer_ ? *answer_ : defaultAnswer;
  }
  std::optional<std::string> ChooseFile(FileDialogMode, const std::string&, int32_t,
                                        const std::string&) override {
    return std::nullopt;
  }

 private:
  std::optional<std::string> answer_;
};

}  // namespace tonvale::bench
