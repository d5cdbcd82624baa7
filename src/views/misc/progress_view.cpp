/*
 * Shows a bar that fills over kSeconds, and hands the action and its value back to the owner once
 * countSecond has been called that many times.
 */
#include "views/misc/progress_view.h"

#include "core/ids/texts.h"
#include "core/widgets/rune_class.h"

namespace velor {

ProgressView::ProgressView(ActionDelegate& owner, TimedAction action, int value)
    : WorldPopup(owner, kTag), action_(action), value_(value) {
    setWindow("", {120, 12}, {400, 150});
    addLabel({.at = {60, 42}}, Text::OpenChest);
    auto& bar =
        add<RuneClass>({.at = {60, 6}}, BarFrames{"mvrunect.png", "mvruneexp.png", "mvruneexp.png"}, Vec2{180, 7});
    // The bar starts empty so that the stencil has the full width to grow.
    bar.setEmpty();
    bar.stencil().run(act::scaleTo(kSeconds, 1.0f));
}

void ProgressView::countSecond() {
    // The count runs 4, 3, 2, 1, 0, so the fifth call finishes the action. Further calls go below
    // 0 and report nothing.
    if (--secondsLeft_ == 0) owner().finishProgressOpen(action_, value_);
}

}  // namespace velor
