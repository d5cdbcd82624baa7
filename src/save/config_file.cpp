/*
 * Moves settings, play window and account details between the player state and a config record,
 * and reads the account from a key-value store as well. Small field lists serve both writing and
 * reading, split into groups because some groups are read only when the record has them. What a
 * record lacks is treated in three ways: switches fall back to 0 or false, the date window gets a
 * provisional span, and account, server and language keep what the player already has.
 */
#include "save/config_file.h"

#include "core/player_class.h"
#include "engine/clock.h"
#include "engine/key_value_store.h"
#include "engine/strings.h"
#include "save/attributes.h"
#include "save/date_window.h"

namespace velor {
namespace {

/// The span in which this release may be played without asking the server.
constexpr Day kReleaseStart{2020, 1, 1};
constexpr Day kReleaseEnd{2099, 12, 31};
constexpr UnixTime kProvisionalSeconds = 3 * 24 * 60 * 60;

// `player` is const when writing and changeable when reading, which is why its type is left open.
// `field` is passed by value, but its xml_node is only a handle, so each copy works on the same
// record.
void switchFields(auto& player, auto field) {
    field("a1", player.autoOption1);
    field("a2", player.autoOption2);
    field("a3", player.autoOption3);
    field("a4", player.autoOption4);
    field("a5", player.autoOption5);
    field("a6", player.autoOption6);
    field("a7", player.autoOption7);
    field("a8", player.autoOption8);
    field("ac1", player.autoC1);
    field("ac2", player.autoC2);
    field("ab1", player.autoB1);
    field("ab2", player.autoB2);
    field("akc", player.autoRange);
    field("sound", player.musicOn);
    field("soundeff", player.effectsOn);
}

// The day travels with its check value, so a stored pair comes back as it was written.
void lastDayFields(auto& player, auto field) {
    field("y", player.dateY);
    field("m", player.dateM);
    field("d", player.dateD);
    field("cky", player.dateCk);
}

void firstDayFields(auto& player, auto field) {
    field("y2", player.dateY2);
    field("m2", player.dateM2);
    field("d2", player.dateD2);
    field("cky2", player.dateCk2);
}

void accountFields(auto& player, auto field) {
    field("accid", player.accountId);
    field("xuser", player.userName);
    field("xpass", player.password);
}

void cutAccountTexts(PlayerClass& player) {
    player.userName = cutUtf8(player.userName, PlayerClass::kMaxUserNameBytes);
    player.password = cutUtf8(player.password, PlayerClass::kMaxPasswordBytes);
    player.accountText = cutUtf8(player.accountText, PlayerClass::kMaxAccountTextBytes);
}

void readDateWindow(pugi::xml_node record, PlayerClass& player, const Clock& clock) {
    const UnixTime now = clock.now();
    const Day today = Day::of(clock.local(now));
    if (record.attribute("y")) {
        lastDayFields(player, AttributeReader{record});
        if (!record.attribute("cky")) setLastDay(player, lastDay(player));
    } else {
        // Without a stored day, the window reaches three days either way from the device's clock:
        // at noon on the 15th it runs from the 12th to the 18th. With a clock past the release's
        // span, the last day is a default Day instead; the first day is treated likewise when the
        // clock is before it.
        setLastDay(player, today > kReleaseEnd ? Day{} : Day::of(clock.local(now + kProvisionalSeconds)));
    }
    if (record.attribute("y2")) {
        firstDayFields(player, AttributeReader{record});
    } else {
        setFirstDay(player, today < kReleaseStart ? Day{} : Day::of(clock.local(now - kProvisionalSeconds)));
    }
}

}  // namespace

SaveForm writeConfigFile(const PlayerClass& player) {
    SaveForm file;
    AttributeWriter field{file.append()};
    switchFields(player, field);
    field("lang", player.languageCode);
    field("timerank", player.rankCacheTime);
    lastDayFields(player, field);
    firstDayFields(player, field);
    field("svid", player.serverId);
    accountFields(player, field);
    field("fix39", player.fix39);
    field("fix54", player.fix54);
    field("gfirst", player.firstGame);
    field("act", player.act);
    return file;
}

void readConfigFile(const SaveForm& file, PlayerClass& player, const Clock& clock) {
    // With several records, the later ones overwrite the earlier. With none, nothing but the
    // length of the account texts can change.
    for (const pugi::xml_node record : file.records()) {
        const AttributeReader field{record};
        switchFields(player, field);
        if (const pugi::xml_attribute language = record.attribute("lang")) {
            // pugixml takes a text starting with 1, t, T, y or Y as true, and that means
            // Vietnamese here; other values mean English.
            player.languageCode = language.as_bool() ? PlayerClass::kVietnamese : PlayerClass::kEnglish;
        }
        if (record.attribute("timerank")) field("timerank", player.rankCacheTime);
        field("fix39", player.fix39);
        field("fix54", player.fix54);
        // Unlike the other flags, this one reads as true when absent, so defaultConfigFile has to
        // write its false out.
        player.firstGame = record.attribute("gfirst").as_bool(true);
        field("act", player.act);
        readDateWindow(record, player, clock);
        // Without this test, a record that has no account would overwrite the player's id with 0
        // and both texts with "".
        if (record.attribute("accid")) accountFields(player, field);
        if (record.attribute("svid")) field("svid", player.serverId);
    }
    cutAccountTexts(player);
}

SaveForm defaultConfigFile() {
    PlayerClass player;
    player.musicOn = player.effectsOn = true;
    player.firstGame = false;
    // Until told otherwise, auto-play keeps what it wins (gear with options, gold and potions), and when the potions
    // run out or the bag is full it goes to town, sells the ordinary gear, buys potions and comes back to the same
    // spot.
    player.autoOption1 = player.autoOption4 = player.autoOption5 = true;
    player.autoOption2 = player.autoOption3 = player.autoOption6 = true;
    player.autoC1 = player.autoC2 = 3;
    player.autoB1 = player.autoB2 = 50;
    player.autoRange = 150;
    // Written out as stored days, these spare a new device the provisional window: readDateWindow
    // finds "y" and "y2" and takes them. They must be set before the file is written below.
    setLastDay(player, kReleaseEnd);
    setFirstDay(player, kReleaseStart);

    SaveForm file = writeConfigFile(player);
    // Without "lang", readConfigFile leaves the player's language as it is; kept in, the language
    // of the blank player above would replace it.
    file.last(SaveForm::kRecord).remove_attribute("lang");
    return file;
}

void writeAccountSlots(KeyValueStore& store, const PlayerClass& player) {
    store.setInt("xvl1_1", 328829);
    store.setInt("xvl2", 86251);
    store.setInt("xvl2_2", 59214);
    store.setBool("xvl3_is", player.accountSaved);
    store.setString("xvl3", "k927mqzt");
    store.setString("xvl4", "pqrhnlu");
    store.setString("xvl3_n", "tmwxkbjc");
}

void readAccountSlots(const KeyValueStore& store, PlayerClass& player) {
    player.gaId = store.getInt("xvl1_1");
    // The account id, server, user name and password can also come from readConfigFile, so
    // whichever of the two runs last decides them.
    player.accountId = store.getInt("xvl2");
    player.serverId = store.getInt("xvl2_2");
    player.accountSaved = store.getBool("xvl3_is");
    player.userName = store.getString("xvl3");
    player.password = store.getString("xvl4");
    player.accountText = store.getString("xvl3_n");
    // Cut here too, so that the length limits hold whichever source the texts came from.
    cutAccountTexts(player);
}

}  // namespace velor
