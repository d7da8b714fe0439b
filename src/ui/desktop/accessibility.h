#pragma once
// What a screen reader hears of the designed window: every control has a
// name (its caption, or its label's) and a description (its tool tip),
// each label is the buddy of its field, and each plot has a text
// alternative that follows what it shows.

#include <QString>

namespace tonvale {

class frmTonvale;
class PictureSurface;

// Names, descriptions and buddies, once the controls exist; the plots'
// texts are then kept current while the window lives.
void SetUpAccessibility(frmTonvale& form);

// "Displacement, 501 cells, from -0.01 to 0.01; cell 251 selected" for a
// profile plot; the space-time picture names its snapshots.
QString PlotTextAlternative(const frmTonvale& form, const PictureSurface* plot);

// Puts every plot's present text alternative into its accessible name.
void RefreshPlotTexts(frmTonvale& form);

}  // namespace tonvale
