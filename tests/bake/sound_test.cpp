/*
 * Checks how notes are read from a score and whether encoded music loops without a seam. The score
 * tests parse one table row and compare times, pitches and messages. The music test encodes a
 * short wave, plays it endlessly through the real mixer on a dummy device and compares what is
 * heard with the wave, sample by sample.
 */
#include <cmath>
#include <numbers>
#include <span>

#include <SDL.h>
#include <SDL_mixer.h>
#include <gmock/gmock.h>

#include "bake/pipeline/table.h"
#include "bake/sound/encoders.h"
#include "bake/sound/score.h"

namespace velor {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

std::vector<Note> notesOf(const std::string& cells, Diagnostics& diagnostics) {
    const Table score("at\ttimes\tnotes\n" + cells, "score", diagnostics);
    // A beat lasts half a second, so the starts and lengths in the tests are beats times 0.5.
    return readNotes(score.rows().front(), 0.5);
}

TEST(Score, PlacesChordsRestsSlidesAndRepeats) {
    Diagnostics diagnostics;
    const std::vector<Note> notes = notesOf("8\t2\tA4+C#5:2 - | !Bb2>A3:4 |", diagnostics);
    EXPECT_THAT(diagnostics.messages(), ElementsAre());
    ASSERT_EQ(notes.size(), 6u);
    // The row starts at beat 8, which is second 4, and both notes of the chord start together. The
    // rest takes over the chord's 2 beats and fills the bar, so the slide starts at beat 12,
    // second 6, and its 4 beats last 2 seconds. The repeat follows after 8 beats, at second 8.
    EXPECT_EQ(notes[1].start, 4);
    EXPECT_NEAR(notes[1].tone.from, 554.37, 0.01);
    EXPECT_EQ(notes[2].start, 6);
    EXPECT_NEAR(notes[2].tone.from, 116.54, 0.01);
    EXPECT_EQ(notes[2].tone.to, 220);
    EXPECT_EQ(notes[2].tone.seconds, 2);
    EXPECT_GT(notes[2].stress, notes[1].stress);
    EXPECT_EQ(notes[3].start, 8);
}

TEST(Score, ReportsMisspeltNotesAndUnevenBars) {
    const std::pair<const char*, const char*> kCases[] = {
        {"H4", "no note"}, {"A", "no note"}, {"A4:0", "no note"}, {"A4>", "no note"}, {"A4:2 | A4:1 |", "a bar of 1"}};
    for (const auto& [notes, reason] : kCases) {
        Diagnostics diagnostics;
        notesOf(std::string("0\t1\t") + notes, diagnostics);
        EXPECT_THAT(diagnostics.messages(), ElementsAre(HasSubstr(reason))) << notes;
    }
}

/// What the mixer puts out, from the first sound on, while it plays the file as looping music.
Recording playLooping(const std::string& file, size_t samples) {
    struct Tape {
        Recording heard;
        size_t wanted;
        SDL_sem* full;
    } tape{{}, samples, SDL_CreateSemaphore(0)};
    // Runs on the audio thread. It captures nothing, so that it can be passed as a plain function
    // pointer, and gets the tape through its context.
    const auto record = [](void* context, Uint8* bytes, int size) {
        auto& [heard, wanted, full] = *static_cast<Tape*>(context);
        for (const glm::vec2 sample : std::span(reinterpret_cast<const glm::vec2*>(bytes), size / sizeof(glm::vec2))) {
            // Leading silence is skipped so that the recording starts with the loop. Once full,
            // the tape takes no more.
            if (heard.size() < wanted && (!heard.empty() || sample.x != 0)) heard.push_back(sample);
        }
        if (heard.size() == wanted) SDL_SemPost(full);
    };
    // Must be set before the audio is opened; it spares the test a sound card.
    SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
    if (Mix_OpenAudio(kSampleRate, AUDIO_F32SYS, 2, 1024) == 0) {
        // The bytes are not copied, so the file must outlive the music.
        Mix_Music* music = Mix_LoadMUS_RW(SDL_RWFromConstMem(file.data(), static_cast<int>(file.size())), SDL_TRUE);
        Mix_SetPostMix(record, &tape);
        // The time limit keeps a silent mixer from hanging the test; the recording then comes back
        // short.
        if (Mix_PlayMusic(music, -1) == 0) SDL_SemWaitTimeout(tape.full, 20000);
        Mix_FreeMusic(music);
        // Stops the callback before the tape is read and its semaphore destroyed.
        Mix_CloseAudio();
    }
    SDL_Quit();
    SDL_DestroySemaphore(tape.full);
    return tape.heard;
}

TEST(Music, LoopsInTheMixerWithoutAGapOrAClick) {
    // Its length is no multiple of an MP3 frame, and it is at its loudest on the seam.
    Recording loop(10000);
    for (size_t i = 0; i < loop.size(); ++i) {
        // Exactly 73 waves fit, so the end runs smoothly into the start, where the cosine peaks at
        // 0.5.
        loop[i] = glm::vec2(static_cast<float>(0.5 * std::cos(2 * std::numbers::pi * 73 * i / loop.size())));
    }
    // Two and a half rounds cross the seam twice, at samples 10000 and 20000.
    const Recording heard = playLooping(encodeMp3Loop(loop), loop.size() * 5 / 2);
    ASSERT_EQ(heard.size(), loop.size() * 5 / 2) << SDL_GetError();
    for (size_t i = 0; i < heard.size(); ++i) ASSERT_NEAR(heard[i].x, loop[i % loop.size()].x, 0.04) << "sample " << i;
}

}  // namespace
}  // namespace velor
