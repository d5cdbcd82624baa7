/*
 * Reads an uploaded form into files and character summaries, and replaces the account's stored
 * copy with them. A missing or oversized field comes out as 0 or empty text and marks the form, so
 * a caller has to ask the form before it stores the result. Storing moves the current files from
 * age 0 to age 1 and writes the new ones at age 0, the age that loading and sizing read.
 * Characters are matched to their rows by slot and creation time.
 */
#include "server/cloud_copies.h"

#include <algorithm>

#include "engine/strings.h"
#include "server/form.h"
#include "server/handlers.h"

namespace velor::server {
namespace {

constexpr std::size_t kLargestFile = 512 << 10;
constexpr std::size_t kLongestName = 60;
constexpr int kLastClass = 7;

constexpr const char* kSharedFiles[] = {"data", "itemin0_2222"};
constexpr const char* kSlotFiles[] = {"item%d",     "skill%d",     "archi%d",      "quest%d",
                                      "itemin%d_2", "itemin%d_22", "itemin%d_222", "itemin%d_22222"};

// For slot 2 the pattern "vl%d_1" names the field "vl2_1". A class outside 0 to 7 reads as 0, like
// an empty slot, but also marks the form as faulty.
CharacterSummary readSummary(Form& form, int slot) {
    const auto name = [slot](const char* pattern) { return formatText(pattern, slot); };
    return {.slot = slot,
            .boundAccount = form.integer(name("accid%d")),
            .created = form.integer(name("tcreate%d"), 0, UINT32_MAX),
            .randomId = form.integer(name("charidrd%d")),
            .name = form.text(name("name%d"), kLongestName),
            .heroClass = form.integer(name("vl%d_1"), 0, kLastClass),
            .level = form.integer(name("lv%d")),
            .experience = form.integer(name("vl%d_4")),
            .resets = form.integer(name("dv%d_1")),
            .tier = form.integer(name("dv%d_4")),
            .wealth = form.integer(name("dv%d_0")),
            .attendances = form.integer(name("vl%d_3"))};
}

/// A character that was uploaded before keeps its record of attendance, which an older copy cannot wind back.
void storeCharacter(Database::Transaction& store, std::int64_t account, const CharacterSummary& c) {
    // Another creation time means that another character now holds the slot, so the old row goes,
    // and its attendances with it.
    store.run("DELETE FROM characters WHERE account = ? AND slot = ? AND created != ?", {account, c.slot, c.created});
    // Does nothing when the row is there already. Replacing it instead would lose its id and the
    // columns that the update below leaves alone.
    store.run("INSERT OR IGNORE INTO characters (account, slot, created) VALUES (?, ?, ?)",
              {account, c.slot, c.created});
    // With 12 attendances stored, an upload of 9 leaves 12 and one of 15 makes it 15.
    store.run(
        "UPDATE characters SET random_id = ?, name = ?, class = ?, level = ?, experience = ?, resets = ?, tier = ?,"
        " wealth = ?, attendances = max(attendances, ?) WHERE account = ? AND slot = ?",
        {c.randomId, c.name, c.heroClass, c.level, c.experience, c.resets, c.tier, c.wealth, c.attendances, account,
         c.slot});
}

}  // namespace

Upload readUpload(Form& form) {
    Upload upload;
    const auto readFile = [&](const std::string& member) { upload.files[member] = form.text(member, kLargestFile); };
    for (const char* member : kSharedFiles) readFile(member);
    for (int slot = 1; slot <= kCharacterSlots; ++slot) {
        // An empty slot still has to send all its fields, as a missing one marks the form.
        for (const char* pattern : kSlotFiles) readFile(formatText(pattern, slot));
        const CharacterSummary character = readSummary(form, slot);
        if (character.heroClass != 0) upload.characters.push_back(character);
    }
    return upload;
}

std::size_t Upload::bytes() const {
    std::size_t total = 0;
    for (const auto& [member, content] : files) total += content.size();
    return total;
}

void storeUpload(Database::Transaction& store, std::int64_t account, const Upload& upload) {
    // The older copy goes first, or the update would run into its primary keys. After that only
    // age 0 is left to move.
    store.run("DELETE FROM files WHERE account = ? AND age = 1", {account});
    store.run("UPDATE files SET age = 1 WHERE account = ?", {account});
    for (const auto& [member, content] : upload.files) {
        store.run("INSERT INTO files VALUES (?, 0, ?, ?)", {account, member, content});
    }
    for (std::int64_t slot = 1; slot <= kCharacterSlots; ++slot) {
        const auto character = std::ranges::find(upload.characters, slot, &CharacterSummary::slot);
        if (character != upload.characters.end()) {
            storeCharacter(store, account, *character);
        } else {
            store.run("DELETE FROM characters WHERE account = ? AND slot = ?", {account, slot});
        }
    }
}

std::size_t copySize(Database::Transaction& store, std::int64_t account) {
    return static_cast<std::size_t>(
        store.number("SELECT coalesce(sum(length(content)), 0) FROM files WHERE account = ? AND age = 0", {account}));
}

Record loadCopy(Database::Transaction& store, std::int64_t account) {
    Record files;
    // After a failed query the result may be empty or cut short; only the outcome of the whole
    // transaction tells that from a real copy.
    store.run("SELECT member, content FROM files WHERE account = ? AND age = 0", {account},
              [&files](const Row& row) { files.emplace_back(row.text(0), std::string(row.text(1))); });
    return files;
}

}  // namespace velor::server
