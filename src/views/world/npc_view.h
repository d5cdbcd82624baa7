#pragma once

#include <vector>

#include "views/world/service_row.h"
#include "views/world_popup.h"

namespace velor {

class ControlObject;
struct NpcObjectOpen;

/// An NPC's dialog: its greeting, and a row for each service. A few services only turn the page, to a list of
/// destinations, quests or classes; every other row reports to the screen, which closes the dialog.
class NpcView : public WorldPopup {
public:
    static constexpr WindowTag kTag = WindowTag::Npc;

    NpcView(ActionDelegate& owner, int npcId, DescribeService describe);

private:
    // The pages
    void openNpc();
    /// The destinations of one type of map. ("Xa phu" is a coachman.)
    void openXaphu(int nodeType);
    void openQuest();
    /// The classes ("môn phái") that the hero can change to.
    void openMonphai();

    void addPortrait(const NpcObjectOpen& npc);
    void greet(std::string_view speaker, std::string_view words);
    void clearRows();
    void addRow(NpcChoice choice, int id, const ServiceRow& look);
    void addControlItem(int serviceId);
    /// Adds the row that leads out of the page, and fits the window to the rows.
    void finishPage(int lastServiceId);
    void menuItemCallback(NpcChoice choice, const ControlObject& row);

    int npcId_;
    DescribeService describe_;
    Label& greeting_;
    Node& portrait_;
    std::vector<ControlObject*> rows_;
};

}  // namespace velor
