/*
 * Runs one playtest from start to end: it checks the script, fills in the driver's setup, launches
 * the game, feeds it the script and quits.
 */
#include "playtest/Playtest.h"

#include "engine/host/FileLog.h"
#include "playtest/GameDriver.h"
#include "playtest/PlayFailure.h"
#include "playtest/Script.h"

#include <fstream>

namespace quorin {
namespace {

class TerminalLog final : public LogSink {
public:
    void Write(Severity, std::string_view line) override { std::cerr << WithoutColorTags(line) << '\n'; }
};

} // namespace

void RunPlaytest(const PlaytestOptions& options) {
    const bool hasFile = !options.script.empty();
    std::ifstream file(options.script);
    // With no script given, the stream's failed open is ignored and standard input is read
    // instead.
    if (hasFile && (!file || std::filesystem::is_directory(options.script)))
        throw PlayFailure("cannot read the script {}", options.script.string());

    GameDriver game;
    DriverSetup& setup = game.Options();
    // This replaces the whole game setup, so the seed and log must be set after it.
    setup.game = GameSetup::From(options.launch);
    setup.game.app.seed = options.seed;
    if (options.isVerbose)
        setup.game.app.log = std::make_shared<TerminalLog>();
    setup.now = options.now;
    setup.isRealTime = options.isRealTime;
    setup.arePosesStruckWhenRead = true;

    game.Launch();
    PlayScript(game, hasFile ? file : std::cin, hasFile ? options.script.string() : "input");
    // Not reached when the script throws.
    game.Quit();
}

} // namespace quorin
