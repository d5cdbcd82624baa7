/*
 * Converts leaderboard entries from the server's reply, and to and from the form in which they are
 * cached. One list of keys and members serves all three ways: a reader or a writer is passed over
 * it, so a member added there is received, stored and restored alike.
 */
#include "views/misc/ranking/rank_object_open.h"

#include "core/receive_object.h"
#include "core/save_form.h"
#include "engine/strings.h"
#include "save/attributes.h"

namespace velor {
namespace {

constexpr std::size_t kMaxNameBytes = 59;

/// The reply's members and the stored attributes have the same names.
void entryFields(auto& entry, auto field) {
    // A key changed here no longer matches the server's replies or the pages already stored.
    field("id", entry.id);
    field("na", entry.name);
    field("lv", entry.level);
    field("mp", entry.heroClass);
    field("tp", entry.tp);
    field("vl1", entry.score);
    field("sk", entry.skills);
    field("it", entry.items);
    field("ra", entry.rank);
    field("rs", entry.resets);
    field("rsm", entry.rsm);
    field("ql", entry.masterTier);
}

struct MemberReader {
    const Payload& payload;

    // The member's type picks the overload, so a member that is neither an int nor a string needs
    // another one.
    void operator()(const char* key, int& value) const { value = payload.integer(key); }
    void operator()(const char* key, std::string& value) const { value = payload.text(key); }
};

RankObjectOpen readEntry(auto reader) {
    RankObjectOpen entry;
    entryFields(entry, reader);
    // A plain cut at byte 59 could fall inside a character of several bytes.
    entry.name = cutUtf8(entry.name, kMaxNameBytes);
    return entry;
}

}  // namespace

RankEntries readRankReply(const ReceiveObject& reply) {
    RankEntries entries;
    for (const Payload& payload : reply.answerData) entries.push_back(readEntry(MemberReader{payload}));
    return entries;
}

RankEntries readRankPage(const SaveForm& stored) {
    RankEntries entries;
    for (const pugi::xml_node record : stored.records()) entries.push_back(readEntry(AttributeReader{record}));
    return entries;
}

SaveForm writeRankPage(const RankEntries& entries) {
    SaveForm stored;
    // No field holds the display order: it rests on the order of the records alone.
    for (const RankObjectOpen& entry : entries) entryFields(entry, AttributeWriter{stored.append()});
    return stored;
}

}  // namespace velor
