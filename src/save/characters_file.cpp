/*
 * Turns characters into records of a save form and back. Both directions walk the one list in
 * forEachField, with a writer or a reader, so they agree on the keys. The hero class is the
 * exception: it travels through a separate number, shifted by an offset made from `idrd`, and can
 * be revealed only when `idrd` has been read. Reading judges nothing itself, but hands its
 * findings on beside each character.
 */
#include "save/characters_file.h"

#include <string>
#include <utility>

#include "core/player_class.h"
#include "engine/strings.h"
#include "save/attributes.h"
#include "save/check_values.h"
#include "save/wallet.h"

namespace velor {
namespace {

/// Every disguised class is above this, so that a class written in the clear shows.
constexpr int kHighestPlainClass = 999;

/// Stays within 31 bits for every `idrd` that creation draws.
std::uint32_t classOffset(const CharObject& character) {
    // An `idrd` of 2 gives 2 * 1777 + 4133 = 7687. Even 0 gives 4133, well above
    // kHighestPlainClass.
    return static_cast<std::uint32_t>(character.idrd) * 1777 + 4133;
}

int disguiseClass(const CharObject& character) {
    // 0 is kept for the empty slot, and revealClass turns it back into None without using the
    // offset.
    if (character.isEmpty()) return 0;
    return static_cast<int>(static_cast<std::uint32_t>(character.hero.heroClass) + classOffset(character));
}

// The character's `idrd` must already be filled in. With an `idrd` of 2, a stored 7690 gives 7690
// - 7687 = 3. A class stored in the clear, such as 3, would give -7684 instead, so the caller has
// to look at `hasSoundClass` before using the class.
HeroClass revealClass(int storedClass, const CharObject& character) {
    if (storedClass == 0) return HeroClass::None;
    return static_cast<HeroClass>(static_cast<int>(static_cast<std::uint32_t>(storedClass) - classOffset(character)));
}

/// The attributes of a record, in the order of the file.
template <class Character, class Field>
void forEachField(Character& c, int& storedClass, Field field) {
    // The keys count from 1 while the index counts from 0: `controls[0]` is stored as "control1".
    // The array's size decides how many keys there are.
    const auto numbered = [&field](const char* key, auto& values) {
        for (std::size_t i = 0; i < values.size(); ++i) field((key + std::to_string(i + 1)).c_str(), values[i]);
    };
    // The reader finds attributes by key, and one that is absent gives 0, false or "". A key
    // renamed here would therefore silently lose its value from files already saved, while a new
    // key reads as empty from them.
    field("id", c.slotId);
    field("islock", c.isLocked);
    field("idlock", c.lockId);
    field("iwp", c.wornWeaponCode);
    field("iwi", c.wornWingId);
    field("cver", c.dataVersion);
    field("cnch", c.cnch);
    field("cntd", c.clockFaultCount);
    field("accid1", c.boundAccountId);
    field("idrd", c.idrd);
    field("isputname", c.renamed);
    field("money", c.money);
    field("gold", c.gold);
    field("vdvl", c.honour);
    field("mapsave", c.savedMapId);
    field("matk", c.campaignZone);
    field("mrou", c.campaignRound);
    field("countevent3", c.eventDrawCount);
    field("isdenbu1", c.compensationTaken);
    field("isruong1", c.chestTaken1);
    field("isruong2", c.chestTaken2);
    field("idx50", c.idx50);
    field("tcp1", c.blessingDraws);
    field("dv1", c.blessingPoints);
    field("t306", c.t306);
    field("clo", c.playCount);
    field("cll", c.guardSumExp);
    field("clrs", c.guardSumRs);
    field("clmh", c.guardSumA);
    field("lmr", c.guardSumB);
    field("trd", c.trd);
    field("datauindex", c.challengeStage);
    field("datautype", c.challengeStat);
    field("datauvl", c.challengeValue);
    field("satthuindex", c.bountyIndex);
    field("satthutype", c.bountyMonster);
    field("satthuvl", c.bountyNode);
    field("satthuti", c.bountyCount);
    field("hig", c.hig);
    field("timebuysilver", c.nextFreeGoldTime);
    field("timetayha", c.tayhaTime);
    field("name", c.name);
    field("map", c.mapId);
    field("__x", c.posX);
    field("__y", c.posY);
    numbered("control", c.controls);
    field("tlid", c.thelucChoice);
    field("tlsc", c.thelucCount);
    field("ldsc", c.ldsc);
    field("cno", c.cno);
    field("isgiftcode", c.giftCodeUsed);
    field("timevideo", c.videoTime);
    field("timereceive", c.receiveTime);
    field("tnti", c.merchantTime);
    field("tnma", c.merchantMap);
    field("timeinvite", c.nextAttendanceTime);
    field("timeshare", c.shareTime);
    field("isinvitefirst", c.inviteFirst);
    field("issharefirst", c.shareFirst);
    field("cinvite", c.attendanceCount);
    // Not the hero's class itself: the writer gets the disguised number, and the reader leaves the
    // number for revealClass.
    field("hoid", storedClass);
    field("lv", c.hero.level);
    field("exp", c.hero.exp);
    field("rs", c.hero.resets);
    field("ql", c.hero.masterTier);
    field("tp", c.hero.tp);
    field("rsm", c.hero.rsm);
    numbered("t", c.hero.spentPoints);
    field("isckol2", c.serverChecked);
    field("isfake2", c.isfake2);
    field("isar2", c.isar2);
    field("vlo", c.vlo);
    field("isgr2", c.isgr2);
    field("cc50", c.cc50);
    field("cc20", c.cc20);
    field("cc30", c.cc30);
    field("ccnm", c.ccnm);
    field("cpb1", c.cpb1);
    field("cact", c.cact);
    field("itp1", c.itp1);
    field("itp2", c.itp2);
    field("itp3", c.itp3);
    field("itp4", c.itp4);
    field("itp5", c.itp5);
    field("cco", c.checkCount);
    field("countads2", c.adsWatched);
    field("cah", c.cah);
    field("cqt", c.cqt);
    field("timec", c.createTime);
    field("cet", c.saveCounter);
    field("cin", c.cin);
    field("htg", c.lastSeenTime);
    field("htb", c.lastBossTime);
    field("bc", c.hero.bc);
    field("ckhi", c.hero.innerEnergy);
    numbered("kmach", c.hero.meridians);
    // Both check values are written as the character holds them, so a character has to be sealed
    // before it is written.
    field("ck", c.dataCk2);
    field("ck42", c.dataCk4);
}

CharacterRecord readCharacter(pugi::xml_node record) {
    CharObject character;
    int storedClass = 0;
    forEachField(character, storedClass, AttributeReader{record});
    // The check values do not cover the name, so cutting it breaks no seal.
    character.name = cutUtf8(character.name, CharObject::kMaxNameBytes);
    character.hero.heroClass = revealClass(storedClass, character);
    sealWallet(character);
    // A stored 0 passes as sound because it marks an empty slot; 1 to 999 and negative numbers do
    // not. The version is judged by whether the attribute exists, since an absent one and a stored
    // 0 both read as 0. Neither answer needs the character, which has been moved from by then.
    return {.character = std::move(character),
            .hasSoundClass = storedClass == 0 || storedClass > kHighestPlainClass,
            .hasVersion = !record.attribute("cver").empty()};
}

}  // namespace

SaveForm writeCharactersFile(const std::vector<CharObject>& characters) {
    SaveForm file;
    for (const CharObject& character : characters) {
        // The disguise is kept in a local, so the characters themselves stay unchanged. Empty
        // slots get a record too.
        int storedClass = disguiseClass(character);
        forEachField(character, storedClass, AttributeWriter{file.append()});
    }
    return file;
}

std::vector<CharacterRecord> readCharactersFile(const SaveForm& file) {
    std::vector<CharacterRecord> records;
    for (const pugi::xml_node record : file.records()) records.push_back(readCharacter(record));
    return records;
}

SaveForm defaultCharactersFile() {
    std::vector<CharObject> slots(PlayerClass::kCharacterSlots);
    int slotId = 0;
    for (CharObject& slot : slots) {
        // Slot ids start at 1, not 0.
        slot.slotId = ++slotId;
        slot.dataVersion = CharObject::kCurrentDataVersion;
        slot.hero.level = 1;
        // Comes last, because the check values cover the slot id, data version and level set
        // above.
        resealCheckValues(slot);
    }
    return writeCharactersFile(slots);
}

}  // namespace velor
