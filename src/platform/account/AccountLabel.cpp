/*
 * Puts the current user's UnionID into a label, and copies a label's text to the clipboard.
 */
#include "platform/account/AccountLabel.h"

#include "core/tools/Tools.h"
#include "engine/text/Text.h"
#include "platform/account/AppAuth.h"
#include "ui/root/UIManager.h"

namespace quorin {

bool ShowAccountId(Text& label) {
    const std::optional<AppUser>& user = AppAuth::Instance().GetCurrentUser();
    // With nobody signed in, the label keeps its earlier text.
    if (user)
        label.SetText(user->UnionID);
    return user.has_value();
}

void CopyAccountId(const Text& label) {
    Tools::CopyToClipboard(label.GetText());
    UIManager::ShowMessageCenter("用户ID已拷贝到剪切板");
}

} // namespace quorin
