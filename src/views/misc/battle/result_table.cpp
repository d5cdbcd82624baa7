#include "views/misc/battle/result_table.h"

#include "core/ids/texts.h"
#include "core/player_class.h"
#include "engine/nodes/canvas.h"
#include "engine/strings.h"
#include "views/common/full_screen.h"
#include "views/misc/battle/standings.h"

namespace velor {

namespace {

/// The caption sits a point lower than on other buttons.
constexpr ButtonLook kTableButton{
    look::kButton.frame, look::kButton.disabledFrame, {60, 27}, look::kButton.captionWidth};

}  // namespace

ResultTable::ResultTable(ActionDelegate& owner, int rulesZ) : WorldPopup(owner, kTag) {
    coverScreen(*this);
    rules_ = &add<Canvas>({.z = rulesZ});
    rules_->setOpacity(155);
}

void ResultTable::rule(std::initializer_list<Vec2> points) {
    for (const Vec2* to = points.begin() + 1; to < points.end(); ++to) rules_->drawLine(to[-1], *to, 2, color::kRed);
}

void ResultTable::addMenuEnd(int mapId, std::optional<bool> won) {
    constexpr Placement kButton{.at = {400, 30}};
    const auto leave = [this] { close(); };
    addCloseButton({770, 440}, leave);
    const std::optional<Reward> reward = won ? rewardOf(mapId, *won) : std::nullopt;
    if (!reward) {
        addButton(kButton, Text::Close, leave, kTableButton);
        return;
    }
    addSprite({.at = {400, 440}, .z = 50},
              formatText(*won ? "gochienthang%d.png" : "gothatbai%d.png", player().languageCode));
    const auto claim = [this, reward] { report(*reward); };
    addButton(kButton, Text::GetReward, claim, kTableButton);
}

}  // namespace velor
