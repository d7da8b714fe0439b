#pragma once
// The designed window as data: every control with its kind, place, size,
// caption, colours, font, frame, alignment and tool tip, in the order of
// creation. The form takes its controls' first texts from it; the window
// builds its widgets from it; the window tests check the window against it.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "plots/surface.h"
#include "texts/translation.h"

namespace tonvale {

inline constexpr const char* kWindowCaption =
    TONVALE_TEXT("Controls", "Lumivex Vibrating String Experiment");
inline constexpr int32_t kClientWidthTwips = 14880;
inline constexpr int32_t kClientHeightTwips = 10485;
// What lblStudentID shows until the student gives a name and a title.
inline constexpr const char* kStudentIdInvitation = TONVALE_TEXT_FOR(
    "Controls",
    "Your name and your title for this experiment go here.  To provide this information, just "
    "click on the \"get title\" button at the top middle of this form.   Please note that the "
    "current problem time is displayed in the box just above this title.",
    "lblStudentID");
// The timer's interval as designed; loading sets the pacing of the run.
inline constexpr int32_t kDesignedTimerInterval = 10;

enum class ControlKind {
  Text,       // a text field
  HBar,       // a horizontal scroll bar
  VBar,       // a vertical scroll bar
  Surface,    // a picture surface
  Graphical,  // a button showing its back colour
  Standard,   // a button with the normal face
  Label,
  Timer,
  Dialog,  // the common dialog
};

// The fonts of the design; a family of this machine stands in for each.
enum class ControlFace { Default, SansSerif, Nadianne };

struct ControlRow {
  const char* name;
  ControlKind kind;
  int32_t left, top, width, height;  // twips from the top-left of the client area
  const char* text;                  // caption or initial text
  const char* toolTip;               // nullptr: none
  std::optional<Rgb> back;           // back colour shown; none: transparent or the normal face
  std::optional<Rgb> fore;           // text colour; none: the normal one
  ControlFace face = ControlFace::Default;
  double points = 0;  // with ControlFace::Default: the platform's font
  bool bold = true;
  bool framed = false;
  bool centred = false;
};

// How many controls the window has.
inline constexpr std::size_t kControlCount = 59;

// Every control of the window in the order of creation.
std::span<const ControlRow> ControlTable();

// The place of the named control in the table, or nothing.
std::optional<std::size_t> ControlIndex(std::string_view name);

}  // namespace tonvale
