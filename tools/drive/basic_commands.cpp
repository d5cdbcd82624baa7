/*
 * Binds script lines about time, touches, keys and looking to calls on the Driver. Each row of the
 * table pairs a usage with a function of one signature. runCommand fits a line to the usage before
 * it calls the function, so the functions read their arguments by index without checking the
 * count. Operations that return nothing go through a wrapper that reports success, while the
 * others hand back an Outcome of their own.
 */
#include <ostream>

#include "drive/commands.h"
#include "drive/driver.h"
#include "drive/survey.h"
#include "engine/input.h"
#include "engine/stage.h"

namespace velor {
namespace {

/// Makes a command of an operation that cannot fail.
template <auto operation>
Outcome surely(Driver& driver, const Arguments& arguments) {
    operation(driver, arguments);
    return Outcome::done();
}

Outcome type(Driver& driver, const Arguments& arguments) {
    Input& input = driver.stage().input();
    if (!input.focus()) return Outcome::failed("no box is being edited");
    // The first argument is the whole text, since joinTypedText has already merged the words after
    // the name. The step below lets the game take the text in before the next command looks.
    input.type(arguments.text(0));
    driver.step();
    return Outcome::done();
}

Outcome expect(Driver& driver, const Arguments& arguments) {
    if (driver.sees(arguments.text(0))) return Outcome::done();
    // Built only on failure. It lists labels alone, so a target such as "@frame.png" fails without
    // the pictures on show being named.
    std::string labels;
    for (const Sight& sight : survey(driver.stage().scene())) {
        if (sight.kind == Sight::Kind::Label) labels += formatText(" \"%s\"", sight.name);
    }
    return Outcome::failed("not among the visible labels:%s", labels);
}

void see(Driver& driver, const Arguments&) {
    for (const Sight& sight : survey(driver.stage().scene())) {
        using enum Sight::Kind;
        if (sight.kind == Sprite) continue;
        // The last branch takes each kind not named before it, and prints it as a disabled button.
        const char* format = sight.kind == Label     ? "label  %3.0f %3.0f \"%s\"\n"
                             : sight.kind == Button  ? "button %3.0f %3.0f @%s\n"
                             : sight.kind == EditBox ? "box    %3.0f %3.0f @%s\n"
                                                     : "button %3.0f %3.0f @%s (disabled)\n";
        // The survey gives window points. In design points, the printed numbers can be passed
        // straight to `tap X Y`.
        const Vec2 place = driver.toDesign(sight.box.centre());
        driver.output() << formatText(format, place.x, place.y, sight.name);
    }
}

using Words = const Arguments&;

void waitSeconds(Driver& driver, Words words) {
    driver.wait(words.number(0));
}
void tapPoint(Driver& driver, Words words) {
    driver.tap(words.point(0));
}
void drag(Driver& driver, Words words) {
    // A point takes two words, so the second one starts at index 2: `drag 10 20 300 40` goes from
    // (10, 20) to (300, 40).
    driver.drag(words.point(0), words.point(2));
}
void hold(Driver& driver, Words words) {
    driver.hold(words.point(0), words.number(2));
}
void back(Driver& driver, Words) {
    driver.back();
}
void quit(Driver& driver, Words) {
    driver.quit();
}
void killGame(Driver& driver, Words) {
    driver.kill();
}
void launch(Driver& driver, Words) {
    driver.launch();
}

// Rows that share a name are told apart by the number and form of their words. `tap 400 240` fits
// the first `tap` and `tap Start` the second. A label of two words needs quotes: `tap New game`
// has too many words for TEXT, and "New" is no number for X.
constexpr Command kCommands[] = {
    {"wait SECONDS", surely<waitSeconds>},
    {"tap X Y", surely<tapPoint>},
    {"tap TEXT", [](Driver& driver, Words words) { return driver.tap(words.text(0)); }},
    {"drag X1 Y1 X2 Y2", surely<drag>},
    {"hold X Y SECONDS", surely<hold>},
    {"type TEXT", type},
    {"back", surely<back>},
    {"expect TEXT", expect},
    {"see", surely<see>},
    {"shot FILE", [](Driver& driver, Words words) { return driver.shot(words.text(0)); }},
    {"quit", surely<quit>},
    {"kill", surely<killGame>},
    {"launch", surely<launch>},
};

}  // namespace

std::span<const Command> basicCommands() {
    return kCommands;
}

}  // namespace velor
