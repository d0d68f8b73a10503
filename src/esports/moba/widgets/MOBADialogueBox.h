#pragma once

#include "core/base/GameBase.h"
#include "esports/moba/model/MOBAEnums.h"

#include <deque>
#include <string>

namespace quorin {

class ScrollView;
class Text;

/// The match's commentary: the newest line last, in ink, the older ones stepping back in walnut. A reader at
/// the bottom follows new lines; one who has scrolled up stays where he is. A thumb on the right shows
/// where he reads once the lines outgrow the box.
class MOBADialogueBox : public GameBase {
public:
    static constexpr float kBottomSlack = 5;
    static constexpr const char* kOlderLine = "<color=#96573a>";

    /// An empty line is refused with a warning. `side` puts a dot of that team's colour before the line.
    void AddText(const std::string& newText, MOBATeamColorEnum side = MOBATeamColorEnum::Nil);
    void ClearTexts();
    const std::deque<std::string>& History() const { return m_History; }

private:
    FIELDS(m_ScrollView, m_Text, m_LimitLine, m_Thumb)

    void OnLateUpdate() override;
    Routine FollowBottom();
    void Rebuild();

    Ref<ScrollView> m_ScrollView;
    Ref<Text> m_Text;
    int m_LimitLine = 9999;
    /// Slides in its parent, the track, from the top; the track shows only while the lines outgrow the box.
    OptionalRef<Node> m_Thumb;
    std::deque<std::string> m_History;
    bool m_NextUpdateAdsorbBottomFlag = true;
    RoutineHandle m_Follow;
};

} // namespace quorin
