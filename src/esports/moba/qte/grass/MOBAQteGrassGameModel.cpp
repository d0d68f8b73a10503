/*
 * Holds the rules of the bush game: a countdown, bushes that shake one at a time with pauses
 * between, and one ward. MTickTime starts and stops the shakes, while Pick judges the ward by the
 * bush's state at that moment. Both end the game through Finish, which leaves the shaking bush for
 * the caller to still with StopCurrentShake.
 */
#include "esports/moba/qte/grass/MOBAQteGrassGameModel.h"

#include "engine/base/Random.h"
#include "esports/moba/qte/games/QteParams.h"

namespace quorin {

void MOBAQteGrassGameModel::ResetModel(float degree, const std::vector<std::string>& params) {
    countDown = countDownMax = QteParam(params, 0);
    isWin = false;
    isGameRuning = false;
    // With a base of 0.4, 0.2 per degree and a degree of 0.5, each shake lasts 0.5.
    hopeShakingTime = QteParam(params, 1) + QteParam(params, 2) * degree;
    handleTimes = 1;
    grassShakingDelay = QteParam(params, 3);
    grassShakingDelayTimer = 0;
    grassList.clear();
    for (int i = 0; i < GRASSCOUNT; ++i) {
        // New objects instead of cleared ones: a view that still holds an old bush is not stirred
        // by the new round.
        auto grass = std::make_shared<Grass>();
        grass->index = i;
        grassList.push_back(std::move(grass));
    }
    shakingGrass = nullptr;
}

MOBAQteGrassGameModel::TickResult MOBAQteGrassGameModel::MTickTime(float tick, Random& random) {
    TickResult result;
    if (!isGameRuning)
        return result;

    countDown -= tick;
    // Checked before the shakes, so no bush starts on the tick that ends the game.
    if (countDown <= 0) {
        result.shakeStopped = shakingGrass != nullptr;
        Finish();
        result.finished = true;
        return result;
    }
    // The tick that uses up the pause only ends it. A pause of 0.05 at ticks of 0.02 takes three
    // ticks, and the fourth starts the next shake. After a reset the timer is 0, so the first
    // running tick starts one.
    if (grassShakingDelayTimer > 0) {
        grassShakingDelayTimer -= tick;
        return result;
    }
    if (!shakingGrass) {
        NextGrassStartShake(random);
        result.shakeStarted = true;
        return result;
    }
    shakingGrass->shakingTimeRemain -= tick;
    if (shakingGrass->shakingTimeRemain <= 0) {
        StopCurrentShake();
        result.shakeStopped = true;
        grassShakingDelayTimer = grassShakingDelay;
    }
    return result;
}

MOBAQteGrassGameModel::PickResult MOBAQteGrassGameModel::Pick(int index, Random& random) {
    PickResult result;
    const int count = static_cast<int>(grassList.size());
    // Besides a bad index, this refuses a second pick, since the ward is spent below.
    if (index < 0 || index >= count || handleTimes <= 0)
        return result;
    --handleTimes;
    result.accepted = true;
    isWin = grassList[index]->isShaking.Get();
    result.isWin = isWin;

    for (const auto& grass : grassList) {
        if (grass->isShaking.Get()) {
            result.answer = grass->index;
            break;
        }
    }
    if (result.answer < 0 && count > 1) {
        // The enemy hid in one of the other bushes.
        const int other = random.Range(0, count - 1);
        // The draw leaves out its upper bound, so it covers one place fewer than there are bushes,
        // and the shift skips the picked one. With five bushes and pick 2, draws 0 and 1 stay,
        // while 2 and 3 become 3 and 4.
        result.answer = other < index ? other : other + 1;
    }

    result.finished = isGameRuning;
    if (isGameRuning)
        Finish();
    return result;
}

void MOBAQteGrassGameModel::NextGrassStartShake(Random& random) {
    // The draw is free, so the same bush may shake twice running.
    shakingGrass = grassList[static_cast<std::size_t>(random.Range(0, static_cast<int>(grassList.size())))];
    shakingGrass->shakingTimeRemain = hopeShakingTime;
    shakingGrass->isShaking.Set(true);
}

void MOBAQteGrassGameModel::StopCurrentShake() {
    if (!shakingGrass)
        return;
    // Setting the value tells the bound view, so this must come before the reference is let go.
    shakingGrass->isShaking.Set(false);
    shakingGrass = nullptr;
}

void MOBAQteGrassGameModel::Finish() {
    isGameRuning = false;
    grassShakingDelayTimer = 0;
}

} // namespace quorin
