/*
 * Splits each line of a script into a verb and the raw rest for Verb::Run; an exception from
 * either the verb or the error check ends the script and is rethrown with its place in front.
 */
#include "playtest/Script.h"

#include "playtest/GameDriver.h"
#include "playtest/PlayFailure.h"
#include "playtest/Verb.h"

#include <istream>
#include <sstream>

namespace quorin {

bool PlayLine(GameDriver& game, std::string_view line) {
    std::istringstream words{std::string(line)};
    std::string verb;
    std::string rest;
    if (!(words >> verb) || verb.starts_with('#'))
        return false;
    std::getline(words >> std::ws, rest);
    Verb::Run(game, verb, Arguments(rest));
    return true;
}

void PlayScript(GameDriver& game, std::istream& script, std::string_view name) {
    std::string line;
    for (int number = 1; std::getline(script, line); ++number) {
        // On a blank line the search gives npos, and npos + 1 wraps to 0, so everything is erased.
        line.erase(line.find_last_not_of(" \t\r") + 1);
        try {
            if (PlayLine(game, line))
                game.CheckErrors();
        } catch (const std::exception& error) {
            throw PlayFailure("{}:{}: {}: {}", name, number, line, error.what());
        }
    }
}

} // namespace quorin
