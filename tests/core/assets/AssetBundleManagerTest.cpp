/*
 * Drives the bundle manager and the WebGL loader one poll at a time, so a test can look at the
 * state between a request and the Update() that completes it. Callbacks append to one list of
 * strings, and the tests compare that list in order. Expected errors are counted through the log.
 */
#include "core/assets/AssetBundleManager.h"

#include "core/assets/AssetBundleLoaderInWebGL.h"
#include "support/AppTest.h"

#include <gmock/gmock.h>

namespace quorin {
namespace {

using testing::ElementsAre;

class AssetBundleManagerTest : public AppTest, public Object {
protected:
    AssetBundleManagerTest() { m_Bundles.Init(); }

    // `what` is captured by value because the callback runs after Note() has returned.
    Callback<> Note(std::string what) {
        return {this, [this, what] { m_Heard.push_back(what); }};
    }

    void Load(const std::string& name) {
        m_Bundles.LoadAssetbundleAsync(name);
        m_Bundles.Update();
    }

    AssetBundleManager& m_Bundles = AssetBundleManager::Instance();
    std::vector<std::string> m_Heard;
};

TEST_F(AssetBundleManagerTest, CallbacksRunInOrderAtThePollAndAtOnceEverAfter) {
    m_Bundles.onLoadAssetbundleComplete().Add(
        this, [this](IAssetBundleHelper&, const std::string& name) { m_Heard.push_back(name); });
    m_Bundles.LoadAssetbundleAsync("samples", Note("first"));
    // The throwing callback sits between the two noted ones: "last" still arriving shows that one
    // exception stops neither the later callbacks nor the completion event.
    m_Bundles.LoadAssetbundleAsync("samples", [] { throw std::runtime_error("broken screen"); });
    m_Bundles.LoadAssetbundleAsync("samples", Note("last"));
    EXPECT_TRUE(m_Bundles.IsAnyLoading());
    EXPECT_TRUE(m_Heard.empty());

    m_Bundles.Update();
    m_Bundles.Unload("samples", true);
    // No Update() follows, so "again" must be noted inside this call, even after the unload.
    // "samples" stays in the list once, because the event does not fire again.
    m_Bundles.LoadAssetbundleAsync("samples", Note("again"));
    EXPECT_THAT(m_Heard, ElementsAre("first", "last", "samples", "again"));
    EXPECT_FALSE(m_Bundles.IsAnyLoading());
    EXPECT_EQ(m_Log->Take("broken screen"), 1);
}

TEST_F(AssetBundleManagerTest, AMissingBundleCompletesAndHoldsNothing) {
    m_Bundles.LoadAssetbundleAsync("nowhere", Note("complete"), Note("failed"));
    m_Bundles.Update();
    // The manager treats a missing bundle as completed: the failure callback stays silent and
    // HasAb() is true. The loss shows up when an asset is taken.
    EXPECT_THAT(m_Heard, ElementsAre("complete"));
    EXPECT_TRUE(m_Bundles.HasAb("nowhere"));
    EXPECT_FALSE(m_Bundles.LoadAsset<Sprite>("nowhere", "white"));
    EXPECT_EQ(m_Log->Take("加载  white in [nowhere] 失败"), 1);
}

TEST_F(AssetBundleManagerTest, TakingAnAssetNeverWaitsButStartsItsBundleAndTheFallbacks) {
    EXPECT_FALSE(m_Bundles.LoadAsset<Sprite>(AssetBundleNames::textures, "white"));
    EXPECT_EQ(m_Log->Take("失败"), 1);
    // The failed take above has started this other bundle too.
    EXPECT_TRUE(m_Bundles.IsLoading("roleicon"));
    m_Bundles.Update();
    EXPECT_TRUE(m_Bundles.LoadAsset<Sprite>(AssetBundleNames::textures, "white"));
    EXPECT_FALSE(m_Bundles.LoadAssetRecursion<Sound>("textures", "white"));
}

TEST_F(AssetBundleManagerTest, OnlyPrefabsFallsBackToGlobal) {
    Load("global");
    EXPECT_FALSE(m_Bundles.LoadAssetRecursion<Template>("Prefabs", "SampleTemplate"));
    // No Update() has run since "global" was loaded, so the template found under "prefabs" comes
    // from there.
    EXPECT_TRUE(m_Bundles.LoadAsset<Template>("prefabs", "SampleTemplate"));
}

TEST_F(AssetBundleManagerTest, AnAsynchronousAssetArrivesInTheNextFrame) {
    EXPECT_FALSE(m_Bundles.LoadAssetAsync<DataAsset>("samples", "SampleText"));
    // Completes the bundle that the empty-handed call above started.
    m_Bundles.Update();
    const auto load = m_Bundles.LoadAssetAsync<DataAsset>(
        "samples", "SampleText",
        {this, [this](AssetObject asset) { m_Heard.push_back(asset.As<DataAsset>()->text); }});
    EXPECT_FALSE(load->IsDown());
    RunFrames();
    EXPECT_TRUE(load->IsDown());
    EXPECT_THAT(m_Heard, ElementsAre("hello"));
    // Asking for the wrong type gives nothing, not a miscast asset.
    EXPECT_FALSE(load->GetAsset<Sprite>());
}

TEST_F(AssetBundleManagerTest, TheWebLoaderTriesAFailedBundleAgain) {
    AssetBundleLoaderInWebGL web;
    web.Init({});
    web.LoadAssetbundleAsync("samples", Note("complete"), {});
    // Unlike the manager, the web loader reports a missing bundle as failed.
    web.LoadAssetbundleAsync("nowhere", Note("never"), Note("failed"));
    web.Update();
    EXPECT_TRUE(web.LoadAsset<DataAsset>("samples", "SampleText"));
    EXPECT_FALSE(web.IsAnyLoading());

    // The second try starts by itself within this time. It fails as well, yet "failed" is heard
    // once in total.
    RunSeconds(0.6);
    EXPECT_TRUE(web.IsLoading("nowhere"));
    web.Update();
    EXPECT_THAT(m_Heard, ElementsAre("complete", "failed"));
}

} // namespace
} // namespace quorin
