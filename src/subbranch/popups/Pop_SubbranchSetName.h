#pragma once

#include "engine/base/Callback.h"
#include "ui/popups/PopBase.h"

#include <string>

namespace quorin {

class InputFieldHelp;
class Text;
class TextField;
class UIButton;

/// Renames a flagship, for free: any letters, digits and underscores, and no forbidden word.
class Pop_SubbranchSetName : public PopBase {
public:
    static Ref<Pop_SubbranchSetName> Open(Callback<const std::string&> onSucSetName);

    /// The refusal's words, or nothing for a name that is accepted.
    std::string CheckText() const;

private:
    FIELDS(m_InputFieldHelp, m_InputField, m_TextNotice, m_Button)

    void OnEnable() override;
    void OnDisable() override;
    void TrySetName();

    Ref<InputFieldHelp> m_InputFieldHelp;
    Ref<TextField> m_InputField;
    Ref<Text> m_TextNotice;
    Ref<UIButton> m_Button;
};

} // namespace quorin
