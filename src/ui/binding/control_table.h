#pragma once
// The window's member that holds each control of the designed window's table
// (form/control_table.h), in the table's order. frmTonvale::CreateControls
// builds the widgets from the table and keeps each in its member.

#include <cstddef>
#include <variant>

#include "form/control_table.h"

class QLabel;
class QLineEdit;
class QScrollBar;
class QTimer;

namespace tonvale {

class CaptionButton;
class CommonDialog;
class PictureSurface;
class frmTonvale;

using ControlMember =
    std::variant<QLineEdit * frmTonvale::*, QScrollBar * frmTonvale::*,
                 PictureSurface * frmTonvale::*, CaptionButton * frmTonvale::*,
                 QLabel * frmTonvale::*, QTimer * frmTonvale::*, CommonDialog * frmTonvale::*>;

// The member of the control at `index` in ControlTable().
ControlMember ControlMemberAt(std::size_t index);

}  // namespace tonvale
