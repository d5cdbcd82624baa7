/*
 * Reads rig files line by line into one shared rig of bones, stances and movements. Each file gets
 * a parser of its own, while the rig passes from one to the next, which is how later files change
 * earlier ones. A line is split into words and handed on by its first word; tracks become keys
 * whose times run from 0 to 1. A bad line is reported once and reading goes on, so one run shows
 * the faults of many lines.
 */
#include "bake/figures/shared_rig.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <span>

#include <fmt/format.h>

#include "bake/pipeline/words.h"
#include "engine/strings.h"

namespace velor {
namespace {

using Words = std::span<const std::string>;

constexpr int kKeysPerBeat = 12;
const std::map<std::string, Easing> kEasings{{"linear", Easing::Linear}, {"in", Easing::In}, {"out", Easing::Out}};

class RigParser {
public:
    RigParser(ContentReader& content, SharedRig& rig) : content_(content), rig_(rig) {}

    void read(const std::string& file) {
        place_ = {file, 0};
        for (const std::string& line : splitFields(content_.read(file), '\n')) {
            // Counted before blank lines and comments are skipped, so errors give the file's own
            // numbering, from 1.
            ++place_.line;
            const std::vector<std::string> words = splitWords(line);
            if (!words.empty() && !line.starts_with('#')) readLine(words);
        }
    }

private:
    void readLine(Words words) {
        const std::string& verb = words[0];
        // A known verb with the wrong number of words falls through to the error below. Stance
        // needs an odd count: the verb and then pairs of bone and turn.
        if (verb == "bone" && words.size() >= 4) return addBone(words.subspan(1));
        if (verb == "movement" && words.size() == 4) return beginMovement(words.subspan(1));
        if (verb == "stance" && words.size() % 2 == 1) return setStance(words.subspan(1));
        if ((verb != "wave" && verb != "keys") || words.size() < 3) return fail("this line cannot be read");
        if (!movement_) return fail("a track must follow a movement");
        if (!findBone(words[1])) return;

        std::vector<Words> groups;
        // Splits the rest at each "|" and drops empty groups: "0.5 turn 20 | 1" gives two groups,
        // of three words and of one. The min keeps the last group, which has no bar after it, from
        // stepping past the end.
        for (Words rest = words.subspan(2); !rest.empty();) {
            const auto length = static_cast<size_t>(std::ranges::find(rest, "|") - rest.begin());
            if (length > 0) groups.push_back(rest.first(length));
            rest = rest.subspan(std::min(length + 1, rest.size()));
        }
        // Replaces the whole track that an earlier line or file gave this bone in this movement.
        movement_->keysOfBone[words[1]] = verb == "wave" ? waveKeys(groups) : writtenKeys(groups);
    }

    void addBone(Words words) {
        const std::string parent = words[1] == "-" ? "" : words[1];
        // A parent must already be known, which keeps parents before their children in the list.
        if (!parent.empty() && !findBone(parent)) return;
        rig_.bones.push_back({.name = words[0],
                              .parent = parent,
                              .z = static_cast<int>(number(words[2])),
                              .opacity = words.back() == "hidden" ? 0.f : 1.f});
    }

    void setStance(Words words) {
        for (size_t i = 0; i < words.size(); i += 2) {
            if (SharedRig::Bone* bone = findBone(words[i])) bone->turn = number(words[i + 1]);
        }
    }

    void beginMovement(Words words) {
        const auto known = std::ranges::find(rig_.movements, words[0], &SharedRig::Movement::name);
        // A known movement is taken up again: its duration and looping are replaced, and tracks
        // stay until a line names their bone. The pointer lasts because only this method makes the
        // list grow, and it sets the pointer anew each time.
        movement_ = known != rig_.movements.end() ? &*known : &rig_.movements.emplace_back();
        movement_->name = words[0];
        movement_->duration = number(words[1]);
        movement_->loops = words[2] == "loop";
        if (movement_->duration <= 0) fail("a movement must take time");
        if (!movement_->loops && words[2] != "once") fail("a movement is played in a \"loop\" or \"once\"");
    }

    /// Each group is "channel mean swing lag [beats]".
    std::vector<KeyData> waveKeys(const std::vector<Words>& groups) {
        const auto beatsOf = [this](Words group) { return group.size() > 4 ? number(group[4]) : 1.f; };
        int steps = kKeysPerBeat;
        // All groups share one set of keys, so the fastest decides how many: with beats of 1 and 3
        // there are 36 steps and 37 keys.
        for (const Words group : groups) steps = std::max(steps, kKeysPerBeat * static_cast<int>(beatsOf(group)));

        std::vector<KeyData> keys;
        for (int step = 0; step <= steps; ++step) {
            keys.push_back({.time = static_cast<float>(step) / static_cast<float>(steps), .easing = Easing::Linear});
        }
        for (const Words group : groups) {
            // Whole beats make the last key equal the first, so a loop closes without a jump.
            if (group.size() < 4 || beatsOf(group) != std::floor(beatsOf(group))) {
                fail("a wave is a channel, its mean, swing and lag, and perhaps a whole number of beats");
                continue;
            }
            for (KeyData& key : keys) {
                // The lag is counted in beats. "turn 5 10 0.25" gives -5 at time 0, 5 at 0.25 and
                // 15 at 0.5.
                const float angle = 2 * std::numbers::pi_v<float> * (beatsOf(group) * key.time - number(group[3]));
                set(key.change, group[0], number(group[1]) + number(group[2]) * std::sin(angle));
            }
        }
        return keys;
    }

    /// Each group is "time [channel value]... [easing]". The track begins and ends in the stance unless it says
    /// otherwise.
    std::vector<KeyData> writtenKeys(const std::vector<Words>& groups) {
        std::vector<KeyData> keys;
        for (Words group : groups) {
            KeyData key{.time = number(group[0])};
            if (key.time < 0 || key.time > 1 || (!keys.empty() && key.time <= keys.back().time)) {
                fail("the times of keys must rise, from 0 to 1");
            }
            // The easing is taken off first, so that what is left is a time and pairs: "0.5 turn
            // 20 in" shrinks to three words, an odd count.
            if (const auto easing = kEasings.find(group.back()); easing != kEasings.end()) {
                key.easing = easing->second;
                group = group.first(group.size() - 1);
            }
            if (group.size() % 2 == 0) fail("a channel lacks its value");
            for (size_t i = 1; i + 1 < group.size(); i += 2) set(key.change, group[i], number(group[i + 1]));
            keys.push_back(key);
        }
        // The added keys hold no change, which is the stance. The front comes first, since it also
        // fills an empty list before its back is read; a track of bars alone thus holds the bone
        // still.
        if (keys.empty() || keys.front().time > 0) keys.insert(keys.begin(), {.time = 0, .easing = Easing::Out});
        if (keys.back().time < 1) keys.push_back({.time = 1});
        return keys;
    }

    void set(BonePose& pose, const std::string& channel, float value) {
        if (channel == "turn") {
            pose.rotation = value;
        } else if (channel == "x") {
            pose.position.x = value;
        } else if (channel == "y") {
            // Rig files have y pointing down, and poses have it up.
            pose.position.y = -value;
        } else if (channel == "sx") {
            pose.scale.x = value;
        } else if (channel == "sy") {
            pose.scale.y = value;
        } else if (channel == "size") {
            pose.scale = {value, value};
        } else if (channel == "opacity") {
            pose.opacity = value;
        } else {
            fail(fmt::format("no channel \"{}\"", channel));
        }
    }

    SharedRig::Bone* findBone(const std::string& name) {
        const auto bone = std::ranges::find(rig_.bones, name, &SharedRig::Bone::name);
        if (bone != rig_.bones.end()) return &*bone;
        // Reports the missing bone itself, so callers simply stop.
        fail(fmt::format("no bone \"{}\"", name));
        return nullptr;
    }

    float number(const std::string& word) {
        const auto value = parseFloat(word);
        if (!value) fail(fmt::format("\"{}\" is not a number", word));
        return value.value_or(0);
    }

    void fail(std::string reason) {
        // Only the first fault of a line is reported, as the later ones often follow from it.
        // Lines start at 1, so the initial 0 matches none.
        if (std::exchange(failedLine_, place_.line) != place_.line) content_.error(place_, std::move(reason));
    }

    ContentReader& content_;
    SharedRig& rig_;
    SharedRig::Movement* movement_ = nullptr;
    ContentPlace place_;
    int failedLine_ = 0;
};

}  // namespace

SharedRig readSharedRig(ContentReader& content, const std::vector<std::string>& names) {
    SharedRig rig;
    // The order of the names counts: a file can use bones of those before it, but has to name a
    // movement again before adding tracks to it.
    for (const std::string& name : names) RigParser(content, rig).read(fmt::format("rigs/{}.rig", name));
    return rig;
}

}  // namespace velor
