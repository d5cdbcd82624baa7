/*
 * Turns items and skills into XML records and back. Definition ids are shifted by an offset on
 * writing and shifted back on reading, and fields with their usual value are left out and filled
 * in again by the reader. Each writer and its reader must therefore agree on keys, usual values
 * and offsets.
 */
#include "save/item_records.h"

#include <array>
#include <cstdint>

namespace velor {
namespace {

// Line `i` of an item keeps its code under the key at `i` here and its value under the same place
// in kValueKeys. The key `i16` is already taken by the soul code, so a sixteenth line could not
// use it.
constexpr std::array<const char*, ItemObject::kLineCount> kCodeKeys{"h1", "h2",  "h3",  "h4",  "h5",  "h6",  "h7", "h8",
                                                                    "h9", "h10", "h11", "h12", "h13", "h14", "h15"};
constexpr std::array<const char*, ItemObject::kLineCount> kValueKeys{
    "i1", "i2", "i3", "i4", "i5", "i6", "i7", "i8", "i9", "i10", "i11", "i12", "i13", "i14", "i15"};

// The values that a record leaves out, where they are not 0.
constexpr int kUsualCount = 1;
// Stored records depend on these values: one without `c` means level 10, so changing the number
// would change the items in existing files.
constexpr int kUsualUpgradeLevel = 10;
constexpr int kUsualPrice = 20;

constexpr std::uint32_t kSkillIdOffset = 5113;

// For `idrd` 10 the offset is 70 + 2861 = 2931 when carried and 110 + 6473 = 6583 in a chest.
std::uint32_t itemIdOffset(int idrd, IdDisguise disguise) {
    const auto id = static_cast<std::uint32_t>(idrd);
    return disguise == IdDisguise::Carried ? id * 7 + 2861 : id * 11 + 6473;
}

// Unsigned arithmetic wraps around instead of overflowing, so `revealed` gets the exact id back
// even for a large `idrd`. With offset 2931, id 5 is stored as 2936.
int disguised(int id, std::uint32_t offset) {
    return static_cast<int>(static_cast<std::uint32_t>(id) + offset);
}

int revealed(int stored, std::uint32_t offset) {
    return static_cast<int>(static_cast<std::uint32_t>(stored) - offset);
}

void writeUnless(int usual, pugi::xml_node record, const char* key, int value) {
    if (value != usual) record.append_attribute(key) = value;
}

}  // namespace

pugi::xml_node getItemNode(pugi::xml_node parent, const ItemObject& item, IdDisguise disguise) {
    pugi::xml_node record = parent.append_child("a");
    record.append_attribute("a") = disguised(item.itemId, itemIdOffset(item.idrd, disguise));
    record.append_attribute("b") = item.idrd;
    writeUnless(kUsualCount, record, "z", item.count);
    writeUnless(kUsualUpgradeLevel, record, "c", item.upgradeLevel);
    writeUnless(0, record, "d", item.roll1);
    writeUnless(0, record, "v", item.roll2);
    writeUnless(0, record, "e", static_cast<int>(item.itemLocation));
    record.append_attribute("f") = item.cell;
    writeUnless(kUsualPrice, record, "g", item.price);
    // Code and value are left out independently of each other; whichever is missing reads back as
    // 0.
    for (std::size_t i = 0; i < item.lines.size(); ++i) writeUnless(0, record, kCodeKeys[i], item.lines[i].code);
    for (std::size_t i = 0; i < item.lines.size(); ++i) writeUnless(0, record, kValueKeys[i], item.lines[i].value);
    writeUnless(0, record, "i16", item.soulCode);
    if (item.noRequirements) record.append_attribute("isn") = true;
    record.append_attribute("ck") = item.ck;
    record.append_attribute("ck4") = item.ck4;
    return record;
}

ItemObject readItemNode(pugi::xml_node record, IdDisguise disguise) {
    ItemObject item;
    item.idrd = record.attribute("b").as_int();
    // Needs `idrd` from the line above, because the offset is derived from it.
    item.itemId = revealed(record.attribute("a").as_int(), itemIdOffset(item.idrd, disguise));
    item.count = record.attribute("z").as_int(kUsualCount);
    item.upgradeLevel = record.attribute("c").as_int(kUsualUpgradeLevel);
    item.roll1 = record.attribute("d").as_int();
    item.roll2 = record.attribute("v").as_int();
    item.itemLocation = static_cast<Location>(record.attribute("e").as_int());
    item.cell = record.attribute("f").as_int();
    item.price = record.attribute("g").as_int(kUsualPrice);
    for (std::size_t i = 0; i < item.lines.size(); ++i) {
        item.lines[i] = {record.attribute(kCodeKeys[i]).as_int(), record.attribute(kValueKeys[i]).as_int()};
    }
    item.soulCode = record.attribute("i16").as_int();
    item.noRequirements = record.attribute("isn").as_bool();
    item.ck = record.attribute("ck").as_uint();
    item.ck4 = record.attribute("ck4").as_uint();
    return item;
}

pugi::xml_node getSkillNode(pugi::xml_node parent, const SkillObject& skill) {
    pugi::xml_node record = parent.append_child("a");
    // A skill has no `idrd`, so the offset is the same for all skills.
    record.append_attribute("a") = disguised(skill.skillId, kSkillIdOffset);
    writeUnless(0, record, "b", skill.level);
    record.append_attribute("ck") = skill.ck;
    return record;
}

SkillObject readSkillNode(pugi::xml_node record) {
    return {.skillId = revealed(record.attribute("a").as_int(), kSkillIdOffset),
            .level = record.attribute("b").as_int(),
            .ck = record.attribute("ck").as_uint()};
}

}  // namespace velor
