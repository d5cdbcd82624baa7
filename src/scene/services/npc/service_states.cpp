/*
 * Rewrites the row of an NPC service to show where the hero stands: a level still to reach, a wait
 * in minutes, a locked chest, the next move in a task, or a gift already taken. A state gets a row
 * that already holds the service's name and builds the new text around it, so it has to run once
 * on a fresh row. The helpers in the unnamed namespace hold the layouts that several states share,
 * while tinted and followedBy make states out of fixed values.
 */
#include "core/gameplay_delegate.h"
#include "core/ids/maps.h"
#include "core/ids/texts.h"
#include "core/player_class.h"
#include "engine/clock.h"
#include "engine/strings.h"
#include "scene/city.h"
#include "scene/services/npc/service.h"
#include "views/world/tasks.h"
#include "world/maps/escort.h"
#include "world/world.h"

namespace velor {

// The format receives the name, the level word and the number, in that order. The whole row is
// replaced, so a colour set earlier is lost.
void markGated(ServiceRow& row, const PlayerClass& player, int level, std::string_view format) {
    row = {formatText(format, row.text, player.getText(Text::Level), level), color::kRed};
}

namespace service_state {
namespace {

const std::string& text(const city& scene, Text id) {
    return scene.world().text(id);
}

void markWaiting(ServiceRow& row, const city& scene, int minutes) {
    row = {formatText("%s (%d %s)", row.text, minutes, text(scene, Text::Minutes)), color::kRed};
}

void markLocked(ServiceRow& row, const city& scene) {
    row = {formatText("%s(%s)", row.text, text(scene, Text::Locked)), color::kRed};
}

// A due reward turns the row green; the other two cases keep the colour that it had.
void showTask(ServiceRow& row, const city& scene, int progress) {
    const bool isDue = progress == task::kRewardDue;
    const Text next = isDue ? Text::Reward : progress == task::kNotDrawn ? Text::Accept : Text::HandIn;
    row = {formatText("%s (%s)", row.text, text(scene, next)), isDue ? color::kGreen : row.color};
}

// A spent row keeps its text but turns grey and has its third field cleared; otherwise nothing is
// touched.
void disableIf(bool isSpent, ServiceRow& row) {
    if (isSpent) row = {row.text, Color{86, 86, 86}, false};
}

}  // namespace

Service::State tinted(Color color) {
    return [color](ServiceRow& row, city&) { row.color = color; };
}

Service::State followedBy(Phrase phrase, Color color) {
    return [=](ServiceRow& row, city& scene) { row = {row.text + " " + phrase.read(scene.player()), color}; };
}

// A node that is not found, or one with a count of 0, leaves the row as it is. A count of 5 adds 5
// and the word for minutes in brackets.
void showWait(ServiceRow& row, const city& scene, int nodeId) {
    const WorldObject* node = scene.world().player.worldObjects.find(nodeId);
    if (node && node->campaignCount >= 1) markWaiting(row, scene, node->campaignCount);
}

void showSecondChest(ServiceRow& row, city& scene) {
    if (!scene.character().chestTaken1) markLocked(row, scene);
}

void showThirdChest(ServiceRow& row, city& scene) {
    if (!scene.character().chestTaken2) markLocked(row, scene);
}

void showTraining(ServiceRow& row, city& scene) {
    const HeroObject& hero = scene.player().hero();
    // The class is tested before the level, so a hero who cannot train sees a red row without a
    // level to aim for.
    if (!trains(hero.heroClass)) {
        row.color = color::kRed;
    } else if (hero.level < kTrainingLevel) {
        markGated(row, scene.player(), kTrainingLevel, Gate::kTight);
    }
}

void showQuestList(ServiceRow& row, city& scene) {
    if (!hasJoinedSect(scene.player().hero().heroClass)) {
        row.text = "Gia nhập môn phái";
    }
}

void showBounty(ServiceRow& row, city& scene) {
    const CharObject& character = scene.character();
    // The wait goes first: with a count of 3 the row tells three minutes, whatever the task has
    // come to.
    if (character.bountyCount >= 1) return markWaiting(row, scene, character.bountyCount);
    showTask(row, scene, character.bountyMonster);
}

void showHandIn(ServiceRow& row, city& scene) {
    showTask(row, scene, scene.character().challengeStat);
}

void showFaction(ServiceRow& row, city& scene) {
    const Phrase phrase =
        scene.character().thelucChoice < 1 ? Phrase{Text::Join, Text::Faction} : Phrase{Text::Faction, Text::Info};
    row.text = phrase.read(scene.player());
}

void showFactionBattle(ServiceRow& row, city& scene) {
    // showWait may replace the whole row, so the colour is set after it.
    showWait(row, scene, mapid::kFactionBattle);
    if (scene.character().thelucChoice < 1) row.color = color::kRed;
}

void showTower(ServiceRow& row, city& scene) {
    // The floor is joined on first, because markGated and showWait both wrap the text that they
    // find. Floor 7 gives the name, then 7, then the level or the wait; floor 0 adds nothing.
    if (const int floor = scene.character().idx50; floor != 0) row.text = formatText("%s %d", row.text, floor);
    const PlayerClass& player = scene.player();
    const WorldObject* tower = player.worldObjects.find(mapid::kTower);
    if (tower && player.hero().level < tower->requiredLevel) return markGated(row, player, tower->requiredLevel);
    showWait(row, scene, mapid::kTower);
}

void showTowerRestart(ServiceRow& row, city& scene) {
    if (scene.character().idx50 < 1) row.color = color::kRed;
}

void showEscortReward(ServiceRow& row, city& scene) {
    row.text =
        formatText("%s %s", text(scene, isEscortComplete(scene.player()) ? Text::Reward : Text::Needed), row.text);
}

void showBook150(ServiceRow& row, city& scene) {
    constexpr int kLevelOfOtherClasses = 150;
    constexpr int kAttendancesNeeded = 50;
    const PlayerClass& player = scene.player();
    if (!learnsEarly(player.hero().heroClass)) return markGated(row, player, kLevelOfOtherClasses);
    if (player.hero().level < kBook150Level) return markGated(row, player, kBook150Level);
    // The attendances are looked at last, so a hero short of the level reads about the level
    // instead.
    if (scene.character().adsWatched >= kAttendancesNeeded) return;
    row = {formatText("%s (%s)", row.text, "Cần 50 lần điểm danh"), color::kRed};
}

void showShare(ServiceRow& row, city& scene) {
    // The comparison is strict: at shareTime itself the row is open again.
    disableIf(scene.game().clock().now() < scene.character().shareTime, row);
}

void showTimedGift(ServiceRow& row, city& scene) {
    disableIf(scene.game().clock().now() < scene.character().nextAttendanceTime, row);
}

void showCompensation(ServiceRow& row, city& scene) {
    disableIf(scene.character().compensationTaken, row);
}

}  // namespace service_state
}  // namespace velor
