/*
 * Records which screens, classes, maps, windows and NPC services a soak run has reached, and
 * prints them beside those it missed. The first input lists the known ids as not reached; later
 * inputs and taps turn entries to true, and nothing turns them back. Services are counted from
 * taps, the rest from the state seen at each input.
 */
#include "soak/coverage.h"

#include <ostream>

#include <fmt/format.h>

#include "app/game_control.h"
#include "core/widgets/control_object.h"
#include "engine/nodes/label.h"
#include "engine/numbers.h"
#include "scene/city.h"
#include "scene/services/npc/service_table.h"
#include "scene/windows/window_stack.h"
#include "scene/windows/window_table.h"
#include "support/way_out.h"

namespace velor {
namespace {

void printTopic(std::ostream& out, const char* topic, const std::map<int, bool>& ids) {
    std::vector<int> reached;
    std::vector<int> missed;
    // The map is ordered by id, so both lists come out ascending.
    for (const auto& [id, isReached] : ids) (isReached ? reached : missed).push_back(id);
    out << fmt::format("{}: {} of {}: {}\n", topic, reached.size(), ids.size(), fmt::join(reached, " "));
    if (!missed.empty()) out << fmt::format("  not reached: {}\n", fmt::join(missed, " "));
}

}  // namespace

// Uses try_emplace, which adds an id as false and leaves an existing entry as it is.
void Coverage::listAll(GameControl& game) {
    for (const HeroClass heroClass : kHeroClasses) classes_.try_emplace(raw(heroClass));
    for (const WorldObject& map : game.player().worldObjects) maps_.try_emplace(map.id);
    for (const WindowRule& rule : windowRules()) windows_.try_emplace(raw(rule.tag));
    for (const NpcObjectOpen& npc : game.player().npcOpens) {
        for (const int service : npc.services) services_.try_emplace(service);
    }
    services_.erase(0);
}

void Coverage::noteInput(GameControl& game) {
    // Until this first call services_ is empty, so a tap noted earlier counts for nothing.
    if (inputs_++ == 0) listAll(game);
    // Screens are not listed beforehand, so they enter the map only as reached and none is ever
    // printed as missed.
    screens_[raw(game.modelType())] = true;
    const city* scene = game.screen<city>();
    if (!scene) return;
    classes_[raw(scene->character().hero.heroClass)] = true;
    maps_[scene->character().mapId] = true;
    for (const auto& child : scene->children()) {
        // Looked up with find, not [], so that children whose tags are not in the window table add
        // no entries.
        if (const auto window = windows_.find(child->tag().value); window != windows_.end()) window->second = true;
    }
}

void Coverage::noteButton(city& scene, const Node& button) {
    const auto* row = dynamic_cast<const ControlObject*>(&button);
    const Node* window = topmostWindow(scene);
    if (!row || !window || window->tag() != WindowTag::Npc || !isWithin(row, *window)) return;
    // Rows for destinations and quests have ids too, but read differently.
    const auto service = services_.find(row->controlId);
    const auto* label = dynamic_cast<const Label*>(row->children().back().get());
    // The id alone could match a row of another kind, so the row's last child must also be a label
    // showing the very text that describes this service.
    if (service != services_.end() && label && label->text() == describeService(scene, row->controlId).text) {
        service->second = true;
    }
}

void Coverage::print(std::ostream& out) const {
    out << inputs_ << " inputs\n";
    printTopic(out, "screens", screens_);
    printTopic(out, "classes", classes_);
    printTopic(out, "maps", maps_);
    printTopic(out, "windows", windows_);
    printTopic(out, "services", services_);
}

}  // namespace velor
