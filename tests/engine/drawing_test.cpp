/*
 * Draws small scenes into an off-screen window of 200 x 100 points and compares single pixels,
 * whole images and the renderer's counts with worked-out values. The Drawing fixture opens the
 * display, builds a renderer on the stage's assets and captures each frame; Figure adds a rigged
 * doll. Points count from the bottom left, in nodes and in colorAt alike. Tests of textures and
 * held pictures depend on the number and order of frames drawn, since uploads, evictions and
 * redrawing happen as frames go by.
 */
#include <chrono>
#include <filesystem>
#include <thread>

#include <GLES2/gl2.h>

#include "engine/nodes/armature.h"
#include "engine/nodes/canvas.h"
#include "engine/nodes/clip_node.h"
#include "engine/nodes/label.h"
#include "engine/nodes/sprite.h"
#include "engine/nodes/tile_map.h"
#include "engine/render/renderer.h"
#include "engine/system/display.h"
#include "engine/test_stage.h"

namespace velor {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Base of the tests that draw. The display opens as the fixture is constructed and the renderer
// follows in SetUp, so a display that does not open ends the test before anything is drawn.
class Drawing : public StageTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(display);
        renderer.emplace(stage.assets());
        renderer->setViewport({{0, 0}, stage.windowSize()});
    }

    // Draws one frame and reads it back. The renderer's totals then describe this frame, so a test
    // that draws twice must read them before the second draw.
    Image draw() {
        stage.draw(*renderer);
        return renderer->capture();
    }

    /// "framed.png" whole, with smaller levels, as the frame "<name>.png"; its texture.
    const Texture& loadShrinkable(const std::string& name = "shrinkable") {
        // The picture is a copy under another name, so it becomes a texture of its own and its
        // uploads can be told from those of "test.png".
        std::filesystem::copy_file(files.assetPath("test.png"), files.assetPath(name + ".png"));
        files.write(name + ".plist", encodeSheet({{{name + ".png", {64, 16}}},
                                                  {{name + ".png", {{32, 0}, {16, 16}}, {16, 16}, {{0, 0}, {16, 16}}}},
                                                  true}));
        stage.assets().loadSheet(name + ".plist");
        // The texture belongs to the stage's assets, not to the renderer. Callers keep the
        // reference while they replace the renderer or load more sheets, and watch its handle go
        // to and from 0.
        return *stage.assets().frame(name + ".png")->texture;
    }

    // The square is centred on "at", measured from the parent's bottom left corner: a child at {0,
    // 10} of a 20-point square centred on {50, 50} has its centre at {40, 50}.
    static Sprite& square(Node& parent, Vec2 at, Color color, int z = 0, float side = 20) {
        return parent.add<Sprite>({.at = at, .z = z, .color = color}, "white.png", Vec2{side, side});
    }

    // Declared before the renderer, so that it is destroyed after it and the renderer never
    // outlives the display it draws to.
    std::unique_ptr<Display> display = Display::open("test", {200, 100}, Display::Kind::OffScreen);
    std::optional<Renderer> renderer;
};

TEST_F(Drawing, ChildrenDrawByZAndTakeNoColourFromTheirParent) {
    Sprite& parent = square(scene(), {50, 50}, kRed);
    // The children span 30 to 50, 50 to 70 and 60 to 80, and the parent 40 to 60. The negative z
    // puts the first one behind its parent, so 45 stays red while 55 is covered. At 65 two
    // children of equal z meet, and the one added later wins.
    square(parent, {0, 10}, kGreen, -1);
    square(parent, {20, 10}, kGreen);
    square(parent, {30, 10}, kWhite);

    const Image image = draw();
    EXPECT_EQ(image.colorAt(35, 50), kGreen);
    EXPECT_EQ(image.colorAt(45, 50), kRed);
    EXPECT_EQ(image.colorAt(55, 50), kGreen);
    EXPECT_EQ(image.colorAt(65, 50), kWhite);
}

TEST_F(Drawing, OneTextureIsOneCallAndWhatIsOffScreenIsDropped) {
    // Of the centres -105, -95 and so on to 395, those from 5 to 195 lie in the window, which
    // makes 20. The squares are 4 wide, so the nearest ones outside, at -5 and 205, do not reach
    // in.
    for (int x = -105; x < 400; x += 10) square(scene(), {x, 50}, kRed, 0, 4);
    draw();
    EXPECT_EQ(renderer->totals().drawCalls, 1);
    EXPECT_EQ(renderer->totals().quads, 20);
}

// The squares are of the sheet's texture and the fills of the renderer's own, in the order of their z.
TEST_F(Drawing, QuadsOfATextureShareACallUnlessAnotherTextureLiesBetweenThemWhereTheyMeet) {
    struct Case {
        float fillX;
        int drawCalls;
        Color atFill;
    };
    // Both squares are tinted: plain white ones are drawn by a program of their own.
    constexpr Color kBlue{0, 0, 255};
    // The blue square spans 80 to 120. A fill about 40 is clear of it, so blue can join the red
    // square's call. A fill about 75 ends at 80, and merely touching the blue edge already costs
    // the third call. A fill about 85 overlaps, and there the higher z must win.
    for (const auto& [fillX, drawCalls, atFill] : {Case{40, 2, kGreen}, Case{75, 3, kGreen}, Case{85, 3, kBlue}}) {
        SCOPED_TRACE(fillX);
        // The scene lives through all the cases, so each one clears it first, or the earlier
        // squares would be counted again.
        scene().removeAllChildren();
        square(scene(), {20, 50}, kRed, 0);
        scene().add<Canvas>({.z = 1}).fillRect({{fillX - 5, 40}, {10, 20}}, kGreen);
        square(scene(), {100, 50}, kBlue, 2, 40);

        const Image image = draw();
        EXPECT_EQ(renderer->totals().drawCalls, drawCalls);
        EXPECT_EQ(image.colorAt(20, 50), kRed);
        EXPECT_EQ(image.colorAt(static_cast<int>(fillX), 50), atFill);
        EXPECT_EQ(image.colorAt(110, 50), kBlue);
    }
}

// As after the GL context is lost: the new renderer decodes each texture again, since none of its pixels are kept.
TEST_F(Drawing, TexturesComeBackInTheRendererOfANewContext) {
    square(scene(), {50, 50}, kRed);
    scene().add<Sprite>({.at = {150, 50}}, "framed.png", Vec2{40, 40});
    draw();
    // The old renderer is destroyed before the new one is built in its place. The new one knows
    // nothing of the earlier viewport, which therefore has to be set again.
    renderer.emplace(stage.assets());
    renderer->setViewport({{0, 0}, stage.windowSize()});

    const Image image = draw();
    EXPECT_EQ(image.colorAt(50, 50), kRed);
    EXPECT_EQ(image.colorAt(150, 50), kGreen);
    EXPECT_EQ(image.colorAt(132, 50), kRed);
}

TEST_F(Drawing, ABarFillsByScalingItsStencil) {
    const auto stencil = std::make_shared<Sprite>("white.png", Vec2{100, 20});
    // Anchored at its left edge, the stencil shrinks towards x = 50 and not towards its middle, as
    // a bar should.
    stencil->setAnchor(anchor::kLeft);
    auto& bar = scene().add<ClipNode>({.at = {50, 50}}, stencil);
    square(bar, {50, 0}, kGreen, 0, 100);
    // A turned quad across the corner of the stencil shows that slanted shapes are cut at its
    // edges too.
    square(bar, {25, 10}, kRed, 0, 10).setRotation(45);
    stencil->run(act::scaleTo(0.1f, {0.25f, 1}));
    // Six steps make up the 0.1 seconds of the action. The width is then 100 * 0.25 = 25, so the
    // clip spans 50 to 75 across and 40 to 60 upwards.
    step(6);

    const Image image = draw();
    EXPECT_EQ(image.colorAt(74, 45), kGreen);
    EXPECT_EQ(image.colorAt(76, 45), kBlack);
    EXPECT_EQ(image.colorAt(55, 61), kBlack);
    // {73, 58} and {77, 58} lie equally far from the red square's centre at {75, 60} and both
    // within it, so only the clip's edge at 75 tells them apart.
    EXPECT_EQ(image.colorAt(73, 58), kRed);
    EXPECT_EQ(image.colorAt(77, 58), kBlack);
}

TEST_F(Drawing, ShapedStencilsNestAndLeaveNothingBehind) {
    // The ink of "half.png" is its left half. At 80 points about {100, 50} it lets through x from
    // 60 to 100.
    auto& left = scene().add<ClipNode>({.at = {100, 50}}, std::make_shared<Sprite>("half.png", Vec2{80, 80}));
    const auto turned = std::make_shared<Sprite>("half.png", Vec2{80, 80});
    // A quarter turn brings the ink to the top, so the inner clip lets through y from 50 to 90.
    // Both clips together leave the upper left quarter.
    turned->setRotation(90);
    square(left, {0, 0}, kRed, 0, 200);
    square(left.add<ClipNode>({}, turned), {0, 0}, kGreen, 0, 200);
    // Drawn after the inner clip but only within the outer one. It spans y from 45 to 55, and is
    // white at both 53 and 47 only if the inner clip no longer applies.
    square(left, {-20, 0}, kWhite, 0, 10);
    // Lies outside both clips and is drawn last, so a clip that was still in force would hide it.
    square(scene(), {180, 50}, kWhite);

    const Image image = draw();
    EXPECT_EQ(image.colorAt(80, 70), kGreen);
    EXPECT_EQ(image.colorAt(80, 30), kRed);
    EXPECT_EQ(image.colorAt(120, 70), kBlack);
    EXPECT_EQ(image.colorAt(80, 53), kWhite);
    EXPECT_EQ(image.colorAt(80, 47), kWhite);
    EXPECT_EQ(image.colorAt(180, 50), kWhite);
}

// Counts the renderer's calls to learn whether the picture of a clip was kept or made again. The
// cases run in order on one scene, and each starts from what the one before it left.
TEST_F(Drawing, AShapedStencilIsDrawnAgainOnlyWhenWhatItShowsChanges) {
    auto& outer = scene().add<ClipNode>({.at = {100, 50}}, std::make_shared<Sprite>("half.png", Vec2{80, 80}));
    Sprite& red = square(outer, {0, 0}, kRed, 0, 200);
    auto& inner = outer.add<ClipNode>({}, std::make_shared<Sprite>("half.png", Vec2{40, 40}));
    Sprite& green = square(inner, {0, 0}, kGreen, 0, 200);
    int calls = 0;
    renderer->setObserver([&](const auto&, const auto&) { ++calls; });
    const Image first = draw();

    struct Case {
        const char* change;
        std::function<void()> make;
        int calls;  ///< the outer picture shown, or its drawing too
        Vec2 pixel;
        Color color;
    };
    // Showing the kept picture takes 1 call. A change in the outer clip brings 4, and one in the
    // inner clip 6, since both pictures are then made again. Moving the red square to -200 puts it
    // outside the window, which saves its own call and leaves 3.
    const Case cases[] = {
        {"nothing", [] {}, 1, {80, 70}, kRed},
        {"a colour within", [&] { red.setColor(kWhite); }, 4, {80, 70}, kWhite},
        {"nothing again", [] {}, 1, {80, 70}, kWhite},
        {"the inner clip's content", [&] { green.setColor(kRed); }, 6, {90, 55}, kRed},
        {"a place within",
         [&] {
             red.setPosition({-200, 0});
         },
         3,
         {80, 70},
         kBlack},
    };
    EXPECT_EQ(first.colorAt(80, 70), kRed);
    EXPECT_EQ(first.colorAt(90, 55), kGreen);
    for (const Case& change : cases) {
        SCOPED_TRACE(change.change);
        change.make();
        // Set to 0 after the change and just before the frame, so that only this frame's calls are
        // compared.
        calls = 0;
        const Image image = draw();
        EXPECT_EQ(calls, change.calls);
        EXPECT_EQ(image.colorAt(change.pixel.x, change.pixel.y), change.color);
        // This point is in the clear half of the outer stencil, so it must stay black whether the
        // picture is new or kept.
        EXPECT_EQ(image.colorAt(120, 70), kBlack);
    }
}

TEST_F(Drawing, AStretchedFrameKeepsItsRim) {
    // The frame spans 20 to 180 and its rim stays 4 points wide, up to 24. Stretched evenly, the
    // rim would be 160 * 4 / 16 = 40 points wide and {26, 30} would be red.
    scene().add<Sprite>({.at = {100, 50}}, "framed.png", Vec2{160, 80});
    // Four points thick about y = 50, the line covers 48 to 52, so 51 is on it and 53 is not.
    scene().add<Canvas>({}).drawLine({0, 50}, {200, 50}, 4, kWhite);
    const Image image = draw();
    EXPECT_EQ(image.colorAt(22, 30), kRed);
    EXPECT_EQ(image.colorAt(26, 30), kGreen);
    EXPECT_EQ(image.colorAt(100, 51), kWhite);
    EXPECT_EQ(image.colorAt(100, 53), kGreen);
}

TEST_F(Drawing, ALabelWrapsBetweenWordsAndKnowsItsSizeAtOnce) {
    auto& label = scene().add<Label>({.anchor = anchor::kBottomLeft}, "test.fnt");
    EXPECT_EQ(label.size(), Vec2(0, 0));
    label.setText("ệa?\xFF\nabc");
    // No frame has been drawn yet, so the size has to follow from the text itself. Two lines give
    // a height of 40. The byte \xFF is not valid UTF-8 and must do no harm.
    EXPECT_EQ(label.size(), Vec2(30, 40));

    label.setText("ab cd abcdef");
    label.setWrapWidth(45);
    label.setAlign(TextAlign::Right);
    // The lines are "ab", "cd", "abcd" and "ef": "ab cd" is wider than 45, and the last word alone
    // is too, so it is broken inside. The width is the wrap width and four lines of 20 make 80.
    EXPECT_EQ(label.size(), Vec2(45, 80));
    const Image image = draw();
    // Aligned to the right, "ab" in the top line begins at 25, so 10 is empty and 30 is ink. The
    // third line is 40 wide and begins at 5, which puts ink at 10.
    EXPECT_EQ(image.colorAt(10, 70), kBlack);
    EXPECT_EQ(image.colorAt(30, 70), kWhite);
    EXPECT_EQ(image.colorAt(10, 30), kWhite);
}

TEST_F(Drawing, ATileMapRunsFromTheTopAndDrawsOnlyWhatShows) {
    files.write("map.tmx", R"(<map width="2" height="2" tilewidth="100" tileheight="80">
        <tileset firstgid="1" tilewidth="16" tileheight="16"><image source="test.png" width="64" height="16"/></tileset>
        <layer name="Ground" width="2" height="2" tintcolor="#ff00ff"><data encoding="csv">4,0,1,2147483650</data></layer>
        <layer name="Marks" width="2" height="2" visible="0"><data encoding="base64">AAAAAAQAAAAAAAAAAAAAAA==</data></layer>
        </map>)");
    // Cells are listed from the top row down, so 4 and 0 are the upper row, at y from 80 to 160,
    // of which the window shows only the lowest 20 points. 2147483650 is 2^31 + 2: the high bit
    // mirrors the tile and gidAt gives the remaining 2.
    auto& map = scene().add<TileMap>({}, "map.tmx");
    EXPECT_EQ(map.size(), Vec2(200, 160));
    EXPECT_EQ(map.layer("Ground")->gidAt(1, 1), 2);
    // A hidden layer still answers for its cells. The next line asks for a column beyond the last,
    // which counts as empty.
    EXPECT_EQ(map.layer("Marks")->gidAt(1, 0), 4);
    EXPECT_EQ(map.layer("Marks")->gidAt(2, 0), 0);

    const Image image = draw();
    EXPECT_EQ(image.colorAt(50, 90), kRed);
    EXPECT_EQ(image.colorAt(150, 90), kBlack);
    EXPECT_EQ(image.colorAt(120, 40), kBlack);
    EXPECT_EQ(image.colorAt(180, 40), (Color{255, 0, 255}));
    // Raised by 30, the upper row begins at 110 and leaves the window, so only the two tiles of
    // the lower row are drawn.
    map.setY(30);
    draw();
    EXPECT_EQ(renderer->totals().quads, 2);
}

// The tiles of the map are "half.png", whose right half is clear, and "framed.png" under it. One is said to be opaque:
// it is drawn without blending, and its clear half then hides what is behind it, unless its tint lets that through.
TEST_F(Drawing, AnOpaqueTileOrFillIsDrawnWithoutBlending) {
    // Tile id 1 is number 2 in the layers, as firstgid is 1. The picture holds four tiles, so the
    // entry for id 9 names none of them and must be passed over.
    files.write("map.tmx", R"(<map width="1" height="1" tilewidth="80" tileheight="80">
        <tileset firstgid="1" tilewidth="16" tileheight="16"><image source="test.png" width="64" height="16"/>
          <tile id="1"><properties><property name="opaque" type="bool" value="true"/></properties></tile>
          <tile id="9"><properties><property name="opaque" type="bool" value="true"/></properties></tile>
        </tileset>
        <layer name="Under" width="1" height="1"><data encoding="csv">3</data></layer>
        <layer name="Over" width="1" height="1"><data encoding="csv">2</data></layer>
        </map>)");
    struct Case {
        int opacity;
        Color right;
        float blendedCover;
        float opaqueCover;
    };
    // The window has 20000 square points; a tile of 80 x 80 covers 0.32 of it and the fill 0.02.
    // At full opacity the upper tile counts as opaque with the fill. At 254 it must blend, so both
    // tiles are in the blended 0.64 and the green below shows through.
    for (const auto& [opacity, right, blendedCover, opaqueCover] :
         {Case{255, kBlack, 0.32f, 0.32f + 0.02f}, Case{254, Color{0, 254, 0}, 0.64f, 0.02f}}) {
        SCOPED_TRACE(opacity);
        scene().removeAllChildren();
        scene().add<TileMap>({}, "map.tmx").setOpacity(opacity);
        scene().add<Canvas>({}).fillRect({{100, 0}, {20, 20}}, kRed);

        const Image image = draw();
        EXPECT_EQ(image.colorAt(50, 40), right);
        EXPECT_EQ(image.colorAt(110, 10), kRed);
        EXPECT_FLOAT_EQ(renderer->totals().blendedCover, blendedCover);
        EXPECT_FLOAT_EQ(renderer->totals().opaqueCover, opaqueCover);
    }
}

// Tile 1 is "half.png", whose ink is its left half, and tile 2 one whose ink does not fit. The first is drawn over that
// half of its cell alone, and mirrored over the other half.
TEST_F(Drawing, ATileIsDrawnOnlyOverItsInk) {
    files.write("map.tmx", R"(<map width="3" height="1" tilewidth="40" tileheight="40">
        <tileset firstgid="1" tilewidth="16" tileheight="16"><image source="test.png" width="64" height="16"/>
          <tile id="1"><properties><property name="ink" value="0,0,8,16"/></properties></tile>
          <tile id="3"><properties><property name="ink" value="0,0,17,16"/></properties></tile>
        </tileset>
        <layer name="Ground" width="3" height="1"><data encoding="csv">2,2147483650,4</data></layer>
        </map>)");
    scene().add<TileMap>({}, "map.tmx");
    const Image image = draw();
    EXPECT_EQ(image.colorAt(10, 20), kWhite);
    EXPECT_EQ(image.colorAt(30, 20), kBlack);
    EXPECT_EQ(image.colorAt(50, 20), kBlack);
    EXPECT_EQ(image.colorAt(70, 20), kWhite);
    EXPECT_EQ(image.colorAt(100, 20), kRed);
    // Two half cells of 20 x 40 and a whole one of 40 x 40. An ink 17 wide is refused in a tile 16
    // wide, and that tile is drawn over its whole cell.
    EXPECT_FLOAT_EQ(renderer->totals().blendedCover, (20 * 40 * 2 + 40 * 40) / 20000.0f);
}

// The picture of "framed.png" without its borders: whole, in two pieces side by side, and its left half alone. Pieces
// are cut only where their seams run straight along the pixels.
TEST_F(Drawing, AFrameInPiecesDrawsAsItWouldWholeAndIsCutOnlyUpright) {
    const Rect framed{{32, 0}, {16, 16}};
    const Rect left{{0, 0}, {8, 16}};
    files.write("pieces.plist",
                encodeSheet({{{"test.png", {64, 16}}},
                             {{"whole.png", framed, {16, 16}, {{0, 0}, {16, 16}}, {}, true},
                              {"halves.png", framed, {16, 16}, {{0, 0}, {16, 16}}, {}, true, {left, {{8, 0}, {8, 16}}}},
                              {"left.png", framed, {16, 16}, {{0, 0}, {16, 16}}, {}, true, {left}}}}));
    stage.assets().loadSheet("pieces.plist");
    // Each frame is drawn with nothing else in the scene, so the totals read afterwards are of
    // that sprite alone.
    const auto drawAlone = [&](const char* frame, float degrees) {
        scene().removeAllChildren();
        scene().add<Sprite>({.at = {100, 50}}, frame, Vec2{64, 64}).setRotation(degrees);
        return draw();
    };
    for (const float degrees : {0.0f, 30.0f}) {
        SCOPED_TRACE(degrees);
        const Image whole = drawAlone("whole.png", degrees);
        const Image cut = drawAlone("halves.png", degrees);
        // The totals are of the frame drawn last, the one in pieces. Upright it takes a quad for
        // each half. Turned by 30 degrees it goes back to one quad, as the seam would cross pixels
        // at a slant.
        EXPECT_EQ(renderer->totals().quads, degrees == 0 ? 2 : 1);
        int mostApart = 0;
        for (std::size_t i = 0; i < whole.pixels.size(); ++i) {
            const Tint one = whole.pixels[i];
            const Tint other = cut.pixels[i];
            mostApart =
                std::max({mostApart, std::abs(one.r - other.r), std::abs(one.g - other.g), std::abs(one.b - other.b)});
        }
        // Interpolating over two quads may round otherwise than over one, so a difference of one
        // level in a channel is allowed.
        EXPECT_LE(mostApart, 1);
    }
    const Image half = drawAlone("left.png", 0);
    // The sprite spans 68 to 132. With only the left piece listed, nothing is drawn to the right
    // of 100.
    EXPECT_EQ(half.colorAt(90, 50), kGreen);
    EXPECT_EQ(half.colorAt(110, 50), kBlack);
}

/// 20 x 10 cells of 16 points, red under a layer of "half.png" and "framed.png" in turn, with a clear cell between.
std::string wideMap() {
    std::string under;
    std::string over;
    // The rows are 20 cells long and the pattern 3, so each row starts at another point of it and
    // a picture that is off by a row or a column would not match.
    for (int cell = 0; cell < 200; ++cell) {
        under += cell ? ",4" : "4";
        over += (cell ? "," : "") + std::to_string(cell % 3 == 0 ? 2 : cell % 3 == 1 ? 3 : 0);
    }
    return R"(<map width="20" height="10" tilewidth="16" tileheight="16">
        <tileset firstgid="1" tilewidth="16" tileheight="16"><image source="test.png" width="64" height="16"/>
          <tile id="3"><properties><property name="opaque" type="bool" value="true"/></properties></tile>
        </tileset>
        <layer name="Under" width="20" height="10"><data encoding="csv">)" +
           under + R"(</data></layer>
        <layer name="Over" width="20" height="10"><data encoding="csv">)" +
           over + R"(</data></layer>
        </map>)";
}

// The map held in a picture beside one that is not. The window shows 200 x 100 points of it; the picture holds two
// cells more on each side.
TEST_F(Drawing, AHeldMapShowsWhatItsTilesWouldAndIsDrawnAgainOnlyOnceTheViewLeavesIt) {
    files.write("wide.tmx", wideMap());
    int calls = 0;
    renderer->setObserver([&](const auto&, const auto&) { ++calls; });
    const auto held = std::make_shared<TileMap>("wide.tmx");
    // Drawn twice before any call is counted, so the picture is ready and the case at {0, 0} finds
    // it.
    held->holdPicture();
    scene().addChild(held);
    draw();
    draw();
    struct Case {
        Vec2 at;
        int calls;  ///< the picture's alone, or its drawing as well
    };
    // The first picture reaches 200 + 2 * 16 = 232 across and 132 up. At {-30, -20} the view ends
    // at 230 and 120, still inside. At {-40, 0} it ends at 240, so the picture is made again about
    // the new view and reaches 272, which is enough for {-45, -7}.
    for (const auto& [at, callsThere] : {Case{{0, 0}, 1}, Case{{-30, -20}, 1}, Case{{-40, 0}, 3}, Case{{-45, -7}, 1}}) {
        SCOPED_TRACE(testing::Message() << at.x << ", " << at.y);
        scene().removeAllChildren();
        scene().add<TileMap>({.at = at}, "wide.tmx");
        const Image tiles = draw();
        scene().removeAllChildren();
        // The held map was out of the scene while the plain one was drawn. Its picture must last
        // through that frame, or the cases with one call would need more.
        scene().addChild(held);
        held->setPosition(at);
        calls = 0;
        const Image shown = draw();
        EXPECT_EQ(calls, callsThere);
        EXPECT_EQ(renderer->totals().quads, 1);
        // A single unblended quad fills the whole window, though many of the tiles in the picture
        // are blended.
        EXPECT_FLOAT_EQ(renderer->totals().opaqueCover, 1);
        EXPECT_EQ(shown.pixels, tiles.pixels);
    }
}

// The window shows 200 x 100 points of the 320 x 160 map. Its tileset is let go while the view stays put, decoded
// again on a thread of its own once the view comes within a cell of the picture's edge, and there when it is drawn.
TEST_F(Drawing, AHeldMapLetsItsTilesGoWhileTheViewStaysAndHasThemBackBeforeItIsDrawnAgain) {
    files.write("wide.tmx", wideMap());
    // A budget of one byte means that a texture stays only as long as recent frames have drawn it.
    renderer.emplace(stage.assets(), 1);
    renderer->setViewport({{0, 0}, stage.windowSize()});
    const auto tileset = [&] {
        const auto& textures = stage.assets().textures();
        return std::ranges::find(textures, "test.png", [](const auto& texture) { return texture->path; })->get();
    };
    const auto held = std::make_shared<TileMap>("wide.tmx");
    held->holdPicture();
    scene().addChild(held);
    // Once the picture is made, the map draws from that and no longer from its tiles. The tileset
    // may go only after kFramesKeptUndrawn frames without use, and the extra four leave room for
    // the frames that made the picture.
    for (std::uint64_t frame = 0; frame < Renderer::kFramesKeptUndrawn + 4; ++frame) {
        draw();
        renderer->uploadNextTexture();
    }
    EXPECT_EQ(tileset()->handle, 0U);

    // The view now ends at 220, and the picture at 232. That is 12 points away and less than a
    // cell of 16, so decoding starts although the picture still serves.
    held->setPosition({-20, 0});
    draw();
    // Decoding runs on another thread, while the upload happens here in uploadNextTexture, so both
    // are given turns. The limit of 2000 rounds makes a lost upload fail the test instead of
    // hanging it.
    for (int wait = 0; wait < 2000 && tileset()->handle == 0; ++wait) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        renderer->uploadNextTexture();
    }
    EXPECT_NE(tileset()->handle, 0U);

    // The view ends at 240, past the picture, so this very frame needs the tiles.
    held->setPosition({-40, 0});
    const Image shown = draw();
    scene().removeAllChildren();
    scene().add<TileMap>({.at = {-40, 0}}, "wide.tmx");
    EXPECT_EQ(shown.pixels, draw().pixels);
}

// Letterboxes on whole pixels and off them, which GL rounds.
TEST_F(Drawing, AHeldMapShowsWhatItsTilesWouldInALetterboxedViewport) {
    files.write("wide.tmx", wideMap());
    for (const Rect viewport : {Rect{{0, 0}, {200, 100}}, Rect{{10, 5}, {180, 90}}, Rect{{0, 0.4f}, {200, 99.2f}},
                                Rect{{0.3f, 0}, {199.4f, 100}}}) {
        SCOPED_TRACE(testing::Message() << viewport.origin.x << ", " << viewport.origin.y);
        renderer->setViewport(viewport);
        scene().removeAllChildren();
        scene().add<TileMap>({.at = {-30, -20}}, "wide.tmx");
        const Image tiles = draw();
        scene().removeAllChildren();
        scene().add<TileMap>({.at = {-30, -20}}, "wide.tmx").holdPicture();
        draw();
        // The frame compared is the second one, which only shows the picture, hence the single
        // quad.
        const Image shown = draw();
        EXPECT_EQ(renderer->totals().quads, 1);
        EXPECT_EQ(shown.pixels, tiles.pixels);
    }
}

// The map's right and top edges lie in the window, off whole pixels and on them.
TEST_F(Drawing, AHeldMapLeavesWhatLiesBeyondItsEdge) {
    files.write("wide.tmx", wideMap());
    // The map is 320 x 160, so its corner comes to {169.5, 79.5} and then to {170, 80}. Pixel 170
    // is beyond the edge both times and must keep the white of the fill behind.
    for (const Vec2 at : {Vec2{-150.5f, -80.5f}, Vec2{-150, -80}}) {
        SCOPED_TRACE(at.x);
        std::array<Image, 2> images;
        // The flag doubles as the index: images[0] comes from the tiles and images[1] from the
        // held picture.
        for (const bool hold : {false, true}) {
            scene().removeAllChildren();
            scene().add<Canvas>({.z = -1}).fillRect({{0, 0}, {200, 100}}, kWhite);
            auto& map = scene().add<TileMap>({.at = at}, "wide.tmx");
            if (hold) map.holdPicture();
            draw();
            // The frame before this one gives the held map time to make its picture, and the plain
            // map is drawn twice as well so that both go the same way.
            images[hold] = draw();
        }
        EXPECT_EQ(images[1].colorAt(170, 50), kWhite);
        EXPECT_EQ(images[1].pixels, images[0].pixels);
    }
}

// "framed.png" is 16 texels square, with a red rim of 4 about green, and is drawn in nine parts; "shrinkable.png" is
// the same picture whole, with smaller levels. Drawn a texel a pixel on whole pixels, a picture is read texel by texel.
TEST_F(Drawing, APictureIsFilteredOnlyWhereFilteringChangesWhatItShows) {
    loadShrinkable();
    std::vector<Renderer::DrawState> calls;
    renderer->setObserver([&](const Renderer::DrawState& call, const auto&) { calls.push_back(call); });
    struct Case {
        const char* frame;
        Vec2 at;
        float side;
        float degrees;
        GLint minifying;
        GLint magnifying;
    };
    // At 100 a side of 16 runs from 92 to 108, on whole pixels. At 100.5 the edges fall on half
    // pixels and filtering is needed. A quarter turn is filtered too, and so is a side of 12,
    // where 16 / 12 = 1.33 texels fall on a pixel.
    for (const auto& [frame, at, side, degrees, minifying, magnifying] : {
             Case{"framed.png", {100, 50}, 16, 0, GL_NEAREST, GL_NEAREST},
             Case{"framed.png", {100.5f, 50}, 16, 0, GL_LINEAR, GL_LINEAR},
             Case{"framed.png", {100, 50}, 16, 90, GL_LINEAR, GL_LINEAR},
             Case{"shrinkable.png", {100, 50}, 16, 0, GL_NEAREST, GL_NEAREST},
             Case{"shrinkable.png", {100, 50}, 12, 0, GL_LINEAR, GL_LINEAR},
         }) {
        SCOPED_TRACE(testing::Message() << frame << " at " << at.x << " of " << side << " turned " << degrees);
        scene().removeAllChildren();
        calls.clear();
        scene().add<Sprite>({.at = at}, frame, Vec2{side, side}).setRotation(degrees);
        const Image image = draw();
        // With no calls the loop below would compare nothing and the case would pass.
        ASSERT_FALSE(calls.empty());
        for (const Renderer::DrawState& call : calls) {
            EXPECT_EQ(call.minFilter, minifying);
            EXPECT_EQ(call.magFilter, magnifying);
        }
        if (side == 16 && degrees == 0 && at.x == 100) {
            // The rim of 4 ends exactly at 96 and begins again at 104, so a shift by a single
            // texel would show.
            EXPECT_EQ(image.colorAt(95, 50), kRed);
            EXPECT_EQ(image.colorAt(96, 50), kGreen);
            EXPECT_EQ(image.colorAt(103, 50), kGreen);
            EXPECT_EQ(image.colorAt(104, 50), kRed);
        }
    }
}

// The fixture's picture and three more, of 64 x 16 texels each, under a budget of one and a half of them.
TEST_F(Drawing, TexturesStayInTheirBudgetSaveWhatTheLastFramesDrew) {
    // Four bytes a texel, 4096 in all. The budget below is therefore 6144, between one picture and
    // two.
    constexpr std::size_t kPicture = 64 * 16 * 4;
    for (const std::string name : {"first", "second", "third"}) {
        std::filesystem::copy_file(files.assetPath("test.png"), files.assetPath(name + ".png"));
        files.write(name + ".plist",
                    encodeSheet({{{name + ".png", {64, 16}}},
                                 {{name + "_frame.png", {{32, 0}, {16, 16}}, {16, 16}, {{0, 0}, {16, 16}}}}}));
        stage.assets().loadSheet(name + ".plist");
    }
    const auto uploaded = [&](std::string_view path) {
        const auto& textures = stage.assets().textures();
        return std::ranges::find(textures, path, [](const auto& texture) { return texture->path; })->get()->handle != 0;
    };
    renderer.emplace(stage.assets(), kPicture * 3 / 2);
    renderer->setViewport({{0, 0}, stage.windowSize()});
    for (int i = 0; i < 4; ++i) renderer->uploadNextTexture();
    // Uploading ahead goes on while the total is below the budget: 4096 is, so a second picture
    // follows, and 8192 is not, so the other two calls add nothing.
    EXPECT_EQ(renderer->textureBytes(), 2 * kPicture);
    EXPECT_FALSE(uploaded("second.png"));

    scene().add<Sprite>({.at = {100, 50}}, "third_frame.png");
    const auto play = [&](std::uint64_t frames) {
        for (std::uint64_t i = 0; i < frames; ++i) {
            draw();
            renderer->uploadNextTexture();
        }
    };
    // What a frame draws is uploaded whatever the budget says, which makes three. The two that are
    // not drawn stay until kFramesKeptUndrawn frames have passed, and two frames later both are
    // gone.
    play(Renderer::kFramesKeptUndrawn);
    EXPECT_EQ(renderer->textureBytes(), 3 * kPicture);
    play(2);
    EXPECT_EQ(renderer->textureBytes(), kPicture);
    EXPECT_TRUE(uploaded("third.png"));
    EXPECT_FALSE(uploaded("test.png"));
    EXPECT_FALSE(uploaded("first.png"));
    EXPECT_FALSE(uploaded("second.png"));

    scene().add<Sprite>({.at = {40, 50}}, "first_frame.png", Vec2{40, 40});
    const Image image = draw();
    EXPECT_EQ(image.colorAt(40, 50), kGreen);
    EXPECT_EQ(image.colorAt(22, 50), kRed);
    // Both pictures are drawn now, so both stay, although 8192 bytes are over the budget.
    EXPECT_EQ(renderer->textureBytes(), 2 * kPicture);
}

// A sheet of two pages of unlike sizes: "left.png" is the red half of the first, 32 x 16, and "low.png" the green
// lower half of the second, 8 x 32, whose upper half is red. Each is read from its own page, by that page's size.
TEST_F(Drawing, EachPageOfASheetIsATextureOfItsOwnUploadedOnceItIsDrawn) {
    // The right half keeps the default Tint, so reading too far across would not give the expected
    // red.
    Image first{32, 16, std::vector<Tint>(32 * 16)};
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 16; ++x) first.pixels[y * 32 + x] = Tint::of(kRed, 255);
    }
    Image second{8, 32, std::vector<Tint>(8 * 32)};
    for (int i = 0; i < 8 * 32; ++i) second.pixels[i] = Tint::of(i < 8 * 16 ? kRed : kGreen, 255);
    savePng(first, files.assetPath("paged.png"));
    savePng(second, files.assetPath("paged_2.png"));
    const Rect whole{{0, 0}, {16, 16}};
    files.write(
        "paged.plist",
        encodeSheet(
            {{{"paged.png", {32, 16}}, {"paged_2.png", {8, 32}}},
             {{.name = "left.png", .pixels = {{0, 0}, {16, 16}}, .size = {16, 16}, .drawn = whole},
              {.name = "low.png", .pixels = {{0, 16}, {8, 16}}, .size = {16, 16}, .drawn = whole, .page = 1}}}));
    ASSERT_TRUE(stage.assets().loadSheet("paged.plist"));
    const Frame* left = stage.assets().frame("left.png");
    const Frame* low = stage.assets().frame("low.png");
    ASSERT_TRUE(left && low);
    EXPECT_EQ(left->texture->path, "paged.png");
    EXPECT_EQ(low->texture->path, "paged_2.png");

    scene().add<Sprite>({.at = {150, 50}}, "low.png", Vec2{40, 40});
    EXPECT_EQ(draw().colorAt(150, 50), kGreen);
    EXPECT_EQ(left->texture->handle, 0u) << "a page that nothing draws is not uploaded";

    scene().add<Sprite>({.at = {50, 50}}, "left.png", Vec2{40, 40});
    const Image image = draw();
    EXPECT_EQ(image.colorAt(50, 50), kRed);
    EXPECT_EQ(image.colorAt(150, 50), kGreen);
    // Two pages are two textures and cannot share a call.
    EXPECT_EQ(renderer->totals().drawCalls, 2);
}

// "shrinkable.png" is 16 x 16 texels of a 64 x 16 picture. Drawn small, it is read from its smaller levels or a copy.
TEST_F(Drawing, APictureDrawnFarSmallerIsDrawnFromACopyShrunkForThatSizeWhileItFits) {
    constexpr std::size_t kPicture = 64 * 16 * 4;
    const Texture& texture = loadShrinkable();
    renderer.emplace(stage.assets(), 0);
    renderer->setViewport({{0, 0}, stage.windowSize()});
    std::vector<Renderer::DrawState> calls;
    renderer->setObserver([&](const Renderer::DrawState& call, const auto&) { calls.push_back(call); });

    const auto play = [&](std::uint64_t frames) {
        for (std::uint64_t i = 0; i < frames; ++i) {
            draw();
            renderer->uploadNextTexture();
        }
    };

    // A width of 0 leaves no area to derive a size for the copy from, and the turn keeps the quad
    // from being upright. Only the picture itself may be counted after this frame.
    scene().add<Sprite>({.at = {100, 50}}, "shrinkable.png", Vec2{4, 4}).setScale({0, 1});
    scene().children().back()->setRotation(30);
    draw();
    // Smaller levels are counted as a third more: 4096 * 4 / 3 is 5461 in whole numbers.
    EXPECT_EQ(renderer->textureBytes(), kPicture * 4 / 3) << "a quad squashed flat makes no copy";

    struct Case {
        float side;
        float degrees;
        bool fromCopy;
        GLint minifying;
    };
    // The first quad drawn small makes the copy: four texels a pixel at 4, so a copy of 24 x 6 draws 1.5 a pixel.
    for (const auto& [side, degrees, fromCopy, minifying] : {
             Case{4, 0, true, GL_LINEAR},
             Case{4, 30, true, GL_LINEAR},
             Case{3.5f, 0, true, GL_LINEAR},
             Case{3, 0, false, GL_LINEAR_MIPMAP_LINEAR},
             Case{8, 0, false, GL_LINEAR_MIPMAP_LINEAR},
             Case{13, 0, false, GL_LINEAR},
         }) {
        SCOPED_TRACE(testing::Message() << "of " << side << " turned " << degrees);
        scene().removeAllChildren();
        calls.clear();
        scene().add<Sprite>({.at = {100, 50}}, "shrinkable.png", Vec2{side, side}).setRotation(degrees);
        draw();
        ASSERT_EQ(calls.size(), 1u);
        EXPECT_EQ(calls[0].texture != texture.handle, fromCopy);
        EXPECT_EQ(calls[0].minFilter, minifying);
        // The same in each case: the copy made at the first is neither replaced nor joined by
        // another, even where it is not used.
        EXPECT_EQ(renderer->textureBytes(), kPicture * 4 / 3 + 24 * 6 * 4);
    }

    scene().removeAllChildren();
    scene().add<Sprite>({.at = {100, 50}}, "shrinkable.png", Vec2{4, 4}).setColor(kGreen);
    const Image image = draw();
    const Color middle = image.colorAt(100, 50);
    EXPECT_GT(middle.g, 2 * middle.r) << "the copy keeps the picture's green middle";
    EXPECT_EQ(image.colorAt(90, 50), kBlack);

    // Two more drawn small in one frame: the frame makes one copy, and the next the other.
    const Texture& second = loadShrinkable("second");
    const Texture& third = loadShrinkable("third");
    scene().add<Sprite>({.at = {40, 50}}, "second.png", Vec2{4, 4});
    scene().add<Sprite>({.at = {160, 50}}, "third.png", Vec2{4, 4});
    draw();
    ASSERT_NE(second.handle, 0u);
    ASSERT_NE(third.handle, 0u);
    // The brackets keep the rounding of each picture: 3 * 5461 is 16383, while 3 * 4096 * 4 / 3
    // would be 16384.
    EXPECT_EQ(renderer->textureBytes(), 3 * (kPicture * 4 / 3) + 2 * 24 * 6 * 4);
    draw();
    EXPECT_EQ(renderer->textureBytes(), 3 * (kPicture * 4 / 3) + 3 * 24 * 6 * 4);

    scene().removeAllChildren();
    // With a budget of 0 nothing stays for its own sake, so all of it goes once the frames kept
    // have passed.
    play(Renderer::kFramesKeptUndrawn + 2);
    EXPECT_EQ(texture.handle, 0u);
    EXPECT_EQ(renderer->textureBytes(), 0u) << "the copies go with their pictures";
}

TEST(Shrinking, EachPixelIsTheAverageOfWhatItCovers) {
    const auto grey = [](int level) {
        const auto value = static_cast<std::uint8_t>(level);
        return Tint{value, value, value, 255};
    };
    struct Case {
        std::vector<int> levels;
        int side;
        std::vector<int> expected;
    };
    // Three levels onto two pixels give each pixel one and a half: (0 + 90 / 2) / 1.5 = 30 and (90
    // / 2 + 180) / 1.5 = 150. Seven equal levels onto three show that the weights add up to one. A
    // side of 5 for two levels leaves them as they are, since nothing is enlarged.
    for (const auto& [levels, side, expected] : {
             Case{{0, 100, 200, 60}, 2, {50, 130}},
             Case{{0, 90, 180}, 2, {30, 150}},
             Case{{40, 40, 40, 40, 40, 40, 40}, 3, {40, 40, 40}},
             Case{{10, 20}, 5, {10, 20}},
         }) {
        const int count = static_cast<int>(levels.size());
        std::vector<Tint> line;
        for (const int level : levels) line.push_back(grey(level));
        // The levels as a row, twice over, shrunk across to one row; and as a column shrunk down.
        std::vector<Tint> twoRows = line;
        // Two equal rows average to the same row, so the expected levels hold while both
        // directions are shrunk at once.
        twoRows.insert(twoRows.end(), line.begin(), line.end());
        const Image across = shrunk({count, 2, twoRows}, side, 1);
        std::vector<Tint> column = line;
        const Image down = shrunk({1, count, column}, 1, side);
        for (const Image* small : {&across, &down}) {
            std::vector<int> shrunkLevels;
            for (const Tint& pixel : small->pixels) shrunkLevels.push_back(pixel.r);
            EXPECT_EQ(shrunkLevels, expected) << "from " << count << " to " << side;
        }
        EXPECT_EQ(across.height, 1);
        EXPECT_EQ(down.width, 1);
    }
}

// Adds an armature of two bones, a body that stands on the origin and a hand 30 points above it.
// "stand" loops for a second; "strike" takes half a second, does not loop and moves the hand 40
// points to the right.
class Figure : public Drawing {
protected:
    Figure() {
        const RigData rig{
            "doll",
            {{"body", -1, 0, {}, {{"white.png", anchor::kBottom}}}, {"左手", 0, 1, {{0, 30}}, {{"white.png"}}}},
            {{"stand", 1, true, {}}, {"strike", 0.5f, false, {{1, {{0, {}}, {0.5f, {{40, 0}}}}}}}}};
        files.write("doll.json", encodeRig(rig));
        // The rig names its pictures by frame, so it is loaded together with the sheet that holds
        // them.
        stage.assets().loadArmature("test.plist", "doll.json");
        doll = &scene().add<Armature>({.at = {50, 10}}, "doll");
    }

    // Owned by the scene, and valid as long as the doll stays there.
    Armature* doll;
};

TEST_F(Figure, StandsOnItsOriginUntilItIsGivenAnAnchor) {
    // The body spans y from 10 to 30 and the hand, centred 30 above the origin, from 30 to 50,
    // which makes 20 x 40 together.
    EXPECT_EQ(doll->boundingBox(), (Rect{{40, 10}, {20, 40}}));
    doll->setAnchor(anchor::kCentre);
    // The box is centred 20 above the doll's origin. Putting that centre on {50, 10} moves the
    // origin down to -10, while x stays because the box is even about it.
    EXPECT_EQ(doll->toWindow({0, 0}), Vec2(50, -10));
}

TEST_F(Figure, AOneShotHoldsItsLastPoseAndReportsOnceALoopNever) {
    doll->setOnComplete([&](Armature&, std::string_view movement) { events.emplace_back(movement); });
    doll->play("stand");
    // More than three rounds of the loop pass here and none may be reported.
    step(200);
    doll->setSpeed(0.5f);
    doll->pause();
    // Playing lifts the pause. Otherwise the movement could not end below, as only a single step
    // follows resume.
    doll->play("strike");
    // At half speed the half second takes 60 steps, so after 59 it is not over. The 100 steps that
    // follow go far past the end and must still give one report only.
    step(59);
    EXPECT_TRUE(events.empty());
    step(100);
    doll->resume();
    step();
    EXPECT_THAT(events, ElementsAre("strike"));
    EXPECT_EQ(doll->posedPosition(*doll->bone("左手")), Vec2(40, 30));
}

TEST_F(Figure, ReplacedDisplaysFollowTheirBoneAndTakeTheTint) {
    // The holder shows nothing itself and carries a small square 20 above it. So {90, 40}, where
    // the hand was, turns black and {90, 60} takes the tint.
    const auto holder = std::make_shared<Sprite>();
    square(*holder, {0, 20}, kWhite, 0, 6);
    doll->bone("左手")->setDisplay(holder);
    const auto mount = std::make_shared<Armature>("doll");
    mount->play("strike");
    // The new bone hangs from the hand, 40 to its right. After the strike the hand is at {90, 40}
    // and the mount at {130, 40}, and the mounted doll's own hand at {170, 70}. Red there shows
    // that the tint passes through a nested armature.
    doll->addBone("mount", "左手").setDisplay(mount);
    doll->bone("mount")->setPosition({40, 0});
    doll->setColor(kRed);
    doll->play("strike");
    step(30);

    const Image image = draw();
    EXPECT_EQ(image.colorAt(90, 40), kBlack);
    EXPECT_EQ(image.colorAt(90, 60), kRed);
    EXPECT_EQ(image.colorAt(170, 70), kRed);

    // A bone takes its children with it, so the mount is gone as well and its display is no longer
    // drawn.
    doll->removeBone("左手");
    EXPECT_EQ(doll->bone("mount"), nullptr);
    EXPECT_EQ(draw().colorAt(170, 70), kBlack);
}

TEST_F(Figure, EveryTruncationOfAnAssetIsRefusedOrHarmless) {
    for (const char* name : {"doll.json", "test.plist", "test.fnt"}) {
        const std::string whole = *files.read(name);
        // Stops one short of the full length, since the whole rig is valid. decodeRig has to
        // refuse each cut; the sheet and font decoders may accept one, and need only return.
        for (std::size_t length = 0; length < whole.size(); ++length) {
            const std::string_view cut = std::string_view(whole).substr(0, length);
            EXPECT_FALSE(decodeRig(cut));
            decodeSheet(cut);
            decodeFont(cut);
        }
    }
    // Bone 0 names itself as its parent, which would be followed without end. The rig after it
    // moves bone 3 but has no bones.
    EXPECT_FALSE(decodeRig(encodeRig({"loop", {{"own parent", 0}}, {}})));
    EXPECT_FALSE(decodeRig(encodeRig({"stray", {}, {{"move", 1, true, {{3, {}}}}}})));
}

TEST_F(Drawing, WhatIsMissingOrDamagedIsNamedAndShowsNothing) {
    // Written before the first draw, since a texture's picture is decoded only when it is drawn.
    // That is also why "test.png" is named last, after everything that is looked up on creation.
    files.write("test.png", "no picture");
    files.write("bad.tmx", R"(<map tilewidth="1" tileheight="1"><layer width="9" height="9"/></map>)");
    square(scene(), {50, 50}, kRed);
    scene().add<Sprite>({}, "gone.png");
    // Asked for twice and expected only once in the list below.
    scene().add<Sprite>({}, "gone.png");
    scene().add<Label>({}, "gone.fnt", "abc");
    scene().add<TileMap>({}, "bad.tmx");
    // Playing a movement on an armature without a rig must do nothing.
    scene().add<Armature>({}, "nobody").play("stand");
    EXPECT_FALSE(stage.assets().loadSkeleton("wing"));
    step();

    draw();
    EXPECT_EQ(renderer->totals().quads, 0);
    EXPECT_THAT(missing.lines, ElementsAre(HasSubstr("gone.png"), HasSubstr("gone.fnt"), HasSubstr("bad.tmx"),
                                           HasSubstr("nobody"), HasSubstr("wing.atlas"), HasSubstr("test.png")));
}

}  // namespace
}  // namespace velor
