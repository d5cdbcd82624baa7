// Characters saved by earlier versions lack some seals. Each is derived from the character while it is still 0, for
// the versions that could not have written it; `dataVersion` itself stays.
#pragma once

namespace velor {

struct CharObject;

/// `dataCk4`, for the first three accounts only. Comes before the check values are verified.
void fillMissingCheckValue(CharObject& character);

/// The guard sums and `trd`.
void fillMissingGuards(CharObject& character);

}  // namespace velor
