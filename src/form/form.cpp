/*
 * Builds the form and starts it: the designed metronome interval, Load, then set-up recording and
 * the baseline that file changes are compared against.
 */
#include "form/form.h"

#include <algorithm>

#include "plots/surface.h"

namespace tonvale {

Form::Form(FormPort& port) : port_(port) {
  // Every control member, built before this body, has already registered itself.
  std::sort(controls_.begin(), controls_.end(),
            [](const Control* a, const Control* b) { return a->Index() < b->Index(); });
}

Form::~Form() = default;

void Form::Start() {
  SetMetronomeInterval(kDesignedTimerInterval);
  Form_Load();
  recordingSetUp_ = true;
  NoteSetUpOfFile();
}

void Form::NoteSetUpOfFile() {
  fileSetUp_ = SetupFromModel(m);
  fileExperiment_ = ExperimentSettingOf(m);
}

void Form::SetMetronomeInterval(int32_t milliseconds) { tmrMetronome.SetInterval(milliseconds); }

void Form::ClearPicture(Control& picture) { port_.Picture(picture).Clear(); }

}  // namespace tonvale
