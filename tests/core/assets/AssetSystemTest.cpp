/*
 * Runs the asset system against a fake server, from start-up through download, check and cache to
 * the completion callback. Start() installs the server and the configuration before the Init
 * routine runs, and Load() then requests one bundle and gives it ten frames. The server's `body`
 * steers the outcome: while it is unset downloads stay pending, and once set they are answered
 * with those bytes.
 */
#include "core/assets/system/Asset.h"
#include "core/assets/system/AssetConfig.h"
#include "core/assets/system/AssetRequests.h"
#include "core/crypto/Digest.h"
#include "core/io/FileUtil.h"
#include "core/net/NetworkTransport.h"
#include "engine/assets/Bundle.h"
#include "engine/data/Settings.h"
#include "support/AppTest.h"

#include <gmock/gmock.h>

namespace quorin {
namespace {

/// Answers every request with `body`, once there is one.
struct BundleServer final : NetworkTransport {
    struct Exchange final : NetworkExchange {
        explicit Exchange(const BundleServer& server) : server(server) {}
        // Reads the body at each poll, not at Send(), so a test can let exchanges pile up and
        // answer them together by assigning `body` later.
        std::optional<NetworkReply> Poll() override {
            return server.body ? std::optional(NetworkReply{.status = 200, .body = *server.body})
                               : std::nullopt;
        }
        // A reference, so the exchange sees later changes to `body` and must not outlive the
        // server.
        const BundleServer& server;
    };

    bool IsReachable() const override { return true; }
    std::unique_ptr<NetworkExchange> Send(HttpRequest request) override {
        urls.push_back(request.url);
        return std::make_unique<Exchange>(*this);
    }
    std::unique_ptr<NetworkExchange> SendDatagram(DatagramRequest) override { return nullptr; }

    std::optional<std::string> body;
    std::vector<std::string> urls;
};

class AssetSystemTest : public AppTest, public Object {
protected:
    using Kind = AssetConfig::AssetRequestEnum;

    void Start(Kind kind) {
        App::Provide<NetworkTransport>(m_Server);
        AssetConfig::Instance().requestType = kind;
        AssetConfig::Instance().cdnUrl_AppRemote = "https://cdn.example";
        Asset::Instance().StartRoutine(Asset::Init());
        RunFrames(3);
    }

    void Load(const std::string& name) {
        Asset::LoadABAsync(name, m_Count);
        RunFrames(10);
    }

    // Different sprite names give different bytes, and so different MD5 sums, while both remain
    // readable bundles.
    static std::string BundleOf(const std::string& sprite) {
        Bundle bundle;
        bundle.Add(AssetKind::Sprite, sprite);
        return bundle.Serialize();
    }

    std::shared_ptr<BundleServer> m_Server = std::make_shared<BundleServer>();
    int m_Completions = 0;
    Callback<> m_Count{this, [this] { ++m_Completions; }};
};

TEST_F(AssetSystemTest, IgnoresEverythingUntilStarted) {
    Load("samples");
    // Before the start a request is dropped altogether: its callback does not run, not even to
    // report failure.
    EXPECT_EQ(m_Completions, 0);
    EXPECT_FALSE(Asset::HasAb("samples"));
    EXPECT_FALSE(Asset::GetAssetBundle("samples"));
}

TEST_F(AssetSystemTest, MapsNamesToFilesAndSkipsMalformedEntries) {
    Start(Kind::Builtin);
    EXPECT_EQ(AssetConfig::Instance().ABNameMap->size(), 1u);
    EXPECT_EQ(AssetConfig::Instance().GetAbConfig("two_words")->Md5, "0123456789abcdef0123456789abcdef");
    // A name that is not in the map is used as its own file name.
    EXPECT_EQ(AssetConfig::Instance().GetAbConfig("unlisted")->RealName, "unlisted");
}

TEST_F(AssetSystemTest, SeveralBundlesCompleteOnceThoughOneIsMissing) {
    Start(Kind::Builtin);
    // The whole list shares one completion, and neither the empty name nor the missing bundle
    // holds it back.
    Asset::LoadABAsync(std::vector<std::string>{"Samples", "", "nowhere", "textures"}, m_Count);
    RunFrames(3);
    EXPECT_EQ(m_Completions, 1);
    EXPECT_EQ(m_Log->Take("[nowhere] 未能加载成功"), 1);
    EXPECT_FALSE(Asset::HasAb("nowhere"));
    EXPECT_TRUE(Asset::LoadAsset<Sprite>("SAMPLES", "white")) << "from another loaded bundle";

    std::string delivered;
    // An asset that no bundle has still produces a non-null sprite, which the lambda dereferences
    // unchecked. The callback has run by the time the call returns, since no frame passes before
    // the check.
    Asset::LoadAssetAsync<Sprite>("samples", "absent",
                                  {this, [&](const Sprite* sprite) { delivered = sprite->name; }});
    EXPECT_EQ(delivered, "MorvaneMask_a");
}

TEST_F(AssetSystemTest, AnAppBundleWithoutItsPackLoadsNothing) {
    App::Get<Settings>().Set("build.isAppBundle", true);
    Start(Kind::Builtin);
    Load("samples");
    // Failure completes as well, so whoever waits for the bundle is not left hanging.
    EXPECT_EQ(m_Completions, 1);
    EXPECT_EQ(m_Log->Take("Couldn't load google bundle pack"), 1);
    EXPECT_EQ(m_Log->Take("未能加载成功"), 1);
}

TEST_F(AssetSystemTest, RunsThreeDownloadsAtOnceAndTheRestInOrder) {
    Start(Kind::Remote);
    // Five different names, with "a" asked for twice. Each Load() runs ten frames, but without a
    // body nothing finishes, so "d" and "e" wait behind the first three.
    for (const char* name : {"a", "b", "c", "d", "e", "a"})
        Load(name);
    EXPECT_EQ(m_Server->urls.size(), 3u);

    m_Server->body = BundleOf("white");
    RunFrames(10);
    // All six requests complete with five downloads, because the second "a" shares the first
    // one's. "e" being the last URL shows that the queue kept its order.
    EXPECT_EQ(m_Completions, 6);
    ASSERT_EQ(m_Server->urls.size(), 5u);
    EXPECT_EQ(m_Server->urls.back(), "https://cdn.example/StreamingAssets/Android/e");
}

TEST_F(AssetSystemTest, KeepsADownloadOnlyIfItsMd5IsTheExpectedOne) {
    for (const Kind kind : {Kind::Remote, Kind::Webgl}) {
        RenewApp();
        Start(kind);
        // The expected sum belongs to the "white" bundle, so the "tampered" one is rejected for
        // its sum although it is well formed.
        AssetConfig::Instance().ABNameMap->insert(
            {"skin", {"skin", Crypto::ToHex(Crypto::Md5(BundleOf("white"))), "skin_1"}});
        m_Server->body = BundleOf("tampered");
        Load("skin");
        EXPECT_EQ(m_Log->Take("[skin] 未能加载成功"), 1);
        EXPECT_FALSE(FileUtil::FileExists(AssetRequest_AppRemote::GetCacheFile("skin")));

        m_Server->body = BundleOf("white");
        // A rejected download does not block the name: the same request now succeeds. After the
        // unload and the cleared URL list, the third load sends nothing, so it must be using the
        // kept copy.
        Load("skin");
        Asset::Unload("skin", true);
        m_Server->urls.clear();
        Load("skin");
        EXPECT_TRUE(Asset::LoadAsset<Sprite>("skin", "white"));
        EXPECT_THAT(m_Server->urls, testing::IsEmpty());
    }
}

} // namespace
} // namespace quorin
