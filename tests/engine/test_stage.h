/*
 * Gives engine tests a small running stage whose pictures and letters are known to the pixel. The
 * constructor draws one texture, writes a sheet and two fonts that cut it up, and loads the sheet,
 * so a test can build nodes under scene() at once. The test then moves time with step(), touches
 * the screen with tap() and swipe(), and reads back the order of what happened from `events`,
 * which the callbacks made by note() fill.
 */
#pragma once

#include <gmock/gmock.h>

#include "drive/temporary_folder.h"
#include "engine/assets.h"
#include "engine/files.h"
#include "engine/formats/font_data.h"
#include "engine/input.h"
#include "engine/log.h"
#include "engine/nodes/node.h"
#include "engine/render/image.h"
#include "engine/stage.h"
#include "support/missing_log.h"

namespace velor {

inline constexpr Color kBlack{0, 0, 0};
inline constexpr Color kRed{255, 0, 0};
inline constexpr Color kGreen{0, 255, 0};
inline constexpr Color kWhite{255, 255, 255};

// GoogleTest finds this by the namespace of Color, so it has to stay beside that type. A failed
// comparison then prints (255, 0, 0).
inline void PrintTo(Color color, std::ostream* out) {
    *out << formatText("(%d, %d, %d)", color.r, color.g, color.b);
}

/// A stage of 200 x 100 with a few hand-made assets, all in one image of 16-pixel squares:
/// "white.png" (20 x 20), "half.png" (20 x 20, its right half clear), "framed.png" (a red rim of 4 about green),
/// and the font "test.fnt", whose letters are white blocks of 10 x 20.
class StageTest : public testing::Test {
protected:
    StageTest() {
        Image image{64, 16, std::vector<Tint>(64 * 16)};
        for (int y = 0; y < 16; ++y) {
            for (int x = 0; x < 16; ++x) {
                // The distance to the nearest edge decides: x = 3 and x = 12 are both 3 away and
                // red, while 4 to 11 are green if y lies as far in.
                const bool rim = std::min({x, y, 15 - x, 15 - y}) < 4;
                image.pixels[y * 64 + 16 + x].a = x < 8 ? 255 : 0;
                image.pixels[y * 64 + 32 + x] = Tint::of(rim ? kRed : kGreen, 255);
                image.pixels[y * 64 + 48 + x] = Tint::of(kRed, 255);
            }
        }
        savePng(image, files.assetPath("test.png"));

        const Rect whole{{0, 0}, {20, 20}};
        files.write("test.plist",
                    encodeSheet({{{"test.png", {64, 16}}},
                                 {{"white.png", {{2, 2}, {12, 12}}, {20, 20}, whole, {}, true},
                                  {"half.png", {{16, 0}, {16, 16}}, {20, 20}, whole},
                                  {"framed.png", {{32, 0}, {16, 16}}, {16, 16}, {{0, 0}, {16, 16}}, {5, 5, 5, 5}},
                                  {"run1.png", {}, {1, 1}},
                                  {"run2.png", {}, {2, 2}},
                                  {"run3.png", {}, {3, 3}}}}));
        stage.assets().loadSheet("test.plist");

        FontData font{"test.png", {64, 16}, 0.5f, 9, 10, {}};
        // All glyphs share one 5 x 10 patch of the first square, so letters differ in their code
        // only.
        for (const char32_t code : std::u32string_view(U"abcdefệ• "))
            font.glyphs.push_back({code, {{2, 2}, {5, 10}}, {0, 0}, 5});
        files.write("test.fnt", encodeFont(font));
        files.write("arial.fnt", encodeFont(font));
    }

    Node& scene() { return stage.scene(); }

    void step(int count = 1) {
        while (count-- > 0) stage.step();
    }

    void tap(Vec2 point) { swipe(point, point); }

    // A swipe that ends where it began sends no Moved, which is what makes it a tap.
    void swipe(Vec2 from, Vec2 to) {
        stage.input().touch(TouchPhase::Began, 0, from);
        if (from != to) stage.input().touch(TouchPhase::Moved, 0, to);
        stage.input().touch(TouchPhase::Ended, 0, to);
    }

    /// A callback that writes `event` down.
    std::function<void()> note(std::string event) {
        // The text is copied but the fixture is not, so the callback must not outlive the test.
        return [this, event] { events.push_back(event); };
    }

    std::vector<std::string> takeEvents() { return std::exchange(events, {}); }

    std::vector<std::string> events;
    MissingLog missing;
    // Construction follows this order: `files` needs the disk and the folder, and `stage` needs
    // `files`. The stage is also destroyed first, while all that it uses still exists.
    TemporaryFolder folder;
    DiskFileSystem disk{DiskFileSystem::Sync::Skip};
    Files files{disk, folder.path(), folder.path()};
    Stage stage{files, {200, 100}};
};

}  // namespace velor
