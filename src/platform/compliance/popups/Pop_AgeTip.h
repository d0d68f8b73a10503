#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace quorin {

class Text;

/// Explains the game's age rating.
class Pop_AgeTip : public Component {
public:
    /// An empty text leaves the popup's own.
    static Ref<Pop_AgeTip> Open(const std::string& text);

    void Btn_Know();

private:
    FIELDS(m_Text)

    Ref<Text> m_Text;
};

} // namespace quorin
