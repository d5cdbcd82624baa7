#pragma once

#include "core/check_value.h"

namespace velor {

struct ArchiObjectOpen;
struct ItemObjectOpen;
struct NpcObjectOpen;
struct QuestObjectOpen;
struct SkillObjectOpen;
struct WorldObject;

/// What a definition's `staticCk` must hold. It covers the numbers that decide play, not texts or looks.
CheckValue getStaticCk(const ItemObjectOpen& item);
CheckValue getStaticCk(const ArchiObjectOpen& achievement);
CheckValue getStaticCk(const QuestObjectOpen& quest);
CheckValue getStaticCk(const SkillObjectOpen& skill);
CheckValue getStaticCk(const WorldObject& node);
CheckValue getStaticCk(const NpcObjectOpen& npc);

/// What `recordCk` must hold before a reward is granted.
CheckValue getRecordCk(const ArchiObjectOpen& achievement);
CheckValue getRecordCk(const QuestObjectOpen& quest);

/// What a node's `worldCk` must hold. It is 0 while both counters are, so an untouched node needs no sealing.
CheckValue getWorldCk(const WorldObject& node);

/// Whether the definition's `staticCk` holds.
template <class Definition>
requires requires(const Definition& definition) {
    definition.staticCk;
}
bool isSealed(const Definition& definition) {
    return definition.staticCk == getStaticCk(definition);
}

/// Whether the node's `worldCk` holds.
bool isProgressSealed(const WorldObject& node);

/// To be called after a change of the saved progress.
void reseal(ArchiObjectOpen& achievement);
void reseal(QuestObjectOpen& quest);
void reseal(WorldObject& node);

}  // namespace velor
