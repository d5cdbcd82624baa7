#pragma once

#include "views/world_popup.h"

namespace velor {

/// Renames the character: the first time for nothing, afterwards for money.
class OpenName : public WorldPopup {
public:
    static constexpr WindowTag kTag = WindowTag::Rename;
    static constexpr int kPrice = 200;

    explicit OpenName(ActionDelegate& owner);

    /// 5 to 15 ASCII letters, digits or underscores.
    static bool checkName(std::string_view name);

private:
    void confirm();
    void sendChangeName();

    EditBox* nameBox_;
    Label* message_;
    Button* okButton_;
};

}  // namespace velor
