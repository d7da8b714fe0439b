#pragma once
// The designed window by keyboard: Tab in reading order through the fields,
// scroll bars, buttons and plots (display-only fields left out), Enter
// presses a focused button, Left and Right on a focused plot move the
// selected cell (a click on a profile plot focuses it), and a focus ring
// shows where the keyboard is.

#include <QWidget>
#include <vector>

namespace tonvale {

class frmTonvale;

// The fields that only show a value: the plot limits and the time.
std::vector<QWidget*> DisplayOnlyFields(const frmTonvale& form);

// The Tab stops in reading order: by rows from the top, each row from the
// left, as the controls stand in the designed window.
std::vector<QWidget*> TabStops(const frmTonvale& form);

// Sets up all of the above once the controls exist; the keyboard starts in
// the first Tab stop.
void SetUpKeyboard(frmTonvale& form);

// A frame drawn around the focused button, scroll bar or plot, outside it,
// so that focus shows on every colour. Fields show their own focus.
class FocusRing : public QWidget {
  Q_OBJECT

 public:
  explicit FocusRing(QWidget* form);

  void SetThick(bool thick);
  bool Thick() const { return thick_; }
  // The control the ring stands around, or none.
  QWidget* Target() const { return target_; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Follow(QWidget* focused);
  void Place();

  QWidget* target_ = nullptr;
  bool thick_ = false;
};

}  // namespace tonvale
