/*
 * Bakes each row of the sound table into one audio file. planSounds makes a job a row, whose
 * bakeSound lets playLine mix the matching score lines into a stereo recording. That gets its
 * echo, is trimmed unless it loops, and is scaled to the wanted loudness before it is encoded.
 * Whether it loops shows in its length at the start, so this is settled before the first note
 * sounds.
 */
#include "bake/sound/sound_stage.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

#include <fmt/format.h>

#include "bake/sound/encoders.h"
#include "bake/sound/score.h"
#include "core/ids/sounds.h"

namespace velor {
namespace {

const std::string kSounds = "sounds/sounds.tsv";
const std::string kInstruments = "sounds/instruments.tsv";
constexpr double kEchoSeconds = 1.5;
/// Leaves room for what the encoders add.
constexpr float kHighestPeak = 0.85f;

// The pointer leads into `rows`, so the table must outlive it. Null if no row matches.
template <class Rows>
const TableRow* findRow(const Rows& rows, std::string_view column, std::string_view text) {
    const auto row = std::ranges::find_if(rows, [&](const TableRow& one) { return one.text(column) == text; });
    return row == rows.end() ? nullptr : &*row;
}

/// A loop has its length already, and notes that outlast it sound over its beginning. Any other recording grows.
void playLine(Recording& recording, bool loops, const TableRow& line, const Instrument& instrument, double beat) {
    const float pan = line.number("pan");
    // At level 1 the squares of both gains add up to 2 for a pan from -1 to 1, so a sound keeps
    // its power as it moves: 0 gives 1 and 1, while 1 gives 0 on the left and 1.41 on the right.
    const glm::vec2 level = glm::vec2(std::sqrt(1 - pan), std::sqrt(1 + pan)) * line.number("level", 1);
    // Equal tones are synthesised once a line. Stress is applied in the mix, so accented notes
    // share the samples.
    std::map<Tone, std::vector<float>> played;
    for (const Note& note : readNotes(line, beat)) {
        std::vector<float>& samples = played[note.tone];
        if (samples.empty()) samples = instrument.play(note.tone);
        const size_t start = samplesIn(note.start);
        if (loops && start >= recording.size()) return line.fail("a note starts after the end of the loop");
        // Grown before the mixing, so that the modulo below wraps only in a loop.
        if (!loops) recording.resize(std::max(recording.size(), start + samples.size() + samplesIn(kEchoSeconds)));
        for (size_t i = 0; i < samples.size(); ++i) {
            recording[(start + i) % recording.size()] += level * (samples[i] * note.stress);
        }
    }
}

void bakeSound(JobContext& job, const std::string& file) {
    const Table sounds = job.table(kSounds);
    const Table instruments = job.table(kInstruments);
    const TableRow& sound = *findRow(sounds, "file", file);
    const double beat = 60.0 / sound.number("tempo", 60);
    Recording recording(samplesIn(sound.number("loop") * beat));
    const bool loops = !recording.empty();

    const std::string name = std::filesystem::path(file).stem().string();
    for (const TableRow& line : job.table("sounds/" + sound.text("score"))) {
        if (line.text("sound") != name) continue;
        if (const TableRow* instrument = findRow(instruments, "name", line.text("instrument"))) {
            playLine(recording, loops, line, Instrument(*instrument), beat);
        } else {
            line.fail(fmt::format("no instrument \"{}\"", line.text("instrument")));
        }
    }
    if (peakOf(recording) == 0) return sound.fail("its score is silent");
    addReverb(recording, sound.number("reverb"), loops);
    // After the reverb, so that the room for the echo goes too where nothing is heard in it.
    if (!loops) trimEnd(recording);

    // Decibels to a factor: a target 6 dB above the measured level gives 10^0.3, about 2.
    const float gain = std::pow(10.f, (sound.number("loudness") - loudnessOf(recording)) / 20);
    for (glm::vec2& sample : recording) sample *= gain;
    if (const float peak = peakOf(recording); peak > kHighestPeak) {
        return sound.fail(fmt::format("it would clip: lower it by {:.1f} dB", 20 * std::log10(peak / kHighestPeak)));
    }
    job.write(file, file.ends_with(".mp3") ? encodeMp3Loop(recording) : encodeOgg(recording));
}

}  // namespace

std::vector<Job> planSounds(ContentReader& content) {
    const Table sounds = content.table(kSounds);
    const auto require = [&](const char* file) {
        if (!findRow(sounds, "file", file)) content.error({kSounds}, fmt::format("the game plays {}", file));
    };
    require(sound::kMusic);
    std::ranges::for_each(sound::kEffects, require);

    std::vector<Job> jobs;
    for (const TableRow& row : sounds) {
        const std::string& file = row.text("file");
        // The job runs after this table is gone, so it captures a copy of the name.
        jobs.push_back({.name = file,
                        .inputs = {kSounds, kInstruments, "sounds/" + row.text("score")},
                        .run = [file](JobContext& job) { bakeSound(job, file); }});
    }
    return jobs;
}

}  // namespace velor
