#pragma once
// Screen updates of a top-level window at most once a frame. A run at 1 ms
// draws every tick into the picture surfaces, but a display shows about 60
// pictures a second; every update the window sends beyond that only keeps
// the display server busy, and the window's clicks wait behind them there.
// A request that comes early is held until the frame is due; Qt asks for no
// other while one is outstanding, so what was drawn meanwhile goes out with
// the held one.

#include <QElapsedTimer>
#include <QObject>

class QWidget;

namespace tonvale {

class FramePacer : public QObject {
 public:
  static constexpr qint64 kFrameMilliseconds = 16;

  // Paces `window` (a top-level widget) for as long as it lives.
  explicit FramePacer(QWidget& window);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void timerEvent(QTimerEvent* event) override;

 private:
  QWidget& window_;
  QElapsedTimer presented_;
  int frameTimer_ = 0;  // a held update is due when it fires
};

}  // namespace tonvale
