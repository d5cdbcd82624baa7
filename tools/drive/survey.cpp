/*
 * Lists what a scene shows by walking its node tree from the topmost node down, and finds one
 * entry by name. Each node's transform is multiplied onto its parent's, which puts all boxes in
 * window coordinates, clipped to the root's box. A search takes the first match in that order, so
 * the topmost wins.
 */
#include "drive/survey.h"

#include <algorithm>

#include "engine/assets.h"
#include "engine/nodes/edit_box.h"
#include "engine/nodes/menu.h"

namespace velor {
namespace {

// The item and the menu directly above it must both be enabled; an item with any other parent
// counts as disabled.
bool takesTouches(const MenuItem& item) {
    const auto* menu = dynamic_cast<const Menu*>(item.parent());
    return item.enabled() && menu && menu->enabled();
}

std::optional<Sight> describe(const Node& node, const Rect& box) {
    using enum Sight::Kind;
    // The using enum above brings in Label, Sprite and EditBox as kinds, so the node classes need
    // their velor:: prefix here.
    if (const auto* label = dynamic_cast<const velor::Label*>(&node)) return Sight{Label, label->text(), box, &node};
    if (const auto* item = dynamic_cast<const MenuItem*>(&node)) {
        return Sight{takesTouches(*item) ? Button : DisabledButton, std::string(item->shownPicture().frameName()), box,
                     &node};
    }
    // A sprite without a frame has no name to give and is left out.
    if (const auto* sprite = dynamic_cast<const velor::Sprite*>(&node); sprite && sprite->frame()) {
        return Sight{dynamic_cast<const velor::EditBox*>(sprite) ? EditBox : Sprite, sprite->frame()->name, box, &node};
    }
    return std::nullopt;
}

// Asks the node and every ancestor, since a list further up may be what cuts the point off.
bool isScrolledOut(const Node& node, Vec2 point) {
    return !node.admitsTouchAt(point) || (node.parent() && isScrolledOut(*node.parent(), point));
}

void collect(const Node& node, const Affine& parentToWindow, const Rect& window, std::vector<Sight>& sights) {
    if (!node.visible()) return;
    const Affine toWindow = parentToWindow * node.transform();
    const std::vector<Node*>& order = node.childrenInDrawOrder();
    auto next = order.rbegin();
    // Reverse draw order: children with z of 0 or more lie over the node, the rest under it.
    // Children at -1, 0 and 2 give 2, 0, the node, -1.
    for (; next != order.rend() && (*next)->z() >= 0; ++next) collect(**next, toWindow, window, sights);

    const Rect box = toWindow.bounds(node.localBox()).intersection(window);
    // Zero opacity drops only this node and its children are still visited, whereas an invisible
    // node takes its whole subtree along.
    if (node.opacity() > 0 && box.size.x > 0 && box.size.y > 0 && !isScrolledOut(node, box.centre())) {
        if (std::optional<Sight> sight = describe(node, box)) sights.push_back(std::move(*sight));
    }
    for (; next != order.rend(); ++next) collect(**next, toWindow, window, sights);
}

}  // namespace

std::vector<Sight> survey(const Node& node) {
    const Node* scene = &node;
    while (scene->parent()) scene = scene->parent();
    std::vector<Sight> sights;
    // A survey may start below the root, so it begins with the parent's transform.
    collect(node, node.parent() ? node.parent()->windowTransform() : Affine{}, scene->localBox(), sights);
    return sights;
}

std::optional<Sight> findSight(const Node& scene, std::string_view target) {
    const bool picture = target.starts_with('@');
    if (picture) target.remove_prefix(1);

    std::vector<Sight> sights = survey(scene);
    // Drops labels when a picture is wanted, and everything but labels otherwise.
    std::erase_if(sights, [&](const Sight& sight) { return (sight.kind == Sight::Kind::Label) == picture; });
    // An exact name goes first, so "Play" finds that label even under a "Play again".
    auto found = std::ranges::find(sights, target, &Sight::name);
    if (found == sights.end() && !picture) {
        found = std::ranges::find_if(sights,
                                     [&](const Sight& sight) { return sight.name.find(target) != std::string::npos; });
    }
    return found == sights.end() ? std::nullopt : std::optional(*found);
}

}  // namespace velor
