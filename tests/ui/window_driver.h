#pragma once
// Driving the main window as a user does: typing into fields one character
// at a time, pasting over a field's text, running a few timer ticks; and a
// comparison of two states of the model that names every field that differs.

#include <QImage>
#include <QString>
#include <string>
#include <vector>

#include "model/string_model.h"

class QLineEdit;
class QScrollBar;

namespace tonvale {

class frmTonvale;
class PictureSurface;

namespace test {

// Selects the field's text and types over it, one key at a time: the first
// key replaces the old text, and every key runs the field's Change once.
void TypeInto(QLineEdit* field, const QString& text);

// Selects the field's text and pastes over it: one Change for the whole text.
void PasteInto(QLineEdit* field, const QString& text);

// Drags a scroll bar's thumb to a position, as the user does.
void DragTo(QScrollBar* bar, int position);

// Presses Begin and stops the metronome, so that the test runs the ticks
// itself, one at a time.
void BeginRun(frmTonvale& window);

// Runs timer ticks until the store holds `snapshots` snapshots.
void TickUntilStored(frmTonvale& window, int32_t snapshots);

// The names of the model's fields (scalars and arrays) whose contents differ
// between the two states; NaNs count as equal to each other.
std::vector<std::string> ModelDifferences(const StringModel& before, const StringModel& after);

// What a picture surface shows, as a copy.
QImage Picture(const PictureSurface& surface);

// Whether the surface shows nothing but its background.
bool IsBlank(const PictureSurface& surface);

// Whether the open square of the current cell, or the solid square of a
// selected cell, is drawn around cell c of a profile at value v on the
// surface: its top edge runs through the foreground colour.
bool HasSquareAt(const frmTonvale& window, const PictureSurface& surface, int32_t c, double v,
                 double lo, double hi);

// Foreground pixels of a surface.
int CountInk(const PictureSurface& surface);

}  // namespace test
}  // namespace tonvale
