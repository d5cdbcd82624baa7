#include <functional>
#include <optional>

#include "core/credential_rule.h"
#include "server/cloud_copies.h"
#include "server/database.h"
#include "server/form.h"
#include "server/handlers.h"
#include "server/passwords.h"
#include "server/sign_ins.h"

namespace velor::server {
namespace {

constexpr int kServerId = 1;
constexpr std::size_t kLongestCredential = 15;

constexpr Message kWrongLogin{"Wrong user name or password", "Sai tên đăng nhập hoặc mật khẩu"};
constexpr Message kNameTaken{"This user name is taken", "Tên đăng nhập này đã có người dùng"};
constexpr Message kForeignCharacter{"A character here belongs to another account",
                                    "Có nhân vật thuộc về tài khoản khác"};
constexpr Message kRegistered{"The account has been created", "Đã tạo tài khoản"};
constexpr Message kSignedIn{"You are signed in", "Đã đăng nhập"};
constexpr Message kSaved{"The characters have been saved", "Đã lưu nhân vật"};
constexpr Message kDeleted{"The account has been deleted", "Đã xoá tài khoản"};
static_assert(kShutSeconds == 15 * 60, "the message says how long");
constexpr Message kShut{"Too many wrong passwords: try again in 15 minutes",
                        "Sai mật khẩu quá nhiều lần, hãy thử lại sau 15 phút"};

struct Login {
    explicit Login(Form& form)
        : user(form.text("user", kLongestCredential)), password(form.text("pass", kLongestCredential)) {}

    bool isSoundIn(Form& form) const {
        return form.isSound(user + password) && isWellFormedCredential(user) && isWellFormedCredential(password);
    }

    /// The game stores what is echoed here.
    Record confirm(std::int64_t account, std::int64_t types) const {
        return {{"types", types}, {"svid", kServerId}, {"accid", account}, {"user", user}, {"pass", password}};
    }

    std::string user;
    std::string password;
};

/// The account of a name, 0 when there is none, and its password's hash.
struct Owner {
    std::int64_t account = 0;
    std::string hash;

    bool operator==(const Owner&) const = default;
};

Owner ownerOf(Database::Transaction& store, const Login& login) {
    Owner owner;
    store.run("SELECT id, password_hash FROM accounts WHERE name = ?", {login.user}, [&owner](const Row& row) {
        owner = {row.integer(0), std::string(row.text(1))};
    });
    return owner;
}

/// Checks the password and then runs `work` on the account, in a transaction that may write when `writes` is set.
/// A pair that matched lately needs that transaction only. Any other is checked between a transaction that reads and
/// the one that works, as the check may be slow and so holds none.
template <class Work>
Reply asOwner(const Context& context, const Login& login, bool writes, Work work) {
    const auto transact = [&](const std::function<void(Database::Transaction&)>& body) {
        return writes ? context.database.transact(body) : context.database.read(body);
    };
    std::optional<SignIn> outcome;
    Reply reply;
    if (context.signIns->isRemembered(login.user, login.password)) {
        const bool isDone = transact([&](Database::Transaction& store) {
            const Owner owner = ownerOf(store, login);
            if (owner.account == 0) return;
            outcome = context.signIns->recall(login.user, login.password, owner.hash, context.from);
            if (outcome == SignIn::Accepted) reply = work(store, owner.account);
        });
        if (!isDone) return refuse(message::kServerFault);
    }
    if (!outcome) {
        Owner owner;
        if (!context.database.read([&](Database::Transaction& store) { owner = ownerOf(store, login); })) {
            return refuse(message::kServerFault);
        }
        outcome = context.signIns->check(login.user, login.password, owner.account == 0 ? nullptr : &owner.hash,
                                         context.from);
        bool isSame = true;
        const bool isDone = outcome != SignIn::Accepted || transact([&](Database::Transaction& store) {
                                // Else the account was deleted, or made again, while the password was checked.
                                isSame = ownerOf(store, login) == owner;
                                if (isSame) reply = work(store, owner.account);
                            });
        if (!isDone) return refuse(message::kServerFault);
        if (!isSame) outcome = SignIn::Refused;
    }
    switch (*outcome) {
        case SignIn::Accepted: break;
        case SignIn::Refused: return refuse(kWrongLogin);
        case SignIn::Shut: return refuse(kShut);
    }
    return reply;
}

Reply registerAccount(const Context& context, const Login& login) {
    const SignIns::Registration place = context.signIns->beginRegistration(context.from);
    if (!place.isHeld()) return refuse(message::kManyRegistrations);
    // A name that is taken costs no hash; one taken while this one hashes is still refused below.
    bool isTaken = false;
    const bool isRead = context.database.read([&](Database::Transaction& store) {
        store.run("SELECT 1 FROM accounts WHERE name = ?", {login.user}, [&isTaken](const Row&) { isTaken = true; });
    });
    if (!isRead) return refuse(message::kServerFault);
    if (isTaken) return refuse(kNameTaken);
    const std::string hash = hashPassword(login.password, context.cheapHashes);
    std::int64_t account = 0;
    const bool isStored = !hash.empty() && context.database.transact([&](Database::Transaction& store) {
        account = store.number("INSERT OR IGNORE INTO accounts (name, password_hash) VALUES (?, ?) RETURNING id",
                               {login.user, hash});
    });
    if (!isStored) return refuse(message::kServerFault);
    if (account == 0) return refuse(kNameTaken);
    // So that the first upload, which comes soon after, is not held up by a second hash.
    context.signIns->remember(login.user, login.password, hash, context.from);
    return {{login.confirm(account, 0)}, kRegistered};
}

/// Throws `NoRoom` when the answer's room has none for the account's copy.
Reply logIn(const Context& context, const Login& login) {
    bool hasRoom = true;
    Reply reply = asOwner(context, login, false, [&](Database::Transaction& store, std::int64_t account) {
        // The copy is counted before it is read: its answer is at least as long.
        hasRoom = !context.room || (*context.room)(copySize(store, account));
        if (!hasRoom) return Reply{};
        const Record files = loadCopy(store, account);
        Record record = login.confirm(account, files.empty() ? 0 : 1);
        record.insert(record.end(), files.begin(), files.end());
        return Reply{{std::move(record)}, kSignedIn};
    });
    if (!hasRoom) throw NoRoom{};
    return reply;
}

}  // namespace

Reply createAccount(const Context& context, Form& form) {
    const Login login(form);
    const bool registers = form.integer("typelogin", 0, 1) == 1;
    const std::string_view passwordAgain = form.text("pass2", kLongestCredential);
    if (!login.isSoundIn(form) || (registers && passwordAgain != login.password)) return refuse(message::kBadRequest);
    return registers ? registerAccount(context, login) : logIn(context, login);
}

Reply saveData(const Context& context, Form& form) {
    const Login login(form);
    const std::int64_t types = form.integer("types", 0, 1);
    const Upload upload = readUpload(form);
    if (!login.isSoundIn(form) || upload.characters.empty() || upload.files.at("data").empty() ||
        upload.bytes() > kLargestCopy) {
        return refuse(message::kBadRequest);
    }
    return asOwner(context, login, true, [&](Database::Transaction& store, std::int64_t account) {
        for (const CharacterSummary& character : upload.characters) {
            if (character.boundAccount != 0 && character.boundAccount != account) return refuse(kForeignCharacter);
        }
        storeUpload(store, account, upload);
        return Reply{{login.confirm(account, types)}, kSaved};
    });
}

Reply deleteAccount(const Context& context, Form& form) {
    const Login login(form);
    if (!login.isSoundIn(form)) return refuse(message::kBadRequest);
    return asOwner(context, login, true, [](Database::Transaction& store, std::int64_t account) {
        store.run("DELETE FROM accounts WHERE id = ?", {account});
        return Reply{{Record{{"types", 1}}}, kDeleted};
    });
}

}  // namespace velor::server
