#pragma once

#include <functional>
#include <optional>
#include <string>

#include "drive/survey.h"

namespace velor {

class Coverage;
class Driver;
class Random;

/// The monkey's inputs. Each aims at something that shows, and mostly within the topmost window.
class Paws {
public:
    /// Serves as a name, a user, a password and a gift code.
    static constexpr const char* kWord = "MONKEY12";

    Paws(Driver& driver, Random& random, Coverage& coverage) : driver_(driver), random_(random), coverage_(coverage) {}

    /// Makes one input of any kind, and says what it was.
    std::string fumble();
    /// Drags the item of that `idrd` out of the bag, to a cell of the window beside it.
    std::string carryOver(int idrd);
    void liftFingers();

private:
    using Filter = std::function<bool(const Sight&)>;

    std::string tapButton();
    std::string tapIcon();
    std::string tapLabel();
    std::string tapEditBox();
    std::string tapAnywhere();
    std::string dragIcon();
    std::string dragAnywhere();
    std::string moveLooseFinger();
    std::string pressBack();
    std::string type();
    std::string fillInForm();

    std::optional<Sight> findAny(const Filter& wanted);
    /// The middle of one such sight, or any point where there is none.
    Vec2 aimAt(const Filter& wanted);
    Vec2 anyPoint();
    std::string tap(Vec2 point);
    std::string drag(Vec2 from, Vec2 to);

    Driver& driver_;
    Random& random_;
    Coverage& coverage_;
    std::vector<Sight> sights_;
    /// Two more fingers, which stay down while the first one goes on.
    std::optional<Vec2> looseFingers_[2];
};

}  // namespace velor
