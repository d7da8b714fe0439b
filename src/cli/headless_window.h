#pragma once
// The window's side of a set-up and a run, without widgets: what the value
// boxes, the cell bar, the browser and the end of a run do to the model when
// the window's fields are written. The command line runs a copy of the
// model through it, so that a run gives the file the window gives.
//
// The value boxes keep their texts, and a box's handler runs only when its
// text changes, as a text field's does. Nothing is drawn: the profile plots
// run on a surface that keeps nothing, for the fields they refresh.

#include <cstdint>
#include <functional>
#include <string>

#include "files/setup_file.h"
#include "model/shape_editor.h"
#include "model/string_model.h"
#include "model/string_view.h"
#include "plots/plot_fields.h"

namespace tonvale::cli {

class HeadlessWindow : public StringView, public PlotFields {
 public:
  // `message` receives the texts the window shows in message boxes.
  HeadlessWindow(StringModel& m, std::function<void(const std::string&)> message);

  // Loading: the model built for its grid size and the fields filled; the
  // first load is the start-up of the program.
  void Load();
  // The grid-size field given a text: halts a run and reloads. False when
  // the field does not take the text.
  bool TakeGridCellsText(const std::string& text);
  // Read Setup after the file was read and checked: the grid size, Reset,
  // every row through the editor and Select, then the run parameters.
  void ApplySetup(const SetupData& d);
  // Begin, then one timer tick at a time; a tick returns false once the run
  // has ended (paused).
  void Begin();
  bool Tick();

  // StringView.
  void RedrawDisplacementPlot() override;
  void RedrawDensityPlot() override;
  void RedrawVelocityPlot() override;
  void ShowStoredSnapshot(int32_t k) override;
  void EndRun() override;
  void ShowMessage(const std::string& text) override;
  std::string AskText(const std::string& prompt, const std::string& title,
                      const std::string& defaultAnswer) override;

  // PlotFields.
  int32_t CellScrollValue() const override { return cellBar_; }
  void SetCellScrollValue(int32_t value) override;
  void ShowDensityValue(const std::string& text) override;
  void ShowDisplacementValue(const std::string& text) override;
  void ShowVelocityValue(const std::string& text) override;
  void ShowLowerLimit(ProfilePlot, const std::string&) override {}
  void ShowUpperLimit(ProfilePlot, const std::string&) override {}

 private:
  void SetBoxText(ValueBox box, const std::string& text);
  void SetCellNumberText(const std::string& text);
  void CellNumberChanged();
  void Select();
  void Reset();
  void PaintProfilePlots();

  StringModel& m_;
  std::function<void(const std::string&)> message_;
  std::string boxes_[3];
  std::string cellNumber_;
  std::string gridCells_;
  int32_t cellBar_ = 0;
  int32_t browserBar_ = 0;
  int32_t browserMax_ = 0;
};

}  // namespace tonvale::cli
