#pragma once

#include <string_view>

#include "core/check_value.h"
#include "core/save_form.h"
#include "save/character_files.h"

namespace velor {

struct CharObject;

/// The kinds of file that a full save ties together.
enum class FileKind { Bag, Worn, Skills, Achievements, Quests };

/// The record that ends a character's file.
struct FileCheck {
    CheckValue total = 0;  ///< The check values of the file's records, plus a term of the owner.
    int owner = 0;
    int counterTerm = 0;

    /// What a file should carry whose records' check values add up to `sum`.
    static FileCheck of(FileKind kind, const CharObject& character, CheckValue sum);
    static FileCheck read(FileKind kind, const SaveForm& file);
    pugi::xml_node appendTo(FileKind kind, SaveForm& file) const;

    bool operator==(const FileCheck&) const = default;
};

/// The "invalid data" refusal, after a prefix that tells support which test failed.
FileRefusal invalidData(const PlayerClass& player, std::string_view prefix = "");

/// Tests the owner, the total and the counter term in turn. The first two are named "[<code>013]" and "[<code>014]".
FileVerdict verifyFileCheck(const FileCheck& stored, const FileCheck& expected, std::string_view code,
                            const PlayerClass& player);

}  // namespace velor
