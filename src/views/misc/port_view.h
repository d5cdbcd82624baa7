#pragma once

#include "views/world_popup.h"

namespace velor {

class ListApp;
struct WorldObject;

/// The list of the maps that the hero can travel to. The screen carries out the journey.
class PortView : public WorldPopup {
public:
    static constexpr WindowTag kTag = WindowTag::Teleport;

    PortView(ActionDelegate& owner, TeleportMode mode, int currentMapId);

private:
    void addHeader();
    void addRow(ListApp& list, const WorldObject& node, TeleportMode mode, bool isHere);
};

}  // namespace velor
