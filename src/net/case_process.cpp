/*
 * Turns each request to the server into a script name, a list of named form values and a digest,
 * and hands them to the delegate. The public calls build the list and choose which raw values the
 * digest is taken over; not every value sent is part of it. They end in send, which has the
 * delegate add a loading first, or in sendUnseen, which does not.
 */
#include "net/case_process.h"

#include <fmt/format.h>

#include "core/records/cloud_save.h"
#include "engine/codec.h"
#include "engine/numbers.h"
#include "net/cloud_files.h"
#include "net/server_link.h"

namespace velor {
namespace {

ParaObject field(std::string name, std::string_view text) {
    return {std::move(name), escapeFormValue(text)};
}

// Digits and a minus sign need no escaping in a form.
ParaObject field(std::string name, std::int64_t number) {
    return {std::move(name), std::to_string(number)};
}

void addSummary(std::vector<ParaObject>& pairs, const CloudSlot& slot, int slotId) {
    const auto add = [&](std::string_view name, const auto& value) {
        pairs.push_back(field(formatText(name, slotId), value));
    };
    // Numbers the values from `index` on. For slot 1 the calls below give vl1_1 to vl1_5 and dv1_0
    // to dv1_8, so a value's place in the list is its name: one put in the middle would rename all
    // that follow.
    const auto addSeries = [&](std::string_view name, int index, std::initializer_list<int> values) {
        for (const int value : values) pairs.push_back(field(formatText(name, slotId, index++), value));
    };
    add("name%d", slot.name);
    add("lv%d", slot.level);
    addSeries("vl%d_%d", 1, {slot.heroClass, slot.lockId, slot.adsWatched, slot.expPercent, slot.bc});
    add("tcreate%d", slot.createTime);
    add("charidrd%d", slot.idrd);
    add("xver%d", slot.dataVersion);
    addSeries("dv%d_%d", 0,
              {slot.tp, slot.resets, slot.money, slot.honour, slot.masterTier, slot.isfake2, slot.meridianSum, slot.hig,
               slot.vlo});
}

}  // namespace

std::string urlEncode(std::string_view text) {
    std::string encoded;
    for (const char c : text) {
        if (isBetween(c, 'a', 'z') || isBetween(c, 'A', 'Z') || isBetween(c, '0', '9') ||
            isOneOf(c, '-', '.', '_', '~')) {
            encoded += c;
        } else {
            // The cast matters where char is signed: a byte above 127 would otherwise be formatted
            // as a negative number. In UTF-8, é becomes %C3%A9; a space becomes %20, not a plus.
            encoded += fmt::format("%{:02X}", static_cast<unsigned char>(c));
        }
    }
    return encoded;
}

void CaseProcess::checkFbOk(int id) {
    send("GetFb", {field("gamefbid", id)}, std::to_string(id));
}

void CaseProcess::deleteAccount(std::string_view user, std::string_view password) {
    send("DelAccount", {field("user", user), field("pass", password)}, fmt::format("{}{}", user, password));
}

// Both passwords are sent as given, without being compared here; only the first goes into the
// digest.
void CaseProcess::createAccount(int loginType, std::string_view user, std::string_view password,
                                std::string_view passwordAgain) {
    send("CreateAccount",
         {field("typelogin", loginType), field("user", user), field("pass", password), field("pass2", passwordAgain)},
         fmt::format("{}{}", user, password));
}

void CaseProcess::saveDataOnline(const CloudSave& save, std::string_view pass3) {
    std::vector pairs{field("user", save.user), field("pass", save.password), field("types", save.types)};
    // Slots are numbered from 1 in the order they are saved, and each pass below counts afresh, so
    // a slot has the same number in all its names.
    const auto forEachSlot = [&save](const auto& visit) {
        int slotId = 0;
        for (const CloudSlot& slot : save.slots) visit(slot, ++slotId);
    };
    // The passes keep the list in groups: the account ids of all slots, then their summaries, then
    // the files.
    forEachSlot([&](const CloudSlot& slot, int slotId) {
        pairs.push_back(field(formatText("accid%d", slotId), slot.boundAccountId));
    });
    forEachSlot([&](const CloudSlot& slot, int slotId) { addSummary(pairs, slot, slotId); });
    // The file contents are already encoded by urlEncode, so they bypass field(), which would
    // escape them again.
    pairs.push_back({kCharactersMember, urlEncode(save.charactersFile)});
    forEachSlot([&](const CloudSlot& slot, int slotId) {
        for (const CloudFile& file : cloudFilesOf(slotId)) pairs.push_back({file.member, urlEncode(slot.*file.text)});
        // Sent once rather than for each slot, right after the files of the first.
        if (slotId == 1) pairs.push_back(field("pass3", pass3));
    });
    pairs.push_back({kSharedChestMember, urlEncode(save.sharedChestFile)});
    // Taken over the user and password as they are, not over their escaped forms in the list.
    send("SaveData", pairs, save.user + save.password);
}

void CaseProcess::checkGift(int accountId, std::string_view code, std::string_view parabonus) {
    send("CheckGift", {field("id", accountId), field("code", code), field("parabonus", parabonus)},
         fmt::format("{}{}", accountId, code));
}

void CaseProcess::getRankByType(int accountId, int type, int page) {
    send("GetRankByType", {field("accid", accountId), field("type", type), field("page", page)},
         fmt::format("{}{}{}", accountId, type, page));
}

void CaseProcess::checkDate(int accountId) {
    // Goes without a loading, unlike the other requests.
    sendUnseen("checkGameVer", {field("accid", accountId)}, std::to_string(accountId));
}

void CaseProcess::getGifttime(int accountId, int slotId, std::uint32_t createTime) {
    // The time is sent as a signed 32-bit number: 2147483648 goes out as -2147483648.
    send("CheckGiftTime",
         {field("id", accountId), field("index", slotId), field("herotime", static_cast<int>(createTime))},
         std::to_string(accountId));
}

void CaseProcess::send(std::string_view name, const std::vector<ParaObject>& pairs, std::string_view keyed) {
    delegate_.addLoading();
    sendUnseen(name, pairs, keyed);
}

void CaseProcess::sendUnseen(std::string_view name, const std::vector<ParaObject>& pairs, std::string_view keyed) {
    delegate_.ClientExec(fmt::format("KORVAX/{}.php", name), pairs, md5Hex(keyed));
}

}  // namespace velor
