// The commands that a gift code can carry: repairs for the server's operator, and items that no roll gives.
#pragma once

namespace velor {

class city;

/// An amount of gold in a gift that is one of these numbers also runs that command. "Money" is the gift's amount of
/// money, which is paid as well.
enum class GiftCommand : int {
    // The character's standing
    LiftLock = 4,
    ClearAllowances = 5,  ///< cc20 and cc50, which bound the wallet of a character without an account.
    ClearCcnm = 6,
    SetIsgr2 = 7,
    ClearStanding = 8,  ///< The three before and the next.
    ClearServerCheck = 9,
    SetLockId = 10,
    EndFavour = 11,
    Favour = 12,
    SetIsar2 = 13,
    ClearIsar2 = 14,
    ClearWaits = 78,  ///< For the attendance and for a soul gem.
    ResetBattleLevel = 111,
    ResetCampaign = 147,
    Release = 1414,    ///< Out of the prison, to the main town.
    Imprison = 14142,  ///< As if the clock had been turned back.
    Pardon = 14143,    ///< Release, and the count of prison visits cleared.
    UnbindAll = 99992,
    Unbind = 99993,
    ShowIdentity = 999931,
    LiftVoidMarks = 999932,
    ClearMinutesPlayed = 9999211,

    // Chests
    RepairFirstChest = 101,
    RepairSecondChest = 102,
    RepairThirdChest = 103,
    RemoveChests = 104,  ///< Money: one of the three numbers before, or 10 for all.

    // The hero
    Honour = 15,
    FullMeridians = 20,
    MaxHighSkills = 24,
    RaiseLevel120Skills = 33,
    AllAttendances = 38,
    SetMasterTier = 99994,  ///< Money: the tier.
    SetResets = 99995,      ///< Money: the resets.
    Achievement = 99992111,

    // Items that the character has
    RaisePets = 25,
    RaiseSetLines = 26,

    // New items
    Armour = 21,
    TwoArmours = 22,
    Pet = 23,
    SkillTalismanA = 27,
    Talismans = 28,
    OptionTalisman = 29,
    ClassBook = 31,
    Manual = 34,  ///< Money: 1 to 4 for a faction's skill.
    TrinketsAndRelics = 35,
    WholeSet = 36,  ///< Money: the set.
    BareTalisman = 37,
    SealA = 39,
    SealB = 40,
    SkillTalismanB = 41,
    Fragments = 42,
    ClassBookToo = 120,
    Level150Books = 150,
    Mount = 173,  ///< Money: its companion.
    EventTrinket = 215,
    Decree = 240,
    SkillCharm = 241,
    SetBox = 552,     ///< Roll: the piece; money: the grade.
    GoldPouch = 667,  ///< Money: what it holds.
    SetStone = 931,   ///< As the box.
    PoisonArmour = 2121,
    SkilledFragment = 3435,  ///< Money: 1 to 4 for a faction.
    BestPlainArmour = 5540,
    FreeItem = 55555,  ///< Money: the item, which then has no requirements.
    SkillVolumes = 150959,
};

struct Gift {
    int level = 0;
    int money = 0;
    int gold = 0;
    int item = 0;
    int roll = 0;
    int lockId = 0;

    GiftCommand command() const { return static_cast<GiftCommand>(gold); }
};

/// Runs the gift's command, if it has one, on a sealed character. The caller re-seals and saves. False when the gift
/// ends here, without its item.
bool runGiftCommand(city& scene, const Gift& gift);

}  // namespace velor
