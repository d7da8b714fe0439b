// The form's port on the desktop: its pictures are the window's picture
// surfaces, its boxes and file dialog the platform's, its metronome the
// window's timer, and a control's state is shown in its widget.

#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QTimer>

#include "form/controls.h"
#include "ui/binding/frm_tonvale.h"
#include "ui/widgets/caption_button.h"
#include "ui/widgets/common_dialog.h"
#include "ui/widgets/metronome.h"
#include "ui/widgets/picture_surface.h"

namespace tonvale {
namespace {

// Shows a text field's text, as writing it would: a field being typed into
// already shows its text, and keeps its cursor.
void ShowText(QLineEdit* field, const std::string& text, bool typing) {
  const QString shown = QString::fromStdString(text);
  if (typing && field->text() == shown) return;
  field->setText(shown);
}

void ShowBar(QScrollBar* widget, const ScrollBar& bar) {
  widget->setRange(bar.Min(), bar.Max());
  widget->setSingleStep(bar.SmallChange());
  widget->setPageStep(bar.LargeChange());
  widget->setValue(bar.Value());
}

}  // namespace

Surface& frmTonvale::Picture(const Control& picture) {
  return *static_cast<PictureSurface*>(widgets_[picture.Index()]);
}

void frmTonvale::ShowMessage(const std::string& text) { platform.ShowMessage(text); }

std::string frmTonvale::AskText(const std::string& prompt, const std::string& title,
                                const std::string& defaultAnswer,
                                std::optional<ScreenTwips> place) {
  return platform.AskText(prompt, title, defaultAnswer, place);
}

std::optional<std::string> frmTonvale::ChooseFile(FileDialogMode mode, const std::string& filter,
                                                  int32_t filterIndex, const std::string& title) {
  // The dialog control keeps what the form asked of it, as the form's does.
  CommonDialog1->Filter = filter;
  CommonDialog1->FilterIndex = filterIndex;
  CommonDialog1->DialogTitle = title;
  std::optional<std::string> chosen = platform.ChooseFile(mode, filter, filterIndex, title);
  if (chosen) CommonDialog1->FileName = *chosen;
  return chosen;
}

void frmTonvale::SetMetronome(int32_t milliseconds) {
  // A Qt timer at 0 would fire continuously; here 0 means no ticks.
  if (milliseconds <= 0) {
    tmrMetronome->stop();
  } else {
    tmrMetronome->start(milliseconds);
  }
  if (auto* metronome = dynamic_cast<MetronomeTimer*>(tmrMetronome)) metronome->Follow();
}

void frmTonvale::ControlChanged(const Control& control) {
  QObject* widget = widgets_[control.Index()];
  ++showing_;
  switch (control.Row().kind) {
    case ControlKind::Text:
      ShowText(static_cast<QLineEdit*>(widget), static_cast<const TextField&>(control).Text(),
               widget == typing_);
      break;
    case ControlKind::HBar:
    case ControlKind::VBar:
      ShowBar(static_cast<QScrollBar*>(widget), static_cast<const ScrollBar&>(control));
      break;
    case ControlKind::Label:
      static_cast<QLabel*>(widget)->setText(
          ShownCaption(control.Row(), static_cast<const TextField&>(control).Text()));
      break;
    case ControlKind::Graphical:
    case ControlKind::Standard: {
      auto* button = static_cast<CaptionButton*>(widget);
      const QString caption =
          ShownCaption(control.Row(), static_cast<const TextField&>(control).Text());
      if (button->text() != caption) button->setText(caption);
      break;
    }
    case ControlKind::Surface:
    case ControlKind::Timer:
    case ControlKind::Dialog:
      break;
  }
  if (auto* w = qobject_cast<QWidget*>(widget)) {
    if (w->testAttribute(Qt::WA_Disabled) == control.Enabled()) w->setEnabled(control.Enabled());
    const bool hidden = w->isHidden() && w->testAttribute(Qt::WA_WState_ExplicitShowHide);
    if (hidden == control.Visible()) w->setVisible(control.Visible());
  }
  --showing_;
}

std::unique_ptr<ProgressBox> frmTonvale::BeginProgress(const std::string& label) {
  return platform.BeginProgress(label);
}

void frmTonvale::SetBusy(bool busy) { platform.SetBusy(busy); }

void frmTonvale::SetupChanged() { emit setupChanged(); }

void frmTonvale::ExperimentChanged() { emit experimentChanged(); }

void frmTonvale::SetupFileUsed(const std::string& fileName) {
  emit setupFileUsed(QString::fromStdString(fileName));
}

void frmTonvale::DisplacementPlotDrawn() { UpdateExactCurve(); }

}  // namespace tonvale
