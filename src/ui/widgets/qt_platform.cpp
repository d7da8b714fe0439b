/*
 * Answers the window's requests for messages, questions, text input, file names and progress with
 * Qt's modal dialogs, each parented to parent_. Every modal call holds an OrdinaryPointer while it
 * runs, so a wait cursor set by SetBusy turns back into an arrow for the dialog and returns when
 * the dialog closes. The "desc|pattern|..." filter text goes through TranslateFileFilter into Qt
 * name filters. For save dialogs, FilterSuffix derives the default suffix from the filter chosen.
 * Progress maps any int64 count onto a QProgressDialog with a fixed million steps.
 */
#include "ui/widgets/qt_platform.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QProgressDialog>
#include <QScreen>
#include <algorithm>

#include "ui/widgets/twips.h"

namespace tonvale {
namespace {

QString FromUtf8(const std::string& text) { return QString::fromStdString(text); }

// Texts arrive with CR LF line breaks; Qt breaks lines at LF alone.
QString WithQtLineBreaks(const std::string& text) {
  QString s = FromUtf8(text);
  s.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  return s;
}

// Splits a ";"-separated list, trims each pattern and joins them with spaces; e.g. "*.txt; *.*"
// gives "*.txt *". A list of only separators or blanks gives an empty string, which
// TranslateFileFilter takes as a pair to drop.
QString QtPatterns(const QString& pattern) {
  QStringList out;
  for (const QString& p : pattern.split(u';', Qt::SkipEmptyParts)) {
    const QString trimmed = p.trimmed();
    if (trimmed.isEmpty()) continue;
    // "*.*" meant every file where it comes from; in Qt it would skip names
    // without a dot.
    out << (trimmed == QStringLiteral("*.*") ? QStringLiteral("*") : trimmed);
  }
  return out.join(u' ');
}

// Drops a trailing parenthesised part, e.g. "Text files (*.txt)" becomes "Text files", so the
// patterns are not shown twice once TranslateFileFilter appends its own; text without "(" is only
// trimmed.
QString DescriptionWithoutPatterns(const QString& description) {
  QString d = description.trimmed();
  if (d.endsWith(u')')) {
    const qsizetype open = d.lastIndexOf(u'(');
    if (open >= 0) d = d.left(open).trimmed();
  }
  return d;
}

// Falls back to the primary screen when there is no parent or the parent has no screen yet.
QScreen* ScreenOf(QWidget* w) {
  if (w != nullptr && w->screen() != nullptr) return w->screen();
  return QGuiApplication::primaryScreen();
}

// The desktop's progress dialog, window-modal. Setting its value delivers
// the pending events, and it shows itself once the work looks like lasting
// longer than its minimum duration.
class QtProgressBox final : public ProgressBox {
 public:
  QtProgressBox(QWidget* parent, const std::string& label)
      : dialog_(WithQtLineBreaks(label), QCoreApplication::translate("QtPlatform", "Cancel"), 0,
                kSteps, parent) {
    dialog_.setWindowTitle(QString::fromUtf8(kApplicationTitle));
    dialog_.setWindowModality(Qt::WindowModal);
    dialog_.setMinimumDuration(500);
    // With auto close and auto reset off, reaching the maximum neither hides nor resets the
    // dialog; it stays until the box is destroyed.
    dialog_.setAutoClose(false);
    dialog_.setAutoReset(false);
    dialog_.setValue(0);
  }
  bool Advance(int64_t done, int64_t total) override {
    // Scales done/total onto 0..kSteps, clamped when done runs past total or below zero; e.g. 3 of
    // 4 gives 750000. A total of zero or less shows step 0.
    const int64_t step = total > 0 ? std::clamp<int64_t>(done * kSteps / total, 0, kSteps) : 0;
    dialog_.setValue(static_cast<int>(step));
    // False once Cancel was pressed, telling the work to stop.
    return !dialog_.wasCanceled();
  }

 private:
  static constexpr int kSteps = 1'000'000;
  QProgressDialog dialog_;
};

}  // namespace

QtFileFilters TranslateFileFilter(const std::string& filter, int32_t filterIndex) {
  QtFileFilters result;
  const QStringList parts = FromUtf8(filter).split(u'|');
  // Walks the parts two at a time; a trailing odd part without a pattern is ignored.
  for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
    const QString patterns = QtPatterns(parts[i + 1]);
    if (patterns.isEmpty()) continue;
    QString description = DescriptionWithoutPatterns(parts[i]);
    if (description.isEmpty()) description = patterns;
    result.filters << description + QStringLiteral(" (") + patterns + u')';
  }
  if (!result.filters.isEmpty()) {
    // filterIndex counts among the filters kept, not the pairs given; out of range selects the
    // first. E.g. "Text (*.txt)|*.txt|All|*.*" with index 2 selects "All (*)".
    const bool inRange = filterIndex >= 1 && filterIndex <= result.filters.size();
    result.selected = result.filters[inRange ? filterIndex - 1 : 0];
  }
  return result;
}

class QtPlatform::OrdinaryPointer {
 public:
  // Only when busy_ is above zero does it push an arrow cursor onto Qt's override stack, and it
  // pops it again on destruction; at zero it does nothing.
  explicit OrdinaryPointer(const QtPlatform& platform) : set_(platform.busy_ > 0) {
    if (set_) QGuiApplication::setOverrideCursor(Qt::ArrowCursor);
  }
  ~OrdinaryPointer() {
    if (set_) QGuiApplication::restoreOverrideCursor();
  }
  OrdinaryPointer(const OrdinaryPointer&) = delete;
  OrdinaryPointer& operator=(const OrdinaryPointer&) = delete;

 private:
  bool set_;
};

// Returns a suffix only for a single "*.ext" pattern in the last parentheses whose ext is letters,
// digits, "_" or "-": "Pictures (*.png)" gives "png", while "(*.png *.jpg)", "(*)" and
// "(*.tar.gz)" give an empty suffix.
QString FilterSuffix(const QString& nameFilter) {
  const qsizetype open = nameFilter.lastIndexOf(u'(');
  if (open < 0 || !nameFilter.endsWith(u')')) return {};
  const QString pattern = nameFilter.mid(open + 1, nameFilter.size() - open - 2).trimmed();
  if (!pattern.startsWith(QStringLiteral("*.")) || pattern.contains(u' ')) return {};
  const QString suffix = pattern.mid(2);
  const bool plain = !suffix.isEmpty() && std::all_of(suffix.begin(), suffix.end(), [](QChar c) {
    return c.isLetterOrNumber() || c == u'_' || c == u'-';
  });
  return plain ? suffix : QString();
}

QString WithDefaultSuffix(const QString& fileName, const QString& suffix) {
  // Only the name part is checked for a dot, so "/a.b/plot" becomes "/a.b/plot.png" but "plot.old"
  // stays as it is.
  if (suffix.isEmpty() || QFileInfo(fileName).fileName().contains(u'.')) return fileName;
  return fileName + u'.' + suffix;
}

void QtPlatform::ShowMessage(const std::string& text) {
  const OrdinaryPointer pointer(*this);
  QMessageBox box(QMessageBox::NoIcon, QString::fromUtf8(kApplicationTitle), WithQtLineBreaks(text),
                  QMessageBox::Ok, parent_);
  box.setTextFormat(Qt::PlainText);
  box.exec();
}

SaveChoice QtPlatform::AskToSave(const std::string& text) {
  const OrdinaryPointer pointer(*this);
  QMessageBox box(QMessageBox::Question, QString::fromUtf8(kApplicationTitle),
                  WithQtLineBreaks(text),
                  QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, parent_);
  box.setTextFormat(Qt::PlainText);
  box.setDefaultButton(QMessageBox::Save);
  // Any other result, such as closing the box, counts as Cancel.
  switch (box.exec()) {
    case QMessageBox::Save:
      return SaveChoice::Save;
    case QMessageBox::Discard:
      return SaveChoice::Discard;
    default:
      return SaveChoice::Cancel;
  }
}

std::string QtPlatform::AskText(const std::string& prompt, const std::string& title,
                                const std::string& defaultAnswer,
                                std::optional<ScreenTwips> place) {
  const OrdinaryPointer pointer(*this);
  QInputDialog dialog(parent_);
  dialog.setInputMode(QInputDialog::TextInput);
  dialog.setWindowTitle(FromUtf8(title));
  dialog.setLabelText(WithQtLineBreaks(prompt));
  dialog.setTextValue(FromUtf8(defaultAnswer));
  // The prompt is shown as written, never read as markup.
  if (auto* label = dialog.findChild<QLabel*>()) label->setTextFormat(Qt::PlainText);
  if (place) {
    QScreen* screen = ScreenOf(parent_);
    // The place is in twips from the screen's top-left corner, turned into pixels per axis at the
    // screen's logical dots per inch.
    const int x = TwipsToPixels(place->left, kTwipsPerInch / screen->logicalDotsPerInchX());
    const int y = TwipsToPixels(place->top, kTwipsPerInch / screen->logicalDotsPerInchY());
    dialog.move(screen->geometry().topLeft() + QPoint(x, y));
  }
  // A cancel returns the same empty string as an empty accepted answer.
  if (dialog.exec() != QDialog::Accepted) return {};
  return dialog.textValue().toStdString();
}

std::optional<std::string> QtPlatform::ChooseFile(FileDialogMode mode, const std::string& filter,
                                                  int32_t filterIndex, const std::string& title) {
  const OrdinaryPointer pointer(*this);
  QFileDialog dialog(parent_);
  if (!title.empty()) dialog.setWindowTitle(FromUtf8(title));
  const bool save = mode == FileDialogMode::Save;
  dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  // In open mode only an existing file can be accepted.
  dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
  const QtFileFilters filters = TranslateFileFilter(filter, filterIndex);
  if (!filters.filters.isEmpty()) {
    dialog.setNameFilters(filters.filters);
    dialog.selectNameFilter(filters.selected);
  }
  if (save) {
    // Qt's dialog adds the suffix itself, so that it asks before replacing
    // the file with the suffix; the filter the user picks decides it.
    dialog.setDefaultSuffix(FilterSuffix(dialog.selectedNameFilter()));
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog,
                     [&dialog](const QString& f) { dialog.setDefaultSuffix(FilterSuffix(f)); });
  }
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  const QStringList chosen = dialog.selectedFiles();
  if (chosen.isEmpty() || chosen.front().isEmpty()) return std::nullopt;
  // A desktop's own dialog may leave the suffix to the program.
  if (save) return WithDefaultSuffix(chosen.front(), dialog.defaultSuffix()).toStdString();
  return chosen.front().toStdString();
}

std::unique_ptr<ProgressBox> QtPlatform::BeginProgress(const std::string& label) {
  return std::make_unique<QtProgressBox>(parent_, label);
}

void QtPlatform::SetBusy(bool busy) {
  // Each true pushes one wait cursor and counts it; a false pops one only while the count is above
  // zero, so an unmatched false leaves the cursor stack alone.
  if (busy) {
    ++busy_;
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
  } else if (busy_ > 0) {
    --busy_;
    QGuiApplication::restoreOverrideCursor();
  }
}

}  // namespace tonvale
