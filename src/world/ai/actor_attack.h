#pragma once

namespace velor {

class MonterObject;
class World;

/// A monster or an ally attacks with its skill; an enemy boss may first add a curse or a rain of meteors. True ends the
/// frame.
bool beginAtkTo(World& world, MonterObject& attacker, MonterObject& target);

/// Even while it is held, a boss that knows the cursed ring may release it at a hero who is near.
void addHieuung496(World& world, MonterObject& boss);

}  // namespace velor
