#pragma once

namespace velor {

class city;

/// Pays for the bounty whose target is dead, if the bag has room for the prizes.
void payBounty(city& scene);

}  // namespace velor
