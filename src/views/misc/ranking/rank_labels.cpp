/*
 * Picks the medal picture for a place and writes an entry's name, class and master tier under a
 * given node. The tier label is laid out from the finished class label, so the class has to be
 * added first.
 */
#include "views/misc/ranking/rank_labels.h"

#include "core/ids/texts.h"
#include "core/names.h"
#include "core/widgets/controls.h"
#include "engine/numbers.h"
#include "engine/strings.h"
#include "views/misc/ranking/rank_object_open.h"

namespace velor {
namespace {

constexpr Color kNameColor{255, 200, 0};
constexpr float kGapBeforeTier = 10;

}  // namespace

std::string medalOf(int rank) {
    // Rank 2 gives mvrank2.png, while 0, -1 and 4 all give mvrank0.png.
    return formatText("mvrank%d.png", isBetween(rank, 1, kRanksWithMedal) ? rank : 0);
}

void addRankedName(Node& parent, Vec2 left, float width, const RankObjectOpen& entry) {
    addLabel(parent, {.at = left, .anchor = anchor::kLeft, .color = kNameColor}, entry.name).shrinkToWidth(width);
}

void addRankedClass(Node& parent, Vec2 left, float width, const RankObjectOpen& entry, const PlayerClass& player) {
    const Label& heroClass = addLabel(parent, {.at = left, .anchor = anchor::kLeft},
                                      foreignNameIn(player.heroOpens, static_cast<HeroClass>(entry.heroClass)));
    const int tier = entry.masterTier;
    // The tier arrives unchecked, and one outside the range would pick a text and a colour that
    // belong to no tier.
    if (!isBetween(tier, 1, 3)) return;

    const float x = heroClass.boundingBox().right() + kGapBeforeTier;
    // The tier gets what the class leaves of the width: from 230 with a width of 237, a class that
    // ends at 330 puts it at 340 with 127 to fit in.
    addLabel(parent, {.at = {x, left.y}, .anchor = anchor::kLeft, .color = color::ofMasterTier(tier)},
             formatText("(%s)", player.getText(Text::Tier1 + (tier - 1))))
        .shrinkToWidth(left.x + width - x);
}

}  // namespace velor
