/*
 * Plans two jobs: one turns the tables into encoded data files and their sum, the other writes the
 * default saves. planData reads the settings while planning and hands the jobs copies. The first
 * job checks the tables, then reads each form back through LoadClass, and checks the lengths last,
 * on what was loaded.
 */
#include "bake/data/data_stage.h"

#include "bake/data/data_checks.h"
#include "bake/data/data_forms.h"
#include "bake/data/game_tables.h"
#include "core/player_class.h"
#include "engine/settings.h"
#include "save/characters_file.h"
#include "save/config_file.h"
#include "save/file_names.h"

namespace velor {
namespace {

void checkTables(const GameTables& tables, const Settings& settings) {
    checkNamedIds(tables);
    checkWording(tables, settings.get("localGiftCode"));
    checkItems(tables);
    checkSkills(tables);
    checkWorld(tables);
    checkQuestsAndAchievements(tables);
}

void bakeDataFiles(JobContext& job, const Settings& settings) {
    const GameTables tables(job);
    checkTables(tables, settings);

    // The game's own loader gives the sum, and shows what it would make of each language.
    PlayerClass english;
    PlayerClass vietnamese;
    // Must be set before the records are read: checkLengths later compares the cells of this
    // language with what the loader kept.
    vietnamese.languageCode = PlayerClass::kVietnamese;
    CheckValue sum = 0;
    for (const DataFile& file : kDataFiles) {
        const SaveForm form = toDataForm(file.kind, tables[file.kind]);
        // Only one of the two readings is added up, or each file would count twice.
        sum += LoadClass::readRecords(file.kind, form, english);
        LoadClass::readRecords(file.kind, form, vietnamese);
        job.write(file.path, form.encode(settings.get(file.keySetting)));
    }
    job.write(kStaticSumPath, std::to_string(sum));
    // Waits until the loop is done, because it compares definitions of nearly every kind.
    checkLengths(tables, english);
    checkLengths(tables, vietnamese);
}

void bakeDefaultSaves(JobContext& job, const std::string& saveKey) {
    job.write(save_file::kDefaultConfigAsset, defaultConfigFile().encode(saveKey));
    job.write(save_file::kDefaultCharactersAsset, defaultCharactersFile().encode(saveKey));
}

std::vector<Job> planData(ContentReader& content) {
    // The environment can override a setting, so the values go into the recipes in place of the file.
    const Settings settings(content.read(std::string(Settings::kFileName)));
    const std::string saveKey = settings.get("saveKey");

    // The lambda holds its own copy of the settings, since it runs after planData has returned.
    Job tables{.name = "tables", .recipe = settings.get("localGiftCode"), .run = [settings](JobContext& job) {
                   bakeDataFiles(job, settings);
               }};
    for (const DataFile& file : kDataFiles) {
        tables.inputs.push_back(GameTables::pathOf(file.kind));
        // The blank keeps neighbouring values apart: "ab" and "c" must not give the same recipe as
        // "a" and "bc".
        tables.recipe += ' ' + settings.get(file.keySetting);
    }
    return {tables, {.name = "default saves", .recipe = saveKey, .run = [saveKey](JobContext& job) {
                         bakeDefaultSaves(job, saveKey);
                     }}};
}

}  // namespace

BakeStage dataStage() {
    return {"data", {"tools/bake/data", "src/core", "src/save"}, planData};
}

}  // namespace velor
