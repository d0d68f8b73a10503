#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace quorin {

class GameDriver;

/// What follows the verb on a line. Words are parted by blanks; double quotes keep one together.
/// A word that is not what is asked for throws `PlayFailure`.
class Arguments {
public:
    explicit Arguments(std::string text);

    std::size_t Count() const { return m_Words.size(); }
    const std::string& Word(std::size_t index) const { return m_Words.at(index); }
    std::int64_t Integer(std::size_t index) const;
    float Number(std::size_t index) const;
    /// A number that is not negative; `fallback` when the line ends before it.
    double Seconds(std::size_t index, double fallback = 0) const;
    /// The seconds that follow the word `keyword`, which must stand at `index`: "late 0.4".
    double SecondsAfter(std::size_t index, std::string_view keyword) const;
    /// The whole rest of the line, as it was written.
    const std::string& Text() const { return m_Text; }

private:
    std::string m_Text;
    std::vector<std::string> m_Words;
};

/// One command of the script language. To add one, define a constant in any file of verbs/:
///
///     const Verb kWait("wait S", "Lets S seconds pass.", [](GameDriver& game, const Arguments& arguments) {
///         game.Wait(arguments.Seconds(0));
///     });
///
/// The usage gives the number of words: one in brackets may be left out, and TEXT takes all the rest.
/// Verbs may share a name if they differ in that number.
class Verb {
public:
    using Action = void (*)(GameDriver& game, const Arguments& arguments);
    using Table = std::multimap<std::string_view, const Verb*>;

    Verb(std::string_view usage, std::string_view summary, Action action);
    Verb(const Verb&) = delete;
    Verb& operator=(const Verb&) = delete;

    /// Throws `PlayFailure` when no verb of this name takes these arguments.
    static void Run(GameDriver& game, std::string_view name, const Arguments& arguments);
    /// A line for every verb.
    static std::string Help();

private:
    /// Filled before main runs and only read afterwards.
    static Table& All();

    bool Takes(std::size_t wordCount) const;

    std::string_view m_Usage;
    std::string_view m_Summary;
    Action m_Action;
};

} // namespace quorin
