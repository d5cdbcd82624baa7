#include "views/misc/battle/result_table.h"

#include "core/ids/texts.h"
#include "core/player_class.h"
#include "engine/nodes/canvas.h"
#include "engine/strings.h"
#include "views/common/full_screen.h"
#include "views/misc/battle/standings.h"

namespace velor {

ResultTable::ResultTable(ActionDelegate& owner) : WorldPopup(owner, kTag) {
    coverScreen(*this);
    rules_ = &add<Canvas>({});
    rules_->setOpacity(155);
}

void ResultTable::rule(std::initializer_list<Vec2> points) {
    for (const Vec2* to = points.begin() + 1; to < points.end(); ++to) rules_->drawLine(to[-1], *to, 2, color::kRed);
}

void ResultTable::addMenuEnd(int mapId, std::optional<bool> won) {
    constexpr Placement kButton{.at = {400, 30}};
    addCloseButton({770, 440}, [this] { close(); });
    const std::optional<Reward> reward = won ? rewardOf(mapId, *won) : std::nullopt;
    if (!reward) {
        addButton(kButton, Text::Close, [this] { close(); });
        return;
    }
    addSprite({.at = {400, 447}, .z = 50, .scale = 0.8f},
              formatText(*won ? "gochienthang%d.png" : "gothatbai%d.png", player().languageCode));
    addButton(kButton, Text::GetReward, [this, reward] { report(*reward); });
}

}  // namespace velor
