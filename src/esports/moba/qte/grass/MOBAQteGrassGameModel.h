#pragma once

#include "save/ModelProperty.h"

#include <memory>
#include <string>
#include <vector>

namespace quorin {

class Random;

/// Five bushes; from time to time one shakes for a moment. One ward, placed on the shaking bush, finds the
/// enemy.
class MOBAQteGrassGameModel {
public:
    static constexpr int GRASSCOUNT = 5;

    struct Grass {
        int index = 0;
        ModelProperty<bool> isShaking;
        float shakingTimeRemain = 0;
    };

    /// What one tick did, for the view and its sounds.
    struct TickResult {
        bool shakeStarted = false;
        bool shakeStopped = false;
        bool finished = false;
    };

    /// What a pick did: nothing when it was refused.
    struct PickResult {
        bool accepted = false;
        bool isWin = false;
        int answer = -1;
        /// The game was running and has ended with this pick.
        bool finished = false;
    };

    /// `params` are the settings' `QTEGrassParams`: length, shake base, shake per degree, pause.
    void ResetModel(float releaseDegree01, const std::vector<std::string>& params);
    void StartGame() { isGameRuning = true; }
    TickResult MTickTime(float tick, Random& random);
    PickResult Pick(int index, Random& random);

    void NextGrassStartShake(Random& random);
    void StopCurrentShake();
    /// Ends the game: a late tick finds nothing left to do, and nothing carries over.
    void Finish();

    float countDown = 0;
    float countDownMax = 0;
    bool isWin = false;
    bool isGameRuning = false;
    /// Shared, so that a bush view can hold its bush beyond a reset.
    std::vector<std::shared_ptr<Grass>> grassList;
    std::shared_ptr<Grass> shakingGrass;
    float hopeShakingTime = 0;
    float grassShakingDelay = 0;
    float grassShakingDelayTimer = 0;
    int handleTimes = 0;
};

} // namespace quorin
