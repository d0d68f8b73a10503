/*
 * Turns graph data into a `Graph`, with names resolved to list positions, so playing needs no
 * lookup by name for transitions or their conditions. A graph that extends another starts as a
 * copy of it, and entries are then matched by name or appended. Parameters are read before layers,
 * and a layer's states are declared before their contents, because clips, conditions and
 * transitions refer to them. A name that cannot be resolved throws a `DataError` that carries the
 * offending value.
 */
#include "engine/animation/AnimationLibrary.h"
#include "engine/animation/AnimationReading.h"
#include "engine/animation/StateScript.h"

namespace quorin {
namespace {

constexpr std::pair<std::string_view, GraphCondition::Test> kComparisonWords[] = {
    {"==", GraphCondition::Test::Equal},  {"!=", GraphCondition::Test::NotEqual},
    {"<", GraphCondition::Test::Less},    {"<=", GraphCondition::Test::LessOrEqual},
    {">", GraphCondition::Test::Greater}, {">=", GraphCondition::Test::GreaterOrEqual},
};

/// What a graph inherits keeps its place in the lists, so inherited indices stay true.
template <class Named>
Named& FindOrAppend(std::vector<Named>& items, std::string_view name) {
    // If the base has `idle` at 0 and `run` at 1, reading `run` and `jump` yields positions 1 and
    // 2. The reference returned holds until the next append to the same list.
    if (const auto index = IndexOfNamed(items, name))
        return items[*index];
    items.emplace_back().name = name;
    return items.back();
}

// `where` serves the error alone, as the value it is reported against.
template <class Named>
size_t RequireNamed(const std::vector<Named>& items, std::string_view kind, std::string_view name,
                    const Value& where) {
    if (const auto index = IndexOfNamed(items, name))
        return *index;
    throw DataError(where, Format("unknown {} \"{}\"", kind, name));
}

class GraphReader {
public:
    explicit GraphReader(AnimationLibrary& library) : m_Library(library) {}

    // Good for one call per reader, since the finished graph is moved out at the end.
    Graph Read(const Value& data) {
        RejectUnknownKeys(data, {"extends", "parameters", "start", "blend", "states", "any", "layers"});
        // The base is copied, so what follows changes this graph and not the one it extends.
        if (const Value* base = data.Find("extends"))
            m_Graph = *m_Library.GetGraph(*base);
        for (const auto& [name, type] : EntriesUnder(data, "parameters"))
            ReadParameter(name, type);
        // The top-level keys describe the base layer, which comes first in a graph that extends
        // nothing.
        ReadLayer(data, FindOrAppend(m_Graph.layers, Graph::kBaseLayerName));
        for (const auto& [name, layer] : EntriesUnder(data, "layers")) {
            RejectUnknownKeys(layer, {"start", "blend", "states", "any"});
            ReadLayer(layer, FindOrAppend(m_Graph.layers, name));
        }
        return std::move(m_Graph);
    }

private:
    void ReadParameter(const std::string& name, const Value& type) {
        const std::string& word = type.AsString();
        if (word != "bool" && word != "int" && word != "float" && word != "trigger")
            throw DataError(type, Format("unknown parameter type \"{}\"", word));
        // Of the type, just the trigger flag is kept. Declaring an inherited parameter again
        // overwrites that flag.
        FindOrAppend(m_Graph.parameters, name).isTrigger = word == "trigger";
    }

    void ReadLayer(const Value& data, GraphLayer& layer) const {
        // All states are declared first, because transitions may lead to later ones.
        for (const auto& entry : EntriesUnder(data, "states"))
            FindOrAppend(layer.states, entry.first);
        // Checked after the declarations, so a layer that adds no states of its own passes if it
        // inherited some.
        if (layer.states.empty())
            throw DataError(data, Format("\"{}\" has no states", layer.name));
        for (const auto& [name, state] : EntriesUnder(data, "states"))
            ReadState(state, layer, FindOrAppend(layer.states, name));

        // A missing key keeps the inherited or default value. Transition lists that are given
        // replace the inherited ones whole; nothing is merged.
        if (const Value* start = data.Find("start"))
            layer.start = RequireNamed(layer.states, "state", start->AsString(), *start);
        if (const Value* blend = data.Find("blend"))
            layer.blendSeconds = blend->AsFloat();
        if (const Value* any = data.Find("any"))
            layer.fromAnyState = ReadTransitions(*any, layer);
    }

    void ReadState(const Value& data, const GraphLayer& layer, GraphState& state) const {
        // A plain string is short for a state with just a clip. Null changes nothing, which leaves
        // a new state without a clip and an inherited one as it was.
        if (data.IsString())
            ReadStateClip(data, state);
        if (data.IsString() || data.IsNull())
            return;
        RejectUnknownKeys(data, {"clip", "speed", "blend", "script", "to"});
        if (const Value* clip = data.Find("clip"))
            ReadStateClip(*clip, state);
        if (const Value* speed = data.Find("speed"))
            state.speed = speed->AsFloat();
        if (const Value* blend = data.Find("blend"))
            state.blendSeconds = blend->AsFloat();
        if (const Value* script = data.Find("script"))
            state.scripts = ReadScripts(*script);
        if (const Value* transitions = data.Find("to"))
            state.transitions = ReadTransitions(*transitions, layer);
    }

    void ReadStateClip(const Value& data, GraphState& state) const {
        // A clip written in place takes the state's name, which is also the name `ReplaceClip`
        // matches.
        state.clip = data.IsMap() ? std::make_shared<const Clip>(ReadClip(state.name, data, m_Library))
                                  : m_Library.GetClip(data);
        // Checking the cues here makes a misspelt parameter fail on reading instead of during
        // play.
        for (const ClipCue& cue : state.clip->cues)
            if (cue.kind == ClipCue::Kind::SetParameter)
                RequireNamed(m_Graph.parameters, "parameter", cue.name, data);
    }

    static std::vector<GraphScript> ReadScripts(const Value& data) {
        std::vector<GraphScript> scripts;
        // A lone name is treated as a map with one entry and null fields.
        for (const auto& [name, fields] :
             data.IsMap() ? data.AsMap() : Value::Map{{data.AsString(), Value()}}) {
            // This instance is a trial and is dropped. The graph stores the name and fields, from
            // which each player creates scripts of its own.
            if (!StateScript::Create(name, fields))
                throw DataError(data, Format("unknown script \"{}\"", name));
            scripts.push_back({name, fields});
        }
        return scripts;
    }

    std::vector<GraphTransition> ReadTransitions(const Value& data, const GraphLayer& layer) const {
        std::vector<GraphTransition> transitions;
        for (const auto& [target, rule] : data.AsMap()) {
            // " or " is split before " and ", so "and" binds tighter: `speed > 2 and grounded or
            // jump` gives two transitions to the same target, one with two conditions and one with
            // a single condition. Their order matters, because the first open one is taken.
            for (const std::string& alternative : SplitTrimmed(rule.AsString(), " or ")) {
                GraphTransition& transition = transitions.emplace_back();
                transition.target = RequireNamed(layer.states, "state", target, rule);
                for (const std::string& term : SplitTrimmed(alternative, " and "))
                    transition.conditions.push_back(ReadCondition(term, rule));
            }
        }
        return transitions;
    }

    GraphCondition ReadCondition(const std::string& term, const Value& where) const {
        // Tested before any lookup, so a parameter called `end` cannot be used as a bare word.
        if (term == "end")
            return {GraphCondition::Test::ClipEnded};
        const std::vector<std::string> words = SplitTrimmed(term, " ");
        const auto parameter = [&](size_t word) {
            return RequireNamed(m_Graph.parameters, "parameter", words[word], where);
        };
        // The operand keeps its default of 0: `grounded` holds for any value but 0, and `not
        // grounded` for 0 exactly.
        if (words.size() == 1)
            return {GraphCondition::Test::NotEqual, parameter(0)};
        if (words.size() == 2 && words[0] == "not")
            return {GraphCondition::Test::Equal, parameter(1)};
        // Comparisons need spaces around the operator: `speed >= 2` is three words, while
        // `speed>=2` is one and would be looked up as a parameter name.
        for (const auto& [word, test] : kComparisonWords)
            if (words.size() == 3 && words[1] == word)
                return {test, parameter(0), ReadNumberWord(words[2], where)};
        throw DataError(where, Format("\"{}\" is not a condition", term));
    }

    AnimationLibrary& m_Library;
    Graph m_Graph;
};

} // namespace

Graph ReadGraph(const Value& data, AnimationLibrary& library) {
    return GraphReader(library).Read(data);
}

} // namespace quorin
