#pragma once

namespace velor {

/// What a dialog asks. Its `kind` selects within the type.
enum class DialogType : int {
    Notice = 0,  ///< kind: 0 or kPrisonNotice.

    // In the world.
    RebirthItem = 8,       ///< kind: a RebirthKind.
    UnlockChest22 = 22,    ///< The second storage chest.
    ResetTower = 75,       ///< Clears the progress on map 50.
    UnlockChest222 = 222,  ///< The third storage chest.
    MapTicket = 1003,      ///< kind: the map, or kPairedTickets.
    ChestKey = 1004,       ///< kind: the map whose chest it opens.
    Blessing = 2038,       ///< kind: a BlessingChoice.
    Faction = 2042,        ///< kind: the faction's map.
    ScoreExchange = 3001,  ///< kind: a ScoreExchange.
    EventCount = 9999,     ///< Only informs.
    SkillBook = 20181,     ///< kind: the skill.
    RewardedVideo = 88888,

    // On the title screen.
    LeaveGame = 2,  ///< Asked for the desktop host, which has no exit dialog of its own.

    // On the character list.
    CloudUpload = 1,
    DeleteCharacter = 11,  ///< kind: its slot.
    Refusal = 999,         ///< Closing it returns to the title screen.
    AccountPrompt = 4521,
};

inline constexpr int kPrisonNotice = -146;
inline constexpr int kPairedTickets = 1;

enum class RebirthKind : int {
    ClassSkills = 1,
    StatPoints = 2,
    MasterSkills = 3,
    Rebirth = 4,
    FirstSect = 5,  ///< FirstSect + n changes the hero to class n.
    LastSect = 20,
    Pet = 645,
};

enum class ScoreExchange : int { RandomPrize = 1, FixedPrize = 2 };

}  // namespace velor
