#pragma once

#include <string_view>

namespace velor {

/// The owner of a small popup. (Named after "nạp thẻ", a top-up card.)
class NaptheDelegate {
public:
    /// The popup confirmed: `code` says what, `value` carries its number.
    virtual void OkNap(int code, int value) = 0;
    /// The popup asks for a message to be shown.
    virtual void OpenMess(std::string_view message) = 0;
    /// The popup was closed: the owner removes it and takes input again.
    virtual void CancelNap() = 0;

protected:
    ~NaptheDelegate() = default;
};

}  // namespace velor
