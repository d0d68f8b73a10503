/*
 * Keeps the commentary as a queue of lines and shows it through a single text control. AddText and
 * ClearTexts change the queue and end in Rebuild, which joins it into one coloured string and,
 * when the bottom flag is set, starts FollowBottom to scroll down after layout. OnLateUpdate works
 * apart from that path and fits the thumb to the scroll view's current sizes.
 */
#include "esports/moba/widgets/MOBADialogueBox.h"

#include "core/log/LLog.h"
#include "engine/controls/ScrollView.h"
#include "engine/scene/Node.h"
#include "engine/scene/Register.h"
#include "engine/scene/Wait.h"
#include "engine/text/Text.h"

#include <algorithm>

namespace quorin {

REGISTER_COMPONENT(MOBADialogueBox)

namespace {

constexpr const char* kBlueDot = "<color=#3f8ff0>●</color> ";
constexpr const char* kRedDot = "<color=#ec5a6a>●</color> ";

std::string_view TrimBreaks(std::string_view line) {
    while (!line.empty() && (line.front() == '\r' || line.front() == '\n'))
        line.remove_prefix(1);
    while (!line.empty() && (line.back() == '\r' || line.back() == '\n'))
        line.remove_suffix(1);
    return line;
}

} // namespace

void MOBADialogueBox::AddText(const std::string& newText, MOBATeamColorEnum side) {
    if (newText.empty()) {
        LLog::w("电竞文字板", "尝试添加空文本");
        return;
    }
    // Room is made before the new line goes in: with a limit of 3 and 3 lines held, one is dropped
    // and the push brings it back to 3. A limit of 0 or less still leaves the newest line.
    while (!m_History.empty() && static_cast<int>(m_History.size()) >= m_LimitLine)
        m_History.pop_front();
    const char* dot = side == MOBATeamColorEnum::Blue  ? kBlueDot
                      : side == MOBATeamColorEnum::Red ? kRedDot
                                                       : "";
    // Breaks come off before the dot goes on, since Rebuild trims just the ends of the stored line
    // and could not reach a break behind the dot.
    m_History.push_back(dot + std::string(TrimBreaks(newText)));
    // Whether the reader was at the bottom before this line took its room.
    if (m_ScrollView)
        m_NextUpdateAdsorbBottomFlag =
            m_ScrollView->GetMaxOffset() - m_ScrollView->GetOffset() <= kBottomSlack;
    Rebuild();
}

void MOBADialogueBox::ClearTexts() {
    m_History.clear();
    m_NextUpdateAdsorbBottomFlag = true;
    Rebuild();
}

void MOBADialogueBox::Rebuild() {
    std::string joined;
    for (std::size_t index = 0; index < m_History.size(); ++index) {
        if (!joined.empty())
            joined += '\n';
        const std::string_view line = TrimBreaks(m_History[index]);
        if (index + 1 == m_History.size()) {
            joined += line;
            break;
        }
        joined += kOlderLine;
        joined += line;
        joined += "</color>";
    }
    m_Text->SetText(TrimBreaks(joined));
    if (m_NextUpdateAdsorbBottomFlag && GetNode().IsActiveInTree()) {
        // A burst of lines within one frame leaves a single pending jump.
        m_Follow.Stop();
        m_Follow = StartRoutine(FollowBottom());
    }
}

void MOBADialogueBox::OnLateUpdate() {
    if (!m_Thumb || !m_ScrollView)
        return;
    constexpr float kShortestThumb = 24;
    const float view = m_ScrollView->GetNode().GetSize().y;
    const float content = m_ScrollView->GetContent().GetSize().y;
    const bool outgrown = content > view + kBottomSlack;
    Node& track = *m_Thumb->GetParent();
    if (track.IsActive() != outgrown)
        track.SetActive(outgrown);
    if (!outgrown)
        return;
    const float length = track.GetSize().y;
    // The thumb is to the track as the view is to the content: a track of 200, a view of 300 and
    // content of 1200 give 50. Content of 6000 would give 10, so 24 is used, and the outer min
    // keeps that inside a shorter track.
    const float height = std::min(length, std::max(kShortestThumb, length * view / content));
    const Vec2 size{m_Thumb->GetSize().x, height};
    if (size != m_Thumb->GetSize())
        m_Thumb->SetSize(size);
    // With a track of 200 and a thumb of 50, a progress of 0.5 places it at -75.
    const Vec2 at{m_Thumb->GetAnchoredPosition().x, -(length - height) * m_ScrollView->GetProgress()};
    if (at != m_Thumb->GetAnchoredPosition())
        m_Thumb->SetAnchoredPosition(at);
}

// Once layout has measured the new line, at the end of the frame.
Routine MOBADialogueBox::FollowBottom() {
    co_await WaitEndOfFrame();
    if (!m_NextUpdateAdsorbBottomFlag || !m_ScrollView)
        co_return;
    m_NextUpdateAdsorbBottomFlag = false;
    m_ScrollView->JumpTo(m_ScrollView->GetMaxOffset());
}

} // namespace quorin
