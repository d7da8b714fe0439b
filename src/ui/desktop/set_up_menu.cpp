// Edit > Undo and Redo, Run > Back to Set-Up.

#include "ui/desktop/set_up_menu.h"

#include <QAction>
#include <QCoreApplication>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>

#include "ui/binding/frm_tonvale.h"

namespace tonvale {
namespace {

// The form decides whether an item does anything; the item shows it while
// its menu is open and stays enabled otherwise, so that its keys keep
// reaching the form.
void ShowEnabledWhileOpen(QMenu* menu, QAction* action, bool (*possible)(const Form&),
                          frmTonvale& form) {
  QObject::connect(menu, &QMenu::aboutToShow, action,
                   [action, possible, &form] { action->setEnabled(possible(form.form())); });
  QObject::connect(menu, &QMenu::aboutToHide, action, [action] { action->setEnabled(true); });
}

QAction* AddItem(QMenu* menu, const char* name, const QString& text, const QKeySequence& keys,
                 void (Form::*handler)(), frmTonvale& form) {
  QAction* action = menu->addAction(text);
  action->setObjectName(QString::fromLatin1(name));
  action->setShortcut(keys);
  // A text field with the focus takes Ctrl+Z and Ctrl+Shift+Z for its own
  // typing; elsewhere the keys reach the set-up.
  action->setShortcutContext(Qt::WindowShortcut);
  QObject::connect(action, &QAction::triggered, &form,
                   [&form, handler] { (form.form().*handler)(); });
  return action;
}

}  // namespace

QMenu* CreateEditMenu(QMenuBar* bar, QMenu* before, frmTonvale& form) {
  auto* edit = new QMenu(QCoreApplication::translate("SetUpMenu", "&Edit"), bar);
  edit->setObjectName(QStringLiteral("menuEdit"));
  bar->insertMenu(before->menuAction(), edit);
  QAction* undo =
      AddItem(edit, "actUndo", QCoreApplication::translate("SetUpMenu", "&Undo"),

              //: Keyboard shortcut: keep as it is
              QKeySequence(QCoreApplication::translate("SetUpMenu", "Ctrl+Z")), &Form::Undo, form);
  QAction* redo = AddItem(edit, "actRedo", QCoreApplication::translate("SetUpMenu", "&Redo"),

                          //: Keyboard shortcut: keep as it is
                          QKeySequence(QCoreApplication::translate("SetUpMenu", "Ctrl+Shift+Z")),
                          &Form::Redo, form);
  ShowEnabledWhileOpen(
      edit, undo, [](const Form& f) { return f.CanUndo(); }, form);
  ShowEnabledWhileOpen(
      edit, redo, [](const Form& f) { return f.CanRedo(); }, form);
  return edit;
}

void AddBackToSetUp(QMenu* run, frmTonvale& form) {
  QAction* back =
      AddItem(run, "actBackToSetUp", QCoreApplication::translate("SetUpMenu", "Back to &Set-Up"),

              //: Keyboard shortcut: keep as it is
              QKeySequence(QCoreApplication::translate("SetUpMenu", "Ctrl+Shift+R")),
              &Form::BackToSetUp, form);
  ShowEnabledWhileOpen(
      run, back, [](const Form& f) { return f.CanGoBackToSetUp(); }, form);
}

}  // namespace tonvale
