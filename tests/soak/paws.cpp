/*
 * Turns random draws into touches, typed text and presses of the back key, and returns a short
 * line that tells what was done. Each round surveys the scene into `sights_`, picks a kind of
 * input by weight, and lets that kind choose its target from the survey. Kinds that find no target
 * fall back to another kind or to a random point, so that a round still produces an input. All
 * choices draw from one shared random source, so adding, dropping or reordering a draw changes
 * everything that follows for the same seed.
 */
#include "soak/paws.h"

#include <algorithm>

#include "app/game_control.h"
#include "core/widgets/bag_objects.h"
#include "drive/driver.h"
#include "engine/input.h"
#include "engine/stage.h"
#include "scene/city.h"
#include "soak/coverage.h"
#include "soak/draws.h"
#include "support/way_out.h"

namespace velor {
namespace {

// Doubles as the number of backspaces that empty a field, which works for text of up to 100
// characters.
constexpr int kLongestText = 100;
// Mixes blanks, a number beyond 64 bits, printf directives, markup, a relative path, control
// characters, bytes that are not valid UTF-8, and long or multi-byte text.
constexpr const char* kTexts[]{
    "",
    " ",
    "0",
    "7",
    "-1",
    "250",
    "99999999999999999999",
    "1e9",
    Paws::kWord,
    "%s%n%d",
    "<a b='&\"/>",
    "../../x",
    "a\tb\nc",
    "Nguyễn Thị Đào",
    "\xff\xc3",
    "🐒🐒🐒",
    "ệệệệệệệệệệệệệệệệệệệệệệệệệệệệệệệệệệệệệệệệệệệệệệệệệệệệệệệệệệệệệệệệệệệệệệệệệệệệệệệệệệệệệệệệệệ",
};

template <Sight::Kind kind>
bool is(const Sight& sight) {
    return sight.kind == kind;
}

// Matches classes derived from `Kind` too, and is false for a sight without a node.
template <class Kind>
bool shows(const Sight& sight) {
    return dynamic_cast<const Kind*>(sight.node) != nullptr;
}

}  // namespace

std::string Paws::fumble() {
    // The percentages must add up to 100, or a high roll would run past the last row and `input`
    // would point at the end.
    constexpr std::pair<int, std::string (Paws::*)()> kPercentages[]{
        {40, &Paws::tapButton},   {8, &Paws::tapIcon},         {8, &Paws::tapLabel},
        {10, &Paws::tapEditBox},  {5, &Paws::tapAnywhere},     {15, &Paws::dragIcon},
        {5, &Paws::dragAnywhere}, {8, &Paws::moveLooseFinger}, {1, &Paws::pressBack},
    };
    // Typing needs no survey, since the text goes to the field that has the focus.
    if (driver_.stage().input().focus() && random_.chance(70)) return type();
    sights_ = survey(driver_.stage().scene());
    int roll = random_.below(100);
    // Subtracts each row from the roll until it drops below zero. A roll of 50 becomes 10, then 2,
    // then -6 at the third row, which is `tapLabel`.
    const auto* input =
        std::ranges::find_if(kPercentages, [&roll](const auto& row) { return (roll -= row.first) < 0; });
    return (this->*input->second)();
}

// Takes the item from the right half of the screen and drops it on a cell in the left half. If
// either is missing, `aimAt` gives a random point, so the drag happens anyway and the caller has
// to check what came of it.
std::string Paws::carryOver(int idrd) {
    sights_ = survey(driver_.stage().scene());
    const auto isOnTheRight = [this](const Sight& sight) {
        return driver_.toDesign(sight.box.centre()).x > kDesignCentre.x;
    };
    const Vec2 from = aimAt([&](const Sight& sight) {
        const auto* icon = dynamic_cast<const BagItemObject*>(sight.node);
        return icon && icon->idrd == idrd && isOnTheRight(sight);
    });
    return drag(from, aimAt([&](const Sight& sight) { return shows<BagBoxObject>(sight) && !isOnTheRight(sight); }));
}

// Both steps belong together: if the fingers were only cancelled in the input, `moveLooseFinger`
// would go on to move or lift touches that no longer exist.
void Paws::liftFingers() {
    driver_.stage().input().cancelTouches();
    std::ranges::fill(looseFingers_, std::nullopt);
}

std::string Paws::tapButton() {
    std::optional<Sight> button = findAny(is<Sight::Kind::Button>);
    // Second thoughts, so that windows stay open for a while.
    if (button && button->name == "close.png" && random_.chance(80)) return dragIcon();
    if (!button) return tapAnywhere();
    // Coverage counts buttons of the city screen only; on other screens the tap goes ahead
    // uncounted.
    if (city* scene = driver_.control().screen<city>()) coverage_.noteButton(*scene, *button->node);
    return tap(driver_.toDesign(button->box.centre())) + " @" + button->name;
}

// The fallbacks cannot go round in circles: this leads to `tapButton`, that perhaps to `dragIcon`,
// and that to `tapLabel`, which ends at a random point.
std::string Paws::tapIcon() {
    return std::ranges::any_of(sights_, shows<BagItemObject>) ? tap(aimAt(shows<BagItemObject>)) : tapButton();
}

std::string Paws::tapLabel() {
    return tap(aimAt(is<Sight::Kind::Label>));
}

std::string Paws::tapEditBox() {
    if (std::ranges::none_of(sights_, is<Sight::Kind::EditBox>)) return tapButton();
    return random_.chance(50) ? fillInForm() : tap(aimAt(is<Sight::Kind::EditBox>));
}

std::string Paws::tapAnywhere() {
    return tap(anyPoint());
}

std::string Paws::dragIcon() {
    if (std::ranges::none_of(sights_, shows<BagItemObject>)) return tapLabel();
    // Drawn in a statement of its own, because the order in which arguments are evaluated is
    // unspecified and the draws would otherwise depend on the compiler.
    const Vec2 from = aimAt(shows<BagItemObject>);
    return drag(from, random_.chance(85) ? aimAt(shows<BagBoxObject>) : anyPoint());
}

std::string Paws::dragAnywhere() {
    const Vec2 from = aimAt(is<Sight::Kind::Sprite>);
    return drag(from, anyPoint());
}

// An empty slot puts its finger down; a filled one moves in 40 of 100 cases and lifts otherwise.
// The slot keeps the last position, so that the finger goes up where it was last seen.
std::string Paws::moveLooseFinger() {
    const int index = random_.below(static_cast<int>(std::size(looseFingers_)));
    std::optional<Vec2>& finger = looseFingers_[index];
    const bool begins = !finger;
    const bool moves = !begins && random_.chance(40);
    if (begins) finger = random_.chance(50) ? aimAt(shows<BagItemObject>) : aimAt(is<Sight::Kind::Button>);
    if (moves) finger = aimAt(shows<BagBoxObject>);

    // Copied before the reset, as the touch and the returned line still need it.
    const Vec2 point = *finger;
    if (!begins && !moves) finger.reset();
    driver_.touch(begins ? TouchPhase::Began : moves ? TouchPhase::Moved : TouchPhase::Ended, point, index + 1);
    return formatText("finger %d %s %.0f %.0f", index + 1, begins ? "down" : moves ? "to" : "up", point.x, point.y);
}

std::string Paws::pressBack() {
    driver_.back();
    return "back";
}

std::string Paws::type() {
    Input& input = driver_.stage().input();
    // No backspace appends to the old text, one edits its end, and a hundred replace it.
    for (int erased = anyOf(std::array{0, 1, kLongestText}, random_); erased > 0; --erased) input.backspace();
    const char* text = anyOf(kTexts, random_);
    input.type(text);
    if (random_.chance(60)) input.enter();
    return formatText("type %s", text);
}

std::string Paws::fillInForm() {
    Input& input = driver_.stage().input();
    for (const Sight& box : sights_) {
        if (box.kind != Sight::Kind::EditBox) continue;
        // The tap gives this box the focus; without it the backspaces and the word would go to
        // whichever field had it before.
        tap(driver_.toDesign(box.box.centre()));
        for (int erased = 0; erased < kLongestText; ++erased) input.backspace();
        input.type(kWord);
        input.enter();
    }
    return "fill in the form";
}

// Picks at random among the matching sights. With a window open, 60 of 100 calls keep only those
// inside the topmost one, unless that would leave none.
std::optional<Sight> Paws::findAny(const Filter& wanted) {
    std::vector<const Sight*> found;
    for (const Sight& sight : sights_) {
        if (wanted(sight)) found.push_back(&sight);
    }
    const city* scene = driver_.control().screen<city>();
    const Node* window = scene ? topmostWindow(*scene) : nullptr;
    const auto isOutside = [window](const Sight* sight) { return !isWithin(sight->node, *window); };
    // `window` is tested first because `isOutside` dereferences it. With nothing found, `all_of`
    // is true and the list stays as it is.
    if (window && random_.chance(60) && !std::ranges::all_of(found, isOutside)) std::erase_if(found, isOutside);
    return found.empty() ? std::nullopt : std::optional(*anyOf(found, random_));
}

Vec2 Paws::aimAt(const Filter& wanted) {
    const std::optional<Sight> sight = findAny(wanted);
    return sight ? driver_.toDesign(sight->box.centre()) : anyPoint();
}

Vec2 Paws::anyPoint() {
    const float x = random_.unit();
    return Vec2{x, random_.unit()} * kDesignSize;
}

/// With no step in between, so that two inputs may fall into one frame.
std::string Paws::tap(Vec2 point) {
    driver_.touch(TouchPhase::Began, point);
    driver_.touch(TouchPhase::Ended, point);
    return formatText("tap %.0f %.0f", point.x, point.y);
}

// Goes by way of the midpoint, with one step before the rest. From (100, 100) to (300, 200) the
// finger reaches (200, 150) in the first frame and the target after it.
std::string Paws::drag(Vec2 from, Vec2 to) {
    driver_.touch(TouchPhase::Began, from);
    driver_.touch(TouchPhase::Moved, (from + to) / 2.0f);
    driver_.step();
    driver_.touch(TouchPhase::Moved, to);
    driver_.touch(TouchPhase::Ended, to);
    return formatText("drag %.0f %.0f %.0f %.0f", from.x, from.y, to.x, to.y);
}

}  // namespace velor
