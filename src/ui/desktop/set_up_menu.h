#pragma once
// The ways back to a set-up on the desktop: Edit > Undo and Redo, and
// Run > Back to Set-Up. The form keeps the history; the items only call it.

class QMenu;
class QMenuBar;

namespace tonvale {

class frmTonvale;

// Adds the Edit menu (Undo, Redo) to the bar, before the item `before`.
QMenu* CreateEditMenu(QMenuBar* bar, QMenu* before, frmTonvale& form);

// Adds Back to Set-Up to the Run menu.
void AddBackToSetUp(QMenu* run, frmTonvale& form);

}  // namespace tonvale
