/*
 * Runs a knockout between teams held in one flat array: a block of classes, one of levels and one
 * of stages, each with `kEntrants` values. Entrants of a team are neighbours, and the hero's team
 * comes first.
 */
#include "world/maps/arena_bracket.h"

#include <algorithm>

#include "core/records/hero_object.h"
#include "engine/random.h"

namespace velor {

void ArenaBracket::draw(const HeroObject& hero, Random& random) {
    constexpr int kNoviceLevel = 60;
    values_.assign(3 * kEntrants, 1);
    at(0) = raw(hero.heroClass);
    for (int entrant = 1; entrant < kEntrants; ++entrant) {
        at(entrant) = 1 + random.below(static_cast<int>(kHeroClasses.size()));
    }
    at(kEntrants) = hero.level;
    for (int entrant = 1; entrant < kEntrants; ++entrant) {
        // A hero at 60 meets levels 50 to 69; one at 61 meets 41 to 80, before the cap.
        const int level = hero.level <= kNoviceLevel ? 50 + random.below(20) : hero.level - 20 + random.below(40);
        at(kEntrants + entrant) = std::min(level, kMaxHeroLevel);
    }
}

int ArenaBracket::opponentAt(int stage) const {
    // Losers keep their old stage, so the first other team at this stage is the hero's opponent.
    for (int entrant = kTeamSize; entrant < kEntrants; entrant += kTeamSize) {
        if (stageOf(entrant) == stage) return entrant;
    }
    return 0;
}

void ArenaBracket::decide(int stage, bool won, Random& random) {
    if (stage < 1 || stage > kFinal) return;
    // Each side of a match is what is left of this many teams.
    const int side = 1 << (stage - 1);
    // In stage 2 a side is 2 teams, so the first match is teams 0 and 1 against 2 and 3.
    for (int team = 0; team < kEntrants / kTeamSize; team += 2 * side) {
        const bool firstWins = team == 0 ? won : random.unit() < 0.5f;
        const int winners = firstWins ? team : team + side;
        promote(winners, winners + side - 1, stage);
    }
}

void ArenaBracket::promote(int firstTeam, int lastTeam, int stage) {
    for (int entrant = firstTeam * kTeamSize; entrant < (lastTeam + 1) * kTeamSize; ++entrant) {
        // The range covers a whole side, but only its team still at `stage` moves up.
        if (stageOf(entrant) == stage) ++at(2 * kEntrants + entrant);
    }
}

}  // namespace velor
