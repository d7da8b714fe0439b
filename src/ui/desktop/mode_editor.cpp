/*
 * A dialog whose table holds one amplitude and one phase per mode, with the theory frequency of
 * each. Refresh rewrites the frequencies and the shape text whenever the form signals a new
 * experiment or setup. Modes reads the table into amplitudes and radians, and Apply passes the
 * whole set to the form. Clear only empties the typed cells.
 */
#include "ui/desktop/mode_editor.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <limits>
#include <numbers>

#include "ui/binding/frm_tonvale.h"

namespace tonvale {
namespace {

// The number in a cell: 0 when empty, not-a-number when no number.
double NumberAt(const QTableWidget* table, int row, int column) {
  // Amplitude and phase cells have no item until something is typed in them; the null check reads
  // such a cell as 0.
  const QTableWidgetItem* item = table->item(row, column);
  const QString text = item != nullptr ? item->text().trimmed() : QString();
  if (text.isEmpty()) return 0.0;
  bool ok = false;
  const double v = text.toDouble(&ok);
  return ok ? v : std::numeric_limits<double>::quiet_NaN();
}

QString ShapesText(ModeFamily family) {
  switch (family) {
    case ModeFamily::FixedFixed:
      return QCoreApplication::translate("tonvale::ModeEditor",
                                         "Both ends held: mode n is sin(nπx), f = n c/2.");
    case ModeFamily::FreeFree:
      return QCoreApplication::translate("tonvale::ModeEditor",
                                         "Both ends free: mode n is cos(nπx), f = n c/2.");
    case ModeFamily::FixedFree:
      return QCoreApplication::translate(
          "tonvale::ModeEditor",
          "Left end held, right end free: mode n is sin((2n−1)πx/2), "
          "f = (2n−1) c/4.");
    case ModeFamily::FreeFixed:
      return QCoreApplication::translate(
          "tonvale::ModeEditor",
          "Left end free, right end held: mode n is cos((2n−1)πx/2), "
          "f = (2n−1) c/4.");
  }
  // Reached only for a value outside the four families; the text is then empty.
  return {};
}

}  // namespace

ModeEditor::ModeEditor(frmTonvale& form, QWidget* owner) : QDialog(owner), form_(form) {
  setObjectName(QStringLiteral("modeEditor"));
  setWindowTitle(tr("Modes"));
  setAccessibleName(tr("Mode editor"));
  // The panel's zoomed font and high-contrast colours reach this window too.
  setAttribute(Qt::WA_WindowPropagation);

  table_ = new QTableWidget(kEditableModes, 3, this);
  table_->setObjectName(QStringLiteral("modeTable"));
  table_->setAccessibleName(tr("Modes of the string"));
  table_->setToolTip(
      tr("The start shape as a sum of the string's modes: each mode's amplitude and its phase in "
         "degrees (0: displacement only, 90: velocity only). Empty cells are 0"));
  table_->setHorizontalHeaderLabels({tr("Amplitude"), tr("Phase (\u00b0)"), tr("Frequency")});
  for (int row = 0; row < kEditableModes; ++row) {
    auto* frequency = new QTableWidgetItem;
    // Without ItemIsEditable the frequency column is read-only. These items must exist before
    // Refresh, which writes into them without a check.
    frequency->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    table_->setItem(row, kFrequency, frequency);
  }
  table_->horizontalHeaderItem(kAmplitude)
      ->setToolTip(tr("How far the mode moves the string, from -1 to 1"));
  table_->horizontalHeaderItem(kPhase)->setToolTip(
      tr("The mode moves as a cos(2πft − phase): at the start its displacement is "
         "a cos(phase) and its velocity 2πf a sin(phase)"));
  table_->horizontalHeaderItem(kFrequency)
      ->setToolTip(tr("The mode's frequency on a uniform string of the present ends and tension"));
  table_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
  // Room for all twenty modes at once, at any zoom.
  table_->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);

  shapes_ = new QLabel;
  shapes_->setObjectName(QStringLiteral("modeShapes"));
  shapes_->setWordWrap(true);

  apply_ = new QPushButton(tr("&Apply"));
  apply_->setObjectName(QStringLiteral("modeApply"));
  apply_->setAccessibleName(tr("Apply modes"));
  apply_->setToolTip(
      tr("Makes the sum of the modes the string's start shape, every cell selected with its "
         "displacement and velocity (before Begin only; Edit \u25b8 Undo takes it back)"));
  clear_ = new QPushButton(tr("C&lear"));
  clear_->setObjectName(QStringLiteral("modeClear"));
  clear_->setAccessibleName(tr("Clear modes"));
  clear_->setToolTip(tr("Empties the amplitudes and phases of the table; the string stays"));
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close);
  // Apply and Clear leave the dialog open; only Close rejects it.
  buttons->addButton(apply_, QDialogButtonBox::ActionRole);
  buttons->addButton(clear_, QDialogButtonBox::ResetRole);
  // Enter in the table edits a cell; no button is pressed by it.
  for (QPushButton* button : {apply_, clear_, buttons->button(QDialogButtonBox::Close)}) {
    button->setAutoDefault(false);
  }

  auto* column = new QVBoxLayout(this);
  column->addWidget(shapes_);
  column->addWidget(table_);
  column->addWidget(buttons);

  connect(apply_, &QPushButton::clicked, this, &ModeEditor::Apply);
  connect(clear_, &QPushButton::clicked, this, &ModeEditor::Clear);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  // Both signals rewrite the frequencies, so they follow the ends, tension and density.
  connect(&form_, &frmTonvale::experimentChanged, this, &ModeEditor::Refresh);
  connect(&form_, &frmTonvale::setupChanged, this, &ModeEditor::Refresh);
  // Filled once here, since the signals come only on a change.
  Refresh();
}

std::vector<ModeAmplitude> ModeEditor::Modes() const {
  // Always kEditableModes entries, row r being mode r + 1; untouched rows give amplitude 0 and
  // phase 0.
  std::vector<ModeAmplitude> modes(static_cast<std::size_t>(kEditableModes));
  for (int row = 0; row < kEditableModes; ++row) {
    ModeAmplitude& mode = modes[static_cast<std::size_t>(row)];
    mode.amplitude = NumberAt(table_, row, kAmplitude);
    // Degrees to radians: 90 gives π/2, about 1.5708.
    mode.phase = NumberAt(table_, row, kPhase) * (std::numbers::pi / 180.0);
  }
  return modes;
}

void ModeEditor::Refresh() {
  const StringModel& m = form_.m;
  const ModeFamily family = ModeFamilyOf(m.Experiment);
  // One wave speed for every row; row + 1 is the mode number handed to ModeFrequency.
  const double c = TheoryWaveSpeed(m);
  for (int row = 0; row < kEditableModes; ++row) {
    const double f = ModeFrequency(family, row + 1, c);
    // Six significant digits: 440.123456 shows as "440.123".
    table_->item(row, kFrequency)->setText(QString::number(f, 'g', 6));
  }
  shapes_->setText(ShapesText(family) + QStringLiteral(" ") +
                   tr("c = \u221a(T/\u03c1) = %1.").arg(c, 0, 'g', 6));
}

void ModeEditor::Apply() {
  const std::vector<ModeAmplitude> modes = Modes();
  // The whole table goes to the form each time, empty rows included as zeros.
  form_.form().ApplyModes(modes);
}

void ModeEditor::Clear() {
  for (int row = 0; row < kEditableModes; ++row) {
    for (int column : {kAmplitude, kPhase}) {
      // Cells never created are skipped; the frequency column and the string stay, so no Refresh
      // is needed.
      if (QTableWidgetItem* item = table_->item(row, column)) item->setText(QString());
    }
  }
}

}  // namespace tonvale
