/*
 * Measures the paid port window in two languages and checks that its columns line up with their
 * titles. One helper walks the node tree to find the list and the title labels, another collects a
 * row's labels from left to right. Both sides are brought to the window's points before they are
 * compared.
 */
#include <algorithm>
#include <functional>

#include "core/ids/texts.h"
#include "core/widgets/list_app.h"
#include "engine/nodes/label.h"
#include "scene/windows/misc_windows.h"
#include "support/world_journey.h"
#include "views/misc/port_view.h"

namespace velor {
namespace {

// Looks at direct children only. Sorting by left edge makes an index mean a column, whatever order
// the row added its labels in.
std::vector<const Label*> labelsOf(const Node& node) {
    std::vector<const Label*> labels;
    for (const auto& child : node.children()) {
        if (const auto* label = dynamic_cast<const Label*>(child.get())) labels.push_back(label);
    }
    std::ranges::sort(labels, {}, [](const Label* label) { return label->boundingBox().left(); });
    return labels;
}

// Searches depth first and tests a node before its children, so the starting node itself may be
// the answer. Null means that nothing matched.
const Node* findNode(const Node& node, const std::function<bool(const Node&)>& wanted) {
    if (wanted(node)) return &node;
    for (const auto& child : node.children()) {
        if (const Node* found = findNode(*child, wanted)) return found;
    }
    return nullptr;
}

/// A row's points are the list's, as nothing is scrolled yet.
class Teleport : public WorldJourney, public testing::WithParamInterface<int> {
protected:
    Teleport() : WorldJourney({.language = GetParam()}) {}

    /// The left edge of the header's title, in the window's points.
    float titleLeft(const PortView& window, Text title) const {
        const Node* label = findNode(window, [&](const Node& node) {
            const auto* found = dynamic_cast<const Label*>(&node);
            return found && found->text() == game().getText(title);
        });
        // A missing title gives -1 instead of a null dereference.
        return label ? window.toLocal(label->toWindow(label->localBox().origin)).x : -1;
    }
};

TEST_P(Teleport, EveryMapsNameLevelAndFeeStandUnderTheirTitlesClearOfEachOther) {
    ASSERT_TRUE(start(HeroClass::Knight, 300));
    openPort(scene(), TeleportMode::Paid);
    const auto* window = scene().windows().find<PortView>();
    ASSERT_NE(window, nullptr);
    const auto* list = dynamic_cast<const ListApp*>(
        findNode(*window, [](const Node& node) { return dynamic_cast<const ListApp*>(&node) != nullptr; }));
    ASSERT_NE(list, nullptr);
    const float levelTitle = titleLeft(*window, Text::Level);
    const float feeTitle = titleLeft(*window, Text::Price);
    const float rowLeft = list->position().x;
    // Comes to 218.5; dividing by 2.0f keeps the half that 27 / 2 in integers would drop.
    constexpr float kButtonLeft = 232 - 27 / 2.0f;

    // Without this an empty list would pass, as the loop would check nothing.
    ASSERT_GT(list->rows().size(), 20u);
    for (const auto& row : list->rows()) {
        const std::vector<const Label*> entries = labelsOf(*row);
        ASSERT_EQ(entries.size(), 3u);
        const Rect name = entries[0]->boundingBox();
        const Rect level = entries[1]->boundingBox();
        const Rect fee = entries[2]->boundingBox();
        SCOPED_TRACE(entries[0]->text());
        // Label boxes are in the row's own points, so the list's left edge is added first.
        EXPECT_FLOAT_EQ(rowLeft + level.left(), levelTitle);
        EXPECT_FLOAT_EQ(rowLeft + fee.left(), feeTitle);
        EXPECT_LT(name.right(), level.left());
        EXPECT_LT(level.right(), fee.left());
        EXPECT_LT(fee.right(), kButtonLeft);
    }
}

INSTANTIATE_TEST_SUITE_P(, Teleport, testing::Values(0, 1),
                         [](const auto& info) { return info.param == 1 ? "vi" : "en"; });

}  // namespace
}  // namespace velor
