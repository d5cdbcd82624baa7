#pragma once

#include "views/world_popup.h"

namespace velor {

class ListApp;
struct Activity;
struct HelpLine;
struct NpcObjectOpen;

/// The guide: what there is to do, who stands where, and some help. It reports the map that the player asks to go to.
class GuideView : public WorldPopup {
public:
    static constexpr WindowTag kTag = WindowTag::Guide;

    explicit GuideView(ActionDelegate& owner);

private:
    /// The tab of the activities ("hoạt động").
    void openHoatdong();
    void openNPC();
    void openHelp();
    template <class Entries>
    void fillList(const Entries& entries, float rowHeight);

    void addShopItem(const Activity& activity);
    void addShopItem(const NpcObjectOpen& npc);
    void addShopItem(const HelpLine& line);

    ChoiceGroup tabs_;
    ListApp* list_ = nullptr;
};

}  // namespace velor
