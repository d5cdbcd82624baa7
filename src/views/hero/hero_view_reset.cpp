/*
 * Shows the gains and terms of the next rebirth and performs it when the button is pressed. The
 * constructor lays everything out once from the current reset count and enables the button only if
 * the terms are met. The press does not rely on that earlier answer: it checks seal, town and
 * terms again, then takes the materials and gold, resets the hero, saves and reports the outcome.
 */
#include "views/hero/hero_view_reset.h"

#include <algorithm>
#include <array>
#include <string>

#include "core/gameplay_delegate.h"
#include "core/ids/maps.h"
#include "core/ids/texts.h"
#include "core/player_class.h"
#include "engine/strings.h"
#include "rules/bag_grid.h"
#include "rules/belongings.h"
#include "rules/rebirth.h"
#include "rules/stats/potential.h"
#include "views/common/design_point.h"
#include "views/hero/stat_list.h"

namespace velor {
namespace {

constexpr std::array kTownsOfRebirth{mapid::kMainTown, mapid::kForestTown, mapid::kSoulTown, mapid::kRevivalTown};
constexpr std::size_t kMaterialSlots = 5;

/// How the terms of a rebirth name each master tier: the first two by the skill level that they unlock.
constexpr std::array kTierFormats{"%s 150", "%s 220", "%s Master"};

}  // namespace

HeroViewReset::HeroViewReset(ActionDelegate& owner, NaptheDelegate& heroView)
    : HeroSidePopup(owner, heroView, Text::Reset) {
    rebirthButton_ = &addButton({.at = {kMiddle, 105}}, Text::Reset, [this] { menuNap1Callback(); });
    // Off until the seal and the terms have been checked, so the early return below leaves a panel
    // that can do nothing.
    rebirthButton_->setEnabled(false);
    if (!game().isCharacterSealed()) return;

    const int resets = player().hero().resets;
    showGains(resets);
    showTerms(rebirthTerms(resets));
    if (resets >= kMostResets) addLine(135, text(Text::AtMaximum), color::kRed);
    rebirthButton_->setEnabled(meetsRebirthTerms(player()));
}

// rebirthPoints gives the whole sum for a number of resets, so the gain is a difference. A hero
// with 3 resets sees the sum for 4, and below it that sum less the one for 3.
void HeroViewReset::showGains(int resets) {
    const std::string& potential = text(Text::Potential);
    const int points = rebirthPoints(resets + 1);
    addHeading(430, captioned(text(Text::Reset), resets + 1));
    addLine(400, captioned(potential, points));
    addLine(370, formatText("(%s: +%d)", potential, points - rebirthPoints(resets)), color::kMagenta);
    addLine(340, formatText("%s Master: %d", text(Text::Skill), resets + 1));
}

void HeroViewReset::showTerms(const RebirthTerms& terms) {
    const HeroObject& hero = player().hero();
    const int gold = player().currentChar->gold;
    addHeading(310, text(Text::Requires));
    addLine(280, captioned(text(Text::Level), terms.level), color::ofRequirement(hero.level >= terms.level));
    addLine(250, captioned(text(Text::Gold), terms.gold), color::ofRequirement(gold >= terms.gold));
    // Tier 0 asks for no promotion and gets no line. Tier 1 takes the first format, hence the - 1.
    if (terms.masterTier > 0) {
        addLine(220, formatText(kTierFormats[static_cast<std::size_t>(terms.masterTier - 1)], text(Text::Promotion)),
                color::ofRequirement(hero.masterTier >= terms.masterTier));
    }
    showMaterials(terms.materials);
}

void HeroViewReset::showMaterials(std::span<const int> materials) {
    // Runs over the slots, not the materials, so a short list is filled up with empty, disabled
    // slots. Their centres go from x 30 to 170, evenly around the panel's middle at 100.
    for (std::size_t index = 0; index < kMaterialSlots; ++index) {
        MenuItem& slot = addIconButton({.at = {30 + 35 * index, 180}}, "mvitembag1.png", {});
        slot.setEnabled(index < materials.size());
        if (slot.enabled()) {
            showMaterial(slot, materials[index]);
        } else {
            slot.add<Sprite>({.at = slot.size() / 2.0f}, "mvitemback1x1.png");
        }
    }
}

void HeroViewReset::showMaterial(MenuItem& slot, int itemId) {
    // Items whose seal fails are not counted, in step with findSealedInBag, which picks the ones
    // to be used up.
    const auto owned = std::ranges::count_if(allInBag(player(), itemId),
                                             [this](const ItemPtr& item) { return game().isSealed(*item); });
    slot.add<Sprite>({.at = slot.size() / 2.0f}, formatText("itemicon%d.png", itemId));
    velor::addLabel(slot, {.at = {15, -10}, .scale = 0.5f, .color = color::ofRequirement(owned >= 1)},
                    formatText("1/%d", owned));
    slot.setCallback([this, &slot, itemId] {
        // Looked up at the press, so an id without a definition simply opens nothing.
        if (const ItemObjectOpen* definition = player().itemOpens.find(itemId)) {
            owner().viewItemOpen(*definition, designPointOf(game(), slot), PreviewMode::Ranges);
        }
    });
}

void HeroViewReset::menuNap1Callback() {
    if (!game().isCharacterSealed()) return rebirthButton_->setEnabled(false);
    // Being in one of the four towns is enough. Elsewhere the player gets a message and the button
    // stays enabled for another try.
    if (std::ranges::none_of(kTownsOfRebirth, [this](int mapId) { return owner().checkMap(mapId); })) {
        return heroView().OpenMess(text(Text::RebirthOnlyInTown));
    }
    // Level, gold or bag may have changed since the panel was opened, so the terms are tested once
    // more before anything is taken.
    if (!meetsRebirthTerms(player())) return rebirthButton_->setEnabled(false);

    // Worked out from the reset count as it stands before beReborn, the same count that the check
    // above used.
    const RebirthTerms terms = rebirthTerms(player().hero().resets);
    for (const int itemId : terms.materials) takeFromBag(player(), findSealedInBag(player(), itemId));
    if (!game().pay(WalletKind::Gold, terms.gold) || !beReborn(game(), player())) return;

    // Reached only after both the payment and the rebirth succeeded. The hero and the displays are
    // refreshed first, then the result is saved, and the report comes last.
    owner().updateHeroUpc(true);
    owner().actionDelegate(Action::RefreshLabel, HudLabel::Level);
    owner().actionDelegate(Action::RefreshRing, RingPart::Skills);
    saveAll();
    report(HeroChoice::Reborn);
}

}  // namespace velor
