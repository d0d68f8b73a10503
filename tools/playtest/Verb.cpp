/*
 * Finds the verb that a command names and reads the words after it. Verbs enter themselves in one
 * shared table under the first word of their usage, and Run takes the first of that name whose
 * usage allows the word count. The verb's action then gets its values through Arguments, which
 * throws on a bad number.
 */
#include "playtest/Verb.h"

#include "playtest/PlayFailure.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <iomanip>
#include <sstream>

namespace quorin {
namespace {

template <class T>
T ParseNumber(const std::string& word) {
    T number{};
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), number);
    // from_chars stops at the first character that does not fit, so without the check of end "12x"
    // would pass as 12. For floating types it also accepts "inf" and "nan".
    if (error != std::errc() || end != word.data() + word.size() || !std::isfinite(number))
        throw PlayFailure("\"{}\" is not a fitting number", word);
    return number;
}

} // namespace

Arguments::Arguments(std::string text) : m_Text(std::move(text)) {
    std::istringstream stream(m_Text);
    for (std::string word; stream >> std::quoted(word);)
        m_Words.push_back(word);
}

std::int64_t Arguments::Integer(std::size_t index) const {
    return ParseNumber<std::int64_t>(Word(index));
}

float Arguments::Number(std::size_t index) const {
    return ParseNumber<float>(Word(index));
}

double Arguments::Seconds(std::size_t index, double fallback) const {
    const double seconds = index < Count() ? ParseNumber<double>(Word(index)) : fallback;
    if (seconds < 0)
        throw PlayFailure("a time cannot be negative");
    return seconds;
}

double Arguments::SecondsAfter(std::size_t index, std::string_view keyword) const {
    if (index >= Count() || Word(index) != keyword)
        throw PlayFailure("expected \"" + std::string(keyword) + "\" before the seconds");
    return Seconds(index + 1);
}

Verb::Verb(std::string_view usage, std::string_view summary, Action action)
    : m_Usage(usage), m_Summary(summary), m_Action(action) {
    // The key is a view into the usage, whose characters must outlive the table.
    All().emplace(usage.substr(0, usage.find(' ')), this);
}

void Verb::Run(GameDriver& game, std::string_view name, const Arguments& arguments) {
    std::string usages;
    for (auto [entry, end] = All().equal_range(name); entry != end; ++entry) {
        const Verb& verb = *entry->second;
        if (verb.Takes(arguments.Count()))
            return verb.m_Action(game, arguments);
        usages += Format("{}{}", usages.empty() ? "" : ", or ", verb.m_Usage);
    }
    throw usages.empty() ? PlayFailure("there is no verb \"{}\"", name) : PlayFailure("usage: {}", usages);
}

std::string Verb::Help() {
    std::string help;
    for (const auto& [name, verb] : All())
        help += Format("  {:<28}{}\n", verb->m_Usage, verb->m_Summary);
    return help;
}

Verb::Table& Verb::All() {
    // Made on the first call, so verbs in other files can register in whatever order those files
    // are initialised.
    static Table verbs;
    return verbs;
}

bool Verb::Takes(std::size_t wordCount) const {
    // Each blank in the usage stands for one word: "go X [Y]" has two blanks and one bracket, so
    // one or two words fit.
    const auto most = static_cast<std::size_t>(std::ranges::count(m_Usage, ' '));
    const auto optional = static_cast<std::size_t>(std::ranges::count(m_Usage, '['));
    return wordCount >= most - optional && (wordCount <= most || m_Usage.ends_with("TEXT"));
}

} // namespace quorin
