#pragma once

#include "ui/popups/PopBase.h"

namespace quorin {

class InputFieldHelp;
class Text;
class TextField;

/// Has a new player name his cafe. It closes only on a name that passes the checks.
class Pop_SetName : public PopBase {
public:
    void OnClickButton();

private:
    FIELDS(InputFieldHelp_, m_InputField, TextNotice_)

    void Opened() override;
    /// What is wrong with the typed name; empty if nothing is.
    std::string FindFault() const;

    Ref<InputFieldHelp> InputFieldHelp_;
    Ref<TextField> m_InputField;
    Ref<Text> TextNotice_;
};

} // namespace quorin
