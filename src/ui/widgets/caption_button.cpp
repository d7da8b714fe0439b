#include "ui/widgets/caption_button.h"

#include <qdrawutil.h>

#include <QStyleOptionButton>
#include <QStyleOptionFocusRect>
#include <QStylePainter>

namespace tonvale {

void CaptionButton::SetBackColour(const QColor& back) {
  back_ = back;
  QPalette p = palette();
  p.setColor(QPalette::Button, back);
  setPalette(p);
  update();
}

void CaptionButton::paintEvent(QPaintEvent* /*event*/) {
  QStylePainter painter(this);
  QStyleOptionButton option;
  initStyleOption(&option);
  const QString caption = option.text;
  const bool down = isDown() || isChecked();

  if (back_) {
    // Styles tint a button's colour; a graphical button shows it as it is.
    const QBrush fill(*back_);
    qDrawWinButton(&painter, rect(), palette(), down, &fill);
    if (hasFocus()) {
      QStyleOptionFocusRect focus;
      focus.initFrom(this);
      focus.rect = rect().adjusted(4, 4, -4, -4);
      focus.backgroundColor = *back_;
      painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
    }
  } else {
    option.text.clear();
    painter.drawControl(QStyle::CE_PushButton, option);
  }

  // The bevel takes two pixels each side; the caption gets the rest and
  // moves with the button when it is pressed.
  QRect area = rect().adjusted(2, 2, -2, -2);
  if (down) area.translate(1, 1);
  int flags = Qt::AlignCenter | Qt::TextWordWrap;
  if (fontMetrics().boundingRect(area, flags, caption).width() > area.width()) {
    flags = Qt::AlignCenter | Qt::TextWrapAnywhere;
  }
  painter.drawItemText(area, flags, option.palette, isEnabled(), caption, QPalette::ButtonText);
}

}  // namespace tonvale
