#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace velor {

struct CloudSave;
struct ReceiveObject;

/// One field of a request.
struct ParaObject {
    std::string name;
    std::string value;
};

/// The link to the game server. A request returns at once; its reply reaches the screen that is current by then.
class CaseDelegate {
public:
    /// Asks for the text that the host shares.
    virtual void checkFbOk(int id) = 0;
    virtual void deleteAccount(std::string_view user, std::string_view password) = 0;
    /// Creates an account or signs in, as `loginType` says.
    virtual void createAccount(int loginType, std::string_view user, std::string_view password,
                               std::string_view passwordAgain) = 0;
    virtual void saveDataOnline(const CloudSave& save) = 0;
    virtual void checkGift(int accountId, std::string_view code, std::string_view parabonus) = 0;
    virtual void getRankByType(int accountId, int type, int page) = 0;
    /// Asks for the window of dates, in the background: no spinner, and a failure is not shown.
    virtual void checkDate(int accountId) = 0;
    /// Claims the timed gift.
    virtual void getGifttime(int accountId, int slotId, std::uint32_t createTime) = 0;

    /// Posts one request.
    virtual void ClientExec(std::string_view path, const std::vector<ParaObject>& pairs, std::string_view key) = 0;
    /// Hands a parsed reply to the screen that it is meant for.
    virtual void receiveData(const ReceiveObject& reply) = 0;
    /// Shows the spinner.
    virtual void addLoading() = 0;
    /// Removes the spinner; with `reEnable` the current screen takes input again.
    virtual void removeLoading(bool reEnable) = 0;

protected:
    ~CaseDelegate() = default;
};

}  // namespace velor
