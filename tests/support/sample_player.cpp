/*
 * Builds a small world in memory: data records as XML text, a character ready for play, and items
 * and skills for that character. The records go through the same readRecords as installed files
 * do, so definitions arrive by the normal path. Call startSampleCharacter before adding items or
 * skills, because both are sealed against the character in play.
 */
#include "support/sample_player.h"

#include <memory>
#include <string>

#include <fmt/format.h>

#include "core/ids/items.h"
#include "save/character_files.h"
#include "save/check_values.h"

namespace velor {
namespace {

constexpr int kTextCount = 400;

std::string sampleTexts() {
    std::string records;
    // The one number fills both languages: id 7 gives "chữ 7" and "text 7".
    for (int id = 0; id < kTextCount; ++id) records += fmt::format("<a n='chữ {0}' e='text {0}'/>", id);
    return records;
}

// The ids agree with the constants of the sample namespace: item 118 is kSword, skill 416 is
// kGrantedSkill and world 7 is kField. Change both together, or tests will look for records that
// are not there.
std::string sampleRecords(DataKind kind) {
    switch (kind) {
        case DataKind::Text: return sampleTexts();
        case DataKind::Hero:
            return R"(<a i="1" s="0.5" n="Pháp sư" ne="Mage"/> <a i="2" s="0.45" n="Hiệp sĩ" ne="Knight"/>
                      <a i="3" ne="Archer"/> <a i="4" ne="Spellblade"/> <a i="5" ne="Lord"/>
                      <a i="6" ne="Summoner"/> <a i="7" ne="Brawler"/>)";
        case DataKind::Item:
            return R"(<a i="118" t="1" c="1" h="3" l="1" p="245" r="10002" n="Kiếm" ne="Sword" d="Sắc." de="Sharp."/>
                      <a i="1" t="6" c="2" h="3" l="5" s="20" ne="Armour"/>
                      <a i="1001" a="77" t="3" c="1" h="1" l="10" ne="Ring"/>
                      <a i="181" t="21" c="1" h="1" ne="Charm"/>
                      <a i="231" t="31" c="2" h="2" ne="Pet"/>
                      <a i="601" t="200" c="1" h="1" ne="Potion"/>)";
        case DataKind::Skill:
            return R"(<a i="10" h="1" l="1" m="20" t="1" u1="3186" v1="100" n1="5" b="300" s="1.5" ne="Spark"/>
                      <a i="20" h="2" l="1" m="20" t="1" u1="3147" v1="110" n1="4" b="80" ne="Slash"/>
                      <a i="30" h="245" l="5" m="10" t="0" u1="158" v1="20" n1="10" ne="Vigour"/>
                      <a i="430" h="9999" m="20" t="0" u1="363" v1="5" n1="5" ne="Mastery"/>
                      <a i="416" h="-1" m="10" t="50" r="8" ne="Relic flare"/>)";
        case DataKind::Monster: return R"(<a i="11" s="0.4" k="200" ne="Wolf"/>)";
        case DataKind::Npc: return R"(<a v="true" i="1" s="0.5" m1="100" b="1" ne="Smith" de="Need a blade?"/>)";
        case DataKind::Quest:
            return R"(<a i="1" l="1" nb="1" ma="7" m1="11" cm1="10" g="500" i1="601" ne="Wolves"/>
                      <a i="2" l="5" nb="1" ma="7" m1="11" cm1="30" g="900" ne="More wolves"/>)";
        case DataKind::Achievement:
            return R"(<a i="1" g="100" i1="601" ne="First steps"/> <a i="2" g="200" ne="Veteran"/>)";
        case DataKind::World:
            return R"(<a v="true" i="1" t="1" c1="7" __x="50" __y="100" ne="Town"/>
                      <a v="true" i="7" t="3" lv="1" m="11" c1="1" z="1" ne="Field"/>)";
    }
    // A kind without a case above yields a file with no records.
    return "";
}

}  // namespace

SaveForm sampleDataFile(DataKind kind) {
    SaveForm file;
    const std::string records = sampleRecords(kind);
    // The text is a row of records with no element around them. The parser works on a copy of the
    // buffer, so the local string may go when the function returns.
    file.root().append_buffer(records.data(), records.size());
    return file;
}

void addSampleDefinitions(PlayerClass& player) {
    // The check value that readRecords returns for each file is dropped here; installSampleAssets
    // is where the values are added up.
    for (const DataFile& file : kDataFiles) LoadClass::readRecords(file.kind, sampleDataFile(file.kind), player);
}

void addSampleDefinition(PlayerClass& player, int itemId) {
    ItemObjectOpen& definition = player.itemOpens.put({.id = itemId, .kind = ItemKind::Quest, .width = 1, .height = 1});
    // The check value is computed from the definition, so this comes after its fields are set.
    definition.staticCk = getStaticCk(definition);
}

CharObject& startSampleCharacter(PlayerClass& player, HeroClass heroClass, int level) {
    // Any characters from an earlier call are replaced by blank ones. Slot numbers count from 1,
    // so the character in play, at index 0, has slotId 1.
    player.characters.assign(PlayerClass::kCharacterSlots, CharObject{});
    int slotId = 0;
    for (CharObject& slot : player.characters) {
        slot.slotId = ++slotId;
        slot.dataVersion = CharObject::kCurrentDataVersion;
        sealAfresh(slot);
    }

    CharObject& character = player.characters.front();
    character.name = "Tester";
    character.idrd = 424242;
    character.mapId = sample::kTown;
    character.money = 200;
    character.gold = 5000;
    character.hero.heroClass = heroClass;
    character.hero.level = level;
    // The slot was sealed while blank, and its fields have changed since, so it needs a new seal.
    sealAfresh(character);

    // This pointer and the returned reference lead into the characters list, so they hold only as
    // long as that list is not rebuilt or resized.
    player.currentChar = &character;
    player.playerLoaded = true;
    clearBelongings(player);
    resetProgress(player, Achievements::Open);
    return character;
}

ItemPtr addSampleItem(PlayerClass& player, int itemId, Location location, int cell) {
    // The item's number follows from how many are owned: with two in the bag and one worn, the
    // next gets 1003. Items made for a chest join no list here, so they do not raise the count.
    const auto owned = player.bagItems.size() + player.wornItems.size() + player.petItems.size();
    const auto item = std::make_shared<ItemObject>(ItemObject{
        .itemId = itemId, .idrd = 1000 + static_cast<int>(owned), .cell = cell, .itemLocation = location, .count = 1});
    // This dereferences currentChar, so a character must already be in play.
    reseal(*item, *player.currentChar);
    if (location == Location::WornByHero) {
        player.wornItems.push_back(item);
    } else if (location == Location::WornByPet) {
        player.petItems.push_back(item);
    } else if (!isChest(location)) {
        player.bagItems.push_back(item);
    }
    // For a chest no list has taken the item, so the caller's pointer is what keeps it alive.
    return item;
}

SkillPtr addSampleSkill(PlayerClass& player, int skillId, int level) {
    const auto skill = std::make_shared<SkillObject>(SkillObject{.skillId = skillId, .level = level});
    reseal(*skill, *player.currentChar);
    // Nothing looks for the same skill in the list first: a second call with one id appends a
    // second entry.
    return player.learnedSkills.emplace_back(skill);
}

}  // namespace velor
