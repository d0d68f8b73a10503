#pragma once

#include "core/base/GameBase.h"

#include <array>
#include <string>
#include <vector>

namespace quorin {

class Image;
class Text;
class UIButton;

/// One clue about the pupil, covered until the countdown comes down to its turn.
class FindStudentDescription : public Component {
public:
    void Init(const std::string& displayText, int hideMaskAfterTimeRemain);
    /// Empty and covered.
    void ResetItem();
    void SetShowWithCountdown(int curCountDown);

private:
    FIELDS(m_Text, m_Mask)

    Ref<Text> m_Text;
    Ref<Node> m_Mask;
    int m_HideMaskAfterTimeRemain = 0;
};

/// The face of a kind of customer, to be tapped as the answer.
class UIStudent : public GameBase {
public:
    void SetID(const std::string& studentID);
    const std::string& GetID() const { return m_ReadID; }

    Signal<const std::string&> onClick;

private:
    FIELDS(m_Icon, m_Button)

    void OnEnable() override;
    void OnDisable() override;
    void OnClicked() { onClick(m_ReadID); }

    Ref<Image> m_Icon;
    Ref<UIButton> m_Button;
    std::string m_ReadID;
};

/// Three faces and a few clues against the clock: which kind of customer is the pupil dressed as?
class FindStudentGame : public GameBase {
public:
    static constexpr const char* TimerKey = "FindStundetGameTimer";

    /// `onGameResult` hears once whether the player found the pupil; losing on time counts as not.
    void StartGame(Callback<bool> onGameResult);
    /// Stops the clock without a result, as when the player walks away from the game.
    void StopGame();
    /// Shows the three in an order of chance.
    void SetCharacters(const std::string& right, const std::string& err1, const std::string& err2);
    void SelectAnswer(const std::string& id);
    void SelectRightID() { SelectAnswer(m_RightID); }
    void ToggleVisible(bool isVisible) { GetNode().SetActive(isVisible); }
    void ClearTexts();

    /// The faces' ids, in the order shown.
    const std::vector<std::string>& GetIDs() const { return m_IDs; }
    const std::string& GetRightID() const { return m_RightID; }
    int GetCountdownTime() const { return m_CountdownTime; }

private:
    FIELDS(m_Descriptions, m_Students, m_Countdown)

    void OnEnable() override;
    void OnDisable() override;
    void SetTexts();
    void UpdateGameTime();
    void Report(bool isSuc);

    std::vector<Ref<FindStudentDescription>> m_Descriptions;
    std::vector<Ref<UIStudent>> m_Students;
    Ref<Text> m_Countdown;
    Callback<bool> onGameResult;
    std::vector<std::string> m_IDs;
    std::string m_RightID;
    int m_CountdownTime = 0;
};

} // namespace quorin
