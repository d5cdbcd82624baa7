#pragma once

#include <string_view>

#include "engine/clock.h"
#include "engine/geometry.h"
#include "world/world_host.h"

namespace velor {

class GameplayDelegate;
class ListApp;
class Node;
enum class Text : int;
struct PlayerClass;
struct SkillObject;

/// The log in the upper left corner: a coloured line for each thing worth telling.
class ControlChatPlay final : public ChatLog {
public:
    static constexpr int kMostLines = 14;

    /// Starts with the greeting and the times of the last visit and the last boss.
    ControlChatPlay(Node& parent, GameplayDelegate& game, const PlayerClass& player);

    void addChat(ChatColour colour, const std::string& text) override;
    void addExp(int amount) override;
    void addGold(int amount) override;
    void addLv(int level, int exp) override;
    void addItem(const ItemObject& item) override;
    void addSkill(const SkillObject& skill);
    /// Whether the list scrolls under a finger.
    void setEnable(bool enabled);

    const ListApp& list() const { return list_; }

private:
    struct Phrase {
        std::string_view text;
        Color color{};
    };

    void addLine(Phrase first, Phrase second = {"", Color{255, 255, 255}});
    void addAmount(int amount, Text unit, Color color);
    void addTime(ChatColour colour, const std::string& caption, UnixTime time);

    GameplayDelegate& game_;
    const PlayerClass& player_;
    ListApp& list_;
};

}  // namespace velor
