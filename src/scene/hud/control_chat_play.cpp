/*
 * Writes game events as coloured rows into a scrolling list. Plain messages are first split at
 * spaces into pieces that fit, while gains, levels, items and skills go straight in as one row of
 * one or two phrases. Both ways end in addLine, which shrinks the text to the width and drops the
 * oldest row once the list is full.
 */
#include "scene/hud/control_chat_play.h"

#include <cstdlib>

#include "core/gameplay_delegate.h"
#include "core/ids/items.h"
#include "core/ids/texts.h"
#include "core/player_class.h"
#include "core/widgets/list_app.h"
#include "engine/strings.h"
#include "views/item_colors.h"

namespace velor {
namespace {

constexpr Vec2 kViewSize{250, 80};
constexpr Vec2 kLineSize{250, 20};
/// Leaves room for the scroll bar.
constexpr float kTextWidth = 244;
/// A line shrinks to fit, down to this scale; what is longer still goes on in the next line.
constexpr float kLeastScale = 0.45f;
constexpr float kWordGap = 5;
/// `lastBossTime` lies this far after the kill.
constexpr UnixTime kBossRespiteSeconds = 1800;

Color colorOf(ChatColour colour) {
    switch (colour) {
        case ChatColour::Teal: return {31, 119, 155};
        case ChatColour::Orange: return {255, 90, 0};
        case ChatColour::Magenta: return color::kMagenta;
        case ChatColour::Yellow: return color::kYellow;
        case ChatColour::Red: return color::kRed;
        case ChatColour::White: break;
    }
    // Serves white and also any value outside the enumeration.
    return color::kWhite;
}

Color nameColorOf(const ItemObjectOpen& definition) {
    // Kinds past the last wearable are yellow whatever level they require.
    return definition.kind > ItemKind::LastWearable ? color::kYellow : colorOfItemLevel(definition.requiredLevel);
}

/// Takes as many whole words off the text as fit into one line, and at least one.
std::string_view takeLine(std::string_view& text) {
    Label ruler(font::kText, text);
    std::string_view line = text;
    // The ruler measures at full size, so a line fits when it is at most 244 / 0.45, about 542
    // units, wide. Words are dropped from the end until it does. A single word that is too wide
    // has no space left to cut at and is taken whole, to be shrunk further in addLine.
    while (ruler.size().x * kLeastScale > kTextWidth && line.rfind(' ') != std::string_view::npos) {
        line = line.substr(0, line.rfind(' '));
        ruler.setText(line);
    }
    // The caller's view moves on to the remainder, without the space at the cut, so the next line
    // starts with a word.
    text = trimmed(text.substr(line.size()));
    return line;
}

}  // namespace

ControlChatPlay::ControlChatPlay(Node& parent, GameplayDelegate& game, const PlayerClass& player)
    : game_(game), player_(player), list_(parent.add<ListApp>({.at = {5, 345}, .z = 10}, kViewSize, kLineSize)) {
    // The darker colours cannot be read on grass or snow.
    list_.add<Sprite>({.at = {-5, 0}, .z = -1, .anchor = anchor::kBottomLeft}, "chatback.png", kViewSize + Vec2{5, 2});
    for (const Text tip : {Text::SignInToSave, Text::WorldBossHours, Text::GreetingTip}) {
        addChat(ChatColour::Teal, game.getText(tip));
    }
    const CharObject& character = *player.currentChar;
    // A time of 0 means that none is recorded, and the entry is left out; the boss time below
    // follows the same rule.
    if (character.lastSeenTime != 0) {
        addTime(ChatColour::Yellow, player.inLanguage("-Thời gian vào game lần trước", "-Last time was"),
                character.lastSeenTime);
    }
    const UnixTime now = game.clock().now();
    // Red marks a clock that stands earlier than the last visit.
    addTime(now < character.lastSeenTime ? ChatColour::Red : ChatColour::Yellow,
            player.inLanguage("-Thời gian hiện tại", "-The current time is"), now);
    if (character.lastBossTime != 0) {
        // A stored time of 10:30 is shown as 10:00, the moment of the kill.
        addTime(ChatColour::Yellow, player.inLanguage("-Tiêu diệt boss lần trước", "-Last boss time was"),
                character.lastBossTime - kBossRespiteSeconds);
    }
}

void ControlChatPlay::addChat(ChatColour colour, const std::string& text) {
    std::string_view rest = text;
    // The loop runs at least once, so an empty text still gives one blank row.
    do {
        addLine({takeLine(rest), colorOf(colour)});
    } while (!rest.empty());
}

void ControlChatPlay::addExp(int amount) {
    addAmount(amount, Text::Experience, color::kRed);
}

void ControlChatPlay::addGold(int amount) {
    addAmount(amount, Text::Gold, color::kWhite);
}

void ControlChatPlay::addLv(int level, int exp) {
    addLine({formatText("(+EXP %d) %s %d", exp, game_.getText(Text::ReachedLevel), level), {255, 174, 0}});
}

void ControlChatPlay::addItem(const ItemObject& item) {
    const ItemObjectOpen* definition = player_.itemOpens.find(item.itemId);
    // An item without a definition has no name to show, so it adds no row.
    if (!definition) return;
    const std::string name =
        item.itemId == item::kGoldPouch ? formatText("%d %s", item.lineValue(1), definition->name) : definition->name;
    addLine({game_.getText(Text::Gain)}, {name, nameColorOf(*definition)});
}

void ControlChatPlay::addSkill(const SkillObject& skill) {
    if (const SkillObjectOpen* definition = player_.skillOpens.find(skill.skillId)) {
        addLine({game_.getText(Text::Learn)}, {definition->name, color::kYellow});
    }
}

void ControlChatPlay::setEnable(bool enabled) {
    list_.setEnable(enabled);
}

void ControlChatPlay::addLine(Phrase first, Phrase second) {
    AppObject& row = list_.addRow();
    const auto write = [&row](Phrase phrase, float x) {
        Label& label =
            addLabel(row, {.at = {x, kLineSize.y / 2}, .anchor = anchor::kLeft, .color = phrase.color}, phrase.text);
        // A phrase that starts further right gets only the width that remains, so the second one
        // shrinks sooner.
        label.shrinkToWidth(kTextWidth - x);
        return label.boundingBox().right();
    };
    const float end = write(first, 0);
    if (!second.text.empty()) write(second, end + kWordGap);

    // Each call adds one row, so removing one is enough: the fifteenth row pushes out the first.
    if (std::ssize(list_.rows()) > kMostLines) list_.removeRow(0);
    list_.setPro(false, true);
}

void ControlChatPlay::addAmount(int amount, Text unit, Color color) {
    if (amount == 0) return;
    // The verb carries the sign and the number is printed without it: -30 reads as a loss of 30,
    // and 0 adds no row.
    const std::string& verb = game_.getText(amount > 0 ? Text::Gain : Text::Lose);
    addLine({formatText("%s %d %s", verb, std::llabs(amount), game_.getText(unit)), color});
}

void ControlChatPlay::addTime(ChatColour colour, const std::string& caption, UnixTime time) {
    const DateTime local = game_.clock().local(time);
    // Caption and time are separate messages, so they stand in rows of their own. Hours and
    // minutes are padded to two digits, as in "09h:05".
    addChat(colour, caption);
    addChat(colour, formatText("%0.2dh:%0.2d  %d/%d/%d", local.hour, local.minute, local.day, local.month, local.year));
}

}  // namespace velor
