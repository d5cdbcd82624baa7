#pragma once

#include "views/world_popup.h"

namespace velor {

/// The faction ("thế lực") of a map, with the offer to join or leave it. The world screen carries out either.
class ThelucView : public WorldPopup {
public:
    static constexpr WindowTag kTag = WindowTag::Faction;

    /// On a map without a faction the window is empty.
    ThelucView(ActionDelegate& owner, int mapId);

private:
    void setTheluc();
    void addSkill(int skillId);
    void menuTab2Callback();

    bool isMember() const;
    /// False for a member of another faction.
    bool hasChoice() const;

    int mapId_;
};

}  // namespace velor
