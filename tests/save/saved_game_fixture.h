#pragma once

#include <gtest/gtest.h>

#include "engine/log.h"
#include "save/check_values.h"
#include "save/file_names.h"
#include "support/memory_file_system.h"
#include "support/sample_device.h"

namespace velor {

/// A device on which a knight with a little of everything is in play, and saved.
struct SavedGameFixture : testing::Test {
    SavedGameFixture() {
        installSampleAssets(disk);
        EXPECT_TRUE(game.saves.iniPlayer());
        startSampleCharacter(player);
        addSampleItem(player, sample::kPotion);
        addSampleItem(player, sample::kSword, Location::WornByHero, slot::kWeapon);
        addSampleSkill(player, sample::kKnightSkill, 3);
        game.saves.saveAll();
    }

    /// What the character list would say after a restart; "accepted" when it lets the character play.
    std::string verdictAfterRestart() {
        SampleSession next(disk);
        if (!next.saves.iniPlayer()) return "no start";
        const FileVerdict refusal = next.play();
        return refusal ? refusal->message : "accepted";
    }

    /// Changes a stored file as someone would who knows the key.
    void edit(const std::string& name, const std::function<void(SaveForm&)>& change) {
        SaveForm file = SaveForm::decode(game.files.read(name).value(), player.saveKey);
        change(file);
        game.files.write(name, file.encode(player.saveKey));
    }

    LogCapture quiet{[](std::string_view, bool) {}};
    MemoryFileSystem disk;
    SampleSession game{disk};
    PlayerClass& player = game.player;
};

}  // namespace velor
