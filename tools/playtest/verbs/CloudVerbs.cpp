/*
 * Runs the restore of a downloaded cloud archive from a script, with an optional kill partway
 * through to try how the save files survive it.
 */
#include "platform/cloud/CosZipUtil.h"
#include "playtest/GameDriver.h"
#include "playtest/PlayFailure.h"
#include "playtest/Verb.h"
#include "save/GameDataManager.h"
#include "save/files/GameDataSaveBufferHelper.h"
#include "save/files/SaveSwap.h"

#include <csignal>
#include <cstdint>
#include <optional>

namespace quorin {
namespace {

constexpr double kRestorePatience = 600;

/// As signing in at the title does, between stopping the save thread and starting it again.
void RestoreDownload(GameDriver& game, const Arguments& arguments) {
    // Steps count from one: with K = 3 two steps pass and the third kills the process. SIGKILL
    // cannot be caught, so no handler or destructor gets to tidy up. K = 0 never matches.
    if (arguments.Count() > 0)
        SaveSwap::SetStepWitness([lastStep = arguments.Integer(0), step = std::int64_t{0}]() mutable {
            if (++step == lastStep)
                std::raise(SIGKILL);
        });
    std::optional<bool> isRestored;
    GameDataSaveBufferHelper::Stop();
    CosZipUtil::UnZipData(Callback<bool>::Unowned([&isRestored](bool result) { isRestored = result; }));
    const bool isAnswered = game.WaitFor([&isRestored] { return isRestored.has_value(); }, kRestorePatience);
    // These three lines come before the check for an answer, so the witness is gone and the save
    // thread runs again even when the verb fails.
    SaveSwap::SetStepWitness({});
    GameDataManager::ForgetTempUserData();
    GameDataSaveBufferHelper::Start();
    if (!isAnswered)
        throw PlayFailure("the restore gives no answer");
    game.Out() << (*isRestored ? "restored\n" : "refused\n");
}

const Verb
    kRestore("restore [K]",
             "Restores the downloaded cloud archive, before the saves are loaded, and prints \"restored\" "
             "or \"refused\"; with K, the game is killed at the restore's Kth step on the disk.",
             RestoreDownload);

} // namespace
} // namespace quorin
