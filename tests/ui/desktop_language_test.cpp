// The desktop around the designed window in another language: its menus'
// boxes, the status line, About, the accessible names and the exports' texts
// are looked up, while the files the exports write keep their English bytes.
// The pseudo-language stands for a translation: every text it looks up comes
// back bracketed, e.g. "[Réådý~~]".

#include <gtest/gtest.h>

#include <QAction>
#include <QLineEdit>
#include <QSettings>
#include <filesystem>
#include <string>
#include <vector>

#include "support/file_contents.h"
#include "support/temp_folder.h"
#include "ui/binding/frm_tonvale.h"
#include "ui/desktop/accessibility.h"
#include "ui/desktop/desktop_window.h"
#include "ui/desktop/exports.h"
#include "ui/desktop/language.h"
#include "ui/desktop/status_line.h"
#include "ui/qt_app.h"
#include "ui/scripted_platform.h"
#include "ui/window_driver.h"

namespace tonvale {
namespace {

namespace fs = std::filesystem;

class DesktopLanguageTest : public test::WidgetTest {
 protected:
  DesktopLanguageTest() { test::FreshSettings(); }
  ~DesktopLanguageTest() override {
    InstallLanguage(QStringLiteral("en"));
    QSettings().clear();
  }

  struct Shown {
    const char* where;
    QString text;
  };

  // The texts of a few places of the desktop, as a window made now shows them.
  static std::vector<Shown> TextsOfTheDesktop(const QString& language) {
    InstallLanguage(language);
    test::ScriptedPlatform platform;
    DesktopWindow window{platform};
    frmTonvale& form = window.Form();
    const StatusTexts status = StatusTextsOf(form.m);
    std::vector<Shown> shown = {
        {"run state", status.state},
        {"time", status.time},
        {"snapshots", status.snapshots},
        {"About", QString::fromStdString(AboutText())},
        {"accessible name", form.txtTime->accessibleName()},
        {"plot's text", PlotTextAlternative(form, form.pctDisplacementPlot)},
        {"space-time plot's text", PlotTextAlternative(form, form.pctSpaceTime)},
    };
    window.ShowShortcuts();
    window.OpenRecent(QStringLiteral("/no/such/folder/setup.txt"));
    platform.QueueFile(std::nullopt);  // the file dialog is cancelled
    ExportDataCsv(form);
    platform.QueueFile(std::nullopt);
    ExportPicture(form, PictureKind::Window);
    for (const test::ShownBox& box : platform.Shown()) {
      const bool file = box.kind == test::BoxKind::File;
      shown.push_back({file ? "file dialog's title" : "message",
                       QString::fromStdString(file ? box.title : box.text)});
      if (file) shown.push_back({"file dialog's filter", QString::fromStdString(box.filter)});
    }
    return shown;
  }
};

TEST_F(DesktopLanguageTest, TheDesktopsTextsAreLookedUp) {
  const std::vector<Shown> english = TextsOfTheDesktop(QStringLiteral("en"));
  const std::vector<Shown> pseudo = TextsOfTheDesktop(QString::fromLatin1(kPseudoLanguage));
  ASSERT_EQ(pseudo.size(), english.size());
  ASSERT_EQ(english.size(), 13u);  // 7 places, 2 messages, 2 dialogs with title and filter
  for (size_t i = 0; i < english.size(); ++i) {
    SCOPED_TRACE(english[i].where);
    EXPECT_FALSE(english[i].text.contains(u'~')) << english[i].text.toStdString();
    EXPECT_NE(pseudo[i].text, english[i].text);
    EXPECT_TRUE(pseudo[i].text.contains(u'[') && pseudo[i].text.contains(u'~'))
        << pseudo[i].text.toStdString();
  }
  // The values filled into a translated sentence are today's numbers.
  EXPECT_TRUE(pseudo[1].text.contains(QStringLiteral("0.0"))) << pseudo[1].text.toStdString();
}

// What the exports write is read by other programs: the same bytes in every
// language; only what the status line says changes.
TEST_F(DesktopLanguageTest, ExportedFilesKeepTheirEnglishBytes) {
  const test::TempFolder folder{"desktop-language"};
  test::ScriptedPlatform platform;
  frmTonvale window{platform};
  test::BeginRun(window);
  test::TickUntilStored(window, 3);
  window.cmdPause_Click();
  using Export = std::string (*)(frmTonvale&);
  const struct {
    const char* name;
    Export run;
  } exports[] = {{"data", ExportDataCsv},
                 {"profiles", ExportCurrentProfilesCsv},
                 {"cells", ExportSelectedCellsCsv}};
  for (const auto& e : exports) {
    SCOPED_TRACE(e.name);
    std::string said[2];
    std::string bytes[2];
    for (int language = 0; language < 2; ++language) {
      InstallLanguage(language == 0 ? QStringLiteral("en") : QString::fromLatin1(kPseudoLanguage));
      const fs::path path = folder / (std::string(e.name) + std::to_string(language) + ".csv");
      platform.QueueFile(path.string());
      said[language] = e.run(window);
      bytes[language] = test::FileContents(path);
    }
    EXPECT_FALSE(bytes[0].empty());
    EXPECT_EQ(bytes[1], bytes[0]);
    EXPECT_NE(said[1], said[0]);
    EXPECT_NE(said[1].find('['), std::string::npos) << said[1];
  }
  EXPECT_TRUE(platform.AllAnswersUsed());
}

}  // namespace
}  // namespace tonvale
