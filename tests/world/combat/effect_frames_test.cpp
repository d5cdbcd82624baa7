#include <gmock/gmock.h>

#include "world/combat/arena.h"
#include "world/shots/blasts.h"

namespace velor {
namespace {

using EffectFrames = Arena;

/// The code counts each effect's frames and the content draws them, so the two can drift apart.
TEST_F(EffectFrames, EveryAuraAndBlastFindsAllItsFrames) {
    constexpr int kAboveEveryEffectId = 40'000;
    for (int id = 1; id < kAboveEveryEffectId; ++id) {
        heroActor().addBuff2(id);
        addSkillNo2(*world().map.root, id, {0, 0});
    }
    EXPECT_THAT(driver.takeProblems(), testing::IsEmpty());
}

}  // namespace
}  // namespace velor
