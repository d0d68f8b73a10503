/*
 * Turns YAML nodes into Values, with ReadYamlValue and ReadYamlData calling each other down the
 * tree: one tags the origin, the other builds the data.
 */
#include "pack/templates/YamlValue.h"

#include <charconv>

namespace quorin {
namespace {

template <class Number>
bool ParseWholly(const std::string& text, Number& number) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // Reading must reach the end of the text, so "12px" is no number although it starts with one.
    return error == std::errc() && end == text.data() + text.size();
}

Value ReadPlainScalar(const std::string& text) {
    if (text == "true" || text == "false")
        return text == "true";
    // "007" stays a text, since no number would spell it again.
    if (std::int64_t whole = 0; ParseWholly(text, whole))
        return std::to_string(whole) == text ? Value(whole) : Value(text);
    // Asking for a dot keeps words that from_chars takes for numbers, such as "inf" and "nan", as
    // texts; "1e5" stays a text too.
    if (double real = 0; text.find('.') != std::string::npos && ParseWholly(text, real))
        return real;
    return text;
}

Value ReadYamlData(const YamlFile& yaml, const YAML::Node& node, SourceMap& sources) {
    if (node.IsMap()) {
        Value::Map map;
        for (const auto& entry : node)
            map.emplace_back(entry.first.Scalar(), ReadYamlValue(yaml, entry.first, entry.second, sources));
        return map;
    }
    if (node.IsSequence()) {
        Value::List list;
        // An item has no key, so it stands in for its own and gets its own line.
        for (const auto& item : node)
            list.push_back(ReadYamlValue(yaml, item, item, sources));
        return list;
    }
    if (node.IsNull())
        return {};
    // yaml-cpp gives quoted scalars the tag "!", which keeps "true" or "12" in quotes from being
    // converted.
    const bool isQuoted = node.Tag() == "!";
    return isQuoted ? Value(node.Scalar()) : ReadPlainScalar(node.Scalar());
}

} // namespace

Value ReadYamlValue(const YamlFile& yaml, const YAML::Node& key, const YAML::Node& node, SourceMap& sources) {
    Value value = ReadYamlData(yaml, node, sources);
    value.origin = sources.Tag(yaml.PlaceOf(key));
    return value;
}

} // namespace quorin
