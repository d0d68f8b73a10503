/*
 * Looks up clips and graphs by name, has them read on first request and hands out the same shared
 * object afterwards. Reading a clip that extends another comes back into `GetClip` for the base,
 * so calls nest.
 */
#include "engine/animation/AnimationLibrary.h"

#include "engine/animation/AnimationReading.h"
#include "engine/assets/Assets.h"
#include "engine/base/App.h"
#include "engine/base/Format.h"

namespace quorin {
namespace {

/// An empty entry marks an asset that is being read, which is how a circle of `extends` shows.
template <class Asset, class Read>
std::shared_ptr<const Asset> ReadOnce(std::map<std::string, std::shared_ptr<const Asset>>& cache,
                                      const Value& name, Read read) {
    // The empty entry goes in before `read` runs. Nested reads may add entries meanwhile, which
    // leaves a map's iterators valid.
    const auto [entry, isNew] = cache.try_emplace(name.AsString());
    if (isNew) {
        try {
            entry->second = std::make_shared<const Asset>(read());
        } catch (const DataError&) {
            // Without this, a later request would find the empty entry and report a circle instead
            // of the real error.
            cache.erase(entry);
            throw;
        }
    }
    // If a extends b and b extends a, reading b asks for a while a's entry is still empty, and
    // ends up here.
    if (!entry->second)
        throw DataError(name, Format("\"{}\" extends itself", name.AsString()));
    return entry->second;
}

} // namespace

AnimationLibrary::AnimationLibrary()
    : AnimationLibrary(
          {[](std::string_view name) { return App::Get<Assets>().FindClip(name); },
           [](std::string_view name) { return App::Get<Assets>().FindGraph(name); },
           [](std::string_view name) { return App::Get<Assets>().FindSprite(name) != nullptr; }}) {}

std::shared_ptr<const Clip> AnimationLibrary::GetClip(const Value& name) {
    return ReadOnce(m_Clips, name, [&] {
        const Value* data = m_Sources.findClip(name.AsString());
        if (!data)
            throw DataError(name, Format("unknown clip \"{}\"", name.AsString()));
        return ReadClip(name.AsString(), *data, *this);
    });
}

std::shared_ptr<const Graph> AnimationLibrary::GetGraph(const Value& name) {
    return ReadOnce(m_Graphs, name, [&] {
        const Value* data = m_Sources.findGraph(name.AsString());
        if (!data)
            throw DataError(name, Format("unknown graph \"{}\"", name.AsString()));
        return ReadGraph(*data, *this);
    });
}

} // namespace quorin
