#pragma once

#include <string_view>

#include "core/check_value.h"
#include "world/world_host.h"

namespace velor {

class GameplayDelegate;
class Label;
class Node;
class RuneClass;
struct PlayerClass;

/// The hero's name, level and four bars. The bars hold the only record of the current HP, MP and stamina, so their
/// maxima are sealed and their changes guarded.
class ControlHeroPlay final : public HeroBars {
public:
    /// The bars start full.
    ControlHeroPlay(Node& parent, GameplayDelegate& game, PlayerClass& player);

    Gauge hp() const override;
    Gauge mp() const override;
    Gauge stamina() const override;
    Gauge experience() const;

    bool updateHp(int delta, int base, int guard) override { return change(hp_, delta, base, guard); }
    bool updateMp(int delta, int base, int guard) override { return change(mp_, delta, base, guard); }
    void updateTp(int delta) override;
    void showExp(int exp, int needed) override;
    /// Takes over the maxima of the recomputed hero. False when the bars have been tampered with.
    bool updateMax();

    void showLevel();
    void showName(std::string_view name);

private:
    /// A bar with its value written on it.
    struct Orb {
        RuneClass* bar = nullptr;
        Label* number = nullptr;

        void show(int value) const;
    };

    static Orb addOrb(Node& parent, std::string_view fill, float x, float numberX);
    void loadExperience(GameplayDelegate& game);
    void takeMaxima();
    CheckValue maximaCk() const;
    bool change(const Orb& orb, int delta, int base, int guard) const;

    PlayerClass& player_;
    Label* levelLabel_;
    Label* nameLabel_;
    RuneClass* tpBar_;
    Orb hp_;
    Orb mp_;
    RuneClass* expBar_;
    CheckValue barsCk_ = 0;
};

}  // namespace velor
