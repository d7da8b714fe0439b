// The question whether to save, before the main window closes.

#include "ui/desktop/quit_question.h"

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QWidget>

#include "ui/binding/frm_tonvale.h"
#include "ui/widgets/platform.h"

namespace tonvale {
namespace {

// An event filter on the main window; its QObject parent is the window, so the window deletes it.
class QuitQuestion : public QObject {
 public:
  QuitQuestion(QWidget& window, frmTonvale& form) : QObject(&window), form_(form) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    // Any other event, and a close with nothing changed since the last file, passes on untouched
    // and the window closes as usual.
    if (event->type() != QEvent::Close || !form_.form().SetUpChangedSinceFile()) {
      return QObject::eventFilter(watched, event);
    }
    switch (form_.platform.AskToSave(
        QCoreApplication::translate("QuitQuestion",
                                    "The set-up has changed since it was last written or read. "
                                    "Write it to a setup file before quitting?")
            .toStdString())) {
      case SaveChoice::Discard:
        // Returning false lets the close event through, so the window closes.
        return false;
      case SaveChoice::Save:
        form_.cmdWriteSetUp_Click();
        // A cancelled or failed save keeps the window open.
        if (!form_.form().SetUpChangedSinceFile()) return false;
        break;
      case SaveChoice::Cancel:
        break;
    }
    // Cancel, and a Save that still leaves changes, end here: the ignored event and the true
    // return keep the window open.
    event->ignore();
    return true;
  }

 private:
  frmTonvale& form_;
};

}  // namespace

void AskToSaveOnClose(QWidget& window, frmTonvale& form) {
  window.installEventFilter(new QuitQuestion(window, form));
}

}  // namespace tonvale
