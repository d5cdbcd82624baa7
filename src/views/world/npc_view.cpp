/*
 * Shows an NPC's dialog as pages of rows in one window. Each page function clears the rows, adds
 * its own and ends with `finishPage`, which adds the way out and lays everything out. A press goes
 * through `menuItemCallback`, which either turns to another page or passes the choice and the
 * row's id to the owner. A row carries a check value over its id and index, and does nothing once
 * that value no longer matches.
 */
#include "views/world/npc_view.h"

#include <algorithm>
#include <array>

#include "core/definitions/static_checks.h"
#include "core/game_layer.h"
#include "core/gameplay_delegate.h"
#include "core/ids/maps.h"
#include "core/ids/npcs.h"
#include "core/ids/texts.h"
#include "core/names.h"
#include "core/widgets/control_object.h"
#include "engine/numbers.h"
#include "engine/strings.h"
#include "rules/quest_gate.h"

namespace velor {
namespace {

constexpr float kWidth = 480;
constexpr float kMargin = 10;
constexpr Vec2 kRowSize{320, 30};
constexpr std::size_t kMostQuestRows = 5;

/// These get no row, whoever offers them.
constexpr std::array kHiddenServices{serviceid::kHandIn, serviceid::kTreasureWheel, serviceid::kBlessing,
                                     serviceid::kLuckySticks};

CheckValue checkValueOf(const ControlObject& row) {
    return Digest(4409).add(row.controlId, row.controlIndex).value();
}

bool isListed(const QuestObjectOpen& quest, const HeroObject& hero) {
    using namespace quest_step;
    return quest.requiredLevel <= hero.level && isOneOf(quest.step, kOffered, kHuntingBoss, kRewardDue);
}

// Relies on `isListed` having let through just three steps: what falls past the two tests below is
// `kHuntingBoss`.
ServiceRow questRow(const QuestObjectOpen& quest, const PlayerClass& player) {
    const auto row = [&](Text verb, Color color) {
        return ServiceRow{formatText("%s %s (Lv.%d)", player.getText(verb), quest.name, quest.requiredLevel), color};
    };
    if (quest.step == quest_step::kOffered) return row(Text::Accept, color::kAmber);
    if (quest.step == quest_step::kRewardDue) return row(Text::Reward, color::kGreen);
    // The boss is slain: the quest's item is what is still to bring.
    return {formatText("%s %s %s %s (Lv.%d)", player.getText(Text::Deliver), player.getText(Text::Goods),
                       player.getText(Text::Quest), quest.name, quest.requiredLevel),
            color::kMagenta};
}

}  // namespace

// The greeting and the portrait are references, so they are bound here once and reused by each
// page. Both must exist before `openNpc` fills and places them.
NpcView::NpcView(ActionDelegate& owner, int npcId, DescribeService describe)
    : WorldPopup(owner, kTag),
      npcId_(npcId),
      describe_(std::move(describe)),
      greeting_(addParagraph({.z = 100, .color = color::kGreen}, "", kWidth - 2 * kMargin)),
      portrait_(add({.at = {70, 30}, .z = 10})) {
    setWindow("formview3.png", {kWidth, 350}, kDesignCentre);
    openNpc();
}

void NpcView::openNpc() {
    clearRows();
    const NpcObjectOpen* npc = player().npcOpens.find(npcId_);
    // An unknown NPC, or one whose seal fails, adds no service rows, so the page holds nothing but
    // the close row.
    if (npc && !isSealed(*npc)) {
        game().openMessage("ERROR NPC ID");
    } else if (npc) {
        addPortrait(*npc);
        greet(npc->name, npc->text);
        for (std::size_t slot = 0; slot < npc->services.size(); ++slot) {
            const int service = npc->services[slot];
            if (service != 0 && std::ranges::count(kHiddenServices, service) == 0) {
                // The index is the slot in the NPC's own list, not the place on the page. If the
                // first and third of three slots are shown and the second is 0, the rows carry 1
                // and 3.
                addControlItem(service, static_cast<int>(slot) + 1);
            }
        }
    }
    finishPage(serviceid::kClose);
}

void NpcView::openXaphu(int nodeType) {
    clearRows();
    for (const WorldObject& node : player().worldObjects) {
        // The map the character stands on is left out, as there is nowhere to travel.
        if (node.nodeType != nodeType || node.id == player().currentChar->mapId) continue;
        addListRow(NpcChoice::Destination, node.id, {node.name});
    }
    finishPage(serviceid::kBack);
}

void NpcView::openQuest() {
    clearRows();
    for (const QuestObjectOpen& quest : player().questOpens) {
        if (rows_.size() == kMostQuestRows) break;
        if (!isListed(quest, player().hero())) continue;
        if (!isSealed(quest)) {
            // One quest with a broken seal empties the whole list, including rows already added,
            // and leaves just the way back.
            clearRows();
            break;
        }
        addListRow(NpcChoice::Quest, quest.id, questRow(quest, player()));
    }
    finishPage(serviceid::kBack);
}

void NpcView::openMonphai() {
    clearRows();
    for (const HeroObjectOpen& sect : player().heroOpens) {
        if (sect.id != player().hero().heroClass) addListRow(NpcChoice::Sect, raw(sect.id), {sect.name});
    }
    greet(nameIn(player().npcOpens, npcid::kClassMaster), text(Text::ChangeClass));
    finishPage(serviceid::kBack);
}

void NpcView::addPortrait(const NpcObjectOpen& npc) {
    portrait_.removeAllChildren();
    portrait_.add<Sprite>({}, "npcdesimgeff.png").run(act::forever(act::rotateBy(0.8f, 90)));
    portrait_.add<Sprite>({}, formatText("npcdesimg%d.png", npc.id));
}

void NpcView::greet(std::string_view speaker, std::string_view words) {
    greeting_.setText(formatText("%s: %s", speaker, words));
}

// `rows_` points into the menu's children, so both are emptied together; otherwise `finishPage`
// would place rows that are no longer there.
void NpcView::clearRows() {
    menu().removeAllChildren();
    rows_.clear();
}

void NpcView::addRow(NpcChoice choice, int id, int index, const ServiceRow& look) {
    auto& row = menu().add<ControlObject>({.at = {300, 0}}, "npcdesimgbt.png");
    row.setSize(kRowSize);
    row.setEnabled(look.enabled);
    row.setCallback([this, choice, &row] { menuItemCallback(choice, row); });
    row.controlId = id;
    row.controlIndex = index;
    // The value must be taken after the id and index are set, since it covers both.
    row.controlValue = checkValueOf(row);
    velor::addLabel(row, {.at = {kMargin, kRowSize.y / 2}, .anchor = anchor::kLeft, .color = look.color}, look.text)
        .shrinkToWidth(kRowSize.x - 2 * kMargin);
    rows_.push_back(&row);
}

void NpcView::addListRow(NpcChoice choice, int id, const ServiceRow& look) {
    // The size is read before the row is added, so the first row gets 0.
    addRow(choice, id, static_cast<int>(rows_.size()), look);
}

void NpcView::addControlItem(int serviceId, int slot) {
    addRow(NpcChoice::Service, serviceId, slot, describe_(serviceId));
}

void NpcView::finishPage(int lastServiceId) {
    // This comes last on a page, because the layout needs the full count of rows and the height of
    // the final greeting.
    addControlItem(lastServiceId, kLastRowIndex);

    // A short list starts higher up, which leaves the window tall enough for the portrait.
    const float count = static_cast<float>(rows_.size());
    // With 3 rows the last stands at 150 - 90 = 60 and the first at 60 + 60 = 120; any shorter
    // list also starts at 120. With 6 rows the last stands at 20 and the first at 170, so the
    // window grows.
    const float lastY = count < 5 ? 150 - kRowSize.y * count : 20;
    const float firstY = lastY + kRowSize.y * (count - 1);
    for (std::size_t place = 0; place < rows_.size(); ++place) {
        rows_[place]->setY(firstY - kRowSize.y * static_cast<float>(place));
    }

    const float height = firstY + kRowSize.y + greeting_.boundingBox().size.y;
    greeting_.setPosition({kMargin, height - kMargin});
    portrait_.setY(height / 2 - 15);
    setSize({kWidth, height});
}

void NpcView::menuItemCallback(NpcChoice choice, const ControlObject& row) {
    if (row.controlValue != checkValueOf(row)) return;
    if (choice == NpcChoice::Service) {
        // Turning the page removes the pressed row too, so these cases return at once and do not
        // touch `row` again.
        switch (row.controlId) {
            case serviceid::kBack: return openNpc();
            case serviceid::kChangeClass: return openMonphai();
            case serviceid::kTravelToMainTown: return openXaphu(maptype::kMainTown);
            case serviceid::kTravelToLesserTown: return openXaphu(maptype::kLesserTown);
            case serviceid::kTravelToClassHome: return openXaphu(maptype::kClassHome);
            case serviceid::kQuestList:
                // A class that takes no quests falls through, and the owner hears of the service
                // as of any other.
                if (takesQuests(player().hero().heroClass)) return openQuest();
                break;
            default: break;
        }
    }
    owner().openNpc(choice, row.controlId);
}

}  // namespace velor
