// The mode editor: the start shape from the amplitudes and phases of the
// string's normal modes, applied to every cell as the selected-cell editor
// applies one.

#include <cmath>
#include <cstddef>
#include <string>

#include "form/form.h"
#include "form/set_up_step.h"
#include "model/numbers.h"
#include "model/shape_editor.h"
#include "texts/translation.h"

namespace tonvale {

bool Form::ApplyModes(std::span<const ModeAmplitude> modes) {
  if (!AtInitialState()) {
    port_.ShowMessage(
        Translation("Form",
                    "The modes give the string its start shape, so they can only be applied "
                    "before a run begins.  Click on Restart first."));
    return false;
  }
  if (modes.size() > static_cast<std::size_t>(kEditableModes)) {
    port_.ShowMessage(
        FillIn(Translation("Form", "Only modes 1 to %1 can be set."), {IntText(kEditableModes)}));
    return false;
  }
  for (std::size_t k = 0; k < modes.size(); ++k) {
    const std::string mode = IntText(static_cast<int32_t>(k) + 1);
    const double a = modes[k].amplitude;
    if (!std::isfinite(a) || std::abs(a) > kModeAmplitudeMax) {
      port_.ShowMessage(FillIn(
          Translation("Form", "The amplitude of mode %1 must be a number from -1 to 1."), {mode}));
      return false;
    }
    if (!std::isfinite(modes[k].phase)) {
      port_.ShowMessage(
          FillIn(Translation("Form", "The phase of mode %1 must be an ordinary number."), {mode}));
      return false;
    }
  }

  const SetUpStep step(*this);
  const ModeProfiles shape = ProfilesFromModes(m, modes);
  // The editor's warning, once for the whole shape.
  for (int32_t i = 1; i <= m.NGridCells; ++i) {
    if (SmallDisplacementWarningDue(shape.y[static_cast<std::size_t>(i)])) {
      port_.ShowMessage(SmallDisplacementWarning());
      break;
    }
  }
  SelectEveryCell(m, *this, shape.y, shape.vy);
  port_.SetupChanged();
  return true;
}

}  // namespace tonvale
