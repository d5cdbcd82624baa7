// An account's copy of its characters: the files, which are opaque here, and a summary of each character.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "server/database.h"
#include "server/reply.h"

namespace velor::server {

class Form;

/// Several times the copy of an account whose three heroes have filled every bag and chest.
constexpr std::size_t kLargestCopy = 2 << 20;

struct CharacterSummary {
    std::int64_t slot;
    std::int64_t boundAccount;
    std::int64_t created;
    std::int64_t randomId;
    std::string_view name;
    std::int64_t heroClass;
    std::int64_t level;
    std::int64_t experience;  ///< In percent of the level.
    std::int64_t resets;
    std::int64_t tier;
    std::int64_t wealth;
    std::int64_t attendances;
};

/// Points into the form that it was read from.
struct Upload {
    std::vector<CharacterSummary> characters;  ///< Without the empty slots.
    std::map<std::string, std::string_view> files;

    /// Of all the files.
    std::size_t bytes() const;
};

Upload readUpload(Form& form);
void storeUpload(Database::Transaction& store, std::int64_t account, const Upload& upload);
/// The files by their members' names; empty when the account has no copy.
Record loadCopy(Database::Transaction& store, std::int64_t account);
/// Of the files that `loadCopy` reads, in characters.
std::size_t copySize(Database::Transaction& store, std::int64_t account);

}  // namespace velor::server
