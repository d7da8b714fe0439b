#include "ui/desktop/keyboard.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QScrollBar>
#include <algorithm>

#include "plots/picking.h"
#include "ui/binding/frm_tonvale.h"
#include "ui/widgets/caption_button.h"
#include "ui/widgets/picture_surface.h"

namespace tonvale {
namespace {

bool IsProfilePlot(const frmTonvale& form, const QObject* o) {
  return o == form.pctDisplacementPlot || o == form.pctDensityPlot || o == form.pctVelocityPlot;
}

// Enter presses a focused button; Left and Right move a horizontal scroll
// bar that way, and on a focused profile plot pick the neighbouring cell,
// as a mouse press there would.
class KeyHandler : public QObject {
 public:
  explicit KeyHandler(frmTonvale& form) : QObject(&form), form_(form) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::KeyPress) return false;
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (auto* button = qobject_cast<CaptionButton*>(watched)) {
      if (key != Qt::Key_Return && key != Qt::Key_Enter) return false;
      button->click();
      return true;
    }
    // A scroll bar inverts its keys for the benefit of vertical bars, which
    // would make Right move a horizontal bar to the left.
    if (auto* bar = qobject_cast<QScrollBar*>(watched);
        bar != nullptr && bar->orientation() == Qt::Horizontal &&
        (key == Qt::Key_Left || key == Qt::Key_Right)) {
      bar->triggerAction(key == Qt::Key_Left ? QAbstractSlider::SliderSingleStepSub
                                             : QAbstractSlider::SliderSingleStepAdd);
      return true;
    }
    if (IsProfilePlot(form_, watched) && (key == Qt::Key_Left || key == Qt::Key_Right)) {
      auto* plot = static_cast<PictureSurface*>(watched);
      const int32_t n = form_.m.NGridCells;
      const int32_t cell = std::clamp(form_.m.MSelected + (key == Qt::Key_Left ? -1 : 1), 1, n);
      emit plot->mouseDown(CellPickX(form_.m, cell, plot->InnerWidth()));
      return true;
    }
    return false;
  }

 private:
  frmTonvale& form_;
};

}  // namespace

std::vector<QWidget*> DisplayOnlyFields(const frmTonvale& form) {
  return {form.txtDisplacementMin, form.txtDisplacementMax, form.txtDensityMin, form.txtDensityMax,
          form.txtVelocityMin,     form.txtVelocityMax,     form.txtTime};
}

std::vector<QWidget*> TabStops(const frmTonvale& form) {
  const std::vector<QWidget*> displayOnly = DisplayOnlyFields(form);
  std::vector<QWidget*> stops;
  for (QObject* control : form.Controls()) {
    auto* widget = qobject_cast<QWidget*>(control);
    const bool kind = qobject_cast<QLineEdit*>(control) || qobject_cast<QScrollBar*>(control) ||
                      qobject_cast<CaptionButton*>(control) ||
                      qobject_cast<PictureSurface*>(control);
    if (kind && std::find(displayOnly.begin(), displayOnly.end(), widget) == displayOnly.end()) {
      stops.push_back(widget);
    }
  }
  std::stable_sort(stops.begin(), stops.end(), [](const QWidget* a, const QWidget* b) {
    return std::pair(a->y(), a->x()) < std::pair(b->y(), b->x());
  });
  return stops;
}

void SetUpKeyboard(frmTonvale& form) {
  for (QWidget* field : DisplayOnlyFields(form)) field->setFocusPolicy(Qt::ClickFocus);
  auto* keys = new KeyHandler(form);
  const std::vector<QWidget*> stops = TabStops(form);
  for (QWidget* stop : stops) {
    // Reached by Tab; a click on a scroll bar or the space-time picture
    // still leaves the focus where it was, as before. A click on a profile
    // plot picks a cell and gives the plot the focus, so that Left and Right
    // go on from the cell picked.
    if (IsProfilePlot(form, stop)) {
      stop->setFocusPolicy(Qt::StrongFocus);
    } else if (qobject_cast<QScrollBar*>(stop) || qobject_cast<PictureSurface*>(stop)) {
      stop->setFocusPolicy(Qt::TabFocus);
    }
    stop->installEventFilter(keys);
  }
  for (size_t i = 1; i < stops.size(); ++i) QWidget::setTabOrder(stops[i - 1], stops[i]);
  if (!stops.empty()) stops.front()->setFocus(Qt::OtherFocusReason);
  new FocusRing(&form);
}

FocusRing::FocusRing(QWidget* form) : QWidget(form) {
  setObjectName(QStringLiteral("focusRing"));
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setFocusPolicy(Qt::NoFocus);
  hide();
  connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) { Follow(now); });
}

void FocusRing::SetThick(bool thick) {
  thick_ = thick;
  Place();
}

void FocusRing::Follow(QWidget* focused) {
  if (target_ != nullptr) target_->removeEventFilter(this);
  const bool ringed = focused != nullptr && focused->parentWidget() == parentWidget() &&
                      (qobject_cast<QPushButton*>(focused) || qobject_cast<QScrollBar*>(focused) ||
                       qobject_cast<PictureSurface*>(focused));
  target_ = ringed ? focused : nullptr;
  if (target_ != nullptr) target_->installEventFilter(this);
  Place();
}

bool FocusRing::eventFilter(QObject* watched, QEvent* event) {
  if (watched == target_ && (event->type() == QEvent::Move || event->type() == QEvent::Resize)) {
    Place();
  }
  return false;
}

void FocusRing::Place() {
  if (target_ == nullptr) {
    hide();
    return;
  }
  const int out = thick_ ? 4 : 3;
  setGeometry(target_->geometry().adjusted(-out, -out, out, out));
  raise();
  show();
  update();
}

void FocusRing::paintEvent(QPaintEvent* /*event*/) {
  // A white band with a black line inside it, around the control: one of
  // the two stands out on any colour. The control itself shows through.
  const auto frame = [](const QRect& outer, int width) {
    QPainterPath path;
    path.setFillRule(Qt::OddEvenFill);
    path.addRect(outer);
    path.addRect(outer.adjusted(width, width, -width, -width));
    return path;
  };
  const int white = thick_ ? 3 : 2;
  QPainter p(this);
  p.fillPath(frame(rect(), white), Qt::white);
  p.fillPath(frame(rect().adjusted(white, white, -white, -white), 1), Qt::black);
}

}  // namespace tonvale
