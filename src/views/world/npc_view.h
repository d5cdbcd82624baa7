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

    /// The `controlIndex` of the row that closes the dialog or leads back to its first page.
    static constexpr int kLastRowIndex = 5;

    NpcView(ActionDelegate& owner, int npcId, DescribeService describe);

    /// The rows of the page, from the top. A service row's `controlIndex` is the NPC's slot of the service, from 1; a
    /// row of the other pages counts from 0.
    const std::vector<ControlObject*>& rows() const { return rows_; }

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
    void addRow(NpcChoice choice, int id, int index, const ServiceRow& look);
    /// Adds the next row of the page, under its own number.
    void addListRow(NpcChoice choice, int id, const ServiceRow& look);
    void addControlItem(int serviceId, int slot);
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
