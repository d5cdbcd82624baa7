#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "core/records/item_object.h"
#include "engine/nodes/node.h"

namespace velor {

class BagBoxObject;
class BagItemObject;
struct ItemObjectOpen;
struct PlayerClass;

/// The boxes of a container and the icons on them: what `ItemGrid` and `SlotPanel` share. It is added at its window's
/// origin, and never changes an item. Points are design points.
class ItemShelf : public Node {
public:
    /// Shows the item at its `cell`, in place of any icon it had. One that lies outside the shelf gets none.
    void show(const ItemPtr& item);
    /// Shows those of `items` that lie at `location` and whose check values hold.
    void showAll(const ItemList& items, Location location);
    void forget(const ItemObject& item);
    void clear();
    /// Hides the icon of an item that is being dragged, or shows it again. The item keeps its cells meanwhile.
    void setLifted(const ItemObject& item, bool lifted);

    bool isEmpty() const { return iconList_.empty(); }
    bool hasLifted() const;
    /// Null where there is none.
    ItemPtr itemAt(Vec2 point) const;
    ItemPtr getItemByIdrd(int idrd) const;
    BagItemObject* iconOf(const ItemObject& item) const;
    /// The index of the first box under the point.
    std::optional<int> boxAt(Vec2 point) const;
    /// A point of the shelf as a design point.
    Vec2 toDesign(Vec2 local) const { return designTransform().apply(local); }

protected:
    struct Entry {
        ItemPtr item;  ///< Null for a definition that is on show.
        const ItemObjectOpen* definition;
        int cell;
        BagItemObject* icon;
    };

    explicit ItemShelf(const PlayerClass& player) : player_(player) {}

    /// The item's icon in its place; null when that lies outside the shelf.
    virtual std::shared_ptr<BagItemObject> makeIcon(const ItemObject& item, const ItemObjectOpen& definition) const = 0;

    const PlayerClass& player() const { return player_; }
    BagBoxObject& addBox(Vec2 at, std::string_view frameName, Vec2 size);
    const BagBoxObject& box(int index) const { return *boxes_[static_cast<std::size_t>(index)]; }
    void addEntry(ItemPtr item, const ItemObjectOpen& definition, int cell, std::shared_ptr<BagItemObject> icon);
    const std::vector<Entry>& entries() const { return iconList_; }
    const Entry* entryAt(Vec2 point) const;

private:
    Affine designTransform() const;

    const PlayerClass& player_;
    std::vector<BagBoxObject*> boxes_;
    std::vector<Entry> iconList_;
};

}  // namespace velor
