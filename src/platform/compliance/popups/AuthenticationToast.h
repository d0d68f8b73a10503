#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace quorin {

class Text;

/// A floating message on the compliance overlay, where the game's own would be hidden or not yet there.
class AuthenticationToast : public Component {
public:
    static void Show(const std::string& msg);

    /// Raised by its clip.
    void AnimEnd();

private:
    FIELDS(m_FloatingTrans, m_FloatingText)

    Ref<Node> m_FloatingTrans;
    Ref<Text> m_FloatingText;
};

} // namespace quorin
