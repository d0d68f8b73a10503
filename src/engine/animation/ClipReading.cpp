/*
 * Turns the data of one clip into a `Clip`, with all times converted to progress from 0 to 1. The
 * reader first takes over the clip it extends, then the settings, then the tracks and cues, which
 * depend on the length and ease set before them. Tracks replace inherited ones for the same node
 * and property, while cues are added to the inherited ones. Faulty data ends the reading with a
 * `DataError`.
 */
#include <algorithm>

#include "engine/animation/AnimationLibrary.h"
#include "engine/animation/AnimationReading.h"
#include "engine/data/Codec.h"
#include "engine/scene/ComponentRegistry.h"

namespace quorin {
namespace {

/// A word that stands on several rows keys several properties at once.
constexpr std::pair<std::string_view, AnimatedProperty> kPropertyWords[] = {
    {"x", AnimatedProperty::X},
    {"y", AnimatedProperty::Y},
    {"rotation", AnimatedProperty::Rotation},
    {"scale", AnimatedProperty::ScaleX},
    {"scale", AnimatedProperty::ScaleY},
    {"scaleX", AnimatedProperty::ScaleX},
    {"scaleY", AnimatedProperty::ScaleY},
    {"width", AnimatedProperty::Width},
    {"height", AnimatedProperty::Height},
    {"color", AnimatedProperty::Red},
    {"color", AnimatedProperty::Green},
    {"color", AnimatedProperty::Blue},
    {"alpha", AnimatedProperty::Alpha},
    {"fill", AnimatedProperty::Fill},
    {"sprite", AnimatedProperty::Sprite},
    {"active", AnimatedProperty::Active},
    {"blocksTaps", AnimatedProperty::BlocksTaps},
};

// Good for one `Read`, which moves the finished clip out. A base clip is read through the library
// by a reader of its own.
class ClipReader {
public:
    explicit ClipReader(AnimationLibrary& library) : m_Library(library) {}

    Clip Read(const std::string& name, const Value& data) {
        RejectUnknownKeys(data, {"extends", "length", "loop", "ease", "tracks", "events", "set"});
        // Must come first, since it overwrites the whole clip. It is a copy, so the shared base
        // stays as it was.
        if (const Value* base = data.Find("extends"))
            m_Clip = *m_Library.GetClip(*base);
        m_Clip.name = name;
        if (const Value* length = data.Find("length"))
            m_Clip.seconds = length->AsFloat();
        if (const Value* loop = data.Find("loop"))
            m_Clip.loops = loop->AsBool();
        if (const Value* ease = data.Find("ease"))
            m_Clip.ease = FromValue<Ease>(*ease);
        // Length 0 is allowed for a clip that doesn't loop. Checked only now because length and
        // loop may each be inherited.
        if (m_Clip.seconds < 0 || (m_Clip.loops && m_Clip.seconds == 0))
            throw DataError(data, "a clip needs a length above 0 to loop, and never one below");

        // A key may list several nodes: "a, b" gives both the same tracks.
        for (const auto& [nodes, properties] : EntriesUnder(data, "tracks"))
            for (const std::string& node : SplitTrimmed(nodes, ","))
                for (const auto& [word, keys] : properties.AsMap())
                    ReadTracks(node, word, keys);
        ReadCues(data);
        return std::move(m_Clip);
    }

private:
    float ReadMoment(std::string_view word, const Value& where) const {
        if (word == "end")
            return 1;
        // With a length of 2, "0.5" becomes 0.25. In a clip of length 0 the only valid number is
        // 0, which skips the division.
        const float seconds = ReadNumberWord(word, where);
        if (seconds < 0 || seconds > m_Clip.seconds)
            throw DataError(where, Format("{} lies outside the clip's length", word));
        return seconds > 0 ? seconds / m_Clip.seconds : 0;
    }

    void ReadTracks(const std::string& node, const std::string& word, const Value& keys) {
        if (std::ranges::none_of(kPropertyWords, [&](const auto& row) { return row.first == word; }))
            throw DataError(keys, Format("unknown property \"{}\"", word));
        // Runs through all rows without stopping at the first match: "scale" makes a `ScaleX` and
        // a `ScaleY` track from the same keys.
        for (const auto& [known, property] : kPropertyWords) {
            if (known != word)
                continue;
            // Also drops a track made earlier in this same clip, so "scaleX" after "scale"
            // replaces the horizontal half and keeps the vertical one.
            std::erase_if(m_Clip.tracks, [&](const ClipTrack& inherited) {
                return inherited.node == node && inherited.property == property;
            });
            ReadKeys(keys, m_Clip.tracks.emplace_back(ClipTrack{node, property, {}, {}}));
        }
    }

    void ReadKeys(const Value& keys, ClipTrack& track) const {
        const auto add = [&](float progress, const Value& value, Ease ease) {
            track.keys.push_back({progress, ReadKeyValue(value, track), ease});
        };
        // Keys come as a map from times to values, as a list without times, or as a single value
        // that holds for the whole clip.
        if (keys.IsMap()) {
            for (const auto& [label, value] : keys.AsMap()) {
                const size_t blank = label.find(' ');
                // A label is a time, optionally followed by a blank and an ease; without one the
                // clip's ease applies. The ease takes over the value's origin because it is a new
                // Value with no place of its own in the data.
                Value ease = blank == std::string::npos ? EnumName(m_Clip.ease) : label.substr(blank + 1);
                ease.origin = value.origin;
                add(ReadMoment(label.substr(0, blank), value), value, FromValue<Ease>(ease));
            }
        } else if (keys.IsList()) {
            // Stepwise values share the clip equally; the others stand at its two ends and evenly between.
            const size_t gaps = keys.AsList().size() - (IsStepwise(track.property) ? 0 : 1);
            // The number of keys so far serves as the index. Three x values land at 0, 0.5 and 1;
            // three sprites at 0, 1/3 and 2/3. A single x value has no gaps, and the `max` keeps
            // the divisor at 1.
            for (const Value& value : keys.AsList())
                add(static_cast<float>(track.keys.size()) / static_cast<float>(std::max<size_t>(gaps, 1)),
                    value, m_Clip.ease);
        } else {
            add(0, keys, m_Clip.ease);
        }
        // Two keys may share a moment, as "1" and "end" do in a clip of length 1; `Sample` then
        // jumps to the later one. An empty map or list is refused here, since `Sample` relies on
        // there being a key.
        if (track.keys.empty() || !std::ranges::is_sorted(track.keys, {}, &ClipTrack::Key::progress))
            throw DataError(keys, "a track needs keys, in the order of their times");
    }

    float ReadKeyValue(const Value& value, ClipTrack& track) const {
        switch (track.property) {
        case AnimatedProperty::Red:
            // Each colour track parses the full colour and keeps its own channel.
            return FromValue<Color>(value).r;
        case AnimatedProperty::Green:
            return FromValue<Color>(value).g;
        case AnimatedProperty::Blue:
            return FromValue<Color>(value).b;
        case AnimatedProperty::Active:
        case AnimatedProperty::BlocksTaps:
            return value.AsBool() ? 1 : 0;
        case AnimatedProperty::Sprite:
            if (!m_Library.HasSprite(value.AsString()))
                throw DataError(value, Format("unknown sprite \"{}\"", value.AsString()));
            // The key's value is the index of the name just added, so the two lists grow together.
            track.sprites.push_back(value.AsString());
            return static_cast<float>(track.sprites.size() - 1);
        default:
            return value.AsFloat();
        }
    }

    void ReadCues(const Value& data) {
        // Parameters go in before events, so at the same moment this clip's parameters are set
        // ahead of its events.
        for (const auto& [moment, parameters] : EntriesUnder(data, "set"))
            for (const auto& [name, value] : parameters.AsMap())
                AddCue({ClipCue::Kind::SetParameter,
                        ReadMoment(moment, parameters),
                        name,
                        {},
                        value.IsBool() ? static_cast<float>(value.AsBool()) : value.AsFloat()});
        // A single event may stand without a list around it.
        for (const auto& [moment, events] : EntriesUnder(data, "events"))
            for (const Value& event : events.IsList() ? events.AsList() : Value::List{events})
                ReadEvent(ReadMoment(moment, event), event);
    }

    void AddCue(const ClipCue& cue) {
        // Inserts behind cues of equal progress, which keeps the list sorted and leaves
        // simultaneous cues in the order they were added, inherited ones first.
        m_Clip.cues.insert(std::ranges::upper_bound(m_Clip.cues, cue.progress, {}, &ClipCue::progress), cue);
    }

    void ReadEvent(float progress, const Value& event) {
        const std::string& text = event.AsString();
        const size_t blank = text.find(' ');
        const std::string name = text.substr(0, blank);
        // Only the first word decides: with a dot it is an action, otherwise an event. "hit left
        // foot" raises "hit" with the argument "left foot", and a dot in the argument changes
        // nothing.
        if (name.find('.') == std::string::npos)
            AddCue({ClipCue::Kind::Event, progress, name,
                    blank == std::string::npos ? "" : text.substr(blank + 1)});
        else if (ComponentRegistry::FindAction(text))
            AddCue({ClipCue::Kind::Action, progress, name, {}});
        else
            throw DataError(event, Format("unknown action \"{}\"", text));
    }

    AnimationLibrary& m_Library;
    Clip m_Clip;
};

} // namespace

Clip ReadClip(const std::string& name, const Value& data, AnimationLibrary& library) {
    return ClipReader(library).Read(name, data);
}

} // namespace quorin
