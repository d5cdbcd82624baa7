#include <algorithm>
#include <array>
#include <fstream>

#include "engine/clock.h"
#include "engine/log.h"
#include "engine/numbers.h"
#include "server/database.h"
#include "server/form.h"
#include "server/handlers.h"

namespace velor::server {
namespace {

constexpr Message kUnknownCode{"The gift code is not valid", "Mã quà tặng không hợp lệ"};
constexpr Message kUsedCode{"This gift code has been used", "Mã quà tặng này đã được dùng"};
constexpr Message kGiftGiven{"The gift has been received", "Đã nhận quà tặng"};
constexpr Message kUnknownCharacter{"Save this character to your account first",
                                    "Hãy lưu nhân vật này vào tài khoản trước"};
constexpr Message kTooEarly{"It is too early to attend again", "Chưa đến giờ điểm danh tiếp"};
constexpr Message kAttended{"Attendance taken", "Đã điểm danh"};

constexpr std::size_t kLongestCode = 9;
constexpr std::size_t kLongestDescription = 200;
/// The columns of the gift table that follow the code and its limit of uses, by their names in the reply.
constexpr std::array kGiftMembers{"lv", "mo", "si", "it", "mon", "idlock"};

constexpr int kSecondsPerDay = 24 * 60 * 60;
/// The travelling merchant comes ten minutes after an attendance; the game counts this down by 4095 a minute.
constexpr int kMerchantCountdown = 10 * 4095;
/// The game takes this many times the countdown off the wait that it is sent.
constexpr int kWaitDisguise = 28;

struct Gift {
    int uses = 0;  ///< By how many characters; 0 for any number.
    Record record;
};

std::optional<Gift> parseGift(const std::vector<std::string_view>& cells) {
    if (cells.size() != kGiftMembers.size() + 2) return std::nullopt;
    Gift gift;
    for (std::size_t column = 1; column < cells.size(); ++column) {
        const std::optional<int> value = parseInt(cells[column]);
        if (!value) return std::nullopt;
        if (column == 1) {
            gift.uses = *value;
        } else {
            gift.record.emplace_back(kGiftMembers[column - 2], *value);
        }
    }
    return gift;
}

/// Reads the table each time, so that the operator can edit it while the server runs.
std::optional<Gift> findGift(const std::string& table, std::string_view code) {
    std::ifstream file(table);
    int number = 0;
    for (std::string line; std::getline(file, line);) {
        ++number;
        const std::vector<std::string_view> cells = split(trimmed(line), '\t');
        if (line.starts_with('#') || code.empty() || cells.empty() || cells.front() != code) continue;
        std::optional<Gift> gift = parseGift(cells);
        if (!gift) logText("%s:%d: expected a code and seven numbers", table, number);
        return gift;
    }
    return std::nullopt;
}

/// A character as the game describes it to a gift code: by its creation time and its random id, which come first.
struct Hero {
    std::int64_t created = 0;
    std::int64_t randomId = 0;

    /// How the redemptions name it.
    std::string key() const { return formatText("%d/%d", created, randomId); }
};

std::optional<Hero> heroOf(std::string_view description) {
    const std::vector<std::string_view> parts = split(description, '|');
    if (parts.size() < 2) return std::nullopt;
    const std::optional<std::int64_t> created = parseInt64(trimmed(parts[0]));
    const std::optional<int> randomId = parseInt(trimmed(parts[1]));
    if (!created || !randomId || !isBetween<std::int64_t>(*created, 0, UINT32_MAX)) return std::nullopt;
    return Hero{*created, *randomId};
}

/// Whether the account's cloud copy holds the hero.
bool isUploaded(Database::Transaction& store, std::int64_t account, const Hero& hero) {
    return account != 0 && store.number(
                               "SELECT count(*) FROM characters WHERE account = ? AND created = ? AND "
                               "random_id = ?",
                               {account, hero.created, hero.randomId}) > 0;
}

struct Attendance {
    std::int64_t total = 0;
    std::int64_t today = 0;
    std::int64_t last = 0;
};

}  // namespace

Reply checkGift(const Context& context, Form& form) {
    const std::int64_t account = form.integer("id");
    const std::string_view code = form.text("code", kLongestCode);
    const std::optional<Hero> hero = heroOf(form.text("parabonus", kLongestDescription));
    if (!form.isSound(formatText("%d%s", account, code)) || !hero) return refuse(message::kBadRequest);
    const std::optional<Gift> gift = findGift(context.giftTable, code);
    if (!gift) return refuse(kUnknownCode);

    bool isKnown = true;
    bool isGranted = false;
    const bool isStored = context.database.transact([&](Database::Transaction& store) {
        // Else anyone could use up a code of a few uses with heroes that do not exist.
        isKnown = gift->uses == 0 || isUploaded(store, account, *hero);
        if (!isKnown) return;
        // Else one account could take every use, through heroes that it uploads for the purpose.
        if (gift->uses != 0 &&
            (store.number("SELECT count(*) FROM redemptions WHERE code = ?", {code}) >= gift->uses ||
             store.number("SELECT count(*) FROM redemptions WHERE code = ? AND account = ?", {code, account}) > 0)) {
            return;
        }
        const std::string key = hero->key();
        isGranted = store.number("INSERT OR IGNORE INTO redemptions (code, hero, account) VALUES (?, ?, ?) RETURNING 1",
                                 {code, key, account}) == 1;
    });
    if (!isStored) return refuse(message::kServerFault);
    if (!isKnown) return refuse(kUnknownCharacter);
    return isGranted ? Reply{{gift->record}, kGiftGiven} : refuse(kUsedCode);
}

Reply takeAttendance(const Context& context, Form& form) {
    const std::int64_t account = form.integer("id");
    const std::int64_t slot = form.integer("index", 1, kCharacterSlots);
    const std::int64_t created = static_cast<std::uint32_t>(form.integer("herotime"));
    if (!form.isSound(std::to_string(account))) return refuse(message::kBadRequest);

    const UnixTime now = context.clock.now();
    std::optional<Attendance> record;
    bool isGranted = false;
    const auto attend = [&](Database::Transaction& store, bool takes) {
        record.reset();
        isGranted = false;
        store.run(
            "SELECT attendances, attendances_today, attended FROM characters WHERE account = ? AND slot = ? AND "
            "created = ?",
            {account, slot, created}, [&record](const Row& row) {
                record = Attendance{row.integer(0), row.integer(1), row.integer(2)};
            });
        if (!record) return;
        if (record->last / kSecondsPerDay != now / kSecondsPerDay) record->today = 0;
        isGranted = now >= record->last + kSecondsBetweenAttendances;
        if (!isGranted || !takes) return;
        record = Attendance{saturate(record->total + 1), record->today + 1, now};
        store.run(
            "UPDATE characters SET attendances = ?, attendances_today = ?, attended = ? WHERE account = ? AND slot = ?",
            {record->total, record->today, now, account, slot});
    };
    // Most come too early, and need not wait for the writing; one that is due is taken again as it is written.
    bool isStored = context.database.read([&](Database::Transaction& store) { attend(store, false); });
    if (isStored && isGranted) {
        isStored = context.database.transact([&](Database::Transaction& store) { attend(store, true); });
    }
    if (!isStored) return refuse(message::kServerFault);
    if (!record) return refuse(kUnknownCharacter);

    const std::int64_t wait = record->last + kSecondsBetweenAttendances - now;
    return {{Record{{"ok", isGranted ? 1 : 0},
                    {"ca", record->total},
                    {"c", record->today},
                    {"m", kMerchantCountdown},
                    {"s", wait + kWaitDisguise * kMerchantCountdown}}},
            isGranted ? kAttended : kTooEarly};
}

}  // namespace velor::server
