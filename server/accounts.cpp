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

/// Checks the password, which may be slow and so holds no lock, and then runs `work` on the account in a transaction.
template <class Work>
Reply asOwner(const Context& context, const Login& login, Work work) {
    std::int64_t account = 0;
    std::string hash;
    const bool isRead = context.database.transact([&](Database::Transaction& store) {
        store.run("SELECT id, password_hash FROM accounts WHERE name = ?", {login.user}, [&](const Row& row) {
            account = row.integer(0);
            hash = row.text(1);
        });
    });
    if (!isRead) return refuse(message::kServerFault);
    switch (context.signIns->check(login.user, login.password, account == 0 ? nullptr : &hash, context.from)) {
        case SignIn::Accepted: break;
        case SignIn::Refused: return refuse(kWrongLogin);
        case SignIn::Shut: return refuse(kShut);
    }

    Reply reply;
    const bool isStored =
        context.database.transact([&](Database::Transaction& store) { reply = work(store, account); });
    return isStored ? reply : refuse(message::kServerFault);
}

Reply registerAccount(const Context& context, const Login& login) {
    // A name that is taken costs no hash; one taken while this one hashes is still refused below.
    bool isTaken = false;
    const bool isRead = context.database.transact([&](Database::Transaction& store) {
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
    return {{login.confirm(account, 0)}, kRegistered};
}

Reply logIn(const Context& context, const Login& login) {
    return asOwner(context, login, [&](Database::Transaction& store, std::int64_t account) {
        const Record files = loadCopy(store, account);
        Record record = login.confirm(account, files.empty() ? 0 : 1);
        record.insert(record.end(), files.begin(), files.end());
        return Reply{{std::move(record)}, kSignedIn};
    });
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
    return asOwner(context, login, [&](Database::Transaction& store, std::int64_t account) {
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
    return asOwner(context, login, [](Database::Transaction& store, std::int64_t account) {
        store.run("DELETE FROM accounts WHERE id = ?", {account});
        return Reply{{Record{{"types", 1}}}, kDeleted};
    });
}

}  // namespace velor::server
