#include "core/io/FileUtil.h"
#include "core/io/JsonUtil.h"
#include "core/lifecycle/GameLifecycle.h"
#include "engine/base/App.h"
#include "engine/base/Format.h"
#include "engine/storage/DataFolder.h"
#include "playtest/GameDriver.h"
#include "playtest/PlayFailure.h"
#include "playtest/Verb.h"
#include "save/GameDataManager.h"
#include "save/files/GameDataSaveBufferHelper.h"
#include "save/records/profile/TempUserData.h"

#include <chrono>
#include <cstdint>
#include <utility>

namespace quorin {
namespace {

/// The text keys of a snapshot of `TempUserData`.
Value::Map& TextsOf(Value& record) {
    for (auto& [key, member] : record.AsMap())
        if (key == "datas")
            return member.AsMap();
    throw PlayFailure("TempUserData has no texts");
}

std::size_t CountTempKeys() {
    Value record = GameDataManager::TempUserData().TakeSnapshot().data;
    return TextsOf(record).size();
}

/// Puts N more text keys into the file of `TempUserData`, as a damaged, edited or restored save can
/// hold, reads it again and changes one key, so that the save thread has the whole record to write.
void AddTempKeys(GameDriver& game, const Arguments& arguments) {
    const std::int64_t count = arguments.Integer(0);
    if (count < 1)
        throw PlayFailure("{} is no count of keys", count);
    if (!game.WaitFor(GameLifecycle::IsGameInied))
        throw PlayFailure("the game has not loaded its saves: start it, or use `load`");
    Value record = GameDataManager::TempUserData().TakeSnapshot().data;
    Value::Map& texts = TextsOf(record);
    const std::size_t first = texts.size();
    for (std::int64_t i = 0; i < count; ++i)
        texts.emplace_back(Format("playtest{0}", first + static_cast<std::size_t>(i)), Format("text {0}", i));
    GameDataSaveBufferHelper::Flush();
    if (!FileUtil::WriteFileByPath(App::Get<DataFolder>().Persistent() / "TempUserData",
                                   JsonUtil::Write(record)))
        throw PlayFailure("the record cannot be written");
    GameDataManager::ForgetTempUserData();
    GameDataManager::TempUserData().Set("playtest", Format("{0}", texts.size()));
}

void PrintTempKeys(GameDriver& game, const Arguments&) {
    game.Out() << Format("TempUserData {0} keys\n", CountTempKeys());
}

void ExpectTempKeys(GameDriver&, const Arguments& arguments) {
    const std::size_t count = CountTempKeys();
    if (arguments.Word(0) != ">=" || std::cmp_less(count, arguments.Integer(1)))
        throw PlayFailure("TempUserData holds {} keys", count);
}

/// Quits as the player does, which writes what is pending, and starts again on the same data. Past S
/// seconds of the wall clock for the quit, which only a hang reaches, it fails.
void Restart(GameDriver& game, const Arguments& arguments) {
    const double deadline = arguments.Seconds(0);
    const auto start = std::chrono::steady_clock::now();
    game.Quit();
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    game.Out() << Format("quit in {0:.2f} s\n", seconds);
    if (seconds > deadline)
        throw PlayFailure("quitting took {:.1f} s", seconds);
    game.Launch();
}

const Verb kTempKeys("tempkeys N", "Gives TempUserData's file N more text keys, and saves the record whole.",
                     &AddTempKeys);
const Verb kPrintTempKeys("tempkeys", "Prints how many text keys TempUserData holds.", &PrintTempKeys);
const Verb kExpectTempKeys("tempkeys >= N", "Checks that TempUserData holds at least N text keys.",
                           &ExpectTempKeys);
const Verb kRestart("restart S", "Quits, prints how long that took, fails past S seconds, and starts again.",
                    &Restart);

} // namespace
} // namespace quorin
