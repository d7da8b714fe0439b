#pragma once
// The languages the window speaks. English is the program's own; the others
// come from translations bundled into the program, together with Qt's own
// translations of its dialogs when the system has them. The command line
// always speaks English.

#include <QString>
#include <functional>
#include <span>

class QMenu;
class QWidget;

namespace tonvale {

struct LanguageEntry {
  const char* code;        // "en", "de" ...
  const char* nativeName;  // as the language names itself: "Deutsch"
};

// The languages of Help > Language, English first.
std::span<const LanguageEntry> Languages();

// Every text made about a third longer, with accented letters: shows where
// a translation would be cut. Chosen with TONVALE_LANGUAGE=pseudo.
inline constexpr const char* kPseudoLanguage = "pseudo";

// The language chosen in Help > Language ("" follows the system's).
QString ChosenLanguage();
void ChooseLanguage(const QString& code);

// The language the window speaks at start: TONVALE_LANGUAGE when it names
// one, else the language chosen, else the first of the system's languages
// that Tonvale speaks, else English.
QString StartLanguage();

// Speaks `code` from now on: the program's translation, Qt's own and the
// lookup of the layers below the window; English removes them all. Windows
// already open keep their texts.
void InstallLanguage(const QString& code);

// The language installed last ("en" before any).
QString InstalledLanguage();

// A file of the bundled guide (user-guide.md, exercises.md) in the installed
// language, as a resource path.
QString GuideFile(const QString& name);

// Help > Language: one checkable entry per language and one that follows
// the system; a choice is kept and takes effect at the next start, which
// `tell` says to the user (in the language chosen).
QMenu* NewLanguageMenu(QWidget* parent, std::function<void(const QString&)> tell);

}  // namespace tonvale
