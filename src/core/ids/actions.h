#pragma once

#include "core/ids/windows.h"

namespace velor {

/// What `ActionDelegate::actionDelegate(code, a, b)` can be asked to do.
enum class Action : int {
    None = 0,

    RefreshLabel = 1,  ///< a: a HudLabel.
    SaveCharacters = 20,
    SaveItems = 22,
    SaveSettings = 23,
    SaveSkills = 24,
    SaveAchievements = 25,
    SaveAccount = 26,
    CloseWindows = 27,  ///< a: a CloseMode.
    SaveAll = 28,
    Shared = 7777,  ///< The player has shared the game: saves, and tells the server.

    // A window reports with its own tag. a = 0 closes it; its other values of a are named here.
    Rename = 100,  ///< a: 1 when the name was changed.
    GoldExchange = 1700,
    Settings = 1800,        ///< a: a SettingsChoice.
    OnlineGiftCode = 2001,  ///< a: 1 sends the typed code.
    LocalGiftCode = 2002,   ///< a: 1 when the code was accepted.
    Hero = 2008,            ///< a: a HeroChoice.
    Bag = 2010,             ///< a: a BagChoice.
    Chest = 2012,
    QuestLog = 2014,
    Achievements = 2015,
    Shop = 2017,
    SkillTree = 2018,    ///< a: a SkillTreeChoice.
    SkillPicker = 2019,  ///< a: the picked skill, 0 to empty the button, or kNothingPicked.
    MasterSkills = 2021,
    AutoPlay = 2022,  ///< a: an AutoPlayChoice.
    HandIn = 2023,    ///< a: a HandInChoice.
    EventExchange = 2025,
    Bounty = 2026,
    Guide = 2028,        ///< a: the map to travel to.
    Rankings = 2029,     ///< a: a RankingsChoice.
    BattleTable = 2031,  ///< a: the Reward to pay.
    TreasureWheel = 2032,
    Meridians = 2033,
    ExtraButtons = 2034,  ///< a: an ExtraButton.
    Smith = 2035,
    Teleport = 2036,     ///< a: the map to travel to; b: the TeleportMode.
    Blessing = 2038,     ///< a: a BlessingChoice.
    GoldenItems = 2039,  ///< a: the set to show.
    LuckySticks = 2040,
    Attendance = 2041,  ///< a: 1 claims the day's gift.
    Faction = 2042,
    Minimap = 2049,
    Pet = 3008,  ///< a: a PetChoice.
    CloseInfo = 10000,
    VideoOffer = 55000,

    RefreshRing = 20000,       ///< a: a RingPart.
    SpendStatPoint = 20081,    ///< a: the base stat's property code.
    OpenRebirth = 20082,       ///< Over the hero window.
    ShowAchievement = 20151,   ///< a: its id.
    BagItemAdded = 20170,      ///< a: the item's idrd, or 0 to refresh only the money.
    BagItemRemoved = 20171,    ///< a: the item's idrd.
    BagItemCounted = 20172,    ///< a: the item's idrd; b: its new count.
    SkillLearn = 20181,        ///< a: the skill; b: a SkillLearning.
    OpenSkillPicker = 20190,   ///< a: a PickerKind.
    GrantExperience = 20231,   ///< a: the amount.
    ShowRankedHero = 20291,    ///< a: the leaderboard entry.
    BuyGoldenItem = 20391,     ///< a: the item definition.
    ReachAchievement = 50000,  ///< a: its id.
    BringToFront = 60008,      ///< a: a WindowTag.
    RemoveNpc = 81101,         ///< a: its id.
    FlashAt = 81103,           ///< The "item improved" flash at the screen point (a, b).
};

/// The code that a window reports with.
constexpr Action actionOf(WindowTag window) {
    return static_cast<Action>(window);
}

constexpr WindowTag windowOf(Action code) {
    return static_cast<WindowTag>(code);
}

enum class HudLabel : int {
    Wallet = 1,  ///< After a payment. The HUD shows no money, so it has nothing to change.
    Level = 2,
    Name = 3,
    Map = 4,
};

/// Which windows make room for another. Each mode also ends a drag and closes the info popup and the minimap.
enum class CloseMode : int {
    All = 0,
    LeftSide = 1,    ///< All but the bag and the skill tree, which stand on the right.
    SidePopups = 2,  ///< The small popups of the hero and bag windows, the auto-play settings and the extra buttons.
    RightSide = 3,   ///< The bag, the auto-play settings and the extra buttons.
};

inline constexpr int kNothingPicked = -1;

enum class SettingsChoice : int { Close = 0, Rename = 1, LeaveWorld = 2, AutoPlay = 3 };
enum class HeroChoice : int { Close = 0, Bag = 1, Pet = 3, Meridians = 4, Reborn = 99 };
enum class BagChoice : int { Close = 0, GoldExchange = 2, PortableChest = 3, Pet = 3008 };
enum class SkillTreeChoice : int { Close = 0, MasterSkills = 1, QuestLog = 2 };
enum class AutoPlayChoice : int { Close = 0, Switched = 1, UseExperienceCharm = 7 };
enum class HandInChoice : int { Close = 0, CloseBag = 10, GrantHonour = 353 };
enum class RankingsChoice : int { Close = 0, RequestPage = 1, ShowSpinner = 2, HideSpinner = 3 };
enum class BlessingChoice : int { Close = 0, Exchange = 1, Video = 2 };
enum class PetChoice : int { TakenOff = -1, Close = 0, Bag = 1, Hero = 3 };
enum class RingPart : int { Skills = 0, Consumables = 1 };
enum class SkillLearning : int { OfferBook = 0, ClassSkillRaised = 1, MasterSkillRaised = 2 };

enum class ExtraButton : int {
    Close = 0,
    MoneyShop = 1,
    HonourShop = 2,
    Rankings = 3,
    GoldenItems = 4,
    GiftCode = 5,
};

/// The packages paid at the end of a timed battle (by its map) and of the escort.
enum class Reward : int {
    Map30Victory = 301,
    Map30Defeat = 302,
    Map40Victory = 401,
    Map40Defeat = 402,
    Map42Victory = 421,
    Map42Defeat = 422,
    Map46Victory = 461,
    Map46Defeat = 462,
    Escort = 521,
};

/// What `ActionDelegate::openNpc` reports: a tap on an NPC, or what was chosen in its dialog.
enum class NpcChoice : int { Service = 0, Destination = 1, Quest = 2, Sect = 3, Tap = 9999 };

/// As the id of any choice: the NPC dialog was closed without one.
inline constexpr int kNoNpcChoice = -1;

}  // namespace velor
