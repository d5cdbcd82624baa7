/*
 * Checks how a figure is put together from a base rig, an overlay and drawn parts, how two NPCs
 * are kept from sharing a portrait, and where weapons are held. The figure tests write their rig
 * and drawing into a scratch project, read them back through the bake's own readers and compare
 * the result or the mistakes. The weapon test reads the game's own content instead, so it fails
 * when a weapon's drawing no longer covers its grip.
 */
#include <gmock/gmock.h>

#include "bake/figures/figure.h"
#include "bake/figures/figure_stage.h"
#include "bake/scratch_project.h"
#include "core/figures/hero_gear.h"
#include "engine/formats/rig_keys.h"
#include "engine/strings.h"

namespace velor {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

class Figures : public testing::Test {
protected:
    Figures() {
        project_.copyContent({"art/palette.tsv", "art/paints.svg", "art/figures/kit/basics.svg"});
        project_.write("content/rigs/base.rig",
                       "bone body - 1\nbone arm body 2\nbone hand arm 3\nstance hand 10\n"
                       "movement sway 2 loop\nwave body y 1 3 0\nwave arm turn 0 5 0\nwave hand turn 0 5 0\n");
    }

    /// A figure of double size, on the base rig with `overlay` laid over it.
    Figure read(const std::string& overlay, const std::string& parts) {
        // Both files are overwritten on each call and the readers are made afterwards, so one test
        // can call this again and again with new text.
        project_.write("content/rigs/over.rig", overlay);
        project_.write("content/one.svg",
                       R"(<svg><figure rig="base over" size="2" shadow="0">)" + parts + "</figure></svg>");
        ContentReader content(project_.content());
        ArtReader art(content);
        art.read("art/figures/kit/basics.svg");
        Figure figure = readFigure(content, art, "one.svg", "one");
        // Copied out because the diagnostics belong to the reader, which ends with this call.
        mistakes_ = content.diagnostics().messages();
        return figure;
    }

    ScratchProject project_;
    std::vector<std::string> mistakes_;
};

TEST_F(Figures, TakeTheBonesTheyDrawAndTheLastTrackOfEach) {
    const Figure figure = read("movement sway 4 loop\nkeys hand .25 turn 40 x 3\n", R"(
        <part bone="body" y="-20"/><adjust bone="hand" as="grip"/>
        <limb bone="hand" x="-5" y="-30"><rect x="-2" y="-2" width="4" height="4"/></limb>)");
    ASSERT_THAT(mistakes_, IsEmpty());
    // Nothing is drawn on the arm, so it drops out and the hand hangs from the body, which is bone
    // 0.
    ASSERT_EQ(figure.rig.bones.size(), 2u);
    const BoneData& hand = figure.rig.bones[1];
    EXPECT_EQ(hand.name, "grip");
    EXPECT_EQ(hand.parent, 0);
    // The joint is drawn at (-5, -30) and its parent at (0, -20), a step of (-5, -10). Doubled,
    // that is (-10, -20), and y changes sign because drawings count it downwards.
    EXPECT_EQ(hand.rest.position, Vec2(-10, 20));
    EXPECT_EQ(hand.rest.rotation, 10);

    // The picture turns about its joint.
    const Picture picture = render(figure.parts[1], ContentReader(project_.content()).diagnostics());
    // The square is centred on its joint, so the middle of its ink must be the anchor. The anchor
    // is a fraction of the picture with y upwards, while pixels count from the top, hence 1 - y.
    const PixelBox ink = picture.inkBox();
    EXPECT_NEAR(hand.pictures.at(0).anchor.x * picture.width, ink.x + ink.width / 2, 0.5);
    EXPECT_NEAR((1 - hand.pictures.at(0).anchor.y) * picture.height, ink.y + ink.height / 2, 0.5);

    const std::vector<TrackData>& tracks = figure.rig.movements.at(0).tracks;
    // The body keeps its wave from the base rig. The hand's keys in the overlay replace its wave
    // instead of adding to it, and the arm's wave goes with its bone.
    ASSERT_EQ(tracks.size(), 2u);
    EXPECT_NEAR(sampleKeys(tracks[0].keys, 1).change.position.y, -8, 0.01);
    // The overlay makes the movement last 4, so the key at .25 falls at 1. The figure's size
    // doubles x from 3 to 6 but leaves the angle at 40.
    EXPECT_EQ(sampleKeys(tracks[1].keys, 1).change.rotation, 40);
    EXPECT_EQ(sampleKeys(tracks[1].keys, 1).change.position.x, 6);
    EXPECT_EQ(sampleKeys(tracks[1].keys, 4).change.rotation, 0);
    EXPECT_TRUE(decodeRig(encodeRig(figure.rig)));
}

TEST_F(Figures, AMistakeInARigNamesItsLine) {
    for (const std::string line : {"wave leg turn 0 5 0", "wave arm spin 0 5 0", "wave arm turn 0 5 0 1.5",
                                   "wave arm turn 0 5", "keys arm .6 turn 1 | .4 turn 2", "keys arm .5 turn",
                                   "keys arm in", "bone toe foot 1", "movement hop 0 once", "stance arm"}) {
        read("movement sway 2 loop\n" + line, R"(<part bone="body"/>)");
        EXPECT_THAT(mistakes_, ElementsAre(StartsWith("rigs/over.rig:2: "))) << line;
    }
}

TEST(Portraits, NeverShowOneFigureForTwoNpcs) {
    const ScratchProject project;
    project.copyContent({"art/figures/figures.tsv", "tables/npcs.tsv", "tables/heroes.tsv"});
    // A fresh reader for each call, so that the second plan sees the edited table.
    const auto planned = [&] {
        ContentReader content(project.content());
        planFigures(content);
        return content.diagnostics().messages();
    };
    EXPECT_THAT(planned(), IsEmpty());

    std::string npcs = project.read("content/tables/npcs.tsv");
    const std::size_t brisa = npcs.find("\n21\t\t");
    // Without a match, npos + 4 would wrap round to 3 and the number would land in the header.
    ASSERT_NE(brisa, std::string::npos);
    // The match starts at the line break before the row, so 4 characters on lies just past the
    // first tab, in the empty second cell.
    npcs.insert(brisa + 4, "32");  // The admiral's figure.
    project.write("content/tables/npcs.tsv", npcs);
    EXPECT_THAT(planned(), ElementsAre(testing::EndsWith(": its portrait would be that of 21")));
}

TEST(Weapons, LieWhereTheHandsTakeHoldOfThem) {
    ContentReader content(VELOR_CONTENT_FOLDER);
    ArtReader art(content);
    for (const std::string& file : content.list("art/figures/kit", ".svg")) art.read(file);
    const std::vector<Drawing> icons = art.read("art/figures/weapons.svg");

    for (int icon = 111; icon <= 141; ++icon) {
        const auto drawing = std::ranges::find(icons, formatText("itemicon%d.png", icon), &Drawing::name);
        ASSERT_NE(drawing, icons.end()) << icon;
        const Picture picture = render(*drawing, content.diagnostics());
        const bool isBow = icon >= 125 && icon <= 132;
        const Vec2 anchor = weaponGrip(isBow ? HeroClass::Archer : HeroClass::Knight, icon, false).anchor;
        const Vec2 pixel = Vec2{anchor.x, 1 - anchor.y} * Vec2(picture.width, picture.height);
        // The top byte is the opacity, at most 255, so the grip must lie on nearly solid ink and
        // not beside the weapon or on its soft rim.
        EXPECT_GT(picture.at(static_cast<int>(pixel.x), static_cast<int>(pixel.y)) >> 24, 200u) << icon;
    }
}

}  // namespace
}  // namespace velor
