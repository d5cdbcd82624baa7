/*
 * Carries out a map's script on a layout, in passes over all its commands. Grounds are kept as a
 * depth at every corner of the cells, above 0 inside the ground, and shapes are joined to or cut
 * from these depths. Scenery goes into a list of obstacles, with a grid of taken cells beside it
 * that the later steps consult. What is drawn by chance depends only on seeds, cells and the words
 * of a command, so the same script gives the same map again.
 */
#include "bake/maps/layout_builder.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <numbers>
#include <utility>

#include <fmt/format.h>
#include <glm/common.hpp>

#include "bake/maps/clearings.h"
#include "bake/maps/map_shapes.h"

namespace velor {
namespace {

/// The camera needs the least. Above the greatest height, what stands at the top would sink under the ground.
constexpr glm::ivec2 kLeastSize{13, 9};
constexpr glm::ivec2 kGreatestSize{99, 45};
constexpr float kRaggedWavelength = 2.3f;
constexpr float kFarOutside = -100;

/// Commands run phase by phase, so a style can lay trails to portals that are named after it.
enum class Phase { Declare, Place, Paint, Dress };

class LayoutBuilder {
public:
    LayoutBuilder(MapLayout& layout, const MapKit& kit, Diagnostics& diagnostics)
        : layout_(layout), kit_(kit), diagnostics_(diagnostics) {}

    // The order is fixed by what each step reads. Grids need the final size, clearings need the
    // NPCs and portals, and scattering needs finished grounds as well as clearings. The fence
    // comes last, so that its blockers fill only cells that nothing else has taken.
    void run(const MapScript& script) {
        runPhase(script, Phase::Declare);
        taken_.resize(layout_.cellCount());
        // The first ground starts inside at every corner, as it covers the whole map. The others
        // start far outside and appear only where they are painted.
        for (Ground& ground : layout_.grounds) {
            ground.depths.assign(layout_.cornerCount(), &ground == layout_.grounds.data() ? 1 : kFarOutside);
        }
        runPhase(script, Phase::Place);
        runPhase(script, Phase::Paint);
        for (Ground& ground : layout_.grounds) bridgeSaddles(ground);
        clearings_ = clearingsOf(layout_);
        runPhase(script, Phase::Dress);
        fenceDeepWater();
    }

private:
    using Choices = std::vector<std::string>;
    struct Verb {
        std::string_view name;
        Phase phase;
        void (LayoutBuilder::*run)(CommandReader&);
    };

    // Goes through the whole script and runs the commands of one phase, in the order of their
    // lines. Between phases the order of lines has no effect.
    void runPhase(const MapScript& script, Phase phase) {
        static constexpr Verb kVerbs[] = {
            {"size", Phase::Declare, &LayoutBuilder::setSize},   {"seed", Phase::Declare, &LayoutBuilder::setSeed},
            {"set", Phase::Declare, &LayoutBuilder::defineSet},  {"ground", Phase::Declare, &LayoutBuilder::addGround},
            {"floor", Phase::Declare, &LayoutBuilder::addFloor}, {"pool", Phase::Declare, &LayoutBuilder::addPool},
            {"portal", Phase::Place, &LayoutBuilder::addPortal}, {"npc", Phase::Place, &LayoutBuilder::addNpc},
            {"put", Phase::Place, &LayoutBuilder::put},          {"row", Phase::Place, &LayoutBuilder::putRow},
            {"circle", Phase::Place, &LayoutBuilder::putCircle}, {"mark", Phase::Place, &LayoutBuilder::mark},
            {"paint", Phase::Paint, &LayoutBuilder::paint},      {"erase", Phase::Paint, &LayoutBuilder::erase},
            {"scatter", Phase::Dress, &LayoutBuilder::scatter},  {"strew", Phase::Dress, &LayoutBuilder::strew},
        };
        for (const MapCommand& command : script.commands) {
            CommandReader reader(command, diagnostics_);
            const auto verb = std::ranges::find(kVerbs, command.words.front(), &Verb::name);
            if (verb == std::end(kVerbs)) {
                reader.fail(fmt::format("no command \"{}\"", command.words.front()));
            } else if (verb->phase == phase) {
                // Each line draws its chances from the map's seed and its own words. Changing one
                // line therefore leaves the chances of the others alone, and a line can move
                // without new ones. Two lines with the same words draw the same, and a change to
                // any word, even a share, draws anew.
                lineSeed_ = layout_.seed;
                for (const std::string& word : command.words) lineSeed_ = mixSeed(lineSeed_, word);
                (this->*verb->run)(reader);
                if (reader.more()) reader.fail(fmt::format("\"{}\" is a word too many", reader.word()));
            }
        }
    }

    void setSize(CommandReader& reader) {
        const int columns = reader.integer();
        const glm::ivec2 size{columns, reader.integer()};
        // Odd sizes give the map a middle cell: with 13 columns, 6 lie on either side of cell 0,0.
        // The clamp returns the size unchanged only if both numbers are in range.
        if (size.x % 2 == 0 || size.y % 2 == 0 || glm::clamp(size, kLeastSize, kGreatestSize) != size) {
            return reader.fail(fmt::format("a size is two odd numbers from {} {} to {} {}", kLeastSize.x, kLeastSize.y,
                                           kGreatestSize.x, kGreatestSize.y));
        }
        layout_.size = size;
    }

    void setSeed(CommandReader& reader) { layout_.seed = mixSeed(0, reader.word()); }

    void defineSet(CommandReader& reader) {
        // A second set of the same name replaces the first.
        Choices& members = sets_[reader.word()];
        members = {reader.word()};
        while (reader.more()) members.push_back(reader.word());
    }

    void addGround(CommandReader& reader) { declareGround(reader, false, false); }
    void addFloor(CommandReader& reader) { declareGround(reader, true, false); }
    void addPool(CommandReader& reader) { declareGround(reader, true, true); }

    void declareGround(CommandReader& reader, bool bare, bool deep) {
        Ground ground{.name = reader.word(), .bare = bare, .deep = deep};
        ground.texture = reader.word();
        if (!kit_.textures.contains(ground.texture))
            return reader.fail(fmt::format("no texture \"{}\"", ground.texture));
        ground.colour = readColour(reader);
        if (reader.more()) ground.raggedness = reader.number();
        // A ground declared again replaces the earlier one but keeps its place in the list. That
        // matters for the first, which covers the map.
        const auto earlier = std::ranges::find(layout_.grounds, ground.name, &Ground::name);
        (earlier == layout_.grounds.end() ? layout_.grounds.emplace_back() : *earlier) = ground;
    }

    uint32_t readColour(CommandReader& reader) const {
        std::string unknown;
        const std::string text = kit_.palette.resolve(reader.word(), unknown);
        const char* end = text.data() + text.size();
        uint32_t colour = 0;
        // "#ff8000" gives 0xff8000. Reading must reach the end of the text: "#ff80zz" stops after
        // four digits and is refused.
        const bool sound = text.size() == 7 && text[0] == '#' && std::from_chars(&text[1], end, colour, 16).ptr == end;
        if (!sound) reader.fail(fmt::format("\"{}\" is no colour", text));
        return colour;
    }

    Cell readCell(CommandReader& reader) const {
        const int x = reader.integer();
        const Cell cell{x, reader.integer()};
        if (layout_.contains(cell)) return cell;
        reader.fail(fmt::format("{},{} is off map {}", cell.x, cell.y, layout_.id));
        return {0, 0};
    }

    Ground* findGround(CommandReader& reader) {
        const std::string name = reader.word();
        const auto ground = std::ranges::find(layout_.grounds, name, &Ground::name);
        if (ground != layout_.grounds.end()) return &*ground;
        reader.fail(fmt::format("map {} has no ground \"{}\"", layout_.id, name));
        return nullptr;
    }

    /// A set's members, or else the one name. None if any of them is not known.
    Choices readChoices(CommandReader& reader, const auto& known) const {
        const std::string name = reader.word();
        // A set hides scenery or a detail of the same name. Its members are looked up as plain
        // names, so a set cannot hold another set.
        Choices choices = sets_.contains(name) ? sets_.at(name) : Choices{name};
        for (const std::string& choice : choices) {
            if (!known.contains(choice)) reader.fail(fmt::format("nothing here is called \"{}\"", choice));
        }
        return reader.failed() ? Choices{} : choices;
    }

    // With three choices, a chance of 0.5 gives 1.5 and so the second one; this needs at least one
    // choice and chances below 1. The seed is inverted because scatter and strew have already
    // tested the chance of the plain one: with a share of 5, only chances below 0.05 would get
    // here, and the first choice would nearly always win.
    const std::string& choose(const Choices& choices, Cell cell) const {
        return choices[static_cast<size_t>(chanceAt(cell, ~lineSeed_) * static_cast<float>(choices.size()))];
    }

    void addPortal(CommandReader& reader) { addMarkers(reader, layout_.portals); }
    void addNpc(CommandReader& reader) { addMarkers(reader, layout_.npcs); }

    void addMarkers(CommandReader& reader, std::vector<Marker>& markers) const {
        do {
            const int id = reader.integer();
            markers.push_back({id, readCell(reader), reader.place()});
        } while (reader.more());
    }

    // Cells off the map are not taken, so neighbours of cells at the edge can be asked about too.
    bool isTaken(Cell cell) const { return layout_.contains(cell) && taken_[layout_.indexOf(cell)]; }

    void addObstacle(int kind, Cell cell, const ContentPlace& place) {
        layout_.obstacles.push_back({kind, cell, place});
        taken_[layout_.indexOf(cell)] = true;
    }

    void place(const Choices& kinds, Cell cell, CommandReader& reader) {
        // Off the map, a piece is left out without a mistake, as a circle may reach past the edge.
        if (reader.failed() || !layout_.contains(cell)) return;
        if (isTaken(cell)) return reader.fail(fmt::format("{},{} of map {} is taken", cell.x, cell.y, layout_.id));
        const SceneryKind& kind = kit_.scenery.at(choose(kinds, cell));
        addObstacle(kind.id, cell, reader.place());
        // Wide scenery blocks the cells beside it in its row: a reach of 1 adds one blocker on
        // each side. The middle is already taken by the piece itself, and neighbours that are
        // taken stay as they are.
        for (int aside = -kind.reach; aside <= kind.reach; ++aside) {
            const Cell further = cell + Cell(aside, 0);
            if (layout_.contains(further) && !isTaken(further))
                addObstacle(kit_.scenery.at(kBlockerKind).id, further, reader.place());
        }
    }

    void put(CommandReader& reader) {
        const Choices kinds = readChoices(reader, kit_.scenery);
        do place(kinds, readCell(reader), reader);
        while (reader.more());
    }

    void putRow(CommandReader& reader) {
        const Choices kinds = readChoices(reader, kit_.scenery);
        const Cell from = readCell(reader);
        const Cell way = readCell(reader) - from;
        // A step below 1 counts as 1, as the loop in this method would not end with 0.
        const int step = reader.more() ? std::max(reader.integer(), 1) : 1;
        const int length = std::max({std::abs(way.x), std::abs(way.y), 1});
        // Multiplying before dividing keeps the slant in whole numbers. From 0,0 to 6,3 the row
        // takes 0,0 1,0 2,1 3,1 4,2 5,2 and 6,3. With a step of 4 it takes only 0,0 and 4,2, so
        // the end is met only if the step divides the length.
        for (int i = 0; i <= length; i += step) place(kinds, from + way * i / length, reader);
    }

    /// Leaves out the cells that are taken, so that gates can be put first.
    void putCircle(CommandReader& reader) {
        const Choices kinds = readChoices(reader, kit_.scenery);
        const Cell centre = readCell(reader);
        const float radius = reader.number();
        const int count = reader.integer();
        for (int i = 0; i < count; ++i) {
            // Starts half a step round: a count of 4 gives 45, 135, 225 and 315 degrees, which
            // leaves the four straight directions open.
            const double angle = std::numbers::pi * (2 * i + 1) / count;
            const Cell cell = centre + Cell(glm::round(Spot(std::cos(angle), std::sin(angle)) * radius));
            // On a small circle, two angles can round to the same cell, and the second is then
            // skipped as well.
            if (!isTaken(cell)) place(kinds, cell, reader);
        }
    }

    void mark(CommandReader& reader) {
        const Choices names = readChoices(reader, kit_.details);
        while (reader.more()) {
            const Cell cell = readCell(reader);
            layout_.details.push_back({choose(names, cell), cell});
        }
    }

    // The greater depth wins, so a shape adds to the ground and never takes any away.
    void paint(CommandReader& reader) {
        shapeGround(reader, [](float old, float depth) { return std::max(old, depth); });
    }

    // Cuts the shape out. Where the ground is 2 deep, a shape 3 deep leaves -3, which is outside.
    // Just beyond the shape, at depth -1, it leaves the lesser of 2 and 1, so the depth also falls
    // toward the new edge.
    void erase(CommandReader& reader) {
        shapeGround(reader, [](float old, float depth) { return std::min(old, -depth); });
    }

    void shapeGround(CommandReader& reader, float (*combine)(float old, float depth)) {
        Ground* ground = findGround(reader);
        const Shape shape = readShape(reader, layout_, lineSeed_);
        if (ground == layout_.grounds.data()) reader.fail("the first ground covers the whole map");
        // Must come before the ground is used, which is null if its name was not found.
        if (reader.failed()) return;
        // Seeded by the ground and not by the line, so all shapes of one ground stray alike at a
        // corner and overlapping ones join without a seam.
        const uint32_t seed = mixSeed(layout_.seed, ground->name);
        for (size_t i = 0; i < ground->depths.size(); ++i) {
            const Spot corner = layout_.cornerAt(i);
            const float stray = ground->raggedness * smoothNoise(corner / kRaggedWavelength, seed);
            ground->depths[i] = combine(ground->depths[i], shape(corner) + stray);
        }
    }

    /// No tile has a ground in two opposite corners only, so a third corner is taken in.
    void bridgeSaddles(Ground& ground) const {
        constexpr float kBarelyInside = 0.01f;
        // Repeats until a pass changes nothing, because a raised corner belongs to neighbouring
        // cells too and can make a new saddle there. It must end, as corners only ever go from
        // outside to inside.
        for (bool changed = true; std::exchange(changed, false);) {
            for (size_t i = 0; i < layout_.cellCount(); ++i) {
                const auto corners = layout_.cornersOf(layout_.cellAt(i));
                const auto depth = [&](size_t corner) -> float& { return ground.depths[corners[corner]]; };
                const auto inside = [&](size_t corner) { return depth(corner) > 0; };
                // Corners 0 and 3 lie opposite each other, and so do 1 and 2. Only a cell with one
                // pair inside and the other outside goes on.
                if (inside(0) != inside(3) || inside(1) != inside(2) || inside(0) == inside(1)) continue;
                const size_t outer = inside(0) ? 1 : 0;
                // Of the two outer corners, the one nearer to the ground is raised. With depths 2,
                // -0.3, -1.5 and 1, corner 1 becomes 0.01.
                depth(depth(outer) > depth(3 - outer) ? outer : 3 - outer) = kBarelyInside;
                changed = true;
            }
        }
    }

    /// Whether scenery there would stand in the way of the rules, or hide an NPC or a portal behind it.
    bool isKeptFree(Cell cell) const {
        // For a marker at 5,5 this covers x from 4 to 6 and y from 3 to 6: two cells toward
        // smaller y, but one toward greater.
        const auto hides = [&](const Marker& marker) {
            const Cell offset = marker.cell - cell;
            return std::abs(offset.x) <= 1 && offset.y >= -1 && offset.y <= 2;
        };
        return std::ranges::any_of(layout_.npcs, hides) || std::ranges::any_of(layout_.portals, hides) ||
               std::ranges::any_of(clearings_, [&](const Clearing& clearing) { return clearing.isBlockedBy(cell); });
    }

    /// Never side by side with another obstacle: there is then always a way through.
    void scatter(CommandReader& reader) {
        const Choices kinds = readChoices(reader, kit_.scenery);
        const float share = reader.number() / 100;
        const Shape shape = readShape(reader, layout_, lineSeed_);
        for (size_t i = 0; i < layout_.cellCount() && !reader.failed(); ++i) {
            const Cell cell = layout_.cellAt(i);
            // The share is a percentage and only an upper bound: 5 picks about one cell in twenty,
            // and the tests that follow drop some of those.
            if (chanceAt(cell, lineSeed_) >= share || shape(Spot(cell)) <= 0 || isKeptFree(cell)) continue;
            const Ground* ground = layout_.topGround(cell);
            const auto crowds = [&](Cell step) { return isTaken(cell + step); };
            // The cell itself and its four neighbours; obstacles may still touch at the corners.
            // Cells are visited in order, so a piece just placed already keeps its neighbours
            // empty.
            const std::array<Cell, 5> around{{{0, 0}, {1, 0}, {-1, 0}, {0, 1}, {0, -1}}};
            if (ground && !ground->bare && std::ranges::none_of(around, crowds)) place(kinds, cell, reader);
        }
    }

    void strew(CommandReader& reader) {
        const Choices names = readChoices(reader, kit_.details);
        const float share = reader.number() / 100;
        const Ground* ground = findGround(reader);
        // Without a shape, every cell counts as inside.
        const Shape shape = reader.more() ? readShape(reader, layout_, lineSeed_) : [](Spot) { return 1.f; };
        for (size_t i = 0; i < layout_.cellCount() && !reader.failed(); ++i) {
            const Cell cell = layout_.cellAt(i);
            if (chanceAt(cell, lineSeed_) >= share || shape(Spot(cell)) <= 0 || isTaken(cell)) continue;
            // The ground must be on top and hold all four corners, so no detail lies across its
            // edge.
            if (layout_.topGround(cell) != ground || layout_.cornersInside(*ground, cell) < 4) continue;
            // A cell holds one detail here, and what was marked or strewn earlier stays.
            if (std::ranges::count(layout_.details, cell, &Detail::cell) == 0)
                layout_.details.push_back({choose(names, cell), cell});
        }
    }

    /// Beyond the map's sides, a sea goes on.
    bool isDeepWater(Cell cell) const {
        if (!layout_.contains(cell)) return true;
        const Ground* ground = layout_.topGround(cell);
        // All four corners must be in the pool, so cells on its edge are shore.
        return ground && ground->deep && layout_.cornersInside(*ground, cell) == 4;
    }

    /// Past a shore one cell wide, a pool is shut off by blockers, so that nobody walks on the water.
    void fenceDeepWater() {
        for (size_t i = 0; i < layout_.cellCount(); ++i) {
            const Cell cell = layout_.cellAt(i);
            if (isTaken(cell) || isKeptFree(cell)) continue;
            bool amidWater = true;
            // Steps 0 to 8 visit the cell and its eight neighbours: step 0 is -1,-1 away, step 4
            // the cell itself and step 5 1,0. One that is not deep water ends the search and
            // leaves the cell open.
            for (int step = 0; step < 9 && amidWater; ++step)
                amidWater = isDeepWater(cell + Cell(step % 3 - 1, step / 3 - 1));
            if (!amidWater) continue;
            // No command asked for this blocker, so it carries the place of the map itself.
            addObstacle(kit_.scenery.at(kBlockerKind).id, cell, layout_.place);
            layout_.flooded.push_back(cell);
        }
    }

    MapLayout& layout_;
    const MapKit& kit_;
    Diagnostics& diagnostics_;
    std::map<std::string, Choices> sets_;
    // One flag per cell, by its index in the layout. It must change together with the obstacles,
    // which addObstacle sees to.
    std::vector<bool> taken_;
    std::vector<Clearing> clearings_;
    // Set anew before each command runs, and so valid only while that command does.
    uint32_t lineSeed_ = 0;
};

}  // namespace

MapLayout layOutMap(int id, int type, const MapScript& script, const MapKit& kit, Diagnostics& diagnostics) {
    // Without a seed command the map's id gives the seed, so maps differ by default. Mistakes go
    // to the diagnostics, and a layout is returned even then.
    MapLayout layout{.id = id, .type = type, .place = script.place, .seed = mixSeed(0, std::to_string(id))};
    LayoutBuilder(layout, kit, diagnostics).run(script);
    return layout;
}

}  // namespace velor
