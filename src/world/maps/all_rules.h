// The maps with rules of their own, by the file that holds them. rulesOf() is the way to them.
#pragma once

namespace velor {

class MapRules;

/// The one instance of a class of rules.
template <class Rules>
const MapRules& theRules() {
    static const Rules kRules;
    return kRules;
}

// arena.cpp
const MapRules& arenaRules();

// battles.cpp
const MapRules& battlefieldRules();
const MapRules& clanWarRules();
const MapRules& factionBattleRules();

// boss_trials.cpp
const MapRules& bossChainRules();
const MapRules& dragonTrialRules();
const MapRules& towerRules();

// escort.cpp
const MapRules& escortRules();

// fighter_trials.cpp
const MapRules& mirrorRules();
const MapRules& betrayalRules();
const MapRules& antechamberRules();
const MapRules& warlordsRules();
const MapRules& duelsRules();

// homes.cpp
const MapRules& classHomeRules();
const MapRules& factionHomeRules();

// hunts.cpp
const MapRules& soulTownRules();
const MapRules& assassinPassRules();
const MapRules& huntingGroundRules();
const MapRules& treasureRules();

// sieges.cpp
const MapRules& fighterWavesRules();
const MapRules& fortressRules();
const MapRules& siegeRules();
const MapRules& guardianSiegeRules();

// strongholds.cpp
const MapRules& statueDefenceRules();
const MapRules& campaignAssaultRules();

}  // namespace velor
