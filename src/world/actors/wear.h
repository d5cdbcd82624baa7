// How auto-play tells an enemy that the hero wears down from one that outlasts the hero.
#pragma once

#include "engine/stage.h"

namespace velor {

/// The frames in which auto-play fights an enemy, counted in runs. One that has lost no HP over a whole run heals as
/// fast as it is hurt, takes no harm or cannot be reached: auto-play goes for the others first, and comes back to it
/// only when none is left. A later run that wears it down makes it one like the others again.
///
/// A run counts only the frames in which the hero can strike the enemy: it begins with an attack, leaves out the
/// frames in which the hero is held or walks up to it, and begins again when auto-play has turned to another enemy
/// or the hero has gone too long without an attack (no mana, everything cooling down), so that what the enemy regains
/// in the meantime does not count against the hero.
struct Wear {
    static constexpr int kPatienceFrames = 10 * Stage::kStepsPerSecond;
    /// Longer than the hero's slowest pace of attacks, a cooldown and a pulse of its button.
    static constexpr int kMostFramesBetweenAttacks = 5 * Stage::kStepsPerSecond;

    int frames = 0;  ///< Of the current run; 0 before it begins.
    int hpBefore = 0;
    int sinceAttack = 0;  ///< Frames of the run since the hero's last attack.
    bool outlasts = false;

    /// The next frame begins a new run.
    void restart() { frames = 0; }

    /// A frame in which auto-play fights an enemy that had `hp` before the hero moved: `inReach` when the hero could
    /// strike it, `attacked` when it began an attack.
    void count(int hp, bool inReach, bool attacked) {
        if (frames == 0) {
            if (!attacked) return;
            hpBefore = hp;
        }
        sinceAttack = attacked ? 0 : sinceAttack + 1;
        if (sinceAttack >= kMostFramesBetweenAttacks) return restart();
        if (!inReach) return;
        if (++frames < kPatienceFrames) return;
        outlasts = hp >= hpBefore;
        restart();
    }
};

}  // namespace velor
