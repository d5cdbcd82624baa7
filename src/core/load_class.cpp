/*
 * Fills the player's definition tables from the data files and checks them against a stored sum.
 * setPlayer empties the tables, decodes each file of kDataFiles and hands it to readRecords, which
 * picks the table by kind. readTable then puts a RecordReader on each record, and the read
 * overload for the table's type copies the attributes into a definition. The numbers handed out
 * also enter the record's term, and the terms add up to the total that setPlayer compares at the
 * end. A number fetched without the reader would escape that sum.
 */
#include "core/load_class.h"

#include <cmath>
#include <string>
#include <utility>

#include "core/definitions/static_checks.h"
#include "core/player_class.h"
#include "core/save_form.h"
#include "engine/files.h"
#include "engine/log.h"
#include "engine/numbers.h"
#include "engine/settings.h"
#include "engine/strings.h"

namespace velor {
namespace {

constexpr int kWorldMapHeight = 480;

/// Reads one record's attributes, and gathers every number that it hands out into the record's term of the static sum.
class RecordReader {
public:
    // The term starts from the kind, so equal numbers in records of two kinds do not start from
    // the same value.
    RecordReader(pugi::xml_node record, DataKind kind, bool vietnamese)
        : record_(record), vietnamese_(vietnamese), term_(static_cast<CheckValue>(kind)) {}

    // pugixml gives 0 for an absent attribute, which is counted like a written 0.
    int number(const char* key) { return counted(record_.attribute(key).as_int()); }
    // Attributes count from 1 and indexes from 0: key 'u' with index 0 reads "u1".
    int number(char key, std::size_t index) { return number((key + std::to_string(index + 1)).c_str()); }
    bool flag(const char* key) { return counted(record_.attribute(key).as_bool()); }

    // Only whole thousandths enter the term, so float noise cannot change it: 0.35 counts as 350.
    // The caller still gets the unrounded value.
    float real(const char* key) {
        const float value = record_.attribute(key).as_float();
        counted(toInt(std::round(value * 1000)));
        return value;
    }

    /// The number of the icon or model, which is the record's id unless it says otherwise.
    int look(int id) {
        // The term takes the attribute as written, even a 0, and not the id that replaces it.
        const int own = number("a");
        return own != 0 ? own : id;
    }

    // Text stays out of the term, so the sum is the same in both languages. The limit is in bytes:
    // accented Vietnamese letters take two or three each in UTF-8, so fewer letters may fit.
    std::string name(std::size_t maxBytes) const { return cutUtf8(text(vietnamese_ ? "n" : "ne"), maxBytes); }
    std::string description(std::size_t maxBytes) const { return cutUtf8(text(vietnamese_ ? "d" : "de"), maxBytes); }

    CheckValue term() const { return term_.value(); }

private:
    template <class Number>
    Number counted(Number value) {
        term_.add(value);
        return value;
    }

    const char* text(const char* key) const { return record_.attribute(key).as_string(); }

    pugi::xml_node record_;
    bool vietnamese_;
    Digest term_;
};

// In each read overload, a call to the reader also feeds the term. Reading an attribute twice or
// dropping one therefore changes what the sum is made of, even if the definition looks the same.
void read(RecordReader& in, HeroObjectOpen& hero) {
    hero.id = static_cast<HeroClass>(in.number("i"));
    hero.gFlag = in.flag("g");
    hero.scale = in.real("s");
    hero.name = in.name(30);
}

void read(RecordReader& in, ItemObjectOpen& item) {
    item.id = in.number("i");
    item.icon = in.look(item.id);
    item.kind = static_cast<ItemKind>(in.number("t"));
    item.setId = in.number("g");
    item.name = in.name(75);
    item.description = in.description(180);
    item.width = in.number("c");
    item.height = in.number("h");
    item.requiredLevel = in.number("l");
    item.reqAttr1 = in.number("s");
    item.reqAttr2 = in.number("v");
    item.classDigits = in.number("p");
    item.marker = in.number("r");
    // Computed from the item itself, so it has to follow the fields set above.
    item.staticCk = getStaticCk(item);
}

void read(RecordReader& in, SkillObjectOpen& skill) {
    skill.id = in.number("i");
    skill.classCode = in.number("h");
    skill.requiredLevel = in.number("l");
    skill.maxLevel = in.number("m");
    skill.skillType = static_cast<SkillType>(in.number("t"));
    skill.treeColumn = in.number("w");
    skill.name = in.name(50);
    skill.description = in.description(250);
    // The first effect takes u1, v1 and n1, the second u2, v2 and n2, and so on for as many as the
    // definition holds.
    for (std::size_t i = 0; i < skill.effects.size(); ++i) {
        skill.effects[i].code = in.number('u', i);
        skill.effects[i].base = in.number('v', i);
        skill.effects[i].perLevel = in.number('n', i);
    }
    skill.oValue = in.number("o");
    skill.jValue = in.number("j");
    skill.range = in.number("b");
    skill.cooldown = in.number("r");
    skill.eValue = in.number("e");
    skill.sValue = in.real("s");
    skill.staticCk = getStaticCk(skill);
}

void read(RecordReader& in, MonterObjectOpen& monster) {
    monster.id = in.number("i");
    monster.model = in.look(monster.id);
    monster.scale = in.real("s");
    monster.name = in.name(35);
    monster.aggroRange = in.number("k");
}

void read(RecordReader& in, NpcObjectOpen& npc) {
    npc.id = in.number("i");
    npc.model = in.look(npc.id);
    npc.scale = in.real("s");
    npc.name = in.name(35);
    npc.text = in.description(100);
    for (std::size_t i = 0; i < npc.services.size(); ++i) npc.services[i] = in.number('m', i);
    npc.bValue = in.number("b");
    npc.staticCk = getStaticCk(npc);
}

void read(RecordReader& in, QuestObjectOpen& quest) {
    quest.id = in.number("i");
    quest.name = in.name(50);
    quest.requiredLevel = in.number("l");
    quest.npcId = in.number("nb");
    quest.mapId = in.number("ma");
    quest.monsterId = in.number("m1");
    quest.bossId = in.number("m2");
    quest.killsNeeded = in.number("cm1");
    quest.itemToBring = in.number("ir");
    quest.goldReward = in.number("g");
    quest.rewardItem1 = in.number("i1");
    quest.rewardItem2 = in.number("i2");
    quest.rewardItem3 = in.number("i3");
    quest.recordCk = getRecordCk(quest);
    quest.staticCk = getStaticCk(quest);
}

void read(RecordReader& in, ArchiObjectOpen& achievement) {
    achievement.id = in.number("i");
    achievement.name = in.name(45);
    // These are i1, i2 and so on, apart from the plain "i" that holds the id.
    for (std::size_t i = 0; i < achievement.values.size(); ++i) achievement.values[i] = in.number('i', i);
    achievement.gValue = in.number("g");
    achievement.recordCk = getRecordCk(achievement);
    achievement.staticCk = getStaticCk(achievement);
}

void read(RecordReader& in, WorldObject& node) {
    node.id = in.number("i");
    node.name = in.name(45);
    node.nodeType = in.number("t");
    node.requiredLevel = in.number("lv");
    node.monsterSet = in.number("m");
    node.linkNode1 = in.number("c1");
    node.linkNode2 = in.number("c2");
    node.zone = in.number("z");
    node.x = in.number("__x");
    // Turns the vertical axis over: a __y of 100 becomes 380. The subtraction is done in 64 bits
    // because a very negative __y would overflow an int. The term keeps the __y of the file.
    node.y = saturate(std::int64_t{kWorldMapHeight} - in.number("__y"));
    node.staticCk = getStaticCk(node);
}

template <class Definition>
CheckValue readTable(DataKind kind, const SaveForm& file, bool vietnamese, DefinitionTable<Definition>& table) {
    const bool canBeSwitchedOff = kind == DataKind::Npc || kind == DataKind::World;
    CheckValue sum = 0;
    for (const pugi::xml_node record : file.records()) {
        // A record without "v" counts as switched off. It is skipped before a reader exists, so it
        // adds nothing to the sum either, and switching one on or off changes the expected total.
        if (canBeSwitchedOff && !record.attribute("v").as_bool()) continue;
        RecordReader in(record, kind, vietnamese);
        Definition definition;
        read(in, definition);
        table.put(std::move(definition));
        // Plain addition, so the order of the records does not affect the total.
        sum += in.term();
    }
    return sum;
}

// A text is known by its position alone. A record without the attribute still adds an empty text,
// which keeps the later ones in place.
void readTexts(const SaveForm& file, PlayerClass& player) {
    const char* key = player.inLanguage("n", "e");
    for (const pugi::xml_node record : file.records()) player.texts.emplace_back(record.attribute(key).as_string());
}

// Needed before each load: the texts are appended, so a second load would otherwise put its texts
// behind the old ones.
void clearStaticData(PlayerClass& player) {
    player.texts.clear();
    player.heroOpens.clear();
    player.itemOpens.clear();
    player.skillOpens.clear();
    player.monterOpens.clear();
    player.npcOpens.clear();
    player.questOpens.clear();
    player.archiOpens.clear();
    player.worldObjects.clear();
}

}  // namespace

// Returns true only if each file was readable and the sum matches. On false the tables are not
// emptied again, so they may hold part or all of the data.
bool LoadClass::setPlayer(PlayerClass& player) const {
    clearStaticData(player);
    bool isComplete = true;
    CheckValue staticSum = 0;
    for (const DataFile& dataFile : kDataFiles) {
        const SaveForm file =
            SaveForm::decode(files_.readAsset(dataFile.path).value_or(""), settings_.get(dataFile.keySetting));
        // The loop goes on after a failure, so one run logs each unreadable file.
        if (!file.isReadable()) {
            logMissing("data file", dataFile.path);
            isComplete = false;
        }
        staticSum += readRecords(dataFile.kind, file, player);
    }
    if (!isComplete) return false;
    // Compared as decimal text, with the space around the stored number trimmed. If the sum file
    // cannot be read, the empty text matches no number and the load fails.
    if (trimmed(files_.readAsset(kStaticSumPath).value_or("")) == std::to_string(staticSum)) return true;
    logText("the data files do not add up to %s", kStaticSumPath);
    return false;
}

CheckValue LoadClass::readRecords(DataKind kind, const SaveForm& file, PlayerClass& player) {
    // The type of the table passed in decides the Definition of readTable, and with it the read
    // overload.
    const auto into = [&](auto& table) { return readTable(kind, file, player.isVietnamese(), table); };
    switch (kind) {
        // Texts leave the switch and return 0, so they take no part in the sum.
        case DataKind::Text: readTexts(file, player); break;
        case DataKind::Hero: return into(player.heroOpens);
        case DataKind::Item: return into(player.itemOpens);
        case DataKind::Skill: return into(player.skillOpens);
        case DataKind::Monster: return into(player.monterOpens);
        case DataKind::Npc: return into(player.npcOpens);
        case DataKind::Quest: return into(player.questOpens);
        case DataKind::Achievement: return into(player.archiOpens);
        case DataKind::World: return into(player.worldObjects);
    }
    return 0;
}

}  // namespace velor
