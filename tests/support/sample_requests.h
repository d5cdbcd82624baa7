/*
 * Captures what CaseProcess would send, without sending it. The constructor runs the chosen
 * operation with this object as its delegate, and ClientExec then records the name and the form
 * body. The other callbacks do nothing, and both strings are ready once construction ends.
 */
#pragma once

#include <string>

#include "core/case_delegate.h"
#include "core/records/cloud_save.h"
#include "net/case_process.h"

namespace velor {

/// One request as the game builds it, less the fields that all requests share.
struct SampleRequest final : CaseDelegate {
    /// `SampleRequest(&CaseProcess::checkDate, 7)`
    template <class Operation, class... Arguments>
    explicit SampleRequest(Operation operation, const Arguments&... arguments) {
        (CaseProcess(*this).*operation)(arguments...);
    }

    std::string name;  ///< Such as "SaveData".
    std::string body;

private:
    void ClientExec(std::string_view path, const std::vector<ParaObject>& pairs, std::string_view key) override {
        // A path "a/SaveData.php" becomes "SaveData". Without a slash, npos + 1 wraps to 0 and
        // nothing is cut.
        path.remove_prefix(path.find('/') + 1);
        name = path.substr(0, path.find('.'));
        // Pairs a=1 and b=2 with key K give "a=1&b=2&key=K"; values are joined as they come, with
        // no escaping here.
        for (const ParaObject& pair : pairs) body += pair.name + "=" + pair.value + "&";
        body.append("key=").append(key);
    }
    void checkFbOk(int) override {}
    void deleteAccount(std::string_view, std::string_view) override {}
    void createAccount(int, std::string_view, std::string_view, std::string_view) override {}
    void saveDataOnline(const CloudSave&) override {}
    void checkGift(int, std::string_view, std::string_view) override {}
    void getRankByType(int, int, int) override {}
    void checkDate(int) override {}
    void getGifttime(int, int, std::uint32_t) override {}
    void receiveData(const ReceiveObject&) override {}
    void addLoading() override {}
    void removeLoading(bool) override {}
};

}  // namespace velor
