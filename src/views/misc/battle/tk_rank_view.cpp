#include "views/misc/battle/tk_rank_view.h"

#include <algorithm>

#include "core/ids/maps.h"
#include "core/ids/monsters.h"
#include "core/ids/texts.h"
#include "core/names.h"
#include "core/widgets/list_app.h"
#include "engine/strings.h"
#include "views/misc/battle/standings.h"
#include "world/map_class.h"

namespace velor {
namespace {

struct Column {
    Text heading;
    float x;
};

constexpr Column kRank{Text::Ranking, 60};
constexpr Column kClass{Text::Hero, 180};
constexpr Column kLevel{Text::Level, 310};
constexpr Column kScore{Text::Points, 420};
constexpr Column kKills{Text::Kills, 500};
constexpr Column kDeaths{Text::Deaths, 640};

constexpr Color kHeadingColor{255, 153, 0};
constexpr int kRulesZ = 50;
constexpr int kTicksPerSecond = 2;

void write(Node& parent, Vec2 left, std::string_view text, Color color = color::kWhite) {
    addLabel(parent, {.at = left, .anchor = anchor::kLeft, .color = color}, text);
}

}  // namespace

TkRankView::TkRankView(ActionDelegate& owner, const MapClass& map, int ticksLeft, bool ended)
    : ResultTable(owner, kRulesZ) {
    const Standings standings = standingsOf(map);
    if (!ended) addLabel({.at = {400, 440}}, formatText("%s %s", text(Text::Ranking), map.world->name));
    addSides(standings, map.id());
    rule({{0, 350}, {800, 350}});
    addOwnFigures(*map.heroActor, ticksLeft);
    rule({{0, 250}, {800, 250}});
    addRanking(standings);
    addMenuEnd(map.id(), ended ? std::optional(isWon(standings, map.id())) : std::nullopt);
}

void TkRankView::addSides(const Standings& standings, int mapId) {
    const auto addSide = [this](float x, std::string_view title, int score) {
        addLabel({.at = {x, 400}}, title);
        addLabel({.at = {x, 370}}, std::to_string(score));
    };
    if (mapId == mapid::kClanWar) {
        const std::string_view tower = nameIn(player().monterOpens, monsterid::kTower);
        addSide(200, formatText("Bang A (%d %s)", standings.ownTowers, tower), standings.ownScore);
        addSide(600, formatText("Bang B (%d %s)", Standings::kTowers - standings.ownTowers, tower),
                standings.enemyScore);
    } else {
        addSide(200, text(Text::ClanA), standings.ownScore);
        addSide(600, text(Text::ClanB), standings.enemyScore);
    }
}

void TkRankView::addOwnFigures(const MonterObject& hero, int ticksLeft) {
    write(*this, {150, 330}, formatText("%s: %d", text(Text::Points), hero.score));
    write(*this, {150, 300}, formatText("%s: %d", text(Text::Kills), hero.kills));
    write(*this, {150, 270}, formatText("%s: %d", text(Text::Deaths), hero.deaths));
    const int seconds = std::max(ticksLeft, 0) / kTicksPerSecond;
    write(*this, {450, 330}, formatText("%s: %0.2d:%0.2d", text(Text::Time), seconds / 60, seconds % 60));
}

void TkRankView::addRanking(const Standings& standings) {
    for (const Column& column : {kRank, kClass, kLevel, kScore, kKills, kDeaths}) {
        write(*this, {column.x, 230}, text(column.heading), kHeadingColor);
    }
    auto& list = add<ListApp>({.at = {0, 60}, .z = 10}, Vec2{800, 155}, Vec2{800, 30});
    int rank = 0;
    for (const MonterObject* fighter : standings.fighters) addShopItem(list, ++rank, *fighter);
    list.setPro();
}

void TkRankView::addShopItem(ListApp& list, int rank, const MonterObject& actor) {
    AppObject& row = list.addRow();
    const auto fill = [&row](Column column, std::string_view entry, Color color = color::kWhite) {
        write(row, {column.x, 15}, entry, color);
    };
    const bool own = isOnOwnSide(actor);
    const HeroObjectOpen* heroClass =
        monsterid::isHeroFigure(actor.kind) ? player().heroOpens.find(static_cast<HeroClass>(actor.kind)) : nullptr;
    if (actor.uid == MonterObject::kHeroUid) row.add<Sprite>({.at = {45, 15}, .scale = 0.7f}, "btadd.png");
    fill(kRank, formatText("%d.%s", rank, text(own ? Text::ClanA : Text::ClanB)), own ? color::kGreen : color::kRed);
    fill(kClass, heroClass ? heroClass->name : "--");
    fill(kLevel, formatText("Lv.%d", actor.level));
    fill(kScore, std::to_string(actor.score));
    fill(kKills, std::to_string(actor.kills));
    fill(kDeaths, std::to_string(actor.deaths));
}

}  // namespace velor
