#pragma once

#include "core/dialog_delegate.h"
#include "core/widgets/popup.h"

namespace velor {

/// The game's one notice and confirmation dialog. Its owner removes it, by WindowTag::Dialog, when it answers.
class OpenDialog : public Popup {
public:
    /// Clicks, and shows the request on `screen` in place of the dialog that is open there.
    static OpenDialog& open(Node& screen, GameplayDelegate& game, PlayerClass& player, DialogDelegate& owner,
                            const DialogRequest& request);

    OpenDialog(GameplayDelegate& game, PlayerClass& player, DialogDelegate& owner, const DialogRequest& request);

private:
    void addMessage(const DialogRequest& request);
    void addItemLine(int itemId);
    void addButtons(DialogDelegate& owner, const DialogRequest& request);
};

}  // namespace velor
