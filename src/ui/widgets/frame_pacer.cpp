/*
 * Paces a window's update requests: a request within 16 ms of the last one that passed is
 * swallowed, and a precise timer reposts it when the frame is due.
 */
#include "ui/widgets/frame_pacer.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimerEvent>
#include <QWidget>

namespace tonvale {

FramePacer::FramePacer(QWidget& window) : QObject(&window), window_(window) {
  setObjectName(QStringLiteral("framePacer"));
  window_.installEventFilter(this);
}

bool FramePacer::eventFilter(QObject* watched, QEvent* event) {
  if (watched != &window_ || event->type() != QEvent::UpdateRequest) return false;
  // For example, 10 ms after the last frame the timer is set for 6 ms; only one timer is ever
  // pending.
  if (presented_.isValid() && presented_.elapsed() < kFrameMilliseconds) {
    if (frameTimer_ == 0) {
      frameTimer_ = startTimer(int(kFrameMilliseconds - presented_.elapsed()), Qt::PreciseTimer);
    }
    return true;
  }
  presented_.start();
  return false;
}

void FramePacer::timerEvent(QTimerEvent* event) {
  if (event->timerId() != frameTimer_) {
    QObject::timerEvent(event);
    return;
  }
  killTimer(frameTimer_);
  frameTimer_ = 0;
  // Low priority lets queued input go first; the reposted request is checked by the filter again.
  QCoreApplication::postEvent(&window_, new QEvent(QEvent::UpdateRequest), Qt::LowEventPriority);
}

}  // namespace tonvale
