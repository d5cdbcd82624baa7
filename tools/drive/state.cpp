/*
 * Writes the game's state as a single JSON object, built from text fragments. The screen and its
 * windows are there on every screen; the hero and character members join them only while the city
 * scene is showing. The helpers for those two return bare members without braces, so describeState
 * supplies the commas between them and the outer braces.
 */
#include "drive/state.h"

#include <vector>

#include <fmt/format.h>

#include "app/game_control.h"
#include "core/widgets/popup.h"
#include "engine/numbers.h"
#include "scene/city.h"
#include "scene/hud/control_hero_play.h"
#include "world/world.h"

namespace velor {
namespace {

// Looks at direct children only, so a popup nested deeper is not listed. A null screen gives "[]".
std::string describeWindows(const Node* screen) {
    std::vector<int> tags;
    if (screen) {
        for (const auto& child : screen->children()) {
            if (dynamic_cast<const Popup*>(child.get())) tags.push_back(child->tag().value);
        }
    }
    return fmt::format("[{}]", fmt::join(tags, ", "));
}

std::string describeItems(const ItemList& items) {
    std::vector<std::string> entries;
    for (const ItemPtr& item : items) {
        // In the format string a doubled brace stands for one literal brace, so an entry reads
        // {"id": 5, "count": 2, "level": 0}.
        entries.push_back(
            fmt::format(R"({{"id": {}, "count": {}, "level": {}}})", item->itemId, item->count, item->upgradeLevel));
    }
    return fmt::format("[{}]", fmt::join(entries, ", "));
}

std::string describeHero(const city& scene) {
    const Vec2 at = scene.world().map.heroActor->position();
    return fmt::format(R"("x": {}, "y": {}, "hp": {}, "mp": {})", toInt(at.x), toInt(at.y), scene.bars().hp().value,
                       scene.bars().mp().value);
}

// Dereferences currentChar unchecked, so call it only once a character is chosen; describeState
// does so only with the city scene up.
std::string describeCharacter(const PlayerClass& player) {
    const CharObject& c = *player.currentChar;
    return fmt::format(
        R"("map": {}, "class": {}, "level": {}, "exp": {}, "gold": {}, "money": {}, "kills": {}, "bag": {}, "worn": {})",
        c.mapId, raw(c.hero.heroClass), c.hero.level, c.hero.exp, c.gold, c.money, player.killsSinceLaunch,
        describeItems(player.bagItems), describeItems(player.wornItems));
}

}  // namespace

std::string describeState(GameControl& game) {
    std::string members =
        fmt::format(R"("screen": {}, "windows": {})", raw(game.modelType()), describeWindows(game.screen()));
    if (const city* scene = game.screen<city>()) {
        members += ", " + describeHero(*scene) + ", " + describeCharacter(game.player());
    }
    return "{" + members + "}";
}

}  // namespace velor
