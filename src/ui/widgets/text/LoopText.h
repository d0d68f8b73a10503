#pragma once

#include "core/base/GameBase.h"

namespace quorin {

class Text;

struct LoopTextInfo {
    FIELDS(text, displayTime)

    /// A text or a text id.
    std::string text;
    float displayTime = 1;
};

/// Shows its texts in turn, round and round.
class LoopText : public GameBase {
private:
    FIELDS(TextComponent, Settings)

    void OnEnable() override;
    void OnUpdate() override;
    void ShowCurrent();

    /// The label on the same node unless set.
    OptionalRef<Text> TextComponent;
    std::vector<LoopTextInfo> Settings;
    std::size_t displayIndex = 0;
    float _timer = 0;
};

} // namespace quorin
