#include "playtest/Script.h"

#include "playtest/GameDriver.h"
#include "playtest/PlayFailure.h"
#include "playtest/Verb.h"

#include <istream>
#include <sstream>

namespace quorin {
namespace {

void PlayLine(GameDriver& game, const std::string& line) {
    std::istringstream words(line);
    std::string verb;
    std::string rest;
    if (!(words >> verb) || verb.starts_with('#'))
        return;
    std::getline(words >> std::ws, rest);
    Verb::Run(game, verb, Arguments(rest));
    game.CheckErrors();
}

} // namespace

void PlayScript(GameDriver& game, std::istream& script, std::string_view name) {
    std::string line;
    for (int number = 1; std::getline(script, line); ++number) {
        line.erase(line.find_last_not_of(" \t\r") + 1);
        try {
            PlayLine(game, line);
        } catch (const std::exception& error) {
            throw PlayFailure("{}:{}: {}: {}", name, number, line, error.what());
        }
    }
}

} // namespace quorin
