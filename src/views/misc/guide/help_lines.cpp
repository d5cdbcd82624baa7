#include "views/misc/guide/help_lines.h"

#include "core/ids/items.h"

namespace velor {
namespace {

using enum HelpLine::Style;

constexpr HelpLine kHelp[]{
    {Title, "Chế tạo thú cưỡi", "Crafting mounts"},
    {Plain, "   -Orwen ở Thung Lũng Tỉ Thí", "   -Orwen, in Proving Vale"},
    {.style = Item, .itemId = item::kMountMaterial},
    {Plain, "   -Bán ở cửa hàng xu", "   -Sold in the coin shop"},

    {Title, "Đục lỗ khảm", "Punching sockets"},
    {Plain, "   -Sứ giả thiên đàng ở Eldmoor", "   -Heaven's messenger, in Eldmoor"},
    {Note, "   (Chú ý: chỉ xuất hiện khi bạn đã là Hiệp sĩ)", "   (Note: appears once you are a Knight)"},
    {.style = Item, .itemId = item::kDrill},
    {Plain, "   -Rơi từ boss ở Đồn Tro Tàn và Hang Tro Tàn",
     "   -Dropped by the bosses of Ashen Garrison and Ashen Hollow"},
    {Note, "   (Chú ý: rơi một khoan rồi, cần điểm danh thì mới rơi tiếp)",
     "   (Note: after each drill, attend before another can drop)"},

    {Title, "Chế tạo sách, ngọc, khiên", "Crafting books, orbs and shields"},
    {Plain, "   -Phù thuỷ Morwick ở Sylvane", "   -Morwick, in Sylvane"},
    {.style = Item, .itemId = item::kBlueprint},
    {Plain, "   -Giành được trong Bang Hội Chiến ở Thung Lũng Tỉ Thí", "   -Won in the Clan War, in Proving Vale"},
    {Note, "   (Chú ý: hạ được rồng thì rương có thể có bản vẽ)",
     "   (Note: once the dragon falls, its chest may hold one)"},

    {Title, "Giờ săn rồng và thỏ", "Dragon and rabbit hunts"},
    {Plain, "   -Rồng: lúc 10, 14, 17, 21, 23 giờ", "   -Dragons: at 10, 14, 17, 21 and 23 o'clock"},
    {Note, "   (Xuất hiện ở bản đồ cấp 90, 130, 220, 280, 300)", "   (On the maps of level 90, 130, 220, 280 and 300)"},
    {Plain, "   -Thỏ: lúc 10, 20, 22 giờ", "   -Rabbits: at 10, 20 and 22 o'clock"},
    {Note, "   (Xuất hiện ở bản đồ cấp 1)", "   (On the maps of level 1)"},
};

}  // namespace

std::span<const HelpLine> helpLines() {
    return kHelp;
}

}  // namespace velor
