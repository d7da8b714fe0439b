/*
 * Keeps each control's state and enforces the form's event rule: a setter stores only a real
 * change, tells the port through Shown, then calls the Change handler as a member pointer on the
 * form. Each control registers itself with its form when constructed and finds its design row by
 * name in the control table.
 */
#include "form/controls.h"

#include <algorithm>
#include <stdexcept>

#include "form/form.h"

namespace tonvale {
namespace {

std::size_t IndexOf(const char* name) {
  const std::optional<std::size_t> index = ControlIndex(name);
  // A name missing from the table is a programming error, so construction fails at once instead of
  // indexing past the table.
  if (!index) throw std::logic_error(std::string("no control named ") + name);
  return *index;
}

}  // namespace

Control::Control(Form& form, const char* name) : form_(form), name_(name), index_(IndexOf(name)) {
  form.controls_.push_back(this);
}

const ControlRow& Control::Row() const { return ControlTable()[index_]; }

void Control::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  Shown();
}

void Control::SetVisible(bool visible) {
  if (visible_ == visible) return;
  visible_ = visible;
  Shown();
}

void Control::Shown() const { form_.Port().ControlChanged(*this); }

TextField::TextField(Form& form, const char* name, ChangeHandler change)
    : Control(form, name), text_(Row().text), change_(change) {}

void TextField::SetText(const std::string& text) {
  // The same text is written to the screen again (a field's cursor goes to
  // its end, as with any write), but runs no handler.
  if (text == text_) {
    Shown();
    return;
  }
  text_ = text;
  Shown();
  if (change_ != nullptr) (form_.*change_)();
}

ScrollBar::ScrollBar(Form& form, const char* name, ChangeHandler change)
    : Control(form, name), change_(change) {}

void ScrollBar::SetValue(int32_t value) {
  // Clamping first means a request of 40000 on the default 0..32767 range lands on 32767, and runs
  // Change only if the thumb was not already there.
  value = std::clamp(value, min_, max_);
  if (value == value_) return;
  value_ = value;
  Shown();
  if (change_ != nullptr) (form_.*change_)();
}

void ScrollBar::SetRange(int32_t min, int32_t max) {
  // SetRange(10, 5) becomes the range 10..10.
  max = std::max(min, max);
  if (min == min_ && max == max_) return;
  min_ = min;
  max_ = max;
  const int32_t value = std::clamp(value_, min_, max_);
  // When the thumb already lies inside the new range, only the range is shown; otherwise SetValue
  // shows the moved thumb and runs Change.
  if (value == value_) {
    Shown();
    return;
  }
  SetValue(value);
}

// From a start of 0, SetMaximum(-5) gives the range -5..-5.
void ScrollBar::SetMaximum(int32_t max) { SetRange(std::min(min_, max), max); }

void ScrollBar::SetSteps(int32_t small, int32_t large) {
  if (small == small_ && large == large_) return;
  small_ = small;
  large_ = large;
  Shown();
}

void Metronome::SetInterval(int32_t milliseconds) {
  // A negative interval becomes 0, which the port takes as no ticks.
  interval_ = std::max(0, milliseconds);
  form_.Port().SetMetronome(interval_);
}

bool FileDialog::ShowOpen() { return Show(false); }
bool FileDialog::ShowSave() { return Show(true); }

bool FileDialog::Show(bool save) {
  const std::optional<std::string> chosen = form_.Port().ChooseFile(
      save ? FileDialogMode::Save : FileDialogMode::Open, Filter, FilterIndex, DialogTitle);
  // A cancelled dialog leaves FileName as the last chosen file.
  if (!chosen) return false;
  FileName = *chosen;
  return true;
}

}  // namespace tonvale
