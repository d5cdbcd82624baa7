#pragma once

#include <vector>

namespace velor {

class Random;
struct HeroObject;

/// The arena's knock-out of eight teams of three, as a view of PlayerClass::mapValues: the entrants' classes, then
/// their levels, then the stage that each has reached. The first team is the player's.
class ArenaBracket {
public:
    static constexpr int kTeamSize = 3;
    static constexpr int kEntrants = 24;
    static constexpr int kFinal = 3;  ///< The stages count from 1; the winners reach the one after this.

    explicit ArenaBracket(std::vector<int>& values) : values_(values) {}

    /// False while the values are something else's. Nothing but `draw` may then be used.
    bool isDrawn() const { return std::ssize(values_) == 3 * kEntrants; }
    /// Starts a tournament, with the hero as the first entrant.
    void draw(const HeroObject& hero, Random& random);

    int classOf(int entrant) const { return at(entrant); }
    int levelOf(int entrant) const { return at(kEntrants + entrant); }
    int stageOf(int entrant) const { return at(2 * kEntrants + entrant); }
    /// The first entrant of the team that the player meets at that stage; 0 when there is none.
    int opponentAt(int stage) const;

    /// Settles the player's match of that stage as given, and the others by chance.
    void decide(int stage, bool won, Random& random);

private:
    int& at(int index) const { return values_[static_cast<std::size_t>(index)]; }
    /// Moves on whichever of these teams is at that stage.
    void promote(int firstTeam, int lastTeam, int stage);

    std::vector<int>& values_;
};

}  // namespace velor
