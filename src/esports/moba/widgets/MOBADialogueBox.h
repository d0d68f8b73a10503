#pragma once

#include "core/base/GameBase.h"
#include "esports/moba/model/MOBAEnums.h"

#include <deque>
#include <string>

namespace quorin {

class ScrollView;
class Text;

/// The match's commentary: the newest line last. A reader at the bottom follows new lines; one who has
/// scrolled up stays where he is.
class MOBADialogueBox : public GameBase {
public:
    static constexpr float kBottomSlack = 5;

    /// An empty line is refused with a warning. `side` puts a dot of that team's colour before the line.
    void AddText(const std::string& newText, MOBATeamColorEnum side = MOBATeamColorEnum::Nil);
    void ClearTexts();
    const std::deque<std::string>& History() const { return m_History; }

private:
    FIELDS(m_ScrollView, m_Text, m_LimitLine)

    Routine FollowBottom();
    void Rebuild();

    Ref<ScrollView> m_ScrollView;
    Ref<Text> m_Text;
    int m_LimitLine = 9999;
    std::deque<std::string> m_History;
    bool m_NextUpdateAdsorbBottomFlag = true;
    RoutineHandle m_Follow;
};

} // namespace quorin
