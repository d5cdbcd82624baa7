/*
 * Checks how a ranking entry's encoded skills and items become a hero, without a window or a
 * server. The fixture writes records into save forms, encodes them with the player's saveKey and
 * hands them to decodeRankedHero, which needs the same key and the player's definitions. The tests
 * cover which records are kept, how item lines raise a skill's level, and files that cannot be
 * read.
 */
#include "views/misc/ranking/ranked_hero.h"

#include <limits>

#include <gtest/gtest.h>

#include "engine/codec.h"
#include "save/item_records.h"
#include "support/sample_player.h"
#include "views/misc/ranking/rank_object_open.h"

namespace velor {
namespace {

constexpr int kMost = std::numeric_limits<int>::max();
constexpr int kSkillLine = 1000 + sample::kKnightSkill;

class RankedHeroFiles : public testing::Test {
protected:
    RankedHeroFiles() {
        addSampleDefinitions(player);
        player.saveKey = "a key";
    }

    static ItemObject worn(int itemId, int idrd) {
        return {.itemId = itemId, .idrd = idrd, .itemLocation = Location::WornByHero};
    }

    // The hero is a Mage in each test that comes through here.
    RankedHero decode(const std::vector<SkillObject>& skills, const std::vector<ItemObject>& items) const {
        SaveForm skillFile;
        SaveForm itemFile;
        for (const SkillObject& skill : skills) getSkillNode(skillFile.root(), skill);
        for (const ItemObject& item : items) getItemNode(itemFile.root(), item);
        return decodeRankedHero({.heroClass = static_cast<int>(HeroClass::Mage),
                                 .skills = skillFile.encode(player.saveKey),
                                 .items = itemFile.encode(player.saveKey)},
                                player);
    }

    PlayerClass player;
};

TEST_F(RankedHeroFiles, ShowOnlyWhatTheHeroWearsOfItsOwnClassOrOfAny) {
    // The sword's 14 must keep it from the Mage, although the armour's 1 lets that through. The
    // ring's 0 fits every class.
    player.itemOpens.find(sample::kSword)->classDigits = 14;
    player.itemOpens.find(sample::kArmour)->classDigits = 1;
    player.itemOpens.find(sample::kRing)->classDigits = 0;
    ItemObject armour = worn(sample::kArmour, 2);
    // The expected armour has no soulCode, so the value set here must not come through.
    armour.soulCode = 111111;
    ItemObject onPet = worn(sample::kRing, 4);
    onPet.itemLocation = Location::WornByPet;

    // Id 77777 is dropped from both lists, and the ring on the pet is left out. The idrd tells the
    // two rings apart.
    const RankedHero hero =
        decode({{.skillId = 77777}}, {worn(sample::kSword, 1), armour, worn(sample::kRing, 3), onPet, worn(77777, 5)});
    EXPECT_TRUE(hero.skills.empty());
    ASSERT_EQ(hero.items.size(), 2u);
    EXPECT_EQ(*hero.items[0], worn(sample::kArmour, 2));
    EXPECT_EQ(hero.items[1]->idrd, 3);
}

TEST_F(RankedHeroFiles, GrantLevelsFromTheFirstSixLinesWithoutOverflow) {
    player.itemOpens.find(sample::kRing)->classDigits = 0;
    ItemObject ring = worn(sample::kRing, 1);
    ring.cell = 99;
    ring.line(1) = {kSkillLine, 3};
    ring.line(6) = {kSkillLine, 2};
    // Lies beyond the sixth line, so its 50 does not count: 7 + 3 + 2 = 12.
    ring.line(7) = {kSkillLine, 50};
    const SkillObject skill{.skillId = sample::kKnightSkill, .level = 7};
    EXPECT_EQ(decode({skill}, {ring}).skills.at(0)->totalLevel(), 12);

    ring.lines.fill({kSkillLine, kMost});
    // Two rings full of the largest int would overflow a plain sum; the total must stop at that
    // int.
    EXPECT_EQ(decode({skill}, {ring, ring}).skills.at(0)->totalLevel(), kMost);
}

TEST_F(RankedHeroFiles, GiveNoRecordsWhenTheyCannotBeDecoded) {
    SaveForm sound;
    getSkillNode(sound.root(), {.skillId = sample::kMageSkill});
    // Each file fails at another step: no content, bad base64, the wrong key, a cut, and XML left
    // open after a good decryption. The cut leaves 24 characters, or 18 bytes, which is no whole
    // number of XXTEA's four-byte words.
    for (const std::string& file : {std::string(), std::string("not base64!"), sound.encode("another key"),
                                    sound.encode(player.saveKey).substr(0, 24),
                                    base64Encode(xxteaEncrypt("<at><a a=\"5123\"", player.saveKey))}) {
        const RankedHero hero = decodeRankedHero({.skills = file, .items = file}, player);
        EXPECT_TRUE(hero.skills.empty() && hero.items.empty()) << file;
    }
}

}  // namespace
}  // namespace velor
