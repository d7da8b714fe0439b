/*
 * Picks, stores and installs the window's language, and makes the Help > Language menu. The choice
 * is kept in QSettings under one key, and the start language is worked out from the environment,
 * that choice and the system's languages. InstallLanguage first removes whatever was installed and
 * then installs the program's bundled translation, Qt's own translation and the lower layers' text
 * lookup. The installed state lives in one shared record that InstalledLanguage and GuideFile
 * read. The pseudo language needs no file: a translator that reshapes every text.
 */
#include "ui/desktop/language.h"

#include <QActionGroup>
#include <QApplication>
#include <QFile>
#include <QLibraryInfo>
#include <QLocale>
#include <QMenu>
#include <QSettings>
#include <QTranslator>
#include <array>
#include <memory>
#include <utility>

#include "texts/translation.h"

namespace tonvale {

namespace {

// The order here is the order of Languages() and of the menu entries; each code is what Speaks
// compares and what names the bundled file tonvale_<code>.qm.
constexpr std::array kLanguages{
    LanguageEntry{"en", "English"},
    LanguageEntry{"de", "Deutsch"},
    LanguageEntry{"fr", "Français"},
    LanguageEntry{"es", "Español"},
};

const QString kLanguageKey = QStringLiteral("ui/language");

// An exact, case-sensitive match, so "" and "pseudo" are not spoken and callers that accept pseudo
// test it on their own.
bool Speaks(const QString& code) {
  for (const LanguageEntry& language : kLanguages) {
    if (code == QLatin1String(language.code)) return true;
  }
  return false;
}

// Each letter that has an accented twin gets it, and the text grows by
// about a third, so that a caption that would be cut shows it. Place
// holders (%1), accelerators (&F), tags (<b>) and entities (&amp;) stay as
// they are, since the code reads them.
QString Pseudo(const QString& text) {
  // The two strings pair by position: a letter's index in plain picks its twin in accented, so
  // both must keep the same length and order.
  static const QString plain = QStringLiteral("aeiouyAEIOUYcnsCNS");
  static const QString accented = QStringLiteral("áéîõüýÅÉÎÕÜÝçñšÇÑŠ");
  QString shown;
  shown.reserve(text.size() * 2);
  int letters = 0;
  for (qsizetype i = 0; i < text.size(); ++i) {
    const QChar c = text[i];
    // Only one digit is taken, and it does not count as a letter; in "%12" the "2" falls through
    // and stays as it is, since digits have no twin.
    if (c == u'%' && i + 1 < text.size() && text[i + 1].isDigit()) {
      shown += c;
      shown += text[++i];
      continue;
    }
    // A tag or an entity (a short word between & and ;) is copied whole.
    if (c == u'<' || c == u'&') {
      const qsizetype end = text.indexOf(c == u'<' ? u'>' : u';', i);
      const QStringView inside = QStringView(text).mid(i + 1, end - i - 1);
      // For "&amp;" the ';' is four characters on with no space, so it is copied whole. "&File"
      // has no ';', so end is -1 and it goes on character by character, leaving the & unchanged.
      if (end > i && (c == u'<' || (end - i < 8 && !inside.contains(u' ')))) {
        shown += QStringView(text).mid(i, end - i + 1);
        i = end;
        continue;
      }
    }
    const qsizetype at = plain.indexOf(c);
    shown += at >= 0 ? accented[at] : c;
    if (c.isLetter()) ++letters;
  }
  // A text with no letters, such as "%1" or "...", comes back unchanged, without brackets.
  if (letters == 0) return text;
  // For "Open %1", the letters O, p, e and n count four, and (4 + 2) / 3 gives two tildes: "[Õpéñ
  // %1~~]".
  return QStringLiteral("[") + shown + QString((letters + 2) / 3, u'~') + QStringLiteral("]");
}

// Loads no file; it answers every lookup from the source text whatever the context, and isEmpty
// reports false so that it counts as holding translations.
class PseudoTranslator : public QTranslator {
 public:
  using QTranslator::QTranslator;
  bool isEmpty() const override { return false; }
  QString translate(const char* /*context*/, const char* sourceText, const char* /*disambiguation*/,
                    int /*n*/) const override {
    return Pseudo(QString::fromUtf8(sourceText));
  }
};

// Handed to SetTextLookup while a translation is installed, so the lower layers' texts go through
// the same installed translators and fall back to the source text.
std::string LookUp(const char* context, const char* text) {
  return QCoreApplication::translate(context, text).toStdString();
}

// Owns the installed translators, so each stays alive exactly as long as it is installed.
struct Installed {
  QString code = QStringLiteral("en");
  std::unique_ptr<QTranslator> own;
  std::unique_ptr<QTranslator> qt;
};

// One record, made on first call and shared by InstallLanguage, InstalledLanguage and GuideFile.
Installed& Current() {
  static Installed installed;
  return installed;
}

}  // namespace

std::span<const LanguageEntry> Languages() { return kLanguages; }

QString ChosenLanguage() {
  // A stored code that is no longer in the list reads as "", the same as following the system.
  const QString code = QSettings().value(kLanguageKey).toString();
  return Speaks(code) ? code : QString();
}

void ChooseLanguage(const QString& code) {
  // The system entry (an empty code) or any unknown code removes the key, so the next start
  // follows the system.
  if (Speaks(code)) {
    QSettings().setValue(kLanguageKey, code);
  } else {
    QSettings().remove(kLanguageKey);
  }
}

QString StartLanguage() {
  const QString asked = qEnvironmentVariable("TONVALE_LANGUAGE");
  if (Speaks(asked) || asked == QLatin1String(kPseudoLanguage)) return asked;
  const QString chosen = ChosenLanguage();
  if (!chosen.isEmpty()) return chosen;
  for (const QString& name : QLocale::system().uiLanguages()) {
    // "de-CH" gives "de", "pt_BR" gives "pt" and "FR" gives "fr"; the first one spoken wins.
    const QString code = name.section(u'-', 0, 0).section(u'_', 0, 0).toLower();
    if (Speaks(code)) return code;
  }
  return QStringLiteral("en");
}

void InstallLanguage(const QString& code) {
  Installed& installed = Current();
  // Each call starts from English, so the early returns below leave English, no lookup and "en"
  // behind.
  for (std::unique_ptr<QTranslator>* translator : {&installed.own, &installed.qt}) {
    if (*translator) QCoreApplication::removeTranslator(translator->get());
    translator->reset();
  }
  SetTextLookup(nullptr);
  installed.code = QStringLiteral("en");
  if (code == QLatin1String(kPseudoLanguage)) {
    installed.own = std::make_unique<PseudoTranslator>();
  } else if (Speaks(code) && code != QLatin1String("en")) {
    auto own = std::make_unique<QTranslator>();
    // A translation that fails to load leaves the window in English.
    if (!own->load(QStringLiteral(":/translations/tonvale_") + code + QStringLiteral(".qm")))
      return;
    installed.own = std::move(own);
    // Qt's own dialogs (the file dialog, the buttons of a box) speak the
    // language too when the system has Qt's translations.
    auto qt = std::make_unique<QTranslator>();
    if (qt->load(QStringLiteral("qtbase_") + code,
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
      installed.qt = std::move(qt);
    }
  } else {
    return;
  }
  // Qt searches the translator installed last first, so the program's own texts win over Qt's.
  if (installed.qt) QCoreApplication::installTranslator(installed.qt.get());
  QCoreApplication::installTranslator(installed.own.get());
  SetTextLookup(&LookUp);
  // The code is set only once everything is installed, so InstalledLanguage never names a language
  // that failed.
  installed.code = code;
}

QString InstalledLanguage() { return Current().code; }

QString GuideFile(const QString& name) {
  const QString code = InstalledLanguage();
  const QString translated = QStringLiteral(":/guide/") + code + u'/' + name;
  // For German this is ":/guide/de/user-guide.md" when bundled; otherwise ":/guide/user-guide.md".
  if (code != QLatin1String("en") && QFile::exists(translated)) return translated;
  return QStringLiteral(":/guide/") + name;
}

QMenu* NewLanguageMenu(QWidget* parent, std::function<void(const QString&)> tell) {
  auto* menu = new QMenu(QCoreApplication::translate("Language", "&Language"), parent);
  menu->setObjectName(QStringLiteral("menuLanguage"));
  auto* group = new QActionGroup(menu);
  const QString chosen = ChosenLanguage();
  // An empty code is the system entry, named "actLanguage_system"; the others are named like
  // "actLanguage_de".
  auto add = [&](const QString& code, const QString& name) {
    QAction* action = menu->addAction(name);
    action->setObjectName(QStringLiteral("actLanguage_") +
                          (code.isEmpty() ? QStringLiteral("system") : code));
    action->setCheckable(true);
    // The group is exclusive, so only the stored choice is checked, or the system entry when
    // nothing is stored.
    action->setChecked(code == chosen);
    group->addAction(action);
    // The lambda captures code and tell by value, because add's locals are gone by the time the
    // action fires.
    QObject::connect(action, &QAction::triggered, menu, [code, tell] {
      ChooseLanguage(code);
      // The system entry reports StartLanguage, which the environment variable can still override.
      // No note is given when that language is already installed.
      const QString spoken = code.isEmpty() ? StartLanguage() : code;
      if (spoken == InstalledLanguage() || !tell) return;
      // Said in the language chosen, so that its reader understands it.
      const char* note =
          QT_TRANSLATE_NOOP("Language", "Tonvale speaks this language from its next start.");
      QString said = QString::fromUtf8(note);
      // A separate translator that is never installed, so the running window keeps its language;
      // if the load fails, the English text stays.
      QTranslator translator;
      if (translator.load(QStringLiteral(":/translations/tonvale_") + spoken +
                          QStringLiteral(".qm"))) {
        const QString translated = translator.translate("Language", note);
        if (!translated.isEmpty()) said = translated;
      }
      tell(said);
    });
  };
  add(QString(), QCoreApplication::translate("Language", "Same as the System"));
  menu->addSeparator();
  for (const LanguageEntry& language : kLanguages) {
    add(QString::fromLatin1(language.code), QString::fromUtf8(language.nativeName));
  }
  return menu;
}

}  // namespace tonvale
