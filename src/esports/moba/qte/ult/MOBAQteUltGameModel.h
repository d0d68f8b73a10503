#pragma once

#include "save/ModelProperty.h"

#include <string>
#include <vector>

namespace quorin {

/// An ultimate arrow flies at the hero; one press gives half a second of golden stasis, which the arrow must
/// meet to pass through.
class MOBAQteUltGameModel {
public:
    /// What one tick did, for the view.
    struct TickResult {
        bool tipOn = false;
        bool judged = false;
        bool isHit = false;
        bool finished = false;
        /// Seconds before the result banner.
        float resultDelay = 0;
    };

    static constexpr float kReadySeconds = 2;
    static constexpr float kHitResultDelay = 2;

    /// `params` are the settings' `QTEUltParams`: speed at degree 0, and how much a degree slows it.
    void ResetModel(float releaseDegree01, const std::vector<std::string>& params);
    void StartGame() { isGameRunning = true; }
    /// The stasis button: once, and only while the game runs. True when it was taken.
    bool MOnClick();
    TickResult MTick(float deltaTime);

    ModelProperty<float> arrowAmount;
    ModelProperty<float> arrowThroughAmount;
    float throughAmountMul = 2;
    bool isGameRunning = false;
    bool isGameWin = false;
    bool hasClicked = false;
    float arrowSpeedMul = 0;
    ModelProperty<bool> isGoldState;
    float goldStateTimer = 0;
    float goldTimeCountdown = 0.5f;
    bool hasCheckHitData = false;
    float readyTime = 0;

private:
    void Finish(bool isWin);
};

} // namespace quorin
