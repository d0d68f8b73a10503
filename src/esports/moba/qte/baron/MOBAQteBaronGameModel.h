#pragma once

#include <string>
#include <vector>

namespace quorin {

/// The baron's health drains; one smite, pressed when what is left is no more than its damage, takes the
/// kill.
class MOBAQteBaronGameModel {
public:
    enum class QTEResult { NoHandle = 0, Handing = 1, KillTarget = 2, NotKill = 3 };

    /// Health lost per second, in percent.
    static constexpr float speedMul = 30.0f;
    /// The drain's factor once the health is below the smite's damage.
    static constexpr float speedAtLastMul = 5.0f;

    /// What one tick did, for the view.
    struct TickResult {
        bool smiteCast = false;
        bool finished = false;
    };

    /// `params` are the settings' `QTEBaronParams`: base damage and extra damage per unit of degree.
    void ResetModel(float releaseDegree, const std::vector<std::string>& params);
    void StartGame() { isGameRunning = true; }
    /// The smite button: remembered at any time, and cast by the next tick that runs.
    void Click() { isClicked = true; }
    TickResult MTick(float deltaTime);

    bool isClicked = false;
    bool skillIsCD = false;
    QTEResult handleState = QTEResult::NoHandle;
    float hpPercent = 100;
    float disciplinaryKillPercent = 0;
    float releaseDegree = 0;
    bool isGameRunning = false;
    bool isWin = false;
};

} // namespace quorin
