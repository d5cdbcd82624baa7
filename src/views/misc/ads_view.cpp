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
    addTitle(player().inLanguage("Xem video nhận quà", "Watch a video for gifts"));
    addButton({.at = {170, 12}}, Text::Ok, [&answers] { answers.buttonDelegate(DialogType::RewardedVideo, 1, 0); });
    addButton({.at = {280, 12}}, Text::Cancel, [this] {
        closeInfo();
        slideOut([this] { close(); }, kSlideTarget);
    });
    iniView();
}

void AdsView::iniView() {
    const PlayerClass& words = player();
    addLabel({.at = {115, 378}, .color = color::kGreen},
             formatText(words.inLanguage("Lượt xem: %d", "Videos watched: %d"), words.currentChar->adsWatched));
    addHeading(340, words.inLanguage("Mốc 10, 20... có thể nhận", "Every 10th video may bring"));
    addPrizes(300, kEveryTenthView);
    addHeading(240, words.inLanguage("Mốc 100, 200... có thể nhận", "Every 100th video may bring"));
    addPrizes(200, kEveryHundredthView);
    addHeading(140, words.inLanguage("Mỗi lần chắc chắn nhận", "Every video brings"));
    addLabel({.at = {225, 110}}, words.inLanguage("Xem video quảng cáo để nhận 30 xu + 3000 vàng?",
                                                  "Watch a video for 30 coins and 3000 gold?"));
    // Honour is all that a video pays besides the coins and gold.
    addLabel({.at = {55, 80}, .anchor = anchor::kLeft}, text(Text::HonourPerVideo));
}

void AdsView::addHeading(float y, std::string_view heading) {
    addSprite({.at = {115, y}}, "mvtitle.png").setScaleX(1.7f);
    addLabel({.at = {15, y}, .z = 5, .anchor = anchor::kLeft, .color = color::kOrange}, heading);
}

void AdsView::addPrizes(float y, std::span<const Prize> prizes) {
    Vec2 at{35, y};
    for (const Prize& prize : prizes) {
        const ItemObjectOpen* definition = player().itemOpens.find(prize.itemId);
        auto& cell = menu().add<RewardCell>({.at = at}, [this, definition] {
            if (definition) game().openMessage(formatText("[%s] %s", definition->name, definition->description));
        });
        cell.showItem(definition);
        cell.addChance(prize.percent);
        at.x += 42;
    }
}

}  // namespace velor
