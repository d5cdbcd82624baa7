#include "views/misc/battle/tk_rank_view30.h"

#include "core/game_layer.h"
#include "core/ids/maps.h"
#include "core/player_class.h"
#include "engine/strings.h"
#include "world/maps/arena_bracket.h"

namespace velor {
namespace {

constexpr int kWinnersStage = ArenaBracket::kFinal + 1;
constexpr int kPlayer = 0;
constexpr float kEntrantPitch = 30;

int teamsAt(int stage) {
    return 1 << (kWinnersStage - stage);
}

/// The teams of a stage share the screen's width evenly.
Vec2 placeOf(int stage, int team) {
    const float pitch = kDesignSize.x / static_cast<float>(teamsAt(stage));
    return {pitch * (static_cast<float>(team) + 0.5f), 95 + 100 * (stage - 1)};
}

}  // namespace

TkRankView30::TkRankView30(ActionDelegate& owner, bool ended) : ResultTable(owner) {
    addLines();
    std::optional<bool> won;
    if (const ArenaBracket bracket(player().mapValues); bracket.isDrawn()) {
        for (int stage = 1; stage <= kWinnersStage; ++stage) addStage(bracket, stage);
        if (ended) won = bracket.stageOf(kPlayer) >= player().mapKillCount;
    }
    addMenuEnd(mapid::kArena, won);
}

void TkRankView30::addLines() {
    for (int stage = 1; stage < kWinnersStage; ++stage) {
        const float top = placeOf(stage + 1, 0).y;
        for (int team = 0; team < teamsAt(stage); team += 2) {
            const Vec2 left = placeOf(stage, team);
            const Vec2 right = placeOf(stage, team + 1);
            rule({left, {left.x, top}, {right.x, top}, right});
        }
    }
}

void TkRankView30::addStage(const ArenaBracket& bracket, int stage) {
    int shown = 0;
    for (int entrant = 0; entrant < ArenaBracket::kEntrants; ++entrant) {
        if (bracket.stageOf(entrant) < stage) continue;
        const Vec2 team = placeOf(stage, shown / ArenaBracket::kTeamSize);
        const int member = shown++ % ArenaBracket::kTeamSize;
        const Vec2 at = team + Vec2{kEntrantPitch * static_cast<float>(member - 1), 0};
        addSprite({.at = at, .z = 5, .scale = 0.75f}, formatText("heroimg%d.png", bracket.classOf(entrant)));
        addLabel({.at = {at.x, at.y - 25}, .z = 10, .scale = 0.5f}, std::to_string(bracket.levelOf(entrant)))
            .setColor(entrant == kPlayer ? color::kMagenta : color::kWhite);

        if (member < ArenaBracket::kTeamSize - 1) continue;
        const bool isOut = stage < kWinnersStage && bracket.stageOf(entrant) < player().mapKillCount;
        addSprite({.at = team, .z = 2}, isOut ? "herotem2.png" : "herotem1.png");
    }
}

}  // namespace velor
