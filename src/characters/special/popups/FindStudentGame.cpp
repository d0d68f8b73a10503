/*
 * Runs a guessing round in which clues are uncovered one by one while a countdown falls.
 * SetCharacters must come before StartGame, because the clues are looked up from the right id that
 * it stores. From then on a repeating timer drives UpdateGameTime, which redraws the clock and the
 * masks, while a tapped face arrives at SelectAnswer. Both ends of the round, an answer or the
 * clock at zero, meet in Report, and StopGame drops the callback so that nothing is reported.
 */
#include "characters/special/popups/FindStudentGame.h"

#include "config/people/CustomerCfgs.h"
#include "config/settings/GameSettings.h"
#include "core/language/ToLanguage.h"
#include "core/math/RandomPicks.h"
#include "core/timers/TimerManager.h"
#include "engine/base/Format.h"
#include "engine/draw/Image.h"
#include "engine/scene/Node.h"
#include "engine/scene/Register.h"
#include "engine/text/Text.h"
#include "save/GameDataManager.h"
#include "ui/buttons/UIButton.h"
#include "ui/tools/GameResources.h"

#include <algorithm>

namespace quorin {

REGISTER_COMPONENT(FindStudentDescription)
REGISTER_COMPONENT(UIStudent)
REGISTER_COMPONENT(FindStudentGame)

void FindStudentDescription::Init(const std::string& displayText, int hideMaskAfterTimeRemain) {
    m_Text->SetText(displayText);
    m_HideMaskAfterTimeRemain = hideMaskAfterTimeRemain;
}

// A threshold of 0 lies below every positive countdown, so a line without a clue stays covered for
// the whole round.
void FindStudentDescription::ResetItem() {
    m_Text->SetText({});
    m_Mask->SetActive(true);
    m_HideMaskAfterTimeRemain = 0;
}

// The mask goes when the countdown reaches the threshold: with 40, it is on at 41 and off at 40.
void FindStudentDescription::SetShowWithCountdown(int curCountDown) {
    m_Mask->SetActive(m_HideMaskAfterTimeRemain < curCountDown);
}

void UIStudent::SetID(const std::string& studentID) {
    // The id is taken even if the table has no such row; the icon then stays as it was.
    m_ReadID = studentID;
    if (const CustomerCfg* row = GameDataManager::CustomerCfgs().FindConfig(studentID))
        m_Icon->SetSprite(GameResources::LoadIcon(row->ItemIcon));
}

void UIStudent::OnEnable() {
    m_Button->onClick.Add(this, &UIStudent::OnClicked);
}

void UIStudent::OnDisable() {
    m_Button->onClick.Remove(this, &UIStudent::OnClicked);
}

void FindStudentGame::OnEnable() {
    for (const Ref<UIStudent>& face : m_Students)
        face->onClick.Add(this, &FindStudentGame::SelectAnswer);
}

void FindStudentGame::OnDisable() {
    for (const Ref<UIStudent>& face : m_Students)
        face->onClick.Remove(this, &FindStudentGame::SelectAnswer);
}

void FindStudentGame::SetCharacters(const std::string& right, const std::string& err1,
                                    const std::string& err2) {
    m_RightID = right;
    // One coin flip per face, those that came up "no" first: the right one leads more often than not.
    struct Face {
        std::string id;
        bool later;
    };
    std::vector<Face> faces;
    for (const std::string& id : {right, err1, err2})
        faces.push_back({id, RandomUnit() >= 0.5f});
    // The sort must be stable, as ties keep the order right, err1, err2. The right face leads if
    // its own flip is "no" (1/2) or if all three are "yes" (1/8), so in 5 of 8 rounds.
    std::ranges::stable_sort(faces, {}, &Face::later);

    m_IDs.clear();
    for (std::size_t i = 0; i < faces.size(); ++i) {
        m_IDs.push_back(faces[i].id);
        if (i < m_Students.size())
            m_Students[i]->SetID(faces[i].id);
    }
    ClearTexts();
}

void FindStudentGame::ClearTexts() {
    for (const Ref<FindStudentDescription>& line : m_Descriptions)
        line->ResetItem();
}

void FindStudentGame::StartGame(Callback<bool> onResult) {
    constexpr float kTickSeconds = 1;
    onGameResult = std::move(onResult);
    m_CountdownTime = GameDataManager::GameSetting().FindStudentGameSecond;
    // The clues need the full time for their thresholds, so they are set before UpdateGameTime
    // takes off the first second. That direct call also fills the clock at once instead of one
    // tick later.
    SetTexts();
    UpdateGameTime();
    TimerManager::Instance().AddTimerRepeat(TimerKey, kTickSeconds, {this, &FindStudentGame::UpdateGameTime});
}

void FindStudentGame::StopGame() {
    onGameResult = nullptr;
    TimerManager::Instance().Destroy(TimerKey);
}

void FindStudentGame::SetTexts() {
    const CustomerCfg* row = GameDataManager::CustomerCfgs().FindConfig(m_RightID);
    if (!row || row->Tags.empty())
        return;
    const std::vector<std::string>& clues = row->Tags.front().TagIDs;
    const float total = static_cast<float>(m_CountdownTime);
    // The time is divided by the number of lines, not of clues. With 50 seconds and three lines
    // the step is 16.67 and the thresholds are cut to 50, 33 and 16, so the first clue is open
    // from the first update.
    const float step = m_Descriptions.empty() ? 0 : total / static_cast<float>(m_Descriptions.size());
    float threshold = total;
    for (std::size_t i = 0; i < m_Descriptions.size(); ++i) {
        if (i >= clues.size()) {
            m_Descriptions[i]->ResetItem();
            continue;
        }
        m_Descriptions[i]->Init(ToLanguage(clues[i]), static_cast<int>(threshold));
        threshold -= step;
    }
}

void FindStudentGame::UpdateGameTime() {
    constexpr int kSecondsPerMinute = 60;
    --m_CountdownTime;
    const int shown = std::max(0, m_CountdownTime);
    m_Countdown->SetText(Format("{0:02}:{1:02}", shown / kSecondsPerMinute, shown % kSecondsPerMinute));
    if (m_CountdownTime <= 0) {
        TimerManager::Instance().BreakTimer(TimerKey);
        return Report(false);
    }
    for (const Ref<FindStudentDescription>& line : m_Descriptions)
        line->SetShowWithCountdown(m_CountdownTime);
}

void FindStudentGame::SelectAnswer(const std::string& id) {
    TimerManager::Instance().BreakTimer(TimerKey);
    Report(id == m_RightID);
}

// The callback is moved into a local before the call, so a handler may lead back to StopGame,
// which clears the field, without destroying the callback that is running.
void FindStudentGame::Report(bool isSuc) {
    // Once per game: a second tap, or the clock running out after a tap, has nobody to tell.
    if (auto result = std::exchange(onGameResult, nullptr))
        result(isSuc);
}

} // namespace quorin
