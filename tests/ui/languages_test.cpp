// The window in German, French and Spanish: every translation is finished
// and still in use, the window shows the language, no caption of the
// designed window is cut at any zoom, a run writes the same files as in
// English, and F1 opens the guide of the language.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QSettings>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QXmlStreamReader>
#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "form/control_table.h"
#include "support/file_contents.h"
#include "support/temp_folder.h"
#include "texts/translation.h"
#include "ui/binding/frm_tonvale.h"
#include "ui/desktop/desktop_window.h"
#include "ui/desktop/language.h"
#include "ui/desktop/probe_chart_panel.h"
#include "ui/desktop/user_guide.h"
#include "ui/lab/form_setup_source.h"
#include "ui/lab/lab_window.h"
#include "ui/qt_app.h"
#include "ui/scripted_platform.h"
#include "ui/widgets/caption_button.h"
#include "ui/window_driver.h"

namespace tonvale {
namespace {

const QStringList kTranslated{QStringLiteral("de"), QStringLiteral("fr"), QStringLiteral("es")};

class LanguageTest : public test::WidgetTest {
 protected:
  LanguageTest() { test::FreshSettings(); }
  ~LanguageTest() override {
    InstallLanguage(QStringLiteral("en"));
    QSettings().clear();
  }
  test::ScriptedPlatform platform;
};

// One message of a .ts file.
struct Entry {
  QString context, source, translation, type;
};

std::vector<Entry> ReadTs(const QString& path) {
  std::vector<Entry> entries;
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    ADD_FAILURE() << "cannot read " << path.toStdString();
    return entries;
  }
  QXmlStreamReader xml(&file);
  QString context;
  Entry entry;
  while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement()) continue;
    const auto name = xml.name();
    if (name == u"name") {
      context = xml.readElementText();
    } else if (name == u"message") {
      entry = Entry{context, {}, {}, {}};
    } else if (name == u"source") {
      entry.source = xml.readElementText(QXmlStreamReader::IncludeChildElements);
    } else if (name == u"translation") {
      entry.type = xml.attributes().value(QStringLiteral("type")).toString();
      entry.translation = xml.readElementText(QXmlStreamReader::IncludeChildElements);
      entries.push_back(entry);
    }
  }
  EXPECT_FALSE(xml.hasError()) << path.toStdString() << ": " << xml.errorString().toStdString();
  return entries;
}

QString TsPath(const QString& directory, const QString& language) {
  return directory + QStringLiteral("/tonvale_") + language + QStringLiteral(".ts");
}

// The place holders %1 ... %9 of a text, in order of number.
QStringList PlaceHolders(const QString& text) {
  QStringList found;
  static const QRegularExpression holder(QStringLiteral("%[1-9]"));
  for (const auto& match : holder.globalMatch(text)) found << match.captured();
  found.sort();
  found.removeDuplicates();
  return found;
}

// Whether a menu text marks a key: a single & before a letter.
bool HasAccelerator(const QString& text) {
  static const QRegularExpression accelerator(QStringLiteral("(^|[^&])&[^& ]"));
  return accelerator.match(text).hasMatch();
}

// Every text is translated, keeps its place holders and its accelerator,
// and no entry is left unfinished or vanished.
TEST(Translations, EveryEntryIsFinishedAndKeepsWhatTheCodeReads) {
  for (const QString& language : kTranslated) {
    const std::vector<Entry> entries = ReadTs(TsPath(TONVALE_TRANSLATIONS_DIR, language));
    EXPECT_GT(entries.size(), 0u) << language.toStdString();
    for (const Entry& e : entries) {
      SCOPED_TRACE(language.toStdString() + " " + e.context.toStdString() + ": " +
                   e.source.toStdString());
      EXPECT_TRUE(e.type.isEmpty()) << "marked " << e.type.toStdString();
      EXPECT_FALSE(e.translation.isEmpty() && !e.source.isEmpty());
      EXPECT_EQ(PlaceHolders(e.translation), PlaceHolders(e.source));
      EXPECT_EQ(HasAccelerator(e.translation), HasAccelerator(e.source));
      EXPECT_EQ(e.translation.count(u'\n'), e.source.count(u'\n')) << "line breaks";
    }
  }
}

// lupdate run over the sources again finds no text the .ts files lack:
// a text added to the code without its translations fails here.
TEST(Translations, HoldEveryTextOfTheSources) {
  QTemporaryDir copies;
  ASSERT_TRUE(copies.isValid());
  QStringList arguments{QStringLiteral("-silent"),
                        QStringLiteral("-locations"),
                        QStringLiteral("none"),
                        QStringLiteral("-no-obsolete"),
                        QStringLiteral("-tr-function-alias"),
                        QStringLiteral("QT_TRANSLATE_NOOP+=TONVALE_TEXT,QT_TRANSLATE_NOOP3+="
                                       "TONVALE_TEXT_FOR,translate+=Translation"),
                        QStringLiteral(TONVALE_SOURCES_DIR),
                        QStringLiteral("-ts")};
  for (const QString& language : kTranslated) {
    const QString copy = TsPath(copies.path(), language);
    ASSERT_TRUE(QFile::copy(TsPath(TONVALE_TRANSLATIONS_DIR, language), copy));
    QFile::setPermissions(copy, QFile::ReadOwner | QFile::WriteOwner);
    arguments << copy;
  }
  QProcess lupdate;
  lupdate.start(QStringLiteral(TONVALE_LUPDATE), arguments);
  ASSERT_TRUE(lupdate.waitForFinished(120000));
  ASSERT_EQ(lupdate.exitCode(), 0) << lupdate.readAllStandardError().toStdString();
  for (const QString& language : kTranslated) {
    const std::vector<Entry> before = ReadTs(TsPath(TONVALE_TRANSLATIONS_DIR, language));
    const std::vector<Entry> after = ReadTs(TsPath(copies.path(), language));
    for (const Entry& e : after) {
      EXPECT_TRUE(e.type.isEmpty()) << language.toStdString() << " lacks "
                                    << e.context.toStdString() << ": " << e.source.toStdString();
    }
    EXPECT_EQ(after.size(), before.size()) << language.toStdString();
  }
}

struct LanguageCase {
  const char* code;
  const char* begin;     // the caption of cmdBegin
  const char* fileMenu;  // the first menu's title
};

const LanguageCase kCases[] = {
    {"de", "Start", "&Datei"},
    {"fr", "Début", "&Fichier"},
    {"es", "Iniciar", "&Archivo"},
};

const char* const kGetTitlePrompt = "Enter your name, the date, and a title for this experiment:";

TEST_F(LanguageTest, TheWindowShowsTheLanguageInCaptionsMenusTipsAndBoxes) {
  for (const LanguageCase& c : kCases) {
    SCOPED_TRACE(c.code);
    InstallLanguage(QString::fromLatin1(c.code));
    ASSERT_EQ(InstalledLanguage(), QString::fromLatin1(c.code));
    DesktopWindow window{platform};
    frmTonvale& form = window.Form();
    EXPECT_EQ(form.cmdBegin->text(), QString::fromUtf8(c.begin));
    EXPECT_EQ(window.menuBar()->actions().value(0)->text(), QString::fromUtf8(c.fileMenu));
    EXPECT_NE(form.cmdBegin->toolTip(),
              QStringLiteral("Press to begin the calculation (from the beginning)."));
    EXPECT_NE(form.windowTitle(), QString::fromUtf8(kWindowCaption));
    // A box of the form, whose texts come through the lookup of the
    // layers below the window.
    platform.QueueText("");
    form.cmdGetTitle_Click();
    ASSERT_FALSE(platform.Shown().empty());
    EXPECT_NE(platform.Shown().back().text, kGetTitlePrompt);
    EXPECT_EQ(platform.Shown().back().text, Translation("Form", kGetTitlePrompt));
    // A text the student typed is shown as typed, in every language.
    platform.QueueText("Density");
    form.cmdGetTitle_Click();
    EXPECT_EQ(form.lblStudentID->text(), QStringLiteral("Density"));
  }
  InstallLanguage(QStringLiteral("en"));
  DesktopWindow english{platform};
  EXPECT_EQ(english.Form().cmdBegin->text(), QStringLiteral("Begin"));
  EXPECT_EQ(Translation("Form", kGetTitlePrompt), kGetTitlePrompt);
}

// Help > Language keeps the choice for the next start and says so in the
// language chosen; TONVALE_LANGUAGE wins over the choice for one start.
TEST_F(LanguageTest, AChoiceInHelpLanguageHoldsFromTheNextStart) {
  qunsetenv("TONVALE_LANGUAGE");
  DesktopWindow window{platform};
  auto* spanish = window.findChild<QAction*>(QStringLiteral("actLanguage_es"));
  ASSERT_NE(spanish, nullptr);
  spanish->trigger();
  EXPECT_EQ(ChosenLanguage(), QStringLiteral("es"));
  EXPECT_EQ(StartLanguage(), QStringLiteral("es"));
  EXPECT_EQ(InstalledLanguage(), QStringLiteral("en"));  // not before the next start
  ASSERT_FALSE(platform.Shown().empty());
  InstallLanguage(QStringLiteral("es"));
  EXPECT_EQ(
      platform.Shown().back().text,
      QCoreApplication::translate("Language", "Tonvale speaks this language from its next start.")
          .toStdString());
  EXPECT_NE(platform.Shown().back().text, "Tonvale speaks this language from its next start.");

  qputenv("TONVALE_LANGUAGE", "de");
  EXPECT_EQ(StartLanguage(), QStringLiteral("de"));
  qputenv("TONVALE_LANGUAGE", "xx");  // not a language Tonvale speaks
  EXPECT_EQ(StartLanguage(), QStringLiteral("es"));
  qunsetenv("TONVALE_LANGUAGE");
  ChooseLanguage(QString());
  EXPECT_TRUE(ChosenLanguage().isEmpty());
}

// The files a run writes: the setup file and the plot file.
std::vector<std::string> RunAndWrite(test::ScriptedPlatform& platform, const QString& language,
                                     const std::filesystem::path& folder) {
  InstallLanguage(language);
  DesktopWindow window{platform};
  frmTonvale& form = window.Form();
  platform.QueueText("Ana, 13 Dec 2026, pluck");
  form.cmdGetTitle_Click();
  test::BeginRun(form);
  test::TickUntilStored(form, 4);
  const std::filesystem::path setup = folder / (language.toStdString() + "-setup.txt");
  const std::filesystem::path plot = folder / (language.toStdString() + "-plot.txt");
  platform.QueueFile(setup.string());
  form.cmdWriteSetUp_Click();
  platform.QueueFile(plot.string());
  form.cmdWritePlotFile_Click();
  return {test::FileContents(setup), test::FileContents(plot)};
}

TEST_F(LanguageTest, ARunWritesTheSameFilesInEveryLanguage) {
  test::TempFolder folder;
  const std::vector<std::string> english =
      RunAndWrite(platform, QStringLiteral("en"), folder.path());
  ASSERT_FALSE(english[0].empty());
  ASSERT_FALSE(english[1].empty());
  for (const QString& language : kTranslated) {
    EXPECT_EQ(RunAndWrite(platform, language, folder.path()), english) << language.toStdString();
  }
}

// The fields read a period as the decimal point in every language; a comma
// is no decimal point, and the field refuses the text as it refuses any
// other that is not a number.
TEST_F(LanguageTest, FieldsReadAPeriodAndRefuseAComma) {
  for (const QString& language : kTranslated) {
    SCOPED_TRACE(language.toStdString());
    InstallLanguage(language);
    DesktopWindow window{platform};
    frmTonvale& form = window.Form();
    const StringModel before = form.m;
    test::PasteInto(form.txtDensity, QStringLiteral("0,5"));
    EXPECT_TRUE(test::ModelDifferences(before, form.m).empty());
    test::PasteInto(form.txtDensity, QStringLiteral("0.5"));
    EXPECT_FALSE(test::ModelDifferences(before, form.m).empty());
  }
}

// The room a caption takes as its control draws it: broken at spaces, or,
// when a word is wider than the control, anywhere (a button does that: the
// designed PRNT stands letter over letter).
struct Room {
  QRect needed;
  bool wordBroken = false;
};

Room Needed(const QWidget& control, const QRect& area, const QString& text) {
  const QFontMetrics metrics = control.fontMetrics();
  const QRect wrapped = metrics.boundingRect(area, Qt::AlignLeft | Qt::TextWordWrap, text);
  if (wrapped.width() <= area.width()) return {wrapped, false};
  return {metrics.boundingRect(area, Qt::AlignLeft | Qt::TextWrapAnywhere, text), true};
}

// Every caption of the designed window fits its control at 100 and at
// 200 %: no word broken, no line below its edge. A few English captions of
// the design run a line past their label's lower edge or stand letter over
// letter on their button; a translation may do as they do, and no more.
TEST_F(LanguageTest, NoCaptionIsCutAtAnyZoom) {
  for (const QString& language : kTranslated) {
    InstallLanguage(language);
    DesktopWindow window{platform};
    window.show();
    frmTonvale& form = window.Form();
    for (const int percent : {100, 200}) {
      window.SetZoomPercent(percent, false);
      for (const ControlRow& row : ControlTable()) {
        if (row.kind != ControlKind::Label && row.kind != ControlKind::Graphical &&
            row.kind != ControlKind::Standard) {
          continue;
        }
        auto* widget = form.findChild<QWidget*>(QString::fromUtf8(row.name));
        ASSERT_NE(widget, nullptr) << row.name;
        auto* label = qobject_cast<QLabel*>(widget);
        const QString text =
            label != nullptr ? label->text() : static_cast<CaptionButton*>(widget)->text();
        // A button's bevel takes two pixels each side.
        const QRect area =
            label != nullptr ? label->contentsRect() : widget->rect().adjusted(2, 2, -2, -2);
        const Room room = Needed(*widget, area, text);
        const Room english = Needed(*widget, area, QString::fromUtf8(row.text));
        SCOPED_TRACE(language.toStdString() + " at " + std::to_string(percent) + " %: " + row.name +
                     " \"" + text.toStdString() + "\"");
        EXPECT_TRUE(!room.wordBroken || english.wordBroken) << "a word is wider than the control";
        EXPECT_LE(room.needed.height(), std::max(area.height(), english.needed.height()))
            << "lines run past the lower edge";
      }
    }
  }
}

// Whether a text a person reads came through a translation: in the
// pseudo-language every translated text stands in brackets. Texts without a
// letter (numbers, "t=0.0"), the program's name and the names of the
// languages in Help > Language are the same in every language.
bool Untranslated(const QString& text) {
  const QString trimmed = text.trimmed();
  if (trimmed.isEmpty() || trimmed == QLatin1String("Tonvale")) return false;
  if (!std::any_of(trimmed.begin(), trimmed.end(), [](QChar c) { return c.isLetter(); })) {
    return false;
  }
  for (const LanguageEntry& language : Languages()) {
    if (trimmed == QString::fromUtf8(language.nativeName)) return false;
  }
  return !trimmed.contains(u'[');
}

void ExpectTranslated(QWidget& top, QStringList& untranslated) {
  QList<QWidget*> widgets = top.findChildren<QWidget*>();
  widgets << &top;
  for (QWidget* widget : widgets) {
    if (qobject_cast<QLineEdit*>(widget) != nullptr) continue;  // what the student types
    QStringList texts{widget->toolTip(), widget->accessibleName(), widget->accessibleDescription()};
    if (auto* label = qobject_cast<QLabel*>(widget)) texts << label->text();
    if (auto* button = qobject_cast<QAbstractButton*>(widget)) texts << button->text();
    if (auto* group = qobject_cast<QGroupBox*>(widget)) texts << group->title();
    if (auto* tabs = qobject_cast<QTabWidget*>(widget)) {
      for (int i = 0; i < tabs->count(); ++i) texts << tabs->tabText(i);
    }
    if (auto* box = qobject_cast<QComboBox*>(widget)) {
      for (int i = 0; i < box->count(); ++i) texts << box->itemText(i);
    }
    for (QAction* action : widget->actions()) {
      texts << action->text() << action->toolTip() << action->statusTip();
      if (QMenu* menu = action->menu()) texts << menu->title();
    }
    if (widget->isWindow()) texts << widget->windowTitle();
    for (const QString& text : texts) {
      if (Untranslated(text)) untranslated << widget->objectName() + QStringLiteral(": ") + text;
    }
  }
}

// Every text of the window, its menus and the panels around it comes through
// a translation: a text added without one shows here.
TEST_F(LanguageTest, EveryTextOfTheWindowAndItsPanelsIsLookedUp) {
  InstallLanguage(QString::fromLatin1(kPseudoLanguage));
  DesktopWindow window{platform};
  window.show();
  window.SetExperimentPanelShown(true);
  QStringList untranslated;
  for (QWidget* top : QApplication::topLevelWidgets()) {
    if (top->isVisible()) ExpectTranslated(*top, untranslated);
  }
  ExpectTranslated(window.ProbeChart(), untranslated);
  ExpectTranslated(OpenSchemeLab(window.Form()), untranslated);
  untranslated.removeDuplicates();
  EXPECT_TRUE(untranslated.isEmpty()) << untranslated.join(u'\n').toStdString();
}

// F1 opens the guide of the language, whose links within the page all lead
// to a heading, and whose pictures and exercises are bundled.
TEST_F(LanguageTest, TheGuideIsTheOneOfTheLanguage) {
  for (const QString& language : kTranslated) {
    SCOPED_TRACE(language.toStdString());
    InstallLanguage(language);
    QFile file(QStringLiteral(TONVALE_DOCS_DIR "/") + language + QStringLiteral("/user-guide.md"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(UserGuideMarkdown(), QString::fromUtf8(file.readAll()));
    QWidget owner;
    QTextBrowser* browser = ShowUserGuide(&owner);
    ASSERT_NE(browser, nullptr);
    EXPECT_EQ(browser->source().path(),
              QStringLiteral("/guide/") + language + QStringLiteral("/user-guide.md"));
    QTextDocument& document = *browser->document();
    QSet<QString> anchors;
    QStringList links;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
      for (auto it = block.begin(); !it.atEnd(); ++it) {
        const QTextCharFormat format = it.fragment().charFormat();
        for (const QString& name : format.anchorNames()) anchors.insert(name);
        const QString href = format.anchorHref();
        if (!href.isEmpty()) links << href;
        if (format.isImageFormat()) {
          const QUrl picture = browser->source().resolved(QUrl(format.toImageFormat().name()));
          EXPECT_TRUE(document.resource(QTextDocument::ImageResource, picture).isValid())
              << picture.toString().toStdString();
        }
      }
    }
    EXPECT_GE(links.size(), 10);
    for (const QString& href : links) {
      if (href.startsWith(u'#')) {
        EXPECT_TRUE(anchors.contains(href.mid(1))) << href.toStdString();
      } else if (!href.contains(u':')) {
        const QUrl target = browser->source().resolved(QUrl(href));
        EXPECT_TRUE(QFile::exists(u':' + target.path())) << href.toStdString();
      }
    }
  }
}

}  // namespace
}  // namespace tonvale
