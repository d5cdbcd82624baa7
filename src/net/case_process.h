#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/case_delegate.h"

namespace velor {

/// Percent-encodes a file's text: all but letters, digits and "-._~".
std::string urlEncode(std::string_view text);

/// Builds each request of `CaseDelegate`: its path, its fields in order, and the key over some of them.
class CaseProcess {
public:
    explicit CaseProcess(CaseDelegate& delegate) : delegate_(delegate) {}

    void checkFbOk(int id);
    void deleteAccount(std::string_view user, std::string_view password);
    void createAccount(int loginType, std::string_view user, std::string_view password, std::string_view passwordAgain);
    /// `pass3` is the setting of that name.
    void saveDataOnline(const CloudSave& save, std::string_view pass3);
    void checkGift(int accountId, std::string_view code, std::string_view parabonus);
    void getRankByType(int accountId, int type, int page);
    void checkDate(int accountId);
    void getGifttime(int accountId, int slotId, std::uint32_t createTime);

private:
    /// Shows the spinner and posts. The key is the digest of `keyed`.
    void send(std::string_view name, const std::vector<ParaObject>& pairs, std::string_view keyed);
    void sendUnseen(std::string_view name, const std::vector<ParaObject>& pairs, std::string_view keyed);

    CaseDelegate& delegate_;
};

}  // namespace velor
