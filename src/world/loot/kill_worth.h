// What a kill is worth in experience and gold.
#pragma once

namespace velor {

class Random;
struct ActorStats;
struct HeroObject;

/// An ally's kill gives half.
int killExperience(const ActorStats& victim, const HeroObject& hero, bool byHero);

/// An ally's kill gives a tenth. After hours of auto-play, ordinary monsters give none.
int rollKillGold(const ActorStats& victim, const HeroObject& hero, bool byHero, int autoPlayMinutes, Random& random);

}  // namespace velor
