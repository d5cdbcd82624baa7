/*
 * Lays out the flat list of findings as Markdown tables, mostly with one column for each class
 * studied. A table takes its rows from the keys found under one measure, then looks up each cell
 * by class, measure and key. The key is a level, a skill or a map, depending on the measure, and 0
 * for the totals of a climb. Names come from the game's tables, so each skill, map and class in
 * the findings must exist there.
 */
#include "balance/report.h"

#include <algorithm>
#include <ostream>

#include "core/player_class.h"
#include "engine/numbers.h"
#include "engine/strings.h"

namespace velor {
namespace {

using Cells = std::vector<std::string>;

// Holds references to the stream, the findings and the data, all of which must outlive it;
// writeReport keeps one just for the length of its call.
class Report {
public:
    Report(std::ostream& out, const Findings& findings, const PlayerClass& data)
        : out_(out), findings_(findings), data_(data) {
        // Going through the fixed list of classes, and not through the findings, gives the columns
        // the same order in every table.
        for (const HeroClass heroClass : kHeroClasses) {
            if (std::ranges::find(findings, heroClass, &Finding::heroClass) != findings.end()) {
                classes_.push_back(heroClass);
            }
        }
    }

    void writePace() {
        begin("Time to reach a level (hours:minutes)", withClasses({"level"}, {"slowest / fastest"}));
        for (const int level : keysOf(Measure::MinutesToReach)) {
            Cells cells{std::to_string(level)};
            std::vector<float> times;
            for (const HeroClass heroClass : classes_) {
                // The unrounded minutes stay in `times` for the ratio, while the cell gets them
                // rounded: 125.4 is shown as 2:05.
                const int minutes = toInt(times.emplace_back(find(heroClass, Measure::MinutesToReach, level)) + 0.5f);
                cells.push_back(formatText("%d:%02d", minutes / 60, minutes % 60));
            }
            // Times of 300 and 240 minutes give 1.25.
            cells.push_back(formatText("%.2f", std::ranges::max(times) / std::ranges::min(times)));
            row(cells);
        }
    }

    // Prints only those of the listed levels that were measured: a climb that ended at level 60
    // gets rows for 5, 10, 20, 30 and 50. `scale` is applied to the value before it is formatted.
    void writeByLevel(std::string_view title, Measure measure, std::string_view format, float scale = 1) {
        begin(title, withClasses({"level"}));
        for (const int level : keysOf(measure)) {
            if (isOneOf(level, 5, 10, 20, 30, 50, 70, 100, 150, 200, 250, 300)) {
                classRow(std::to_string(level), measure, level, format, scale);
            }
        }
    }

    void writeTotals() {
        begin("The whole climb", withClasses({""}));
        // These measures belong to the climb as a whole, so they are looked up under key 0, which
        // must match the key they were recorded with.
        classRow("minutes to level 2", Measure::MinutesToSecondLevel, 0, "%.1f");
        classRow("hours really fought", Measure::HoursPlayed, 0, "%.1f");
        classRow("deaths in those hours", Measure::Deaths, 0, "%.0f");
        classRow("trips to town in those hours", Measure::Retreats, 0, "%.0f");
        classRow("time spent blocked, %", Measure::BlockedPercent, 0, "%.1f");
        classRow("income spent on potions, %", Measure::PotionPercent, 0, "%.2f");
        classRow("quests completed", Measure::QuestsDone, 0, "%.0f");
        classRow("longest hunt for a quest's boss, minutes", Measure::LongestBossHunt, 0, "%.1f");
    }

    void writeSkills() {
        begin("Attack skills",
              {"class", "skill", "level", "1 point / plain", "10 points / plain", "10 points / previous"});
        for (const Finding& finding : findings_) {
            // This measure picks the rows, one for each finding of it; the other columns are
            // looked up by the same class and skill.
            if (finding.measure != Measure::OverPlain) continue;
            const SkillObjectOpen& skill = *data_.skillOpens.find(finding.key);
            // The trials record no such figure for an attack with none before it. It then reads as
            // 0, and the cell is left blank.
            const float overPrevious = find(finding.heroClass, Measure::OverPrevious, skill.id);
            row({nameOf(finding.heroClass), skill.name, std::to_string(skill.requiredLevel),
                 formatText("%.1f", find(finding.heroClass, Measure::FirstPointOverPlain, skill.id)),
                 formatText("%.1f", finding.value), overPrevious > 0 ? formatText("%.2f", overPrevious) : ""});
        }
    }

    void writeSupports() {
        begin("Other skills, beside the newest attack at 10 points: damage over the attack alone, and health lost",
              {"class", "skill", "level", "damage, 1 point, %", "damage, 10 points, %", "health lost a minute, %",
               "with 1 point", "with 10 points"});
        for (const Finding& finding : findings_) {
            // Recorded once for each support in a trial, so it serves to pick the rows; the
            // remaining columns are found under the same skill.
            if (finding.measure != Measure::DamageForFirstPoint) continue;
            const SkillObjectOpen& skill = *data_.skillOpens.find(finding.key);
            const auto cell = [&](Measure measure, std::string_view format) {
                return formatText(format, find(finding.heroClass, measure, skill.id));
            };
            // The damage columns carry a sign, as they are differences: 112 dealt against 100 for
            // the attack alone is shown as +12. The losses are plain shares of health, with the
            // attack alone first for comparison.
            row({nameOf(finding.heroClass), skill.name, std::to_string(skill.requiredLevel),
                 cell(Measure::DamageForFirstPoint, "%+.0f"), cell(Measure::DamageForTenPoints, "%+.0f"),
                 cell(Measure::LossAlone, "%.0f"), cell(Measure::LossForFirstPoint, "%.0f"),
                 cell(Measure::LossForTenPoints, "%.0f")});
        }
    }

    void writeInstances() {
        begin("Instances: the level of the first win, and its minutes", withClasses({"instance", "entry"}));
        // An instance gets a row if any class has a finding of this measure for it. A win at level
        // 40 in 12 minutes reads "40 (12)", and a class without one reads "never".
        instanceRows(Measure::WinningLevel, [&](HeroClass heroClass, int mapId) -> std::string {
            const float level = find(heroClass, Measure::WinningLevel, mapId);
            const float minutes = find(heroClass, Measure::WinningMinutes, mapId);
            return level > 0 ? formatText("%.0f (%.0f)", level, minutes) : "never";
        });
    }

    void writeSmithedInstances() {
        begin("Instances at their entry level, with the gear raised to +6 at the smith: the minutes of a win",
              withClasses({"instance", "entry"}));
        instanceRows(Measure::SmithedMinutes, [&](HeroClass heroClass, int mapId) -> std::string {
            const float minutes = find(heroClass, Measure::SmithedMinutes, mapId);
            // Zero minutes, whether recorded or for want of a finding, counts as a loss.
            return minutes > 0 ? formatText("%.0f", minutes) : "lost";
        });
    }

private:
    /// 0 when it was not measured.
    float find(HeroClass heroClass, Measure measure, int key) const {
        // A missing finding and a measured 0 look alike from here on, which is why callers that
        // must tell a result from none test for more than 0.
        return valueOf(findings_, heroClass, measure, key).value_or(0);
    }

    // Each key once, in the order of first appearance and without sorting. If one class has levels
    // 2 and 3 and the next has 2, 3 and 4, the rows are 2, 3, 4.
    std::vector<int> keysOf(Measure measure) const {
        std::vector<int> keys;
        for (const Finding& finding : findings_) {
            if (finding.measure == measure && std::ranges::count(keys, finding.key) == 0) keys.push_back(finding.key);
        }
        return keys;
    }

    const std::string& nameOf(HeroClass heroClass) const { return data_.heroOpens.find(heroClass)->name; }

    // `before` is taken by value because it is built up into the result: one leading head, two
    // classes and one trailing head make a row of four cells.
    Cells withClasses(Cells before, const Cells& after = {}) const {
        for (const HeroClass heroClass : classes_) before.push_back(nameOf(heroClass));
        before.insert(before.end(), after.begin(), after.end());
        return before;
    }

    void begin(std::string_view title, const Cells& heads) {
        out_ << "\n### " << title << "\n\n";
        row(heads);
        // Markdown needs this line under the heads, with as many cells as they have, to see a
        // table; "--:" aligns a column to the right. The rows that follow should have that same
        // number of cells.
        row(Cells(heads.size(), "--:"));
    }

    /// A row for each instance that `measure` was taken of: its name, its entry level, and a cell for each class.
    template <class CellOf>
    void instanceRows(Measure measure, const CellOf& cellOf) {
        for (const int mapId : keysOf(measure)) {
            const WorldObject& node = *data_.worldObjects.find(mapId);
            // The two leading cells match the "instance" and "entry" heads that both callers pass
            // to begin().
            Cells cells{node.name, std::to_string(node.requiredLevel)};
            for (const HeroClass heroClass : classes_) cells.push_back(cellOf(heroClass, mapId));
            row(cells);
        }
    }

    // One key across all classes studied. A class without the finding shows a formatted 0, not a
    // blank.
    void classRow(const std::string& head, Measure measure, int key, std::string_view format, float scale = 1) {
        Cells cells{head};
        for (const HeroClass heroClass : classes_)
            cells.push_back(formatText(format, scale * find(heroClass, measure, key)));
        row(cells);
    }

    void row(const Cells& cells) {
        // Each cell brings its own leading bar and the last bar closes the line, so "a" and "b"
        // become "| a | b |".
        for (const std::string& cell : cells) out_ << "| " << cell << ' ';
        out_ << "|\n";
    }

    std::ostream& out_;
    const Findings& findings_;
    const PlayerClass& data_;
    /// Those that were studied, in their order; a run may study one alone.
    std::vector<HeroClass> classes_;
};

}  // namespace

// The order of the calls is the order of the tables in the report. Gold is scaled by a thousandth,
// so 45,000 in hand is printed as 45.
void writeReport(std::ostream& out, const Findings& findings, const PlayerClass& data) {
    Report report(out, findings, data);
    report.writeTotals();
    report.writePace();
    report.writeByLevel("Seconds for a kill, on the way to a level", Measure::SecondsPerKill, "%.1f");
    report.writeByLevel("Level of the weapon in hand", Measure::WeaponLevel, "%.0f");
    report.writeByLevel("Mean level of the armour worn", Measure::ArmourLevel, "%.0f");
    report.writeByLevel("Skill books to spare", Measure::SpareBooks, "%.0f");
    report.writeByLevel("Gold in hand on reaching a level, thousands", Measure::GoldHeld, "%.0f", 1e-3f);
    report.writeByLevel("Lowest health on the field before a level, %", Measure::LowestHealth, "%.0f");
    report.writeSkills();
    report.writeSupports();
    report.writeInstances();
    report.writeSmithedInstances();
}

}  // namespace velor
