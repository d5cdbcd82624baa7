#pragma once

namespace velor {

/// The work that the smith's window is opened for. Each is named after the NPC service that offers it.
enum class SmithMode : int {
    Upgrade = 1,
    CraftRelic = 2,
    CraftWings1 = 3,
    CraftRawSocketStone = 4,
    CraftSocketJewel = 5,
    SetSocketJewel = 6,
    RemoveSocketJewel = 7,
    MakeOptionStone = 8,
    SetOptionStone = 9,
    RemoveOptionStone = 10,
    AddFixedLines = 12,
    CraftWings2 = 13,
    CraftWings3 = 14,
    RaiseFourthLine = 16,
    SetLineGem = 17,
    FillOptionTalisman = 21,
    RaiseSkillTalisman = 22,
    OpenSealedBox = 31,
    SplitStack = 32,
    MergeStacks = 33,
    CraftWolf = 34,
    CraftGoldenWolf = 35,
    CraftWarHorse = 36,
    PunchWings = 37,
    CraftShield = 38,
    CraftBook = 39,
    CraftOrb = 40,
    GraftSouls = 41,
    PunchShield = 371,
    RemoveSouls = 411,
    PunchSoulHole = 412,
};

}  // namespace velor
