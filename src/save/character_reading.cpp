// Reading all of a character's files, for play or only to see whether they would be accepted.
#include <utility>
#include <variant>

#include "core/player_class.h"
#include "core/save_form.h"
#include "save/character_files.h"
#include "save/file_names.h"

namespace velor {
namespace {

/// What reading a character's files changes of the player state, put back as it was when this goes.
class KeptState {
public:
    // The lists are moved out, which leaves the player's own empty. The cells, counters,
    // definitions and world objects are copied instead, because resetProgress and the readers go
    // on working with the ones in the player.
    explicit KeptState(PlayerClass& player)
        : player_(player),
          currentChar_(player.currentChar),
          bagItems_(std::exchange(player.bagItems, {})),
          wornItems_(std::exchange(player.wornItems, {})),
          petItems_(std::exchange(player.petItems, {})),
          learnedSkills_(std::exchange(player.learnedSkills, {})),
          passiveSkills50_(std::exchange(player.passiveSkills50, {})),
          cooldownSkills_(std::exchange(player.cooldownSkills, {})),
          bagCells_(player.bagCells),
          chestCounters_{player.chestCounter2, player.chestCounter22, player.chestCounter22222},
          archiOpens_(player.archiOpens),
          questOpens_(player.questOpens),
          worldObjects_(player.worldObjects) {}

    ~KeptState() {
        player_.currentChar = currentChar_;
        player_.bagItems = std::move(bagItems_);
        player_.wornItems = std::move(wornItems_);
        player_.petItems = std::move(petItems_);
        player_.learnedSkills = std::move(learnedSkills_);
        player_.passiveSkills50 = std::move(passiveSkills50_);
        player_.cooldownSkills = std::move(cooldownSkills_);
        player_.bagCells = bagCells_;
        player_.chestCounter2 = chestCounters_[0];
        player_.chestCounter22 = chestCounters_[1];
        player_.chestCounter22222 = chestCounters_[2];
        player_.archiOpens = std::move(archiOpens_);
        player_.questOpens = std::move(questOpens_);
        player_.worldObjects = std::move(worldObjects_);
    }

    // A copy would put the state back a second time, over whatever the player holds by then.
    KeptState(const KeptState&) = delete;
    KeptState& operator=(const KeptState&) = delete;

private:
    PlayerClass& player_;
    CharObject* currentChar_;
    ItemList bagItems_;
    ItemList wornItems_;
    ItemList petItems_;
    SkillList learnedSkills_;
    SkillList passiveSkills50_;
    SkillList cooldownSkills_;
    decltype(PlayerClass::bagCells) bagCells_;
    std::array<int, 3> chestCounters_;
    decltype(PlayerClass::archiOpens) archiOpens_;
    decltype(PlayerClass::questOpens) questOpens_;
    decltype(PlayerClass::worldObjects) worldObjects_;
};

}  // namespace

FileVerdict readCharacterFiles(PlayerClass& player, const StoredFiles& stored, const TakeBagCells& takeCells) {
    const int slotId = player.currentChar->slotId;
    const auto form = [&](const std::string& name) {
        // A missing file has no special case here: its reader is handed a form all the same and
        // gives the verdict.
        return SaveForm::decode(stored(name).value_or(""), player.saveKey);
    };
    // The first refusal ends the reading, and what the lists have taken in by then stays there.
    // Only the two definition tables are rolled back below.
    if (FileVerdict refusal = readBagFile(form(save_file::bag(slotId)), player, takeCells)) return refusal;
    if (FileVerdict refusal = readWornFile(form(save_file::worn(slotId)), player)) return refusal;
    if (FileVerdict refusal = readSkillFile(form(save_file::skills(slotId)), player)) return refusal;

    // A refused file's records must not stay in the definitions: their broken seals would outlast resetProgress, and
    // be saved with the next new character.
    const auto achievements = player.archiOpens;
    const auto quests = player.questOpens;
    FileVerdict refusal = readAchievementFile(form(save_file::achievements(slotId)), player);
    // The quest file is read only after the achievements were accepted. If it is then refused,
    // both tables go back, since the achievements have already been changed.
    if (!refusal) refusal = readQuestFile(form(save_file::quests(slotId)), player);
    if (refusal) {
        player.archiOpens = achievements;
        player.questOpens = quests;
    }
    return refusal;
}

FileVerdict verifyCharacterFiles(PlayerClass& player, const CharObject& character, const StoredFiles& stored) {
    // Declared before `candidate`, so it is destroyed after it, on every return. Until then
    // `currentChar` points at a character that is gone, which does no harm because the destructor
    // merely overwrites the pointer.
    const KeptState kept(player);
    // `currentChar` needs a character that can be changed, and the caller's is const, so the
    // readers work on a copy.
    CharObject candidate = character;
    player.currentChar = &candidate;
    resetProgress(player, Achievements::Closed);
    clearBelongings(player);
    if (FileVerdict refusal = readCharacterFiles(player, stored, [](const ItemObject&) {})) return refusal;
    // The chests come after the five files: readChest judges a missing chest by its counter, and
    // clearBelongings has just zeroed the counters.
    for (const Location chest : save_file::kOwnChests) {
        const ChestContents contents = readChest(player, chest, stored(save_file::chest(candidate.slotId, chest)));
        if (const auto* refusal = std::get_if<FileRefusal>(&contents)) return *refusal;
    }
    return std::nullopt;
}

}  // namespace velor
