// The confirmation dialog of the world, and what it carries out.
#pragma once

#include "core/dialog_delegate.h"

namespace velor {

class city;

/// What a sect token costs at the blessing reels.
inline constexpr int kBlessingExchangePoints = 25;

/// Shows the dialog and locks nothing, as befits a notice.
void openDialog(city& scene, const DialogRequest& request);
/// Shows it with the HUD locked until it is answered.
void offer(city& scene, const DialogRequest& request);

void confirmDialog(city& scene, DialogType type, int kind, int itemId);
void cancelDialog(city& scene, DialogType type);

}  // namespace velor
