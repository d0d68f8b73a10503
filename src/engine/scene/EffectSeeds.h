#pragma once

#include <cstdint>
#include <unordered_map>

namespace quorin {

class Node;

/// Seeds the generators of what only the eye sees: sparkles, confetti, a shake.
///
/// A seed comes from the run's seed, the place of the effect's node in its scene (the names from the top
/// down, each with its index among the siblings of that name) and how many effects began at that place
/// before. It never comes from an object's id or the order in which objects were made, so a run repeats,
/// and an effect lands the same when the game makes more or fewer other objects before it.
class EffectSeeds {
public:
    /// `runSeed` is the run's own, as its generator of the game's rules has.
    explicit EffectSeeds(std::uint64_t runSeed) : m_RunSeed(runSeed) {}

    /// For an effect that begins on `node` now. The next one to begin there draws other numbers.
    static std::uint64_t For(const Node& node);

private:
    std::uint64_t m_RunSeed;
    /// By the hash of a place, how many effects began there.
    std::unordered_map<std::uint64_t, std::uint64_t> m_Begun;
};

} // namespace quorin
