/*
 * Plays the game with random input and inspects it between bursts. Every choice is drawn from a
 * generator seeded by the plan, so the order of the draws is part of a run: one more draw shifts
 * all that follow. A run starts a character, plays spells until enough inputs are counted, and
 * finally quits and loads. Each spell goes from an errand to wild input, and then to a relaunch or
 * to closing windows and inspecting. Problems are checked after each wild input, so a failure can
 * be tied to an input number.
 */
#include "soak/monkey.h"

#include <algorithm>
#include <ostream>

#include "app/game_control.h"
#include "core/ids/items.h"
#include "core/ids/maps.h"
#include "core/ids/npcs.h"
#include "drive/driver.h"
#include "drive/setup.h"
#include "drive/state.h"
#include "engine/stage.h"
#include "scene/city.h"
#include "scene/windows/smith_windows.h"
#include "soak/coverage.h"
#include "soak/draws.h"
#include "soak/fortune.h"
#include "soak/inspection.h"
#include "soak/paws.h"
#include "soak/poor_network.h"
#include "support/every_window.h"
#include "support/local_server.h"
#include "support/way_out.h"
#include "views/smith/smith_cases.h"
#include "world/world.h"

namespace velor {
namespace {

constexpr int kLongestSpell = 50;
/// Drawing takes far longer than all else.
constexpr int kSeedsPerDrawnOne = 20;
constexpr int kSecondsPerHour = 3600;

// The doubled size is twice as likely as the others. The clock moves forward by less than a day,
// so runs begin at different hours.
DriveOptions deviceFor(const MonkeyPlan& plan, Random& random) {
    constexpr Vec2 kSizes[]{{800, 480}, {800, 480}, {1280, 720}, {1024, 768}};
    DriveOptions options{.seed = plan.seed, .verbose = plan.diary != nullptr};
    options.clock += random.below(24 * kSecondsPerHour);
    options.language = random.below(2);
    options.size = anyOf(kSizes, random);
    return options;
}

/// The game is played in spells. An errand leads somewhere, the paws go wild there, and then all is inspected.
class Monkey {
public:
    // About half of the runs get a server. The driver was built before these options were set, so
    // it is launched again with them. The callback keeps a pointer to this object, which must
    // therefore stay where it is.
    Monkey(const MonkeyPlan& plan, Coverage& coverage) : plan_(plan), coverage_(coverage) {
        if (random_.chance(50)) {
            // Server and game start from the same time; sleep moves both together.
            server_.emplace().clock.set(driver_.clock().now());
            driver_.options().server = server_->url();
            driver_.options().openHttp = [this](Mailbox& mailbox) {
                return std::make_unique<PoorNetwork>(mailbox, random_);
            };
            driver_.launch();
        }
    }

    // The loop tests the count between spells, so the last spell may go past the planned number of
    // inputs.
    Outcome play() {
        if (Outcome started = start(); !started) return started;
        while (inputs_ < plan_.inputs) {
            if (Outcome spell = playSpell(); !spell) return spell;
        }
        if (Outcome loads = loadsAfter(driver_, Ending::Quit); !loads) return loads;
        return hadNoProblems(driver_);
    }

    int inputs() const { return inputs_; }
    Driver& driver() { return driver_; }

private:
    city* scene() const { return driver_.control().screen<city>(); }
    PlayerClass& player() const { return driver_.control().player(); }

    // Also called in mid-run when no character is left. The class stays the same, while level and
    // wealth are drawn again.
    Outcome start() {
        constexpr int kLevels[]{1, 9, 50, 120, 220, 299, kMaxHeroLevel, kMaxHeroLevel};
        const HeroClass heroClass = kHeroClasses[plan_.seed % kHeroClasses.size()];
        if (Outcome started = startCharacter(driver_, heroClass, anyOf(kLevels, random_), mapid::kMainTown); !started) {
            return started;
        }
        isRich_ = random_.chance(70);
        // The order is the one that the helpers need: rebirths and tier, then skills, then gear,
        // then the bag.
        if (isRich_) {
            enrich(*scene(), random_);
            educate(*scene(), random_);
            dress(*scene(), random_);
            restock(*scene(), random_);
        }
        if (server_) offerGift();
        const auto& maps = player().worldObjects;
        // Each round of the maps is shifted by one, so that every class comes to every map.
        const std::uint64_t turn = plan_.seed + plan_.seed / maps.size();
        // With 10 maps, seed 3 goes to index 3, and seed 13 has turn 13 + 1 = 14 and goes to index
        // 4. Without the shift, a number of classes that divides the number of maps would tie each
        // class to the same few maps.
        scene()->world().goTo(maps.begin()[static_cast<std::ptrdiff_t>(turn % maps.size())].id);
        return Outcome::done();
    }

    void offerGift() {
        // Half of the gifts carry level 0; the others draw from 0 up to the highest level.
        const int level = random_.chance(50) ? 0 : random_.below(kMaxHeroLevel + 1);
        const int itemId = player().itemOpens.pick(random_)->id;
        server_->addGift(formatText("%s\t0\t%d\t1500\t70000\t%d\t0\t0", Paws::kWord, level, itemId));
    }

    Outcome playSpell() {
        if (scene()) runErrand();
        // One to 50 inputs, cut short when the game asks to quit.
        for (int left = 1 + random_.below(kLongestSpell); left > 0 && !driver_.stage().quitRequested(); --left) {
            count(paws_.fumble());
            if (Outcome sound = hadNoProblems(driver_); !sound) return sound;
        }
        // Seeds 0, 20, 40 and so on draw a picture after each spell.
        if (plan_.seed % kSeedsPerDrawnOne == 0) driver_.draw();
        // A request to quit is always honoured. Otherwise 2 spells in 100 end with a quit, and 2
        // in 100 of the rest with a kill.
        if (driver_.stage().quitRequested() || random_.chance(2)) return relaunch(Ending::Quit);
        if (random_.chance(2)) return relaunch(Ending::Kill);
        // Before the windows are closed, so that no held finger interferes with the taps that
        // close them.
        paws_.liftFingers();
        if (Outcome awake = scene() ? closeEveryWindow(driver_) : offersAButton(); !awake) return awake;
        // The world is asked for again, because closing windows lets the game go on. Outside it
        // there is no character in play to inspect; there the game is either relaunched or left
        // for the next spell, which then begins without an errand.
        if (scene()) return isInOrder(driver_.control());
        return random_.chance(40) ? relaunch(Ending::Quit) : Outcome::done();
    }

    /// Notes an input, and lets a little time pass, or none.
    void count(const std::string& input) {
        // Two entries in ten are 0, so about a fifth of the inputs follow the one before without a
        // step between.
        constexpr int kSteps[]{0, 0, 1, 1, 1, 2, 3, 5, 10, 25};
        for (int steps = anyOf(kSteps, random_); steps > 0; --steps) driver_.step();
        // Long enough for a death or a time limit to come upon open windows and held fingers.
        if (random_.chance(0.3f)) driver_.wait(30);
        // Raised before the note is written, so the diary and the failure message use the same
        // number. Lines for errands and relaunches carry the number of the last input before them.
        ++inputs_;
        coverage_.noteInput(driver_.control());
        note(input);
    }

    void note(const std::string& move) {
        if (plan_.diary)
            *plan_.diary << inputs_ << ": " << move << "  " << describeState(driver_.control()) << std::endl;
    }

    Outcome offersAButton() {
        const auto seesButton = [this] {
            return std::ranges::count(survey(driver_.stage().scene()), Sight::Kind::Button, &Sight::kind) > 0;
        };
        return driver_.waitUntil(seesButton, 20) ? Outcome::done() : Outcome::failed("no button takes touches");
    }

    Outcome relaunch(Ending ending) {
        note(ending == Ending::Kill ? "kill and launch" : "quit and launch");
        if (Outcome loads = loadsAfter(driver_, ending); !loads) return loads;
        paws_.liftFingers();
        // The paws may have deleted every character.
        return scene() ? Outcome::done() : start();
    }

    // Errands. They begin in the world with no window open.

    void runErrand() {
        struct Errand {
            const char* name;
            int percent;
            void (Monkey::*run)();
        };
        static constexpr Errand kErrands[]{
            {"stay", 12, nullptr},
            {"leave the world", 3, &Monkey::leave},
            {"tap something on the map", 15, &Monkey::tapMapObject},
            {"meet an NPC", 22, &Monkey::meetNpc},
            {"open a window", 13, &Monkey::openWindow},
            {"sort the bag", 10, &Monkey::sortBag},
            {"go to a smith", 10, &Monkey::goToSmith},
            {"travel", 5, &Monkey::travel},
            {"fight", 8, &Monkey::fight},
            {"sleep", 2, &Monkey::sleep},
        };
        // The percentages add up to 100, so a roll from 0 to 99 always finds an errand. Each entry
        // takes its share off the roll until it drops below 0: 14 becomes 2 after "stay" and -1 at
        // "leave the world", which is chosen. A changed share must be made up for elsewhere.
        int roll = random_.below(100);
        const Errand* errand =
            std::ranges::find_if(kErrands, [&roll](const Errand& e) { return (roll -= e.percent) < 0; });
        note(errand->name);
        if (errand->run) (this->*errand->run)();
    }

    void tapMapObject() {
        MapClass& map = scene()->world().map;
        // Portals are taken when the map has no NPCs, and otherwise one time in five. A map may
        // lack portals too, and then the errand ends.
        const std::vector<MapObject*>& objects = map.npcs.empty() || random_.chance(20) ? map.portals : map.npcs;
        if (objects.empty()) return;
        const Vec2 at = anyOf(objects, random_)->position();
        map.heroActor->teleport(at - Vec2{0, 10});
        // Must come before the position is turned into a point on the window, since that point
        // depends on where the camera stands.
        map.centreCamera();
        driver_.tap(driver_.toDesign(map.root->toWindow(at)));
    }

    /// Any of the game, wherever it stands. The collector asks for a charm, as when it comes to a field.
    void meetNpc() {
        const int npcId = player().npcOpens.pick(random_)->id;
        if (npcId == npcid::kCollector) player().campaignNodeId = item::kFirstCharm;
        scene()->openNpc(NpcChoice::Tap, npcId);
    }

    /// Also those that only an item or a rare event opens.
    void openWindow() {
        const WindowCase& window = anyOf(everyWindow(), random_);
        // Noted first, so the diary names the window even if opening it fails, or if it needs
        // preparation and is left closed.
        note(window.name);
        const bool needsSetUp = *window.setUp != '\0' || window.tag == WindowTag::MasterSkills;
        if (!needsSetUp) window.open(*scene());
    }

    void sortBag() {
        // A hero who was not made rich keeps the bag as earned.
        if (isRich_) restock(*scene(), random_);
        scene()->openNpc(NpcChoice::Service,
                         anyOf(std::array{serviceid::kStorageChest, serviceid::kPotionShop}, random_));
    }

    /// With all that one of the smith's works takes, which chance alone would never bring together.
    void goToSmith() {
        const SmithCase& work = anyOf(smithCases(), random_);
        const ItemList items = makeStock(driver_.control(), work.panel);
        // The list keeps the same objects that go into the bag, so the loop below can see from
        // itemLocation when one has left it.
        repack(*scene(), items);
        openSmithy0(*scene(), work.mode, 1);
        // Gives the window time to open before items are carried.
        driver_.wait(0.5f);
        for (const ItemPtr& item : items) {
            // Up to four attempts for each item, ending as soon as it is out of the bag. Each
            // attempt passes through count, so it adds to the inputs and may let time pass.
            for (int tries = 0; tries < 4 && item->itemLocation == Location::Bag; ++tries)
                count(paws_.carryOver(item->idrd));
        }
    }

    void leave() { scene()->cityCloseCallback(); }

    void travel() { scene()->world().goTo(player().worldObjects.pick(random_)->id); }

    void fight() {
        setAutoPlay(*scene(), true);
        driver_.wait(anyOf(std::array{1.0f, 3.0f, 10.0f, 20.0f, 120.0f}, random_));
    }

    /// The device lies in a drawer, for up to a day.
    void sleep() {
        // The clock jumps without the game taking steps in between, as if it had been suspended.
        driver_.clock().advance(random_.below(24 * kSecondsPerHour));
        if (server_) server_->clock.set(driver_.clock().now());
    }

    const MonkeyPlan& plan_;
    Coverage& coverage_;
    // The order of these members matters: the driver's options draw from the generator, and the
    // paws hold both, so each must exist before the next. The server stands before the driver and
    // so outlives it on destruction. The inverted seed keeps these draws apart from those of the
    // driver, which gets the seed itself.
    SeededRandom random_{~plan_.seed};
    std::optional<LocalServer> server_;
    Driver driver_{deviceFor(plan_, random_)};
    Paws paws_{driver_, random_, coverage_};
    bool isRich_ = false;
    int inputs_ = 0;
};

}  // namespace

Outcome runMonkey(const MonkeyPlan& plan, Coverage& coverage) {
    Monkey monkey(plan, coverage);
    const Outcome outcome = monkey.play();
    if (outcome) return outcome;
    // Taken while the monkey still exists, because its driver holds the screen as the failure left
    // it.
    if (plan.diary) (void)monkey.driver().shot(formatText("monkey-%d.png", plan.seed));
    // Seed and input number go into the message, so the run can be replayed and the place found in
    // its diary.
    return Outcome::failed("seed %d, input %d: %s", plan.seed, monkey.inputs(), outcome.reason());
}

}  // namespace velor
