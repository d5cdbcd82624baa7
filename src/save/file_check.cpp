/*
 * Builds, reads and tests the record that closes a character's file. A writer sums its records'
 * check values, passes the sum to `of` and appends the result; a reader sums fresh check values,
 * builds the expected record the same way and compares it with the stored one. The record thus
 * ties a file to its owner, its kind and slot, and the character's save counter.
 */
#include "save/file_check.h"

#include <array>

#include <fmt/format.h>

#include "core/ids/texts.h"
#include "core/player_class.h"

namespace velor {
namespace {

const char* recordName(FileKind kind) {
    return kind == FileKind::Achievements || kind == FileKind::Quests ? "a3" : "a2";
}

/// Differs from kind to kind, so that one file cannot stand in for another, and is never 0.
CheckValue counterFactor(FileKind kind, int slotId) {
    // Indexed by FileKind, so the order must follow the enum. The bag in slot 1 gets 131 + 14 =
    // 145, and at save counter 3 its term is 435.
    constexpr std::array<CheckValue, 5> kBases{131, 257, 389, 521, 653};
    return kBases[static_cast<std::size_t>(kind)] + 14 * static_cast<CheckValue>(slotId);
}

}  // namespace

FileCheck FileCheck::of(FileKind kind, const CharObject& character, CheckValue sum) {
    const CheckValue counterTerm =
        static_cast<CheckValue>(character.saveCounter) * counterFactor(kind, character.slotId);
    return {.total = sum + Digest(9803).add(character.idrd).value(),
            .owner = character.idrd,
            .counterTerm = static_cast<int>(counterTerm)};
}

FileCheck FileCheck::read(FileKind kind, const SaveForm& file) {
    // An attribute that is missing reads as 0.
    const pugi::xml_node record = file.last(recordName(kind));
    return {.total = record.attribute("vl").as_uint(),
            .owner = record.attribute("vl2").as_int(),
            .counterTerm = record.attribute("vl5").as_int()};
}

pugi::xml_node FileCheck::appendTo(FileKind kind, SaveForm& file) const {
    pugi::xml_node record = file.append(recordName(kind));
    record.append_attribute("vl") = total;
    record.append_attribute("vl2") = owner;
    record.append_attribute("vl5") = counterTerm;
    return record;
}

FileRefusal invalidData(const PlayerClass& player, std::string_view prefix) {
    return {.message = std::string(prefix) + player.getText(Text::InvalidData)};
}

FileVerdict verifyFileCheck(const FileCheck& stored, const FileCheck& expected, std::string_view code,
                            const PlayerClass& player) {
    // The total holds a term of the owner, so another character's file would fail there too;
    // testing the owner first names the closer cause.
    if (stored.owner != expected.owner) return invalidData(player, fmt::format("[{}013] ", code));
    if (stored.total != expected.total) return invalidData(player, fmt::format("[{}014] ", code));
    if (stored.counterTerm != expected.counterTerm) return invalidData(player);
    return std::nullopt;
}

}  // namespace velor
