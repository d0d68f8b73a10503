/*
 * Times quitting alone, with a large record in the game, and keeps the slowest of three runs.
 */
#include "bench/SaveBench.h"

#include "engine/base/Format.h"
#include "playtest/GameDriver.h"
#include "playtest/Script.h"

#include <algorithm>
#include <chrono>
#include <fstream>
#include <memory>

namespace quorin {

double MeasureQuitWithLargeRecordMilliseconds(int keys) {
    constexpr int kRuns = 3;
    double slowest = 0;
    for (int run = 0; run < kRuns; ++run) {
        // A new game for each run, since the measured step ends it.
        GameDriver game;
        // The verbs' own lines would come between the figures.
        game.Options().out = std::make_shared<std::ofstream>();
        game.Launch();
        PlayLine(game, "load");
        PlayLine(game, Format("tempkeys {0}", keys));
        // Started only now, so launching, loading and making the keys are not counted.
        const auto start = std::chrono::steady_clock::now();
        game.Quit();
        slowest = std::max(
            slowest,
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    return slowest;
}

} // namespace quorin
