#pragma once

#include "views/world_popup.h"

namespace velor {

class MapClass;

/// The minimap: a viewport onto the shrunk map that scrolls after the hero. The map layer keeps the markers.
class SmallMapView : public WorldPopup {
public:
    static constexpr WindowTag kTag = WindowTag::Minimap;

    SmallMapView(ActionDelegate& owner, MapClass& map);

    /// Centres the hero on each axis where that leaves the viewport filled; on the others the map stays.
    void update();

private:
    void onRemoved() override;
    /// Where the shrunk map would have the hero in the middle of the viewport.
    Vec2 centredOnHero() const;
    void keepNamesInView() const;

    MapClass& map_;
    float mapScale_;
    Watch<Sprite> miniRoot_;
    Vec2 scrollMin_;
    Vec2 scrollMax_;
};

}  // namespace velor
