// The save form and every reader behind it. An input is the name of a file of the save folder, a line break, and what
// that file holds; the other files are sound.
#include "engine/log.h"
#include "fuzz/harness/target.h"
#include "rules/bag_grid.h"
#include "save/check_values.h"
#include "save/file_names.h"
#include "support/memory_file_system.h"
#include "support/sample_device.h"
#include "views/misc/ranking/rank_object_open.h"

namespace velor::fuzz {
namespace {

/// A record with a forged check value is let in once, and bars its character from the next save on.
bool areAllSealed(const PlayerClass& player) {
    const auto holds = [](const auto& record) { return isSealed(record); };
    // Items and skills are checked together with the character in play, so currentChar must be set
    // before this is called.
    const auto isOwn = [&player](const auto& record) { return isSealed(*record, *player.currentChar); };
    using std::ranges::all_of;
    return holds(*player.currentChar) && all_of(player.archiOpens, holds) && all_of(player.questOpens, holds) &&
           all_of(player.worldObjects, holds) && all_of(player.bagItems, isOwn) && all_of(player.wornItems, isOwn) &&
           all_of(player.petItems, isOwn) && all_of(player.learnedSkills, isOwn);
}

class SaveFiles final : public Target {
public:
    SaveFiles() {
        installSampleAssets(sound_);
        SampleSession game(sound_);
        PlayerClass& player = game.player;
        require(game.saves.iniPlayer(), "a new device starts");
        key_ = player.saveKey;
        startSampleCharacter(player);
        // Bag, hero, pet and chest each get an item and the hero a skill, so that the seeds have
        // such records to change.
        addSampleItem(player, sample::kPotion);
        addSampleItem(player, sample::kArmour, Location::Bag, 2);
        addSampleItem(player, sample::kSword, Location::WornByHero, slot::kWeapon);
        addSampleItem(player, sample::kRing, Location::WornByPet, pet_slot::kLeftRing);
        addSampleSkill(player, sample::kKnightSkill, 3);
        game.saves.saveChest(Location::FirstChest, {addSampleItem(player, sample::kCharm, Location::FirstChest)});
    }

    std::vector<std::string> seeds() override {
        const SampleDevice device(sound_);
        // The name ranks merely fills the first line: that seed is meant for readRankPage, which
        // gets the content whatever the name.
        std::vector<std::string> inputs{"commit\n+" + save_file::bag(1) + "\n-" + save_file::worn(1) + "\n",
                                        "ranks\n" + inTheClear(writeRankPage({{.name = "Rival"}}).encode(key_), key_)};
        for (const std::string& name : device.files.list()) {
            const std::string stored = device.files.read(name).value();
            // Each file goes in twice: as stored, so that changes hit the encoding, and in the
            // clear, so that they reach the XML.
            inputs.push_back(name + '\n' + stored);
            inputs.push_back(name + '\n' + inTheClear(stored, key_));
        }
        return inputs;
    }

    void run(std::string_view input) override {
        const std::size_t nameEnd = input.find('\n');
        if (nameEnd == std::string_view::npos) return;
        const std::string stored = enciphered(input.substr(nameEnd + 1), key_);
        // The result does not matter, only that any content can be read.
        readRankPage(SaveForm::decode(stored, key_));

        // A copy, so that neither the input nor saveAll touches the files the next run starts
        // from.
        MemoryFileSystem disk = sound_;
        disk.write(SampleDevice::kSaves + std::string(input.substr(0, nameEnd)), stored);
        SampleSession game(disk);
        // play gives a true value when it refuses the character, and a refusal is a proper end for
        // a damaged file.
        if (!game.saves.iniPlayer() || game.play()) return;
        for (const ItemPtr& item : game.player.bagItems) updateBox(game.player, *item, true);
        game.saves.loadChest(Location::FirstChest);
        game.saves.saveAll();
        if (!areAllSealed(game.player)) return;

        // A second session reads back what saveAll wrote to the same disk.
        SampleSession next(disk);
        require(next.saves.iniPlayer() && !next.play(), "what was accepted is accepted again after a save");
    }

private:
    // Declared first, so that log lines are already dropped while the constructor plays its
    // session.
    LogCapture quiet_{[](std::string_view, bool) {}};
    MemoryFileSystem sound_;
    std::string key_;
};

}  // namespace

std::unique_ptr<Target> makeTarget() {
    return std::make_unique<SaveFiles>();
}

}  // namespace velor::fuzz
