#pragma once

#include "core/base/GameBase.h"
#include "platform/share/ShareSheet.h"

#include <string>

namespace quorin {

/// Shares a picture of the screen and a sentence about it through the phone's share sheet. Where the
/// phone cannot share, it keeps out of sight. Bind a button's action to `ShareButton.Btn_Share`.
class ShareButton : public GameBase {
public:
    /// Fills the placeholder of the sentence, such as the name of the customer on the card.
    void SetShareInfo(std::string info) { m_Info = std::move(info); }
    /// The same for the share button among the descendants of `root`; a screen without one is left as it is.
    static void SetShareInfoIn(const Node& root, std::string info);
    /// A second tap while the sheet is open changes nothing.
    void Btn_Share();

private:
    FIELDS(type)

    void OnEnable() override;
    void OnShared(bool isShared);

    ShareType type = ShareType::Cafe;
    std::string m_Info;
};

} // namespace quorin
