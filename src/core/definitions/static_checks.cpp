/*
 * Computes check values over game definitions, then compares or stores them. Each function feeds
 * chosen fields to a Digest that starts from a number of its own. The reseal() overloads recompute
 * a value and write it back: achievements and quests keep theirs in staticCk, world nodes in
 * worldCk. The field lists therefore decide which changes call for a reseal.
 */
#include "core/definitions/static_checks.h"

#include <bit>

#include "core/definitions/archi_object_open.h"
#include "core/definitions/item_object_open.h"
#include "core/definitions/npc_object_open.h"
#include "core/definitions/quest_object_open.h"
#include "core/definitions/skill_object_open.h"
#include "core/definitions/world_object.h"

namespace velor {

CheckValue getStaticCk(const ItemObjectOpen& item) {
    return Digest(1019)
        .add(item.id, item.kind, item.setId, item.requiredLevel, item.reqAttr1, item.reqAttr2, item.classDigits,
             item.marker)
        .value();
}

CheckValue getStaticCk(const ArchiObjectOpen& achievement) {
    return Digest(2039)
        .add(achievement.id, achievement.values, achievement.gValue, achievement.isDone, achievement.isTaken)
        .value();
}

// killCount and step change in play and are part of the value, so a change of either breaks the
// seal until reseal() runs.
CheckValue getStaticCk(const QuestObjectOpen& quest) {
    return Digest(3049)
        .add(quest.id, quest.requiredLevel, quest.mapId, quest.monsterId, quest.killsNeeded, quest.bossId)
        .add(quest.itemToBring, quest.goldReward, quest.rewardItem1, quest.rewardItem2, quest.rewardItem3)
        .add(quest.killCount, quest.step)
        .value();
}

CheckValue getStaticCk(const SkillObjectOpen& skill) {
    Digest digest(4073);
    digest.add(skill.id, skill.classCode, skill.requiredLevel, skill.maxLevel, skill.skillType);
    for (const SkillEffect& effect : skill.effects) digest.add(effect.code, effect.base, effect.perLevel);
    // The float goes in by its bits, unrounded: 1.0f enters as 0x3F800000. The cast compiles only
    // while CheckValue has the size of a float.
    return digest.add(skill.oValue, skill.range, std::bit_cast<CheckValue>(skill.sValue)).value();
}

CheckValue getStaticCk(const WorldObject& node) {
    return Digest(5087)
        .add(node.id, node.nodeType, node.requiredLevel, node.monsterSet, node.linkNode1, node.zone)
        .value();
}

CheckValue getStaticCk(const NpcObjectOpen& npc) {
    const auto& services = npc.services;
    return Digest(6113).add(npc.id, services[0], services[1], services[2], services[3], services[4]).value();
}

// Leaves out isDone and isTaken, so completing the achievement changes staticCk but not this
// value.
CheckValue getRecordCk(const ArchiObjectOpen& achievement) {
    return Digest(2141).add(achievement.id, achievement.values, achievement.gValue).value();
}

CheckValue getRecordCk(const QuestObjectOpen& quest) {
    return Digest(3163)
        .add(quest.id, quest.goldReward, quest.itemToBring, quest.rewardItem1, quest.rewardItem2, quest.rewardItem3)
        .value();
}

CheckValue getWorldCk(const WorldObject& node) {
    // A node whose counters return to zero needs reseal() too, as its old value no longer matches
    // the 0 expected here.
    if (node.campaignCount == 0 && node.campaignScore == 0) return 0;
    return Digest(5189).add(node.id, node.zone, node.campaignCount, node.campaignScore).value();
}

bool isProgressSealed(const WorldObject& node) {
    return node.worldCk == getWorldCk(node);
}

void reseal(ArchiObjectOpen& achievement) {
    achievement.staticCk = getStaticCk(achievement);
}

void reseal(QuestObjectOpen& quest) {
    quest.staticCk = getStaticCk(quest);
}

void reseal(WorldObject& node) {
    node.worldCk = getWorldCk(node);
}

}  // namespace velor
