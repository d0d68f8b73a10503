#include "esports/moba/widgets/MOBADialogueBox.h"

#include "core/log/LLog.h"
#include "engine/controls/ScrollView.h"
#include "engine/scene/Register.h"
#include "engine/scene/Wait.h"
#include "engine/text/Text.h"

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
    while (!m_History.empty() && static_cast<int>(m_History.size()) >= m_LimitLine)
        m_History.pop_front();
    const char* dot = side == MOBATeamColorEnum::Blue  ? kBlueDot
                      : side == MOBATeamColorEnum::Red ? kRedDot
                                                       : "";
    m_History.push_back(dot + newText);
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
    for (const std::string& line : m_History) {
        if (!joined.empty())
            joined += '\n';
        joined += TrimBreaks(line);
    }
    m_Text->SetText(TrimBreaks(joined));
    if (m_NextUpdateAdsorbBottomFlag && GetNode().IsActiveInTree()) {
        m_Follow.Stop();
        m_Follow = StartRoutine(FollowBottom());
    }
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
