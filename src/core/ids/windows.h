#pragma once

namespace velor {

/// The windows of the world screen. The value is the window's node tag and the action code that it reports with.
enum class WindowTag : int {
    Rename = 100,
    GoldExchange = 1700,
    Settings = 1800,
    OnlineGiftCode = 2001,
    LocalGiftCode = 2002,
    Hero = 2008,
    Bag = 2010,
    Chest = 2012,
    QuestLog = 2014,
    Achievements = 2015,
    Shop = 2017,
    SkillTree = 2018,
    SkillPicker = 2019,
    Npc = 2020,
    MasterSkills = 2021,
    AutoPlay = 2022,
    HandIn = 2023,
    EventExchange = 2025,
    Bounty = 2026,
    Guide = 2028,
    Rankings = 2029,
    BattleTable = 2031,
    TreasureWheel = 2032,
    Meridians = 2033,
    ExtraButtons = 2034,
    Smith = 2035,
    Teleport = 2036,
    Blessing = 2038,
    GoldenItems = 2039,
    LuckySticks = 2040,
    Attendance = 2041,
    Faction = 2042,
    Minimap = 2049,
    Pet = 3008,
    Info = 10000,  ///< One at a time: an item or skill card, a preview, the progress bar or the consumables panel.
    Dialog = 30000,
    VideoOffer = 55000,
};

enum class ShopKind : int {
    Weapons = 1,
    Armour = 2,
    Jewellery = 3,
    Potions = 4,
    Wings = 5,
    Money = 100,
    Honour = 200,
};

/// What the skill picker lists, which depends on the button being assigned.
enum class PickerKind : int { NoAuras = 0, Any = 1, AttacksOnly = 2 };

enum class TeleportMode : int {
    Paid = 0,       ///< Towns and fields, for a fee and from their level on.
    Waystones = 1,  ///< The opened waystones, free.
};

/// How a preview shows the values that an item rolls when it is made.
enum class PreviewMode : int { Ranges = 0, BestValues = 10 };

/// What happens when the progress bar has run out.
enum class TimedAction : int { OpenMapChest = 1004 };

}  // namespace velor
