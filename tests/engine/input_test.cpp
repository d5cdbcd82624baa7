/*
 * Drives menus, table views, edit boxes and layers with touches, keys and typed text, and compares
 * what they report with the expected order. The reports are short strings that callbacks push into
 * the fixture's events; takeEvents() hands them over and starts afresh. Window places count y
 * upwards, and white.png is 20 by 20, so a button at (50, 50) covers 40 to 60 both ways.
 */
#include "engine/nodes/edit_box.h"
#include "engine/nodes/menu.h"
#include "engine/nodes/table_view.h"
#include "engine/test_stage.h"

namespace velor {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Listener : public Layer {
public:
    explicit Listener(std::vector<std::string>& events) : events_(events) {
        setTouchEnabled(true);
        setBackKeyEnabled(true);
    }

    std::vector<Touch> began;
    std::function<void()> afterBack = [] {};

private:
    void onTouchesBegan(Touches touches) override {
        began.push_back(touches.front());
        events_.push_back("began");
    }
    void onTouchesMoved(Touches) override { events_.push_back("moved"); }
    void onTouchesEnded(Touches) override { events_.push_back("ended"); }
    void onBackKey() override {
        events_.push_back("back");
        // Comes last, since the hook may remove this very listener.
        afterBack();
    }

    std::vector<std::string>& events_;
};

class Touching : public StageTest {
protected:
    // Gives the button a menu of its own, so z sets the order of whole menus.
    MenuItem& button(Node& parent, Vec2 at, int z, const std::string& event) {
        return parent.add<Menu>({.z = z}).add<MenuItem>({.at = at}, "white.png", "half.png", note(event));
    }
};

TEST_F(Touching, TheTopmostMenuSwallowsEveryPhaseEvenUnderTheListener) {
    scene().add<Listener>({.z = 9}, events);
    MenuItem& top = button(scene(), {50, 50}, 2, "top");
    MenuItem& low = button(scene(), {50, 50}, 1, "low");
    scene().add<Sprite>({.at = {50, 50}, .z = 5}, "white.png");

    swipe({50, 50}, {55, 55});
    EXPECT_THAT(takeEvents(), ElementsAre("top"));
    swipe({50, 50}, {90, 90});
    EXPECT_THAT(takeEvents(), IsEmpty());

    // Shown, a button keeps its touch from what lies beneath, on or off.
    static_cast<Menu*>(top.parent())->setEnabled(false);
    EXPECT_EQ(top.shownPicture().frameName(), "white.png");
    tap({50, 50});
    EXPECT_THAT(takeEvents(), IsEmpty());
    top.setVisible(false);
    tap({50, 50});
    EXPECT_THAT(takeEvents(), ElementsAre("low"));

    low.setEnabled(false);
    EXPECT_EQ(low.shownPicture().frameName(), "half.png");
    swipe({50, 50}, {55, 55});
    EXPECT_THAT(takeEvents(), IsEmpty());
    low.parent()->setVisible(false);
    swipe({50, 50}, {55, 55});
    EXPECT_THAT(takeEvents(), ElementsAre("began", "moved", "ended"));
}

TEST_F(Touching, AnItemThatIsOffDoesNotHideAnEnabledOneOfItsMenu) {
    Menu& menu = scene().add<Menu>({});
    menu.add<MenuItem>({.at = {50, 50}}, "white.png", "half.png", note("first")).setEnabled(false);
    menu.add<MenuItem>({.at = {55, 50}}, "white.png", "half.png", note("second"));
    // The items cover x from 40 to 60 and from 45 to 65, so 52 lies in both.
    tap({52, 50});
    EXPECT_THAT(events, ElementsAre("second"));
}

TEST_F(Touching, AnItemsSizeIsItsTouchBoxThroughEveryAncestor) {
    Node& window = scene().add({.at = {100, 0}, .scale = 2.0f});
    button(window, {20, 20}, 0, "hit").setSize({40, 10});
    // Scaled by 2 and moved by 100, the box spans x 100 to 180 and y 30 to 50. The first point is
    // just inside, the second past the right side, the third above.
    for (const Vec2 point : {Vec2{179, 49}, Vec2{181, 40}, Vec2{140, 51}}) tap(point);
    window.setVisible(false);
    tap({140, 40});
    EXPECT_THAT(events, ElementsAre("hit"));
}

TEST_F(Touching, AButtonMayRemoveItsWindowAndARemovedOneNeverFires) {
    Node& window = scene().add({});
    button(window, {50, 50}, 0, "").setCallback([&] { window.removeFromParent(); });
    button(window, {90, 50}, 0, "other");
    // Finger 7 goes down on the second button before the window is removed and up after the frame
    // has freed it: lifting must find no button to fire.
    stage.input().touch(TouchPhase::Began, 7, {90, 50});
    tap({50, 50});
    step();
    stage.input().touch(TouchPhase::Ended, 7, {90, 50});
    EXPECT_THAT(scene().children(), IsEmpty());
    EXPECT_THAT(events, IsEmpty());
}

TEST_F(Touching, FingersTakeTheLowestFreeIndexAndAFreshSerial) {
    auto& listener = scene().add<Listener>({}, events);
    stage.input().touch(TouchPhase::Began, 40, {10, 30});
    stage.input().touch(TouchPhase::Began, 41, {10, 30});
    stage.input().touch(TouchPhase::Ended, 40, {10, 30});
    stage.input().touch(TouchPhase::Began, 42, {10, 30});

    std::vector<std::pair<int, std::uint32_t>> numbers;
    for (const Touch& touch : listener.began) numbers.emplace_back(touch.index, touch.serial);
    // Finger 42 gets index 0, free since 40 went up, but serial 3, as serials are not used again.
    EXPECT_THAT(numbers, ElementsAre(testing::Pair(0, 1), testing::Pair(1, 2), testing::Pair(0, 3)));
    // inView counts y from the top: 100 - 30 = 70.
    EXPECT_EQ(listener.began[0].inView, Vec2(10, 70));
}

TEST_F(Touching, AScreenOpenedByTheBackKeyDoesNotGetThatKey) {
    auto& first = scene().add<Listener>({}, events);
    first.afterBack = [&] {
        // Added while the key is still being handled, so a search that went on through the
        // listeners would reach it too.
        scene().add<Listener>({.z = -1}, events);
        first.removeFromParent();
    };
    stage.input().back();
    EXPECT_THAT(events, ElementsAre("back"));
}

class Table : public Touching, public TableSource {
protected:
    int numberOfCellsInTableView() const override { return count; }
    Vec2 cellSizeForTable() const override { return {100, 20}; }
    void tableCellAtIndex(Node& cell, int index) override { button(cell, {90, 10}, 0, formatText("button %d", index)); }
    void tableCellTouched(int index) override { events.push_back(formatText("row %d", index)); }

    int count = 100;
    // Shows y from 20 to 70. Rows are 20 high and count from the top: at offset 0, row 0 spans 50
    // to 70, row 1 spans 30 to 50, and row 2 is cut off at 20.
    TableView& view = scene().add<TableView>({.at = {0, 20}}, *this, Vec2{100, 50});
};

TEST_F(Table, FillsFromTheTopAndTellsADragFromATap) {
    view.reload();
    tap({10, 69});
    // The drag by 35 scrolls by as much. The next tap, one unit below the top edge, then falls at
    // 36, within row 1, which spans 20 to 40.
    swipe({10, 30}, {10, 65});
    tap({10, 69});
    EXPECT_THAT(events, ElementsAre("row 0", "row 1"));
    EXPECT_EQ(view.offset(), 35);
    // At offset 35 the view reaches from 35 to 85, over rows 1 to 4.
    EXPECT_LE(view.children().size(), 4u);
}

TEST_F(Table, ATapOnAGlidingListOnlyStopsIt) {
    const auto flick = [&](float from, float to) {
        stage.input().touch(TouchPhase::Began, 0, {10, from});
        stage.input().touch(TouchPhase::Moved, 0, {10, to});
        step();
        stage.input().touch(TouchPhase::Ended, 0, {10, to});
        step(5);
    };
    view.reload();
    flick(30, 65);
    const float caughtAt = view.offset();
    ASSERT_GT(caughtAt, 35);
    tap({10, 69});
    step(5);
    EXPECT_EQ(view.offset(), caughtAt);
    EXPECT_THAT(events, IsEmpty());

    // At its end the list stands still, however hard it was thrown.
    view.scrollTo(40);
    // The drag takes the offset from 40 to 5, and the glide soon runs into 0. The tap after it
    // therefore counts as a tap.
    flick(65, 30);
    tap({10, 69});
    EXPECT_THAT(events, ElementsAre("row 0"));
}

TEST_F(Table, ARowsButtonIsHitOnlyWhereItShows) {
    view.reload();
    // Row 2 has its button at y 10 to 30, but the view ends at 20: 15 misses it, 25 hits.
    tap({90, 15});
    tap({90, 25});
    EXPECT_THAT(events, ElementsAre("button 2"));
}

TEST_F(Table, KeepsItsTouchesFromTheListenerBeneathWhetherOnOrOff) {
    scene().add<Listener>({.z = -5}, events);
    view.reload();
    tap({10, 69});
    view.setTouchEnabled(false);
    tap({10, 69});
    swipe({10, 30}, {10, 65});
    EXPECT_THAT(events, ElementsAre("row 0"));
    EXPECT_EQ(view.offset(), 0);
    tap({10, 10});
    EXPECT_THAT(events, ElementsAre("row 0", "began", "ended"));
}

TEST_F(Table, AReloadKeepsTheOffsetAsFarAsItCan) {
    view.reload();
    view.scrollTo(200);
    view.reload();
    EXPECT_EQ(view.offset(), 200);
    // One row of 20 in a view of 50 leaves nothing to scroll, so the offset must fall back from
    // 200. The tap at 60 then meets row 0, the one at 30 empty room.
    count = 1;
    view.reload();
    tap({10, 60});
    tap({10, 30});
    EXPECT_THAT(events, ElementsAre("row 0"));
}

TEST_F(Touching, AnEditBoxReportsItsEventsAndErasesWholeCharacters) {
    auto& box = scene().add<EditBox>({.at = {100, 50}}, "framed.png", Vec2{100, 30});
    box.setText("old");
    box.setMaxBytes(6);
    box.setMasked(true);
    box.onBegan = [&] { box.setText(""); };
    box.onChanged = note("changed");
    box.onEnded = note("ended");
    box.onReturn = note("return");

    stage.input().type("lost");
    tap({100, 50});
    // The line break is dropped. ệ takes three bytes in UTF-8: 1 + 3 fits in 6, but a second one
    // would make 7, so it is left out whole.
    stage.input().type("a\nệệ");
    EXPECT_EQ(box.text(), "aệ");
    EXPECT_EQ(static_cast<Label&>(*box.children().front()).text(), "••");
    stage.input().backspace();
    stage.input().enter();

    EXPECT_EQ(box.text(), "a");
    // One change for the typing and one for the erasing: setText() in onBegan reports none.
    EXPECT_THAT(events, ElementsAre("changed", "changed", "ended", "return"));
}

TEST_F(Touching, AnEditBoxKeepsItsTouchesFromTheListenerBeneathWhetherOnOrOff) {
    scene().add<Listener>({.z = -5}, events);
    auto& box = scene().add<EditBox>({.at = {100, 50}}, "framed.png", Vec2{100, 30});
    box.onBegan = note("editing");
    tap({100, 50});
    stage.input().enter();
    box.setEnabled(false);
    tap({100, 50});
    EXPECT_THAT(events, ElementsAre("editing"));
    tap({100, 90});
    EXPECT_THAT(events, ElementsAre("editing", "began", "ended"));
}

TEST_F(Touching, AnEditBoxMayBeRemovedWhileItIsEdited) {
    auto& box = scene().add<EditBox>({.at = {100, 50}}, "framed.png", Vec2{100, 30});
    box.onChanged = [&] { box.removeFromParent(); };
    tap({100, 50});
    stage.input().type("a");
    // Ends the frame, and with it the box. The input after it would reach a dead node if the focus
    // still pointed there.
    step();
    stage.input().type("b");
    stage.input().enter();
    EXPECT_EQ(stage.input().focus(), nullptr);
}

}  // namespace
}  // namespace velor
