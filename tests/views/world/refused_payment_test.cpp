/*
 * Checks that a payment refused in any of several windows throws the player out of the world and
 * leaves the saved game untouched. Each row starts from a fresh save, opens its window, upsets the
 * wallet check and then taps through a purchase. After a restart the holdings must equal those
 * noted before the window opened.
 */
#include <functional>

#include <gmock/gmock.h>

#include "scene/windows/hero_windows.h"
#include "scene/windows/npc_windows.h"
#include "support/hero_journey.h"
#include "views/world/tasks.h"

namespace velor {
namespace {

class RefusedPayment : public HeroJourney {
protected:
    // The fields are written directly, so the character is sealed again before anything else uses
    // it. The save comes last, and it is the state each restart has to bring back.
    void startSaved() {
        driver.launch();
        ASSERT_TRUE(startEmpty());
        character().gold = 1'000'000;
        character().money = 500;
        character().challengeStat = task::kRewardDue;
        sealAfresh(character());
        give(item::kEnergyPill, 5);
        game().saveAll();
    }

    auto holdings() const {
        return std::tuple(character().gold, character().money, character().challengeStage, hero().level,
                          hero().innerEnergy, player().bagItems.size(), countInBag(player(), item::kEnergyPill));
    }
};

TEST_F(RefusedPayment, LeavesTheWorldOnceAndSavesNothingOfWhatTheWindowHadBegun) {
    struct Row {
        std::function<void(city&)> open;
        std::string taps;
    };
    const Row rows[]{
        {[](city& scene) { openShop(scene, ShopKind::Money); }, "tap 62 420\ntap @btadd.png\ntap 400 155"},
        {menuSilverCallback, "tap \"Buy 10\""},
        {openSatthu, "tap \"Cancel\""},
        {openDatau, "tap @btdatau1.png"},
        {cityKinhmachCallback, "tap \"Use\""},
        {cityCharCallback, "action 20082 0 0\ntap 400 105"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.taps);
        startSaved();
        const auto before = holdings();
        // The window opens while the wallet still matches, so the refusal falls on the payment and
        // not on the opening.
        row.open(scene());
        ++character().walletCheck;
        game().resealCharacter();

        EXPECT_THAT(play(row.taps).message(), testing::HasSubstr("wallet change refused"));
        EXPECT_FALSE(inWorld());
        ASSERT_TRUE(restart());
        EXPECT_EQ(holdings(), before);
    }
}

}  // namespace
}  // namespace velor
