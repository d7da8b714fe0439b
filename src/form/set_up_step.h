#pragma once
// One change to the set-up, for the form's handlers: the outermost handler
// of a change captures the set-up before it, and records it as an Undo step
// when the change left the set-up different. Handlers that others call
// (Reset's Deselects, a setup file's Selects) make no steps of their own.

#include <optional>
#include <utility>

#include "form/form.h"

namespace tonvale {

class Form::SetUpStep {
 public:
  explicit SetUpStep(Form& form) : form_(form) {
    if (form_.setUpStepDepth_++ == 0 && form_.recordingSetUp_ && form_.AtInitialState()) {
      before_ = CaptureSetUp(form_.m);
    }
  }
  ~SetUpStep() {
    if (--form_.setUpStepDepth_ != 0 || !before_) return;
    if (CaptureSetUp(form_.m) != *before_) form_.history_.Record(std::move(*before_));
  }
  SetUpStep(const SetUpStep&) = delete;
  SetUpStep& operator=(const SetUpStep&) = delete;

 private:
  Form& form_;
  std::optional<StringSetUp> before_;
};

}  // namespace tonvale
