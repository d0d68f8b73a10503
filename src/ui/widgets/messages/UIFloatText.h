#pragma once

#include "engine/scene/Component.h"

#include <cstdint>
#include <optional>
#include <utility>

namespace quorin {

class Animator;
class CustomImageText;

/// A message that pops up, drifts and fades by itself. Its box is as high as its words need. One that stands
/// clear of popups goes to the foot of the screen while a popup is open, below its title and its buttons,
/// and up or down the screen, the least it can, off the tutorial's words and what its hand taps on.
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
    FIELDS(m_Text, Animator_, m_Border, m_ClearOfPopups, m_FootLift, m_AbovePopups)

    void OnUpdate() override;
    void OnLateUpdate() override;
    void StandClearOfPopups();
    void StandClearOfTheGuide();

    Ref<CustomImageText> m_Text;
    Ref<Animator> Animator_;
    /// The height beyond that of the words.
    float m_Border = 40;
    std::int64_t m_ShownFrame = 0;
    /// While a popup is open it stands below the popup on top, at most this far up from the foot of the
    /// screen, or above it where a tall popup leaves no room below.
    bool m_ClearOfPopups = false;
    float m_FootLift = 110;
    /// Above the popup first, and below it only where a tall one leaves no room above.
    bool m_AbovePopups = false;
    /// Where its template puts it: anchors and position.
    std::optional<std::pair<Rect, Vec2>> m_OwnPlace;
};

} // namespace quorin
