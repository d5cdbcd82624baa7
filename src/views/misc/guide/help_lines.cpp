/*
 * Keeps the help page as one constant table, in the order in which the guide shows it, and hands
 * it out as a span. A line carries either a text in two languages or the id of an item.
 */
#include "views/misc/guide/help_lines.h"

#include "core/ids/items.h"

namespace velor {
namespace {

using enum HelpLine::Style;

// Text lines are filled by position: style, Vietnamese, English. Item lines name their members
// instead, so that the id does not land in a text and both texts keep their defaults. A text line
// needs both languages, as the view shows the one that the player has chosen. The leading spaces
// are part of the text and indent it under its title.
constexpr HelpLine kHelp[]{
    {Title, "Chế tạo thú cưỡi", "Crafting mounts"},
    {Plain, "   -NPC Orwen ở Proving Vale", "   -NPC Orwen in Proving Vale"},
    {.style = Item, .itemId = item::kMountMaterial},
    {Plain, "   -Có bằng cách mua tại cửa hàng", "   -Buy in shop"},

    {Title, "Đục lỗ socket", "Socket hole punch"},
    {Plain, "   -NPC Sứ giả thiên đàng ở Eldmoor", "   -NPC Heaven's messenger in Eldmoor"},
    {Note, "   (Chú ý: Hoàn thành nhiệm vụ Hiệp sĩ mới xuất hiện)", "   (Note: Completing the Knight Quest)"},
    {.style = Item, .itemId = item::kDrill},
    {Plain, "   -Có bằng cách đánh boss ở Ashen Garrison, Ashen Hollow vào các giờ",
     "   -Defeating the boss in Ashen Garrison, Ashen Hollow at hours"},
    {Note, "   (Chú ý: Mỗi lần rớt khoan cần điểm danh mới rơi tiếp)",
     "   (Note: Every time you drop, you need to take attendance to fall again)"},

    {Title, "Chế tạo sách-ngọc-khiên", "Crafting the Book-Ball-Shield"},
    {Plain, "   -NPC Phù thuỷ ở Sylvane", "   -NPC Morwick in Sylvane"},
    {.style = Item, .itemId = item::kBlueprint},
    {Plain, "   -Có bằng cách tham gia chiến trường hội nhóm ở Proving Vale",
     "   -Join the clan war in the Proving Vale"},
    {Note, "   (Chú ý: Đánh xong rồng mở rương có tỷ lệ ra)",
     "   (Note: After defeating the dragon, open the chest with a chance to open)"},

    {Title, "Giở săn rồng + thỏ", "Hunting dragon + rabbit"},
    {Plain, "   -Giờ săn rồng: 10, 14, 17, 21, 23 giờ", "   -Dragon hunting time: 10, 14, 17, 21, 23 hours"},
    {Note, "   (Xuất hiện tại bản đồ cấp: 90, 130, 220, 280, 300)", "   (Map level: 90, 130, 220, 280, 300)"},
    {Plain, "   -Giờ săn thỏ: 10, 20, 22 giờ", "   -Rabbit hunting hours: 10, 20, 22 hours"},
    {Note, "   (Xuất hiện tại bản đồ cấp: 1)", "   (Map level: 1)"},
};

}  // namespace

// The span points into a table that lasts as long as the program, so a caller may keep it. Its
// length follows the table by itself.
std::span<const HelpLine> helpLines() {
    return kHelp;
}

}  // namespace velor
