/*
 * Derives a 64-bit seed from a node's place in the tree with the FNV-1a hash. HashOfPlace folds in
 * names and indices from the top down; For adds the count of effects begun there and the run's
 * seed. Each call of For raises that count, so asking twice gives two different seeds.
 */
#include "engine/scene/EffectSeeds.h"

#include "engine/base/App.h"
#include "engine/scene/Node.h"

#include <string_view>

namespace quorin {
namespace {

constexpr std::uint64_t kFnvOffset = 0xcbf29ce484222325;
constexpr std::uint64_t kFnvPrime = 0x100000001b3;

std::uint64_t Mix(std::uint64_t hash, std::string_view bytes) {
    for (const char byte : bytes)
        hash = (hash ^ static_cast<unsigned char>(byte)) * kFnvPrime;
    return hash;
}

std::uint64_t Mix(std::uint64_t hash, std::uint64_t number) {
    for (int shift = 0; shift < 64; shift += 8)
        hash = (hash ^ ((number >> shift) & 0xff)) * kFnvPrime;
    return hash;
}

/// Among the children of its parent that share its name; a sibling of another name does not move it.
std::uint64_t IndexAmongNamesakes(const Node& node, const Node& parent) {
    std::uint64_t index = 0;
    for (int i = 0; i < parent.ChildCount() && &parent.GetChild(i) != &node; ++i)
        index += parent.GetChild(i).GetName() == node.GetName() ? 1 : 0;
    return index;
}

std::uint64_t HashOfPlace(const Node& node) {
    const Ref<Node> parent = node.GetParent();
    const std::uint64_t above = parent ? HashOfPlace(*parent) : kFnvOffset;
    // The second of two siblings with one name mixes in 2; 0 is left for a node without a parent.
    return Mix(Mix(above, node.GetName()), parent ? IndexAmongNamesakes(node, *parent) + 1 : 0);
}

} // namespace

std::uint64_t EffectSeeds::For(const Node& node) {
    const std::uint64_t place = HashOfPlace(node);
    EffectSeeds& seeds = App::Get<EffectSeeds>();
    return Mix(Mix(place, seeds.m_Begun[place]++), seeds.m_RunSeed);
}

} // namespace quorin
