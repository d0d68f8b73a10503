#pragma once

#include "engine/base/Callback.h"
#include "engine/data/Fields.h"
#include "engine/scene/Component.h"

#include <string>

namespace quorin {

class Text;

/// The alert that a phone would draw over the game, with one button or two.
class SystemDialog final : public Component {
public:
    /// Every text may be a text id.
    struct Content {
        std::string title;
        std::string message;
        std::string firstButton;
        /// Left out when empty.
        std::string secondButton;
    };

    /// `onAnswer` hears 1 or 2, the number of the button.
    static SystemDialog& Show(const Content& content, Callback<int> onAnswer);

private:
    FIELDS(m_Title, m_Message, m_FirstButton, m_SecondButton)

    void SetUpButton(Node& button, const std::string& label, int number);

    Ref<Text> m_Title;
    Ref<Text> m_Message;
    Ref<Node> m_FirstButton;
    Ref<Node> m_SecondButton;
    Callback<int> m_OnAnswer;
};

/// The phone's wait indicator. There is one at most, and it takes every tap.
namespace SystemProgress {

void Show(const std::string& message);
void Hide();

} // namespace SystemProgress
} // namespace quorin
