#pragma once
// The designed window as data: every control with its kind, place, size,
// caption, colours, font, frame, alignment and tool tip, in the order of
// creation. frmTonvale::CreateControls builds the window from it; the window
// tests check the window against it.

#include <cstdint>
#include <optional>
#include <span>
#include <variant>

#include "plots/surface.h"

class QLabel;
class QLineEdit;
class QScrollBar;
class QTimer;

namespace tonvale {

class CaptionButton;
class CommonDialog;
class PictureSurface;
class frmTonvale;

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

// The window's member that holds the control.
using ControlMember =
    std::variant<QLineEdit * frmTonvale::*, QScrollBar * frmTonvale::*,
                 PictureSurface * frmTonvale::*, CaptionButton * frmTonvale::*,
                 QLabel * frmTonvale::*, QTimer * frmTonvale::*, CommonDialog * frmTonvale::*>;

struct ControlSpec {
  const char* name;
  ControlMember member;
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

// Every control of the window in the order of creation.
std::span<const ControlSpec> ControlTable();

}  // namespace tonvale
