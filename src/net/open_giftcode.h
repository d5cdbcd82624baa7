#pragma once

#include <string>

#include "views/world_popup.h"

namespace velor {

/// What the two gift-code popups share: the box for the code, and the buttons to confirm, share, explain and close.
class GiftCodePopup : public WorldPopup {
public:
    /// What is reported for a code that has passed the popup's own test.
    static constexpr int kAccepted = 1;

    const std::string& getCode() const;

protected:
    GiftCodePopup(ActionDelegate& owner, WindowTag tag, Text guide);

    /// Says that the code is not valid, and empties the box.
    void refuseCode();
    Button& confirmButton() const { return *confirmButton_; }

private:
    virtual void confirm() = 0;

    EditBox* codeBox_;
    Button* confirmButton_;
};

/// Takes a code for the server to redeem. The screen sends it.
class OpenGiftcodeOnline : public GiftCodePopup {
public:
    static constexpr WindowTag kTag = WindowTag::OnlineGiftCode;

    explicit OpenGiftcodeOnline(ActionDelegate& owner);

private:
    void confirm() override;
};

/// Redeems the one code that needs no server, once for each character.
class OpenGiftcode : public GiftCodePopup {
public:
    static constexpr WindowTag kTag = WindowTag::LocalGiftCode;

    explicit OpenGiftcode(ActionDelegate& owner);

private:
    void addRewardCells();
    void confirm() override;
};

}  // namespace velor
