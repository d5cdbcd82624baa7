#include "scene/windows/window_table.h"

#include <algorithm>
#include <array>

namespace velor {
namespace {

using enum WindowRule::Trait;
using enum WindowTag;

constexpr unsigned kPanel = Stacked | Scaled | Kept;
/// For a window that has something to show, or a button, where the bottom bar is.
constexpr int kOverBottomBarZ = 3500;

/// A panel on the left half of the screen, which leaves the bag or the skill tree open beside it.
constexpr WindowRule leftPanel(WindowTag tag, unsigned traits = kPanel | Clicks, int z = kWindowZ) {
    return {tag, z, CloseMode::LeftSide, InputGroup::Left, traits};
}

constexpr WindowRule rightPanel(WindowTag tag) {
    return {tag, kWindowZ, CloseMode::RightSide, InputGroup::Right, kPanel | Clicks};
}

/// Has the screen to itself.
constexpr WindowRule modal(WindowTag tag, int z, unsigned traits) {
    return {tag, z, CloseMode::All, InputGroup::All, traits};
}

/// Clears the screen, but leaves the HUD working.
constexpr WindowRule overHud(WindowTag tag, int z, unsigned traits) {
    return {tag, z, CloseMode::All, std::nullopt, traits};
}

/// Locks the HUD over whatever is open.
constexpr WindowRule prompt(WindowTag tag, int z) {
    return {tag, z, std::nullopt, InputGroup::All, Scaled | Clicks};
}

constexpr std::array kRules{
    rightPanel(Bag),
    rightPanel(SkillTree),

    leftPanel(Hero, kPanel | Clicks | MutesChat),
    leftPanel(Pet, kPanel | Clicks | MutesChat),
    leftPanel(Chest, kPanel | Clicks | MutesChat),
    leftPanel(Shop, kPanel | Clicks | MutesChat),
    leftPanel(Smith, kPanel | Clicks | MutesChat),
    leftPanel(QuestLog),
    leftPanel(MasterSkills),
    leftPanel(Meridians),
    leftPanel(Faction),
    leftPanel(Teleport),
    leftPanel(TreasureWheel),
    leftPanel(Blessing),
    leftPanel(GoldExchange, kPanel | Clicks, 800),
    leftPanel(Achievements, Stacked | Scaled | Clicks),
    leftPanel(GoldenItems, Stacked | Scaled | Clicks),
    leftPanel(EventExchange, kPanel),
    leftPanel(LuckySticks, kPanel),
    leftPanel(HandIn, kPanel),
    leftPanel(Bounty, kPanel),

    modal(Settings, 800, Stacked | Kept | Clicks),
    modal(Npc, 1000, Stacked | Scaled | Clicks),
    modal(Guide, kOverBottomBarZ, Stacked | Clicks),
    modal(Rankings, kWindowZ, Stacked | Clicks),
    modal(BattleTable, kOverBottomBarZ, Stacked | Clicks),
    modal(Attendance, kWindowZ, kPanel | Clicks),
    modal(VideoOffer, kOverBottomBarZ, Scaled),

    overHud(Minimap, kWindowZ, Kept | Clicks),
    overHud(ExtraButtons, kWindowZ, Stacked | Scaled | Clicks),
    overHud(SkillPicker, kWindowZ, Stacked | Scaled | Clicks),
    overHud(AutoPlay, 1500, kPanel | Clicks),

    prompt(Rename, 1000),
    prompt(OnlineGiftCode, kWindowZ),
    prompt(LocalGiftCode, kWindowZ),

    WindowRule{Info, 3500, std::nullopt, std::nullopt, Scaled},
    WindowRule{Dialog, 2000, std::nullopt, std::nullopt, Clicks},
};

}  // namespace

std::span<const WindowRule> windowRules() {
    return kRules;
}

WindowRule ruleOf(WindowTag tag) {
    const auto rule = std::ranges::find(kRules, tag, &WindowRule::tag);
    // A window that the table does not name comes as a plain one, which neither closes nor locks anything.
    return rule != kRules.end() ? *rule : WindowRule{tag, kWindowZ, std::nullopt, std::nullopt, 0};
}

}  // namespace velor
