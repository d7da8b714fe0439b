#pragma once
// The Experiment panel: a tool window beside the main window, never inside
// the designed window, with the string's experiment: what its two ends do,
// the driver of the left end, damping, the tension, the string's equation
// and the probe cell. Every control feeds the form's experiment handlers;
// a value the form refuses is reported in a message box and the field
// shows the value in force again. The panel follows the form whenever the
// experiment changes, whoever changed it (Undo, Read Setup, a menu item).

#include <QFont>
#include <QPalette>
#include <QWidget>

class QComboBox;
class QLineEdit;
class QPushButton;
class QSpinBox;

namespace tonvale {

class frmTonvale;
class ModeEditor;

class ExperimentPanel : public QWidget {
  Q_OBJECT

 public:
  // A tool window of `owner`, hidden until shown.
  ExperimentPanel(frmTonvale& form, QWidget* owner);

  // Shows the form's experiment in every control.
  void Refresh();
  // The panel's text and controls at the main window's zoom, in percent.
  void SetZoomPercent(int percent);
  // White on black, as the high-contrast captions of the main window.
  void SetHighContrast(bool on);
  bool HighContrast() const { return highContrast_; }
  // Shows the panel beside its owner's right edge, within the screen, the
  // first time it is shown; afterwards where the user left it.
  void ShowBeside();

  QComboBox* LeftEnd() const { return leftEnd_; }
  QComboBox* RightEnd() const { return rightEnd_; }
  QComboBox* Drive() const { return drive_; }
  QLineEdit* Amplitude() const { return amplitude_; }
  QLineEdit* Frequency() const { return frequency_; }
  QLineEdit* PulseWidth() const { return pulseWidth_; }
  QPushButton* SendPulse() const { return sendPulse_; }
  QLineEdit* Damping() const { return damping_; }
  QLineEdit* Tension() const { return tension_; }
  QComboBox* Equation() const { return equation_; }
  QSpinBox* ProbeCell() const { return probe_; }
  // "Modes…" opens the mode editor, a window of the panel's own.
  QPushButton* ModesButton() const { return modes_; }
  ModeEditor* Modes() const { return modeEditor_; }

 signals:
  // The user closed the panel's window.
  void closedByUser();

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void TakeChoices();
  void TakeNumber(QLineEdit* field);

  frmTonvale& form_;
  QComboBox* leftEnd_;
  QComboBox* rightEnd_;
  QComboBox* drive_;
  QLineEdit* amplitude_;
  QLineEdit* frequency_;
  QLineEdit* pulseWidth_;
  QPushButton* sendPulse_;
  QLineEdit* damping_;
  QLineEdit* tension_;
  QComboBox* equation_;
  QSpinBox* probe_;
  QPushButton* modes_;
  ModeEditor* modeEditor_;
  QFont designedFont_;
  QPalette designedPalette_;
  bool highContrast_ = false;
  bool placed_ = false;
};

// A number as the panel's fields show it: the shortest text that reads
// back as the same double ("0.01", "2.5", "1e-06").
QString ExperimentNumberText(double value);

}  // namespace tonvale
