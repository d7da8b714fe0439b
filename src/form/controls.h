#pragma once
// The state of the form's controls, without a screen: a text field's text, a
// scroll bar's value and range, a caption, the enabled and visible flags.
//
// The event rule of the designed window lives here, once: writing a text
// field or a scroll bar runs its Change handler at once, nested inside the
// writer, and only when the text or value changes. The screen is told of the
// new state before the handler runs, so that anything the handler writes in
// turn is shown after it.

#include <cstddef>
#include <cstdint>
#include <string>

#include "form/control_table.h"

namespace tonvale {

class Form;

// One control of the designed window, named as in the control table.
class Control {
 public:
  Control(Form& form, const char* name);
  Control(const Control&) = delete;
  Control& operator=(const Control&) = delete;

  const char* Name() const { return name_; }
  // The control's place in ControlTable().
  std::size_t Index() const { return index_; }
  const ControlRow& Row() const;

  bool Enabled() const { return enabled_; }
  bool Visible() const { return visible_; }
  void SetEnabled(bool enabled);
  void SetVisible(bool visible);

 protected:
  // Tells the screen that the control's state changed.
  void Shown() const;
  Form& form_;

 private:
  const char* name_;
  std::size_t index_;
  bool enabled_ = true;
  bool visible_ = true;
};

using ChangeHandler = void (Form::*)();

// A text field, or the caption of a label or a button. It starts with the
// text of the design.
class TextField : public Control {
 public:
  TextField(Form& form, const char* name, ChangeHandler change = nullptr);

  const std::string& Text() const { return text_; }
  // Writes the text: it is shown, and a different text then runs Change.
  void SetText(const std::string& text);

 private:
  std::string text_;
  ChangeHandler change_;
};

// A scroll bar; as created it runs from 0 to 32767 in steps of 1.
class ScrollBar : public Control {
 public:
  ScrollBar(Form& form, const char* name, ChangeHandler change);

  int32_t Value() const { return value_; }
  int32_t Min() const { return min_; }
  int32_t Max() const { return max_; }
  int32_t SmallChange() const { return small_; }
  int32_t LargeChange() const { return large_; }

  // Moves the thumb to `value`, kept within the range; a different value is
  // shown and then runs Change.
  void SetValue(int32_t value);
  // A range whose end lies below its start ends at the start. A thumb
  // outside the new range moves into it, and runs Change.
  void SetRange(int32_t min, int32_t max);
  // The range's end; a start above it comes down with it.
  void SetMaximum(int32_t max);
  void SetSteps(int32_t small, int32_t large);

 private:
  ChangeHandler change_;
  int32_t value_ = 0;
  int32_t min_ = 0;
  int32_t max_ = 32767;
  int32_t small_ = 1;
  int32_t large_ = 1;
};

// The metronome: its interval in milliseconds; 0 means no ticks.
class Metronome : public Control {
 public:
  using Control::Control;
  int32_t Interval() const { return interval_; }
  void SetInterval(int32_t milliseconds);

 private:
  int32_t interval_ = 0;
};

// The common dialog: a filter list "desc|pattern|...", the 1-based filter
// shown first, a title, and the file chosen by the last dialog that was not
// cancelled.
class FileDialog : public Control {
 public:
  using Control::Control;
  std::string Filter;
  int32_t FilterIndex = 1;
  std::string DialogTitle;
  std::string FileName;

  // Shows the dialog; true with FileName set when a file was chosen.
  bool ShowOpen();
  bool ShowSave();

 private:
  bool Show(bool save);
};

}  // namespace tonvale
