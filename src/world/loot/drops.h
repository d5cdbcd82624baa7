#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "core/records/item_object.h"
#include "engine/geometry.h"

namespace velor {

class Label;
class Sprite;
class World;

/// The items that lie on the map until they are tapped or fade.
class Drops {
public:
    static constexpr std::size_t kMost = 15;

    struct Drop {
        ItemPtr item;
        std::shared_ptr<Sprite> sprite;
        Label* name = nullptr;  ///< The sprite's child, which goes with it.
        Vec2 spot{0, 0};        ///< Where it comes to rest after a bounce.
    };

    explicit Drops(World& world) : world_(world) {}

    /// Lays the item near a point, in place of the oldest drop if there are too many. A null or edited one is lost.
    void addItemToMap(ItemPtr item, Vec2 position);
    /// Runs every tick: now and then the oldest drop goes.
    void updateSecondItem();
    /// Picks up the first drop under a point of the map; true when it was taken.
    bool checkGetItem(Vec2 point);
    /// Forgets every drop; for a map change, which removes their sprites with all else.
    void clear() { drops_.clear(); }

    /// Oldest first.
    const std::vector<Drop>& all() const { return drops_; }

private:
    /// Raises a new drop's name above the names that it would cover.
    void liftClear(const Sprite& sprite, Label& name, Vec2 spot) const;
    void remove(std::size_t index);
    void armTimer();

    World& world_;
    std::vector<Drop> drops_;
    int dropTimer_ = 0;  ///< Ticks until the oldest goes.
};

}  // namespace velor
