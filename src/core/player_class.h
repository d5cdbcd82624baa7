#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "core/check_value.h"
#include "core/definitions/archi_object_open.h"
#include "core/definitions/definition_table.h"
#include "core/definitions/hero_object_open.h"
#include "core/definitions/item_object_open.h"
#include "core/definitions/monter_object_open.h"
#include "core/definitions/npc_object_open.h"
#include "core/definitions/quest_object_open.h"
#include "core/definitions/skill_object_open.h"
#include "core/definitions/world_object.h"
#include "core/figures/figure_book.h"
#include "core/ids/slots.h"
#include "core/records/char_object.h"
#include "core/records/hotro_object.h"
#include "core/records/item_object.h"
#include "core/records/skill_object.h"

namespace velor {

enum class Text : int;  // core/ids/texts.h

/// The whole state of the running game. The root controller owns the one instance; screens, windows and rules read
/// and write its fields directly.
struct PlayerClass {
    static constexpr int kEnglish = 0;
    static constexpr int kVietnamese = 1;
    static constexpr int kCharacterSlots = 3;
    static constexpr std::size_t kMaxUserNameBytes = 60;
    static constexpr std::size_t kMaxPasswordBytes = 20;
    static constexpr std::size_t kMaxAccountTextBytes = 300;

    PlayerClass() = default;
    PlayerClass(const PlayerClass&) = delete;  // A copy's `currentChar` would point into this one.
    PlayerClass& operator=(const PlayerClass&) = delete;

    // Display, sound and settings
    float uiScale = 1;  ///< The vertical scale that keeps logos, bars and popups in shape on a tall screen.
    int languageCode = kEnglish;
    bool musicOn = false;
    bool effectsOn = false;
    bool showBannerAds = false;
    bool firstGame = true;            ///< Until the first cloud save.
    int act = 0;                      ///< Handed over by the host.
    int fix39 = 0;                    ///< Level offset of map 39, which follows the player's wins and deaths there.
    int fix54 = 0;                    ///< The same for the battle on map 54.
    std::uint32_t rankCacheTime = 0;  ///< When the cached leaderboards expire.
    bool timeTrusted = true;          ///< Until the server finds the device's clock ahead of its own.

    // The days on which the game may be played (save/date_window.h)
    int dateY = 0;  ///< The last day.
    int dateM = 0;
    int dateD = 0;
    int dateY2 = 0;  ///< The first day.
    int dateM2 = 0;
    int dateD2 = 0;
    int dateCk = 0;
    int dateCk2 = 0;

    // Account
    int gaId = 0;  ///< The install number.
    int accountId = 0;
    int serverId = 0;
    bool accountSaved = false;  ///< Signed in.
    std::string userName;
    std::string password;
    std::string accountText;
    bool showNetErrors = false;  ///< The player started the latest request, so its failure is shown.

    // Auto-play
    bool autoPlay = false;
    bool autoOption1 = false;
    bool autoOption2 = false;
    bool autoOption3 = false;
    bool autoOption4 = false;  ///< Gold goes straight to the wallet.
    bool autoOption5 = false;
    bool autoOption6 = false;
    bool autoOption7 = false;  ///< Renew the experience potion.
    bool autoOption8 = false;  ///< Summon again.
    int autoC1 = 0;            ///< Potions to keep in stock.
    int autoC2 = 0;
    int autoB1 = 0;  ///< Percent of HP below which to drink.
    int autoB2 = 0;  ///< The same for MP.
    int autoRange = 0;
    int autoPlayMinutes = 0;  ///< Since the last attendance reward; at most a day.

    // Characters
    std::vector<CharObject> characters;  ///< The three slots. Assign to a slot to replace it; never resize.
    CharObject* currentChar = nullptr;   ///< One of `characters`, once chosen.
    bool playerLoaded = false;           ///< The lists and the progress below are those of `currentChar`.

    // Static data
    std::vector<std::string> texts;
    MissingIds<int> missingTexts{"text"};  ///< Those that `getText` found no text for.
    DefinitionTable<HeroObjectOpen> heroOpens{"class"};
    DefinitionTable<ItemObjectOpen> itemOpens{"item"};
    DefinitionTable<SkillObjectOpen> skillOpens{"skill"};
    DefinitionTable<ArchiObjectOpen> archiOpens{"achievement"};
    DefinitionTable<QuestObjectOpen> questOpens{"quest"};
    DefinitionTable<MonterObjectOpen> monterOpens{"monster"};
    DefinitionTable<NpcObjectOpen> npcOpens{"NPC"};
    DefinitionTable<WorldObject> worldObjects{"map"};

    // The character in play. An item is in exactly one of the three lists.
    ItemList bagItems;  ///< In the bag or on a working panel.
    ItemList wornItems;
    ItemList petItems;
    SkillList learnedSkills;
    SkillList passiveSkills50;                 ///< Those of `learnedSkills` that fire by themselves (types 50 to 59).
    SkillList cooldownSkills;                  ///< Those of `learnedSkills` that have a cooldown.
    std::array<bool, bag::kCells> bagCells{};  ///< Taken cells.
    std::vector<HotroObject> skillHotros;      ///< Support effects that change the hero's stats.
    std::vector<HotroObject> itemHotros;       ///< Potions at work.
    int chestCounter2 = 0;                     ///< The save counters of the character's three chests.
    int chestCounter22 = 0;
    int chestCounter22222 = 0;

    // Derived by the stat engines
    float moveRate = 0;
    float intervalFactor = 0;  ///< Seconds between attacks.
    int procChance = 0;        ///< Percent chance of bonus damage.
    int hpRegenTick = 0;
    int mpRegenTick = 0;
    int type40ItemIndex = 0;   ///< Index in `wornItems` of the item of kind 40; -1 none.
    int growingItemIndex = 0;  ///< Index in `wornItems` of the manual in practice; -1 none.
    int petValue = 0;          ///< Index in `wornItems` of the pet that gains experience; -1 none.
    int setStamp = 0;          ///< Renewed by each recomputation; see SkillObjectOpen::bonusStamp.
    int mountLineValue = 0;    ///< The monster kind of the companion that the worn mount item brings.
    bool mountOn = false;
    bool petPresent = false;
    std::array<int, 29> petStats{};
    CheckValue heroUpcCk = 0;
    CheckValue petUpcCk = 0;

    // The fight on the current map
    int mapKillCount = 0;        ///< Kills, waves or the stage of an instance; the waypoints that an escort reached.
    std::vector<int> mapValues;  ///< The arena's state, or an escort's route.
    int campaignNodeId = 0;      ///< The node under attack; on a field map, the item that the collector asks for.
    bool combatFlag1 = false;    ///< The hero hit or was hit.
    bool combatFlag2 = false;    ///< A hit left the hero below half HP.
    bool combatFlag3 = false;    ///< A hit left the hero below a quarter.
    int bonusDamageTotal = 0;    ///< A copy of the damage formula's result, which its caller compares.
    int thmpValue = 0;           ///< The HP or MP bar's value just before a guarded change.
    int killsSinceLaunch = 0;    ///< Rewarded kills of any character; never saved.
    int videoRewardKind = 0;     ///< What the running video will reward; 0 none.

    // Shared resources
    std::string saveKey;                       ///< Enciphers every file in the save form; comes from the settings.
    FigureBook figures;                        ///< The loaded figures.
    std::vector<std::string> wingSkeletons;    ///< The names of the loaded wing skeletons, in item order.
    std::vector<std::string> effectSkeletons;  ///< The same for effects.

    bool isVietnamese() const { return languageCode == kVietnamese; }

    /// For an id from outside, which the table need not have.
    bool hasText(int id) const;
    /// Empty for an id that it does not have, which is logged once as missing.
    const std::string& getText(int id) const;
    const std::string& getText(Text id) const { return getText(static_cast<int>(id)); }

    /// Chooses between the two wordings of a built-in text.
    const char* inLanguage(const char* vietnamese, const char* english) const {
        return isVietnamese() ? vietnamese : english;
    }
    /// "Level 30", where a level stands alone as a label.
    std::string levelTag(int level) const;

    /// The hero of `currentChar`, which must be chosen.
    HeroObject& hero() { return currentChar->hero; }
    const HeroObject& hero() const { return currentChar->hero; }
};

}  // namespace velor
