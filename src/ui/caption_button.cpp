#include "ui/caption_button.h"

#include <QStyleOptionButton>
#include <QStylePainter>

namespace tonvale {

void CaptionButton::paintEvent(QPaintEvent* /*event*/) {
  QStylePainter painter(this);
  QStyleOptionButton option;
  initStyleOption(&option);
  const QString caption = option.text;
  option.text.clear();
  painter.drawControl(QStyle::CE_PushButton, option);

  // The bevel takes two pixels each side; the caption gets the rest.
  const QRect area = rect().adjusted(2, 2, -2, -2);
  int flags = Qt::AlignCenter | Qt::TextWordWrap;
  if (fontMetrics().boundingRect(area, flags, caption).width() > area.width()) {
    flags = Qt::AlignCenter | Qt::TextWrapAnywhere;
  }
  painter.drawItemText(area, flags, option.palette, isEnabled(), caption, QPalette::ButtonText);
}

}  // namespace tonvale
