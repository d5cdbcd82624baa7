// What the bot does with the things in its bag.
#pragma once

namespace velor {

class city;

/// Wears whatever makes the hero stronger, keeps supplies and what it will grow into, and sells the rest on the spot.
void sortOutBag(city& scene);

}  // namespace velor
