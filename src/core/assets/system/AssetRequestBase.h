#pragma once

#include "engine/base/Callback.h"
#include "engine/scene/Node.h"

namespace quorin {

class Bundle;

/// The load of one bundle, on a node of its own under "[AssetRequest]". It reports back once.
class AssetRequestBase : public Component {
public:
    template <std::derived_from<AssetRequestBase> Kind>
    static Kind& alloc() {
        return CreateNode().Add<Kind>();
    }

    /// Writes only when `AssetConfig::ShowLog` is set.
    static void Log(std::string_view text);

    void Create(const std::string& name, bool isShowLoadUI, Callback<> complete, Callback<> fiald);
    void AddCallbacks(Callback<> complete, Callback<> fiald);
    void LoadAB() { StartRoutine(IWait()); }

    bool isDone() const { return m_IsDone; }
    bool isError() const { return m_IsDone && !assetBundle_; }
    const std::shared_ptr<const Bundle>& assetBundle() const { return assetBundle_; }
    const std::string& GetAbName() const { return abName; }
    /// Milliseconds.
    double GetUseTime() const { return useTime; }

    /// Each removes the request and the loading indicator, and then runs its callbacks.
    void OnComplete() { Finish(onComplete); }
    void OnFiald() { Finish(onFiald); }

    Callback<AssetRequestBase&> OnDone;

protected:
    /// Ends with the bundle in `assetBundle_`, or without one.
    virtual Routine Load() = 0;
    /// Whether the bytes are the expected bundle, which is then kept.
    bool Accept(const std::string& bytes);

    Routine LoadFile(std::string file);
    /// Tries again up to `reLoadCount` times. Once accepted, the bytes go to `keep`.
    Routine Download(std::string url, int reLoadCount, Callback<const std::string&> keep);
    std::string GetCdnAddress() const;

    std::string abName;
    std::string realName;
    std::string md5;

private:
    static Node& CreateNode();
    Routine IWait();
    void Finish(const std::vector<Callback<>>& callbacks);

    std::vector<Callback<>> onComplete;
    std::vector<Callback<>> onFiald;
    std::shared_ptr<const Bundle> assetBundle_;
    double useTime = 0;
    bool isShowLoad = false;
    bool m_IsDone = false;
};

} // namespace quorin
