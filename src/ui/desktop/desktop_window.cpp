/*
 * Builds the main window around the designed form. The form is the central widget and a status
 * line sits below it; the constructor attaches menus, panels, zoom, high-contrast captions,
 * accessibility and keyboard handling. Menu items either call the form's button handlers directly,
 * so a button and its item share one path, or run an export whose returned text goes to the status
 * line. High contrast, zoom and the experiment panel's visibility are stored in QSettings and
 * restored at construction, with the zoom limited to what the screen can hold. The recent-files
 * menu is rebuilt each time a setup file is used.
 */
#include "ui/desktop/desktop_window.h"

#include <QAction>
#include <QCoreApplication>
#include <QFileInfo>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QScrollBar>
#include <QSettings>
#include <QSignalBlocker>
#include <QtGlobal>
#include <algorithm>
#include <iterator>

#include "files/shown_text.h"
#include "ui/binding/frm_tonvale.h"
#include "ui/desktop/accessibility.h"
#include "ui/desktop/experiment_panel.h"
#include "ui/desktop/exports.h"
#include "ui/desktop/high_contrast.h"
#include "ui/desktop/keyboard.h"
#include "ui/desktop/language.h"
#include "ui/desktop/probe_chart_panel.h"
#include "ui/desktop/quit_question.h"
#include "ui/desktop/set_up_menu.h"
#include "ui/desktop/settings_values.h"
#include "ui/desktop/sound_menu.h"
#include "ui/desktop/status_line.h"
#include "ui/desktop/user_guide.h"
#include "ui/desktop/zoom.h"
#include "ui/lab/form_setup_source.h"
#include "ui/lab/lab_window.h"
#include "ui/widgets/frame_pacer.h"

#ifndef TONVALE_VERSION
// The fallback when the build defines no version; AboutText shows it in place of one.
#define TONVALE_VERSION "unknown"
#endif

namespace tonvale {
namespace {

// These three keys store the view settings that the constructor reads back.
const QString kHighContrastKey = QStringLiteral("view/highContrastCaptions");
const QString kZoomKey = QStringLiteral("view/zoomPercent");
const QString kExperimentPanelKey = QStringLiteral("view/experimentPanel");

}  // namespace

// Lines are joined with "\r\n". The two-string arg fills %1 with the Qt version compiled against
// and %2 with the one loaded at run time.
std::string AboutText() {
  const auto about = [](const char* text) { return QCoreApplication::translate("About", text); };
  return (about("Tonvale %1").arg(QString::fromUtf8(TONVALE_VERSION)) + QStringLiteral("\r\n") +
          about("The vibrating string: finite-difference schemes for the wave equation, for "
                "students.") +
          QStringLiteral("\r\n\r\n") +
          about("Built with Qt %1, running on Qt %2.")
              .arg(QString::fromUtf8(QT_VERSION_STR), QString::fromUtf8(qVersion())) +
          QStringLiteral("\r\n\r\n") +
          about("Licence: GNU General Public License, version 3 or later (GPL-3.0-or-later). "
                "This program comes with ABSOLUTELY NO WARRANTY; you may redistribute it under "
                "the terms of that licence."))
      .toStdString();
}

DesktopWindow::DesktopWindow(Platform& platform, QWidget* parent)
    : QMainWindow(parent),
      platform_(platform),
      form_(new frmTonvale(platform, this)),
      status_(new StatusLine(form_->m, this)) {
  setObjectName(QStringLiteral("desktopWindow"));
  setWindowTitle(ControlText(kWindowCaption));
  setCentralWidget(form_);
  setStatusBar(status_);
  status_->FollowSnapshotBrowser(*form_->vsbStoredStateNumber);
  new FramePacer(*this);
  SetUpKeyboard(*form_);
  // This runs after the form's controls exist and starts the form-owned timer that refreshes the
  // plot texts.
  SetUpAccessibility(*form_);
  // The panels must exist before CreateMenus, which adds the probe chart's item, and before
  // SetHighContrast and SetZoomPercent, which forward to them.
  highContrast_ = new HighContrastCaptions(*form_);
  zoom_ = new Zoom(*form_);
  experiment_ = new ExperimentPanel(*form_, this);
  probeChart_ = new ProbeChartPanel(*form_, this);
  connect(probeChart_, &ProbeChartPanel::told, status_,
          [this](const QString& text) { status_->showMessage(text); });
  // The menus must exist before the next two calls: SetHighContrast looks up actHighContrast and
  // dereferences it.
  CreateMenus();
  SetHighContrast(QSettings().value(kHighContrastKey, false).toBool());
  const std::optional<int> zoom = ZoomSetting(QSettings().value(kZoomKey));
  // A remembered zoom is reduced to one that fits the present screen; without one, a first-start
  // zoom is chosen. Passing false keeps either choice out of the settings until the user zooms.
  SetZoomPercent(zoom ? RememberedZoomThatFits(*zoom) : FirstStartZoom(), false);
  // The window is as large as the designed client area with the bars around
  // it, and follows it when it changes size.
  layout()->setSizeConstraint(QLayout::SetFixedSize);
  // The pulse and default-experiment items are re-enabled or greyed whenever the experiment or the
  // setup changes.
  connect(form_, &frmTonvale::experimentChanged, this, &DesktopWindow::UpdateExperimentActions);
  connect(form_, &frmTonvale::setupChanged, this, &DesktopWindow::UpdateExperimentActions);
  connect(form_, &frmTonvale::experimentChanged, status_, &StatusLine::Refresh);
  connect(experiment_, &ExperimentPanel::closedByUser, this, [this] {
    // setChecked emits toggled but not triggered, so ToggleExperimentPanel does not run again for
    // a panel that is already closed.
    Action("actExperimentPanel")->setChecked(false);
    QSettings().setValue(kExperimentPanelKey, false);
  });
  UpdateExperimentActions();
  // A panel remembered as shown opens with the window, beside it.
  Action("actExperimentPanel")
      ->setChecked(PanelShownSetting(QSettings().value(kExperimentPanelKey)));
  connect(form_, &frmTonvale::setupFileUsed, this, [this](const QString& file) {
    if (IsTemporaryExampleCopy(file)) return;  // gone when the program ends
    recent_.Add(file);
    FillRecentMenu();
  });
}

DesktopWindow::~DesktopWindow() = default;

// Looks the action up by the object name given when it was created; an unknown name gives nullptr.
QAction* DesktopWindow::Action(const char* name) const {
  return findChild<QAction*>(QString::fromUtf8(name));
}

// Creates a menu item that calls a slot of this window; the object name lets Action find it again
// later.
QAction* DesktopWindow::AddAction(QMenu* menu, const char* name, const QString& text,
                                  const QKeySequence& shortcut, void (DesktopWindow::*slot)()) {
  QAction* action = menu->addAction(text);
  action->setObjectName(QString::fromUtf8(name));
  action->setShortcut(shortcut);
  connect(action, &QAction::triggered, this, slot);
  return action;
}

// The item runs the button's own handler: one path for the button and the menu.
template <class Handler>
QAction* DesktopWindow::AddButtonAction(QMenu* menu, const char* name, const QString& text,
                                        const QKeySequence& shortcut, Handler handler) {
  QAction* action = menu->addAction(text);
  action->setObjectName(QString::fromUtf8(name));
  action->setShortcut(shortcut);
  frmTonvale* form = form_;
  // The form is the connection's context, so the connection ends if the form is destroyed. The
  // form pointer is copied into the lambda instead of capturing this.
  connect(action, &QAction::triggered, form, [form, handler] { (form->*handler)(); });
  return action;
}

void DesktopWindow::CreateMenus() {
  QMenu* file = menuBar()->addMenu(tr("&File"));
  AddButtonAction(file, "actReadSetup", tr("&Read Setup…"),
                  //: Keyboard shortcut: keep as it is
                  QKeySequence(tr("Ctrl+O")), &frmTonvale::cmdReadSetUp_Click);
  AddButtonAction(file, "actWriteSetup", tr("&Write Setup…"),
                  //: Keyboard shortcut: keep as it is
                  QKeySequence(tr("Ctrl+S")), &frmTonvale::cmdWriteSetUp_Click);
  AddButtonAction(file, "actWritePlotFile", tr("Write &Plot File…"),
                  //: Keyboard shortcut: keep as it is
                  QKeySequence(tr("Ctrl+Shift+S")), &frmTonvale::cmdWritePlotFile_Click);
  file->addSeparator();
  // Exports: what they have to say goes to the status line.
  auto addExport = [this](QMenu* menu, const char* name, const QString& text,
                          const QKeySequence& keys, std::string (*run)(frmTonvale&)) {
    QAction* action = menu->addAction(text);
    action->setObjectName(QString::fromLatin1(name));
    action->setShortcut(keys);
    connect(action, &QAction::triggered, this, [this, run] {
      const std::string said = run(*form_);
      // An empty result means cancelled, and nothing is shown. Any other message stays for eight
      // seconds.
      if (!said.empty()) status_->showMessage(QString::fromStdString(said), 8000);
    });
  };
  QMenu* picture = file->addMenu(tr("Export &Picture"));
  picture->setObjectName(QStringLiteral("menuExportPicture"));
  addExport(picture, "actExportWindow", tr("&Whole Window…"), QKeySequence(),
            [](frmTonvale& f) { return ExportPicture(f, PictureKind::Window); });
  addExport(picture, "actExportDisplacement", tr("&Displacement…"), QKeySequence(),
            [](frmTonvale& f) { return ExportPicture(f, PictureKind::Displacement); });
  addExport(picture, "actExportDensity", tr("De&nsity…"), QKeySequence(),
            [](frmTonvale& f) { return ExportPicture(f, PictureKind::Density); });
  addExport(picture, "actExportVelocity", tr("&Velocity…"), QKeySequence(),
            [](frmTonvale& f) { return ExportPicture(f, PictureKind::Velocity); });
  addExport(picture, "actExportSpaceTime", tr("&Space-Time…"), QKeySequence(),
            [](frmTonvale& f) { return ExportPicture(f, PictureKind::SpaceTime); });
  // The plots for a report: framed, with their limits and a caption.
  picture->addSeparator();
  addExport(picture, "actExportDisplacementAxes", tr("Displacement with &Axes and Caption…"),
            QKeySequence(),
            [](frmTonvale& f) { return ExportPicture(f, PictureKind::DisplacementWithAxes); });
  addExport(picture, "actExportDensityAxes", tr("Density with A&xes and Caption…"), QKeySequence(),
            [](frmTonvale& f) { return ExportPicture(f, PictureKind::DensityWithAxes); });
  addExport(picture, "actExportVelocityAxes", tr("Velocity with Axe&s and Caption…"),
            QKeySequence(),
            [](frmTonvale& f) { return ExportPicture(f, PictureKind::VelocityWithAxes); });
  addExport(file, "actCopyPicture", tr("&Copy Picture"),
            //: Keyboard shortcut: keep as it is
            QKeySequence(tr("Ctrl+Shift+C")), &CopyPicture);
  addExport(file, "actExportData", tr("Export &Data as CSV…"), QKeySequence(), &ExportDataCsv);
  addExport(file, "actExportProfiles", tr("Export C&urrent Profiles as CSV…"), QKeySequence(),
            &ExportCurrentProfilesCsv);
  addExport(file, "actExportSelected", tr("Export Se&lected Cells as CSV…"), QKeySequence(),
            &ExportSelectedCellsCsv);
  // The string as sound: File > Save Sound as WAV…, Run > Listen.
  auto* sound = new SoundMenus(
      *form_, [this](const QString& text) { status_->showMessage(text, 8000); }, this);
  sound->AddSaveTo(file);
  file->addSeparator();
  recentMenu_ = file->addMenu(tr("Open R&ecent"));
  recentMenu_->setObjectName(QStringLiteral("menuRecent"));
  FillRecentMenu();
  // The example menu is inserted above Open Recent.
  file->insertMenu(recentMenu_->menuAction(), CreateExampleMenu(*form_, file));
  file->addSeparator();
  QAction* quit = file->addAction(tr("&Quit"));
  quit->setObjectName(QStringLiteral("actQuit"));
  quit->setShortcut(
      //: Keyboard shortcut: keep as it is
      QKeySequence(tr("Ctrl+Q")));
  // QuitRole lets Qt move the item to the application menu on macOS. Closing goes through close(),
  // so the close handling set up by AskToSaveOnClose also applies to Quit.
  quit->setMenuRole(QAction::QuitRole);
  connect(quit, &QAction::triggered, this, &QWidget::close);

  QMenu* run = menuBar()->addMenu(tr("&Run"));
  AddButtonAction(run, "actBegin", tr("&Begin"), QKeySequence(Qt::Key_F5),
                  &frmTonvale::cmdBegin_Click);
  QAction* pause = AddAction(run, "actPauseContinue", tr("&Pause"), QKeySequence(Qt::Key_F6),
                             &DesktopWindow::PauseOrContinue);
  AddButtonAction(run, "actRestart", tr("&Restart"),
                  //: Keyboard shortcut: keep as it is
                  QKeySequence(tr("Ctrl+R")), &frmTonvale::cmdRestart_Click);
  // One tick, then paused. Greyed while the menu is open when it can do
  // nothing; otherwise enabled, so that F7 always reaches the form.
  QAction* step = run->addAction(tr("S&tep"));
  step->setObjectName(QStringLiteral("actStep"));
  step->setShortcut(QKeySequence(Qt::Key_F7));
  // The step goes to the form's model, which decides whether a tick can run.
  connect(step, &QAction::triggered, form_, [this] { form_->form().StepOnce(); });
  connect(run, &QMenu::aboutToShow, step,
          [this, step] { step->setEnabled(form_->form().CanStep()); });
  // A disabled QAction ignores its shortcut, so the item is enabled again when the menu closes.
  connect(run, &QMenu::aboutToHide, step, [step] { step->setEnabled(true); });
  AddBackToSetUp(run, *form_);
  AddAction(run, "actSendPulse", tr("Send P&ulse"), QKeySequence(), &DesktopWindow::SendPulse);
  sound->AddListenTo(run);
  QMenu* edit = CreateEditMenu(menuBar(), run, *form_);
  edit->addSeparator();
  AddAction(edit, "actDefaultExperiment", tr("Default E&xperiment"), QKeySequence(),
            &DesktopWindow::DefaultExperiment);
  AskToSaveOnClose(*this, *form_);
  // The toggle names what it will do.
  connect(run, &QMenu::aboutToShow, this,
          [this, pause] { pause->setText(form_->m.Paused == 0 ? tr("&Pause") : tr("&Continue")); });

  QMenu* view = menuBar()->addMenu(tr("&View"));
  view->setObjectName(QStringLiteral("menuView"));
  QAction* lab = view->addAction(tr("Scheme &Lab"));
  lab->setObjectName(QStringLiteral("actSchemeLab"));
  lab->setShortcut(
      //: Keyboard shortcut: keep as it is
      QKeySequence(tr("Ctrl+L")));
  // The lab opens at the window's present zoom.
  connect(lab, &QAction::triggered, this, [this] { OpenSchemeLab(*form_, ZoomPercent()); });
  AddAction(view, "actExperimentPanel", tr("E&xperiment Panel"), QKeySequence(),
            &DesktopWindow::ToggleExperimentPanel)
      ->setCheckable(true);
  probeChart_->AddMenuItem(view);
  QAction* exact = view->addAction(tr("Show &Exact Solution"));
  exact->setObjectName(QStringLiteral("actExactSolution"));
  exact->setCheckable(true);
  // toggled also fires when the check is set from code, which is why the menu's refresh blocks
  // this action's signals.
  connect(exact, &QAction::toggled, this, [this](bool on) { form_->SetExactCurveShown(on); });
  // The exact solution is known for a uniform string only: the item says why
  // it is greyed otherwise.
  connect(view, &QMenu::aboutToShow, this, [this, exact] {
    UpdateZoomActions();  // the window may be on another screen now
    const QString refusal = QString::fromStdString(form_->ExactCurveRefusal());
    // The item stays enabled while the curve is shown, even when a refusal text is present, so the
    // user can still turn it off.
    exact->setEnabled(refusal.isEmpty() || form_->ExactCurveShown());
    exact->setStatusTip(refusal);
    // The tool tip gives the refusal when there is one. It shows only because the View menu has
    // tool tips turned on.
    exact->setToolTip(refusal.isEmpty() ? exact->text() : refusal);
    const QSignalBlocker quiet(exact);
    exact->setChecked(form_->ExactCurveShown());
  });
  view->setToolTipsVisible(true);
  connect(form_, &frmTonvale::exactCurveChanged, this, [this] {
    // The status line gets the largest error only while the curve is shown, and nullopt otherwise.
    status_->SetExactError(form_->ExactCurveShown() ? form_->ExactLargestError() : std::nullopt);
  });
  view->addSeparator();
  QAction* contrast = view->addAction(tr("&High-Contrast Captions"));
  contrast->setObjectName(QStringLiteral("actHighContrast"));
  contrast->setCheckable(true);
  // SetHighContrast's own setChecked triggers this handler. At start-up with the setting true, the
  // unchecked item becomes checked, this handler runs SetHighContrast(true) once more, and that
  // call finds the item already checked and stops.
  connect(contrast, &QAction::toggled, this, [this](bool on) {
    SetHighContrast(on);
    QSettings().setValue(kHighContrastKey, on);
  });

  view->addSeparator();
  QAction* zoomIn =
      AddAction(view, "actZoomIn", tr("Zoom &In"), QKeySequence::ZoomIn, &DesktopWindow::ZoomIn);
  // Ctrl+= too: on many keyboards + needs Shift.
  zoomIn->setShortcuts({//: Keyboard shortcut: keep as it is
                        QKeySequence(tr("Ctrl++")),
                        //: Keyboard shortcut: keep as it is
                        QKeySequence(tr("Ctrl+="))});
  AddAction(view, "actZoomOut", tr("Zoom &Out"),
            //: Keyboard shortcut: keep as it is
            QKeySequence(tr("Ctrl+-")), &DesktopWindow::ZoomOut);
  AddAction(view, "actActualSize", tr("&Actual Size"),
            //: Keyboard shortcut: keep as it is
            QKeySequence(tr("Ctrl+0")), &DesktopWindow::ActualSize);

  QMenu* help = menuBar()->addMenu(tr("&Help"));
  help->setObjectName(QStringLiteral("menuHelp"));
  QAction* guide = help->addAction(tr("&User Guide"));
  guide->setObjectName(QStringLiteral("actUserGuide"));
  guide->setShortcut(QKeySequence::HelpContents);
  connect(guide, &QAction::triggered, this, [this] { ShowUserGuide(this); });
  AddAction(help, "actShortcuts", tr("&Keyboard Shortcuts"), QKeySequence(),
            &DesktopWindow::ShowShortcuts);
  help->addMenu(NewLanguageMenu(
      this, [this](const QString& note) { platform_.ShowMessage(note.toStdString()); }));
  QAction* about =
      AddAction(help, "actAbout", tr("&About Tonvale"), QKeySequence(), &DesktopWindow::ShowAbout);
  about->setMenuRole(QAction::AboutRole);
}

// Rebuilds the submenu from scratch in the list's order and numbers the items from 1 as mnemonics.
void DesktopWindow::FillRecentMenu() {
  recentMenu_->clear();
  const QStringList files = recent_.List();
  for (int i = 0; i < files.size(); ++i) {
    const QString& file = files[i];
    // "&1 name", with the folder in the tip; & in a name is shown, not a mnemonic.
    QString shown = QFileInfo(file).fileName();
    // A file named "R&D.txt" becomes "&1 R&&D.txt" and is shown as "1 R&D.txt".
    shown.replace(u'&', QStringLiteral("&&"));
    QAction* action = recentMenu_->addAction(QStringLiteral("&%1 %2").arg(i + 1).arg(shown));
    action->setToolTip(file);
    action->setStatusTip(file);
    // The path is captured by value, since files is gone when the item is triggered.
    connect(action, &QAction::triggered, this, [this, file] { OpenRecent(file); });
  }
  // Nothing to open: the submenu stays, greyed, until a setup file is used.
  recentMenu_->setEnabled(!files.isEmpty());
}

// Opens a recent setup file. A path that is no longer a regular file is dropped from the list and
// the menu before the message is shown.
void DesktopWindow::OpenRecent(const QString& fileName) {
  const QFileInfo info(fileName);
  if (!info.isFile()) {
    recent_.Remove(fileName);
    FillRecentMenu();
    // As Read Setup says it of a pipe or a folder.
    const QString shown =
        QString::fromStdString(ShownText(fileName.toStdString(), std::string::npos));
    // exists() separates a folder, pipe or other non-file that is still present from a path that
    // has vanished.
    const QString said =
        info.exists()
            ? tr("The file %1 is not a regular file.  It has been taken off the list of recent "
                 "files.")
            : tr("The file %1 is no longer there.  It has been taken off the list of recent "
                 "files.");
    platform_.ShowMessage(said.arg(shown).toStdString());
    return;
  }
  form_->ReadSetupFrom(fileName.toStdString());
}

// One shortcut for both: Paused equal to 0 means the run is going, so it pauses; otherwise it
// continues.
void DesktopWindow::PauseOrContinue() {
  if (form_->m.Paused == 0) {
    form_->cmdPause_Click();
  } else {
    form_->cmdContinue_Click();
  }
}

// Lists every action of this window that has a shortcut, in findChildren order, with the native
// key text followed by the item's name. Only each action's primary shortcut is listed, so Ctrl+=
// for Zoom In does not appear.
void DesktopWindow::ShowShortcuts() {
  std::string text = tr("Keyboard shortcuts:").toStdString() + "\r\n";
  for (const QAction* action : findChildren<QAction*>()) {
    if (action->shortcut().isEmpty()) continue;
    QString name = action->text();
    // Mnemonic markers are removed. The pause item's text depends on the state, so it gets a fixed
    // name that covers both.
    name.remove(u'&');
    if (action->objectName() == QStringLiteral("actPauseContinue")) name = tr("Pause / Continue");
    text += "\r\n" + action->shortcut().toString(QKeySequence::NativeText).toStdString() + "\t" +
            name.toStdString();
  }
  text += "\r\n\r\n" +
          tr("Tab and Shift+Tab move between the fields, scroll bars, buttons and plots.  Enter or "
             "Space presses a button; the arrow keys move a scroll bar; Left and Right on a plot "
             "select the neighbouring cell.")
              .toStdString();
  platform_.ShowMessage(text);
}

// Pushes the setting to the captions and both panels, then checks the item only if it differs,
// which stops the loop through the item's toggled handler.
void DesktopWindow::SetHighContrast(bool on) {
  highContrast_->SetOn(on);
  experiment_->SetHighContrast(on);
  probeChart_->SetHighContrast(on);
  QAction* action = Action("actHighContrast");
  if (action->isChecked() != on) action->setChecked(on);
}

int DesktopWindow::ZoomPercent() const { return zoom_->Percent(); }

// Every part and the stored setting use the percent that zoom_ reports after SetPercent, not the
// value passed in.
void DesktopWindow::SetZoomPercent(int percent, bool remember) {
  zoom_->SetPercent(percent);
  ZoomSchemeLab(*form_, zoom_->Percent());
  experiment_->SetZoomPercent(zoom_->Percent());
  probeChart_->SetZoomPercent(zoom_->Percent());
  // The window takes its new size now, not at the next turn of the event loop.
  layout()->activate();
  if (remember) QSettings().setValue(kZoomKey, zoom_->Percent());
  UpdateZoomActions();
}

void DesktopWindow::ZoomIn() {
  const int next = ZoomInFrom(ZoomPercent());
  // The zoom is left as it is when the next step would no longer fit the screen.
  if (next <= LargestFittingZoom()) SetZoomPercent(next);
}
// Zooming out is never limited here; ZoomOutFrom alone picks the step.
void DesktopWindow::ZoomOut() { SetZoomPercent(ZoomOutFrom(ZoomPercent())); }
void DesktopWindow::ActualSize() { SetZoomPercent(100); }

void DesktopWindow::UpdateZoomActions() {
  if (QAction* in = Action("actZoomIn")) {
    const int next = ZoomInFrom(ZoomPercent());
    // Greyed when there is no larger step or the next one would not fit. The null check tolerates
    // the item not yet existing.
    in->setEnabled(next > ZoomPercent() && next <= LargestFittingZoom());
  }
}

// Width 16 allows for side borders. Height is the menu bar's plus the status line's preferred
// height plus 40 for a title bar and borders.
QSize DesktopWindow::AroundForm() const {
  // The window frame is not known before the window is shown: a title bar
  // and borders of common desktops are allowed for.
  return QSize(16, menuBar()->sizeHint().height() + status_->sizeHint().height() + 40);
}

int DesktopWindow::LargestFittingZoom() const {
  const QScreen* screen = this->screen();
  // With no screen known, the last entry of kZoomSteps is taken as fitting.
  if (screen == nullptr) return kZoomSteps[std::size(kZoomSteps) - 1];
  return LargestZoomThatFits(zoom_->DesignedSize(), AroundForm(), screen->availableSize());
}

int DesktopWindow::FirstStartZoom() const {
  const QScreen* screen = this->screen();
  if (screen == nullptr) return 100;
  // With no screen known the start is at 100 percent; otherwise the form's present size is weighed
  // against the available screen area.
  return StartZoomPercent(form_->size(), AroundForm(), screen->availableSize());
}

int DesktopWindow::RememberedZoomThatFits(int percent) const {
  const QScreen* screen = this->screen();
  // With no screen known, the remembered percent is kept as it is.
  if (screen == nullptr) return percent;
  return ZoomThatFits(percent, zoom_->DesignedSize(), AroundForm(), screen->availableSize());
}

// Shows or hides the panel, keeps the item's check in step, and stores the state.
void DesktopWindow::SetExperimentPanelShown(bool shown) {
  if (shown) {
    experiment_->ShowBeside();
  } else {
    experiment_->hide();
  }
  QAction* action = Action("actExperimentPanel");
  if (action->isChecked() != shown) action->setChecked(shown);
  QSettings().setValue(kExperimentPanelKey, shown);
}

void DesktopWindow::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  // The isHidden check keeps later show events, such as a restore from minimised, from placing the
  // panel again after it is already up.
  if (Action("actExperimentPanel")->isChecked() && experiment_->isHidden()) {
    experiment_->ShowBeside();
  }
}

void DesktopWindow::ToggleExperimentPanel() {
  // By the time triggered fires, the action has already toggled, so isChecked gives the state the
  // user asked for.
  SetExperimentPanelShown(Action("actExperimentPanel")->isChecked());
}

void DesktopWindow::DefaultExperiment() { form_->form().DefaultExperiment(); }

void DesktopWindow::SendPulse() { form_->form().SendDriverPulse(); }

void DesktopWindow::UpdateExperimentActions() {
  Action("actSendPulse")->setEnabled(form_->form().CanSendPulse());
  const StringModel& m = form_->m;
  // Enabled when the experiment differs from its defaults or a probe cell is set, as
  // DefaultExperiment then has something to reset.
  Action("actDefaultExperiment")->setEnabled(!ExperimentAtDefaults(m) || m.ProbeCell != 0);
}

void DesktopWindow::ShowStartNote(const QString& note) {
  status_->showMessage(note, kStartNoteMilliseconds);
}

void DesktopWindow::ShowAbout() { platform_.ShowMessage(AboutText()); }

}  // namespace tonvale
