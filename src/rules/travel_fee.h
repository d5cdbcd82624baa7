#pragma once

namespace velor {

/// The gold that a paid journey to a map of that required level costs.
int travelFee(int requiredLevel);

}  // namespace velor
