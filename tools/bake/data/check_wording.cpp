/*
 * Checks the words of the tables at two moments. checkWording looks at the cells themselves, for
 * missing translations, percent signs and the gift code. checkLengths runs once the game's loader
 * has read the records, and compares each cell with what the loader kept of it.
 */
#include <fmt/format.h>

#include "bake/data/data_checks.h"
#include "bake/data/game_tables.h"
#include "core/ids/texts.h"
#include "core/player_class.h"

namespace velor {
namespace {

/// The game prints every wording of the tables as it stands, or as the argument of a format of its own.
void checkUnformatted(const TableRow& row, const std::string& column) {
    // Any percent sign is refused, even a doubled one.
    if (row.text(column).find('%') != std::string::npos)
        row.fail(fmt::format("`{}` takes no format arguments, so it has no % sign", column));
}

void checkTranslated(const TableRow& row, const std::string& prefix, bool required) {
    // An optional wording may be missing in both languages, but not in one: with only
    // `description_en` filled, `description_vi` is reported as empty.
    if (!required && !row.has(prefix + "en") && !row.has(prefix + "vi")) return;
    for (const char* language : {"en", "vi"}) {
        if (!row.has(prefix + language))
            row.fail(fmt::format("`{}{}` is empty", prefix, language));
        else
            checkUnformatted(row, prefix + language);
    }
}

void checkText(const TableRow& row, std::string_view localGiftCode) {
    // The columns of the text table are plainly `en` and `vi`, hence the empty prefix.
    checkTranslated(row, "", true);
    const bool tellsGiftCode = static_cast<Text>(row.integer("id")) == Text::GiftCodeGuide;
    for (const char* language : {"en", "vi"}) {
        const std::string& text = row.text(language);
        if (tellsGiftCode && text.find(localGiftCode) == std::string::npos) {
            row.fail(fmt::format("nothing else tells the player the gift code {}", localGiftCode));
        }
    }
}

// The member pointer says which field of the definition the column ends up in, so one function
// serves names, descriptions and texts.
template <class Definition>
void checkUncut(const Table& table, const DefinitionTable<Definition>& definitions, const std::string& column,
                std::string Definition::*field) {
    for (const TableRow& row : table) {
        const Definition* definition = definitions.find(static_cast<decltype(Definition::id)>(row.integer("id")));
        // Any difference counts as a cut, so cell and field must match byte for byte. A row for
        // which the loader holds no definition is passed over.
        if (!definition || definition->*field == row.text(column)) continue;
        row.fail(fmt::format("`{}` is too long: it would be cut to \"{}\"", column, definition->*field));
    }
}

}  // namespace

void checkWording(const GameTables& tables, std::string_view localGiftCode) {
    for (const DataFile& file : kDataFiles) {
        for (const TableRow& row : tables[file.kind]) {
            if (file.kind == DataKind::Text) {
                checkText(row, localGiftCode);
                continue;
            }
            checkTranslated(row, "name_", true);
            checkTranslated(row, "description_", false);
            // Only NPCs must have something to say. For the other tables a text is optional, but
            // still needs both languages once it has one.
            checkTranslated(row, "text_", file.kind == DataKind::Npc);
        }
    }
}

void checkLengths(const GameTables& tables, const PlayerClass& loaded) {
    // One call covers only the language that `loaded` was read in, so both languages take two
    // calls, each with its own PlayerClass.
    const std::string language = loaded.inLanguage("_vi", "_en");
    const std::string name = "name" + language;
    const std::string description = "description" + language;
    checkUncut(tables[DataKind::Hero], loaded.heroOpens, name, &HeroObjectOpen::name);
    checkUncut(tables[DataKind::Item], loaded.itemOpens, name, &ItemObjectOpen::name);
    checkUncut(tables[DataKind::Item], loaded.itemOpens, description, &ItemObjectOpen::description);
    checkUncut(tables[DataKind::Skill], loaded.skillOpens, name, &SkillObjectOpen::name);
    checkUncut(tables[DataKind::Skill], loaded.skillOpens, description, &SkillObjectOpen::description);
    checkUncut(tables[DataKind::Monster], loaded.monterOpens, name, &MonterObjectOpen::name);
    checkUncut(tables[DataKind::Npc], loaded.npcOpens, name, &NpcObjectOpen::name);
    checkUncut(tables[DataKind::Npc], loaded.npcOpens, "text" + language, &NpcObjectOpen::text);
    checkUncut(tables[DataKind::Quest], loaded.questOpens, name, &QuestObjectOpen::name);
    checkUncut(tables[DataKind::Achievement], loaded.archiOpens, name, &ArchiObjectOpen::name);
    checkUncut(tables[DataKind::World], loaded.worldObjects, name, &WorldObject::name);
}

}  // namespace velor
