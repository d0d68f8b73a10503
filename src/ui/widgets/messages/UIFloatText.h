#pragma once

#include "engine/scene/Component.h"

#include <cstdint>
#include <optional>
#include <utility>

namespace quorin {

class Animator;
class CustomImageText;

/// A message that pops up, drifts and fades by itself. Its box is as high as its words need. One that stands
/// clear of popups goes to the foot of the screen while a popup is open, below its title and its buttons.
class UIFloatText : public Component {
public:
    void Show(std::string_view text);
    /// Gone at once, as at the end of its fade.
    void Hide();
    /// Gone at once unless it came up in the last moment, as the answer to the tap that opens a popup does.
    void GiveWay();
    void SetText(std::string_view text);
    void SetTextScale(float scale);
    void SetHeight();

private:
    FIELDS(m_Text, Animator_, m_Border, m_ClearOfPopups, m_FootLift)

    void OnUpdate() override;
    void StandClearOfPopups();

    Ref<CustomImageText> m_Text;
    Ref<Animator> Animator_;
    /// The height beyond that of the words.
    float m_Border = 40;
    std::int64_t m_ShownFrame = 0;
    /// While a popup is open it stands at the foot of the screen, this far up: below the buttons of a popup
    /// of the usual size, and far below the title of a tall one.
    bool m_ClearOfPopups = false;
    float m_FootLift = 110;
    /// Where its template puts it: anchors and position.
    std::optional<std::pair<Rect, Vec2>> m_OwnPlace;
    bool m_AtFoot = false;
};

} // namespace quorin
