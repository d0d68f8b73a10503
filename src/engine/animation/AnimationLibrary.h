#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/animation/Clip.h"
#include "engine/animation/Graph.h"

namespace quorin {

/// Where a library finds its data. The first two answer null for an unknown name.
struct AnimationSources {
    std::function<const Value*(std::string_view name)> findClip;
    std::function<const Value*(std::string_view name)> findGraph;
    std::function<bool(std::string_view name)> hasSprite;
};

/// Reads each clip and graph once and shares it among all animators.
///
/// The reading is strict, and faulty data throws a DataError that points at the offending value. So the build
/// checks content simply by asking for all of it.
class AnimationLibrary {
public:
    /// Over the game's `Assets`.
    AnimationLibrary();
    explicit AnimationLibrary(AnimationSources sources) : m_Sources(std::move(sources)) {}

    /// The name is a Value so that an error can tell where an unknown one was written.
    std::shared_ptr<const Clip> GetClip(const Value& name);
    std::shared_ptr<const Graph> GetGraph(const Value& name);

    bool HasSprite(std::string_view name) const { return m_Sources.hasSprite(name); }

private:
    AnimationSources m_Sources;
    std::map<std::string, std::shared_ptr<const Clip>> m_Clips;
    std::map<std::string, std::shared_ptr<const Graph>> m_Graphs;
};

} // namespace quorin
