#pragma once

#include "core/assets/AssetObject.h"
#include "engine/base/Callback.h"
#include "engine/scene/FrameClock.h"

namespace quorin {

using LoadFinishCallBack = Callback<AssetObject>;

/// A load that a routine can `co_await`.
class LoadAssetObjAsyncBase {
public:
    virtual ~LoadAssetObjAsyncBase() = default;

    /// Every call that answers true also runs the load's callback.
    virtual bool IsDown() = 0;
    /// From 0 to 1.
    virtual float GetPrograss() const = 0;

    bool IsDone() { return IsDown(); }
};

/// The load of one asset.
class LoadAssetObjAsync : public LoadAssetObjAsyncBase {
public:
    bool IsDown() final {
        if (GetPrograss() < 1)
            return false;
        m_CallBack(m_Asset);
        return true;
    }

    /// Null until it has arrived, and when it is no T.
    template <BundleAsset T>
    const T* GetAsset() const {
        return GetPrograss() < 1 ? nullptr : m_Asset.As<T>();
    }

protected:
    LoadAssetObjAsync(AssetObject asset, LoadFinishCallBack callback)
        : m_Asset(asset), m_CallBack(std::move(callback)) {}

private:
    AssetObject m_Asset;
    LoadFinishCallBack m_CallBack;
};

/// An asset from a bundle. It arrives in the frame after it was asked for.
class LoadAssetObjAsyncApp final : public LoadAssetObjAsync {
public:
    explicit LoadAssetObjAsyncApp(AssetObject asset, LoadFinishCallBack callback = {})
        : LoadAssetObjAsync(asset, std::move(callback)) {}

    float GetPrograss() const override {
        return FrameClock::Instance().FrameCount() > m_RequestFrame ? 1 : 0;
    }

private:
    std::int64_t m_RequestFrame = FrameClock::Instance().FrameCount();
};

/// Once a bundle is there, it does not matter that it was downloaded.
using LoadAssetObjAsyncWebGL = LoadAssetObjAsyncApp;

/// An asset that is at hand already, for a set-up without bundles.
class LoadAssetObjAsyncEditor final : public LoadAssetObjAsync {
public:
    explicit LoadAssetObjAsyncEditor(AssetObject simulatedObject, LoadFinishCallBack callback = {})
        : LoadAssetObjAsync(simulatedObject, std::move(callback)) {}

    float GetPrograss() const override { return 1; }
};

} // namespace quorin
