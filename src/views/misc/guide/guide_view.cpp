/*
 * Fills one shared list with whichever table the player picks: activities, NPCs or help lines.
 * Each tab calls its own open method, which passes its entries and a row height to fillList. That
 * empties the list and lets the overload of addShopItem for the entry's type build each row. Only
 * activity rows can be acted on: they carry a map and a level in their values and report
 * Action::Guide to the owner.
 */
#include "views/misc/guide/guide_view.h"

#include "core/ids/npcs.h"
#include "core/ids/texts.h"
#include "core/player_class.h"
#include "core/widgets/list_app.h"
#include "engine/nodes/canvas.h"
#include "engine/strings.h"
#include "views/common/full_screen.h"
#include "views/common/reward_cell.h"
#include "views/misc/guide/activities.h"
#include "views/misc/guide/help_lines.h"

namespace velor {
namespace {

constexpr Vec2 kListSize{720, 380};
constexpr float kActivityHeight = 82;
constexpr float kLineHeight = 30;
constexpr float kMidLine = kLineHeight / 2;
constexpr Color kNpcNameColor{0, 119, 119};

struct Whereabouts {
    std::string text;
    Color color;
};

// bValue holds either one of the npcplace codes or the id of a map, so the codes are tried first
// and only then are the world's maps searched. An id that is not found gives "..." in white.
Whereabouts whereaboutsOf(const PlayerClass& player, const NpcObjectOpen& npc) {
    const std::string& mainTowns = player.getText(Text::Town);
    const std::string& lesserTowns = player.getText(Text::Charm);
    switch (npc.bValue) {
        case npcplace::kAllTowns: return {formatText("%s/%s", mainTowns, lesserTowns), color::kAmber};
        case npcplace::kAnywhere: return {player.getText(Text::Map), color::kWhite};
        case npcplace::kLesserTowns: return {lesserTowns, {10, 211, 15}};
        case npcplace::kMainTowns: return {mainTowns, {0, 120, 255}};
        default: break;
    }
    const WorldObject* home = player.worldObjects.find(npc.bValue);
    return home ? Whereabouts{home->name, color::kYellow} : Whereabouts{"...", color::kWhite};
}

// Plain and Item lines share white; only titles and notes stand out.
Color colorOf(HelpLine::Style style) {
    if (style == HelpLine::Style::Title) return color::kGreen;
    return style == HelpLine::Style::Note ? color::kRed : color::kWhite;
}

/// From `at` to the right, and no further than `right`.
void write(Node& row, Vec2 at, float right, std::string_view text, Color color = color::kWhite) {
    // The room is counted from the left edge of the text: a title that starts at 5 and must end by
    // 315 gets 310.
    addLabel(row, {.at = at, .anchor = anchor::kLeft, .color = color}, text).shrinkToWidth(right - at.x);
}

void showToken(RewardCell& cell, const PlayerClass& player, Token token) {
    switch (token.kind) {
        case Token::Kind::Item: {
            // An empty place, or an item that the tables lack, shows nothing at all.
            const ItemObjectOpen* item = player.itemOpens.findUnlessNone(token.value);
            return item ? cell.showItem(item) : cell.showNothing();
        }
        case Token::Kind::Honour: return cell.showPicture("mvvinhdu.png");
        // The level picks the picture: 90 gives "itemlv90.png", so each level that a token names
        // needs a picture of its own.
        case Token::Kind::GearOfLevel: return cell.showPicture(formatText("itemlv%d.png", token.value));
    }
}

}  // namespace

GuideView::GuideView(ActionDelegate& owner) : WorldPopup(owner, kTag) {
    coverScreen(*this);
    const auto addPageTab = [this](float x, Wording caption, Callback pressed) {
        addTab(tabs_, {.at = {x, 460}}, caption, std::move(pressed)).setCaptionScale(font::kScale);
    };
    addPageTab(60, Text::Activities, [this] { openHoatdong(); });
    addPageTab(160, Text::Npc, [this] { openNPC(); });
    addPageTab(260, player().inLanguage("Hướng dẫn", "Guide"), [this] { openHelp(); });
    addCloseButton({775, 440}, [this] { close(); });
    // The callbacks of the tabs and the first page below all work through list_, so it has to be
    // set before any page is opened.
    list_ = &add<ListApp>({.at = {30, 50}, .z = 10}, kListSize, Vec2{kListSize.x, kLineHeight});
    tabs_.choose(0);
    openHoatdong();
}

// Takes any range whose elements one of the addShopItem overloads accepts; the compiler picks the
// overload. The body can stay in the .cpp because only the private open methods call it.
template <class Entries>
void GuideView::fillList(const Entries& entries, float rowHeight) {
    list_->clearRows();
    // Rows are 82 high for activities and 30 for the rest, so the table is measured anew before
    // the new rows go in.
    list_->updateTable(kListSize, {kListSize.x, rowHeight});
    for (const auto& entry : entries) addShopItem(entry);
    list_->setPro();
    // The list outlives a change of tab, so without this a page would open where the last one was
    // scrolled to.
    list_->tableView().scrollTo(0);
}

void GuideView::openHoatdong() {
    fillList(listActivities(player()), kActivityHeight);
}

void GuideView::openNPC() {
    fillList(player().npcOpens, kLineHeight);
}

void GuideView::openHelp() {
    fillList(helpLines(), kLineHeight);
}

void GuideView::addShopItem(const Activity& activity) {
    constexpr float kTokensX = 315;
    AppObject& row = list_->addRow();
    row.add<Canvas>({}).fillRect({{0, 0}, {kListSize.x, 1}}, color::kGold, 60);
    write(row, {5, 60}, kTokensX, activity.title, activity.isCraft ? color::kCyan : color::kGreen);
    // A level that is too low only turns this line red; the button at the end of the row does not
    // depend on it.
    write(row, {5, 40}, kTokensX,
          formatText("%s %s: %d", text(Text::Level), text(Text::Requires), activity.requiredLevel),
          player().hero().level < activity.requiredLevel ? color::kRed : color::kWhite);
    // An activity without a known NPC loses this line, and its button is disabled below.
    const NpcObjectOpen* npc = player().npcOpens.findUnlessNone(activity.npcId);
    if (npc) write(row, {5, 20}, kTokensX - 5, formatText("%s %s %s", text(Text::GoTo), text(Text::Npc), npc->name));

    write(row, {kTokensX + 5, 60}, kListSize.x,
          formatText("%s:", text(activity.isCraft ? Text::Requires : Text::Reward)));
    Vec2 at{kTokensX + 15, 25};
    for (const Token token : activity.tokens) {
        // The five cells stand at x 330, 375, 420, 465 and 510, short of the button at 600. An
        // empty token still takes up its place.
        showToken(row.add<RewardCell>({.at = at}), player(), token);
        at.x += 45;
    }

    // 0 means that there is no map to go to, because the NPC is unknown or wanders. The owner
    // reads the map from value1 and the level from value3.
    row.value1 = npc ? destinationOf(*npc) : 0;
    row.value3 = activity.requiredLevel;
    row.setDelegate(owner(), Action::Guide);
    row.addButton({.at = {600, 40}, .scale = 0.75f}, "btsmall.png", "btsmall_dis.png", text(Text::GoTo))
        .setEnabled(row.value1 != 0);
}

// Three columns share the width of 720: the name up to 184, the text from 190 to 532 and the place
// from 540 to 712. The row gets no delegate, as it is only for reading.
void GuideView::addShopItem(const NpcObjectOpen& npc) {
    AppObject& row = list_->addRow();
    const Whereabouts where = whereaboutsOf(player(), npc);
    write(row, {0, kMidLine}, 184, npc.name, kNpcNameColor);
    write(row, {190, kMidLine}, 532, npc.text);
    write(row, {540, kMidLine}, kListSize.x - 8, where.text, where.color);
}

void GuideView::addShopItem(const HelpLine& line) {
    AppObject& row = list_->addRow();
    // The item id decides the form of the row, not the style. Text lines keep the default id of 0
    // and so take the other branch, as does an id that the tables lack.
    if (const ItemObjectOpen* item = player().itemOpens.findUnlessNone(line.itemId)) {
        row.add<Sprite>({.at = {30, kMidLine}}, formatText("itemicon%d.png", item->icon));
        write(row, {65, kMidLine}, kListSize.x, item->name);
    } else {
        write(row, {30, kMidLine}, kListSize.x, player().inLanguage(line.vietnamese, line.english),
              colorOf(line.style));
    }
}

}  // namespace velor
