#pragma once

#include <string>

#include "core/ids/dialogs.h"
#include "core/ids/texts.h"

namespace velor {

/// What the dialog `OpenDialog` shows. With only a text it is a plain notice.
struct DialogRequest {
    DialogType type = DialogType::Notice;
    int kind = 0;
    std::string text{};
    bool confirm = false;  ///< Offers an OK button beside the close button.
    int itemId = 0;        ///< The item shown under the text; 0 for none.
    int count = 0;         ///< The amount shown in red.
    Text okCaption = Text::Ok;
    Text closeCaption = Text::Close;
};

/// The owner of a dialog. It removes the dialog itself on either answer.
class DialogDelegate {
public:
    /// OK was pressed.
    virtual void buttonDelegate(DialogType type, int kind, int itemId) = 0;
    /// The dialog has slid out after its close button.
    virtual void closeDelegate(DialogType type) = 0;

protected:
    ~DialogDelegate() = default;
};

}  // namespace velor
