#pragma once

#include <string>

#include "core/widgets/popup.h"

namespace velor {

class NaptheDelegate;

/// Asks for the account's password once more before the account is deleted.
class OpenDelete : public Popup {
public:
    OpenDelete(GameplayDelegate& game, PlayerClass& player, NaptheDelegate& owner);

    const std::string& getPassDel() const;

private:
    void confirm();

    NaptheDelegate& owner_;
    EditBox* passwordBox_;
};

}  // namespace velor
