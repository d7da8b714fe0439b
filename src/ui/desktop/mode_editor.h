#pragma once
// The mode editor: a small window of the Experiment panel with a table of
// the string's modes 1..20 for its present ends, each with an amplitude, a
// phase in degrees and the frequency theory gives it. Apply hands the table
// to the form (Form::ApplyModes), which sets the start shape through the
// editor or refuses with a message; Clear empties the table. The
// frequencies follow the ends, the tension and the density of the string.

#include <QDialog>
#include <vector>

#include "model/string_modes.h"

class QLabel;
class QPushButton;
class QTableWidget;

namespace tonvale {

class frmTonvale;

class ModeEditor : public QDialog {
  Q_OBJECT

 public:
  // A window of `owner` (whose font and palette it takes), hidden until shown.
  ModeEditor(frmTonvale& form, QWidget* owner);

  // The table's columns.
  enum Column { kAmplitude = 0, kPhase = 1, kFrequency = 2 };

  // The modes the table holds, mode 1 first, the phase in radians; an
  // empty cell is 0 and a text that is no number not-a-number (which the
  // form refuses).
  std::vector<ModeAmplitude> Modes() const;
  // Shows each mode's frequency and the shapes of the present ends.
  void Refresh();

  QTableWidget* Table() const { return table_; }
  QPushButton* ApplyButton() const { return apply_; }
  QPushButton* ClearButton() const { return clear_; }
  QLabel* Shapes() const { return shapes_; }

 private:
  void Apply();
  void Clear();

  frmTonvale& form_;
  QTableWidget* table_;
  QLabel* shapes_;
  QPushButton* apply_;
  QPushButton* clear_;
};

}  // namespace tonvale
