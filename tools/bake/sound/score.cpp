/*
 * Turns the text of one score line into timed notes. readNotes walks the words from left to right
 * with a running beat and hands each sounding word to addChord, which gets its frequencies from
 * pitchOf. The finished phrase is then copied once a round, shifted by its own length. A misspelt
 * word fails the line and leaves it without notes.
 */
#include "bake/sound/score.h"

#include <cmath>
#include <optional>

#include <fmt/format.h>

#include "bake/pipeline/table.h"
#include "bake/pipeline/words.h"

namespace velor {
namespace {

constexpr float kAccent = 1.5f;

/// "A4", "F#3" or "Bb2", in hertz.
std::optional<float> pitchOf(std::string_view name) {
    // A letter's index is its semitone above C, and the blanks stand for the black keys: C is 0, E
    // is 4, A is 9.
    constexpr std::string_view kLetterOfSemitone = "C D EF G A B";
    constexpr int kSemitoneOfA4 = 57;
    const size_t letter = name.empty() ? std::string_view::npos : kLetterOfSemitone.find(name.front());
    if (letter == std::string_view::npos || name.size() < 2) return std::nullopt;
    const int accidental = name[1] == '#' ? 1 : name[1] == 'b' ? -1 : 0;
    const auto octave = parseInt(name.substr(accidental == 0 ? 1 : 2));
    if (!octave) return std::nullopt;
    const int semitone = 12 * *octave + static_cast<int>(letter) + accidental;
    // A4 is 12 * 4 + 9 = 57, hence 440 Hz. Bb2 is 24 + 11 - 1 = 34, so 23 semitones lower, about
    // 116.5 Hz.
    return 440 * std::exp2(static_cast<float>(semitone - kSemitoneOfA4) / 12);
}

/// Adds each pitch or slide of "D4+A4>D5"; false if one is misspelt.
bool addChord(std::vector<Note>& notes, std::string_view chord, Note note) {
    for (const std::string& voice : splitFields(chord, '+')) {
        const std::vector<std::string> ends = splitFields(voice, '>');
        const auto from = pitchOf(ends.front());
        const auto to = pitchOf(ends.back());
        if (!from || !to) return false;
        note.tone.from = *from;
        note.tone.to = *to;
        notes.push_back(note);
    }
    return true;
}

}  // namespace

std::vector<Note> readNotes(const TableRow& line, double secondsPerBeat) {
    std::vector<Note> phrase;
    std::optional<double> barLength;
    double beat = 0;
    double barStart = 0;
    float length = 1;
    for (std::string_view word : split(line.text("notes"), ' ')) {
        if (word.empty()) continue;
        if (word == "|") {
            if (!barLength) barLength = beat;
            if (std::abs(beat - barStart - *barLength) > 0.001) {
                line.fail(fmt::format("a bar of {} beats, where the first has {}", beat - barStart, *barLength));
            }
            barStart = beat;
            continue;
        }
        const bool accented = word.starts_with('!');
        const std::vector<std::string> fields = splitFields(word.substr(accented ? 1 : 0), ':');
        // A length holds for the words after it too, until another is given. One that cannot be
        // read becomes 0 and is caught by the check below.
        if (fields.size() > 1) length = parseFloat(fields.back()).value_or(0);
        const Note note{
            beat * secondsPerBeat, {.seconds = static_cast<float>(length * secondsPerBeat)}, accented ? kAccent : 1};
        if (length <= 0 || (fields.front() != "-" && !addChord(phrase, fields.front(), note))) {
            line.fail(fmt::format("\"{}\" is no note", word));
            return {};
        }
        beat += length;
    }

    std::vector<Note> notes;
    for (int round = 0; round < line.integer("times", 1); ++round) {
        for (Note note : phrase) {
            // All of this counts in beats: a phrase of 4 beats at 8 begins its second round at
            // beat 12, which is 6 s at half a second a beat.
            note.start += (line.number("at") + round * beat) * secondsPerBeat;
            notes.push_back(note);
        }
    }
    return notes;
}

}  // namespace velor
