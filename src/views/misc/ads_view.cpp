/*
 * Shows the offer of a rewarded video with the prizes it may bring, and passes the player's
 * consent on. Prizes come from two fixed tables, which here serve only for display; no roll is
 * made and nothing is paid. OK hands the decision to the dialog delegate, while Cancel slides the
 * window out and closes it.
 */
#include "views/misc/ads_view.h"

#include "core/gameplay_delegate.h"
#include "core/ids/items.h"
#include "core/ids/texts.h"
#include "core/player_class.h"
#include "engine/strings.h"
#include "views/common/reward_cell.h"

namespace velor {
namespace {

using namespace item;

// The percentages add up to 208 here and to 158 in the next table, so they cannot be the shares of
// a single draw.
constexpr AdsView::Prize kEveryTenthView[]{
    {kLifeCharm, 20}, {kWheelTreasure, 3},  {kForgeStone, 30},       {kSureStone, 30}, {kSkillBook, 5},
    {kPet, 60},       {kPhysicalCharm, 15}, {kSkillDamageCharm, 15}, {kHitCharm, 15},  {kPowerStrikeCharm, 15},
};

constexpr AdsView::Prize kEveryHundredthView[]{
    {kRecipe, 3},          {kPropertyStone, 8}, {kWheelCurio, 8},   {kSkillBook, 60}, {kSkillTalisman, 13},
    {kOptionTalisman, 13}, {kPowerShard, 20},   {kOptionShard, 20}, {kManual, 10},    {kVideoPrizeArmour, 3},
};

constexpr Vec2 kSlideTarget{1200, 540};

}  // namespace

AdsView::AdsView(ActionDelegate& owner, DialogDelegate& answers) : WorldPopup(owner, kTag) {
    setWindow("formsarun1.png", {450, 420}, {400, 252});
    addTitle(Text::InputRule);
    // The delegate is held by reference until the button is pressed, so it must outlive this
    // window.
    addButton({.at = {170, 12}}, Text::Ok, [&answers] { answers.buttonDelegate(DialogType::RewardedVideo, 1, 0); });
    addButton({.at = {280, 12}}, Text::Cancel, [this] {
        closeInfo();
        slideOut([this] { close(); }, kSlideTarget);
    });
    iniView();
}

// The offer's own words are in Vietnamese whatever the language; only the table's texts follow it.
void AdsView::iniView() {
    addLabel({.at = {115, 378}, .color = color::kGreen}, formatText("Lượt xem: %d", player().currentChar->adsWatched));
    addHeading(340, "Mốc 10, 20...xác xuất nhận");
    addPrizes(300, kEveryTenthView);
    addHeading(240, "Mốc 100, 200...xác xuất nhận");
    addPrizes(200, kEveryHundredthView);
    addHeading(140, "Mỗi lần chắc chắn nhận");
    addLabel({.at = {225, 110}}, "Xem quảng cáo video để nhận 30 xu + 3000 bạc?");
    // The first pair names its type, from which the list's element type is deduced; the bare
    // braces after it are then converted to that type.
    for (const auto& [y, what] : {std::pair{80.0f, Text::Destroy}, {50.0f, Text::Honour}}) {
        addLabel({.at = {55, y}, .anchor = anchor::kLeft},
                 formatText("%s: +1->5 %s", text(what), text(Text::PointsUnit)));
    }
}

void AdsView::addHeading(float y, std::string_view heading) {
    addSprite({.at = {115, y}}, "mvtitle.png").setScaleX(1.7f);
    addLabel({.at = {15, y}, .z = 5, .anchor = anchor::kLeft, .color = color::kOrange}, heading);
}

void AdsView::addPrizes(float y, std::span<const Prize> prizes) {
    Vec2 at{35, y};
    for (const Prize& prize : prizes) {
        const ItemObjectOpen* definition = player().itemOpens.find(prize.itemId);
        // A prize whose definition is not found still takes up its place, with its chance, but
        // answers no tap.
        auto& cell = menu().add<RewardCell>({.at = at}, [this, definition] {
            if (definition) game().openMessage(formatText("[%s] %s", definition->name, definition->description));
        });
        cell.showItem(definition);
        cell.addChance(prize.percent);
        // The row does not wrap: ten prizes run from x = 35 to 35 + 9 * 42 = 413, and an eleventh
        // would stand at 455.
        at.x += 42;
    }
}

}  // namespace velor
