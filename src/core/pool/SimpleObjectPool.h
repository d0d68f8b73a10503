#pragma once

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/FrameClock.h"

namespace quorin {

/// Tells a pool what its instances are. `T` is a handle, such as a `Ref`.
template <class T>
class IObjectPoolHelper {
public:
    virtual ~IObjectPoolHelper() = default;

    virtual T getInstance(const std::string& resName) = 0;
    virtual void destroy(const T& instance) = 0;
    virtual void resetBeforeSpawn(const T& instance) = 0;
    virtual void disableBeforeUnspawn(const T& instance) = 0;
};

/// Reusable instances by resource name, last in first out. Main thread only.
template <class T>
class SimpleObjectPool {
public:
    static constexpr std::size_t kDefaultCapacity = 10;

    /// Call once before use. At most `poolCapacity` instances wait under each key.
    void Init(std::unique_ptr<IObjectPoolHelper<T>> helper, std::size_t poolCapacity = kDefaultCapacity) {
        PoolHelper_ = std::move(helper);
        PoolCapacity_ = poolCapacity;
        ActiveObjectsDic_.clear();
        RecyclePoolDic_.clear();
    }

    /// How long a key may lie unused, in game seconds; 0 keeps its instances for ever.
    void SetWaitForDestroy(float seconds) { WaitForDestroy_ = seconds; }

    T Spawn(const std::string& key) {
        T instance = TakeOrMake(key);
        PoolHelper_->resetBeforeSpawn(instance);
        ActiveObjectsDic_[key].push_back(instance);
        return instance;
    }

    /// Ignores an instance that is not out under this key, so that none is ever handed to two users.
    void UnSpawn(const std::string& key, const T& instance) {
        auto& active = ActiveObjectsDic_[key];
        const auto found = std::find(active.begin(), active.end(), instance);
        if (found == active.end()) {
            return;
        }
        active.erase(found);

        auto& waiting = RecyclePoolDic_[key];
        if (waiting.size() >= PoolCapacity_) {
            PoolHelper_->destroy(instance);
            return;
        }
        PoolHelper_->disableBeforeUnspawn(instance);
        waiting.push_back({instance, Now()});
    }

    /// Destroys the instances of keys that have gone unused. The owner calls it every frame.
    void Tick() {
        std::erase_if(ActiveObjectsDic_, [](const auto& entry) { return entry.second.empty(); });
        if (WaitForDestroy_ <= 0) {
            return;
        }
        for (auto& [key, waiting] : RecyclePoolDic_) {
            if (!waiting.empty() && Now() - waiting.back().since >= WaitForDestroy_) {
                DestroyAll(waiting);
            }
        }
        std::erase_if(RecyclePoolDic_, [](const auto& entry) { return entry.second.empty(); });
    }

    /// Destroys every instance, out or waiting.
    void Dispose() {
        for (const auto& [key, active] : ActiveObjectsDic_) {
            for (const T& instance : active) {
                PoolHelper_->destroy(instance);
            }
        }
        for (auto& [key, waiting] : RecyclePoolDic_) {
            DestroyAll(waiting);
        }
        ActiveObjectsDic_.clear();
        RecyclePoolDic_.clear();
    }

private:
    struct Waiting {
        T instance;
        double since;
    };
    using Stack = std::vector<Waiting>;

    static double Now() { return FrameClock::Instance().Time(); }

    T TakeOrMake(const std::string& key) {
        Stack& waiting = RecyclePoolDic_[key];
        if (waiting.empty()) {
            return PoolHelper_->getInstance(key);
        }
        T instance = std::move(waiting.back().instance);
        waiting.pop_back();
        return instance;
    }

    void DestroyAll(Stack& waiting) {
        for (; !waiting.empty(); waiting.pop_back()) {
            PoolHelper_->destroy(waiting.back().instance);
        }
    }

    std::unique_ptr<IObjectPoolHelper<T>> PoolHelper_;
    std::size_t PoolCapacity_ = kDefaultCapacity;
    float WaitForDestroy_ = 5;
    std::map<std::string, std::vector<T>> ActiveObjectsDic_;
    std::map<std::string, Stack> RecyclePoolDic_;
};

} // namespace quorin
