#pragma once
// The desktop's own boxes and file dialog behind the Platform interface.

#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>

#include "ui/widgets/platform.h"

namespace tonvale {

// A filter list in Qt's form: each pair becomes "desc (patterns)".
struct QtFileFilters {
  QStringList filters;
  QString selected;  // the filter shown first; empty when there is none
};

// "All Files (*.*)|*.*|Text Files (*.txt)|*.txt" with index 2 gives
// {"All Files (*)", "Text Files (*.txt)"} with "Text Files (*.txt)" selected.
// A pattern "*.*" means every file, also one without a dot; patterns joined
// by ";" become Qt's blank-separated list. A description's own "(...)" is
// replaced by the patterns Qt matches. An index outside the list selects the
// first filter; a description without its pattern is dropped.
QtFileFilters TranslateFileFilter(const std::string& filter, int32_t filterIndex);

// The suffix a save under this Qt name filter gives a name without one:
// "txt" for "Text Files (*.txt)", nothing for "All Files (*)" or a filter of
// several patterns.
QString FilterSuffix(const QString& nameFilter);

// The name with ".suffix" added when its file name has no dot, as Qt's own
// default suffix does; unchanged when the suffix is empty.
QString WithDefaultSuffix(const QString& fileName, const QString& suffix);

class QtPlatform : public Platform {
 public:
  explicit QtPlatform(QWidget* dialogParent = nullptr) : parent_(dialogParent) {}

  // The window the boxes are modal to.
  void SetDialogParent(QWidget* parent) { parent_ = parent; }

  void ShowMessage(const std::string& text) override;
  std::string AskText(const std::string& prompt, const std::string& title,
                      const std::string& defaultAnswer,
                      std::optional<ScreenTwips> place = std::nullopt) override;
  std::optional<std::string> ChooseFile(FileDialogMode mode, const std::string& filter,
                                        int32_t filterIndex, const std::string& title) override;
  SaveChoice AskToSave(const std::string& text) override;
  std::unique_ptr<ProgressBox> BeginProgress(const std::string& label) override;
  void SetBusy(bool busy) override;

 private:
  // While a box is open the pointer is the ordinary one, busy or not.
  class OrdinaryPointer;

  QPointer<QWidget> parent_;
  int busy_ = 0;
};

}  // namespace tonvale
