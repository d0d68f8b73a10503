#include "core/io/JsonUtil.h"
#include "core/io/ZipArchive.h"
#include "core/lifecycle/GameLifecycle.h"
#include "core/tools/Tools.h"
#include "economy/goods/GoodsBagUtility.h"
#include "engine/data/Settings.h"
#include "engine/storage/DataFolder.h"
#include "platform/account/AppAuth.h"
#include "platform/cloud/CosConst.h"
#include "platform/story/FirstPlotPlayer.h"
#include "playtest/EnterGame.h"
#include "playtest/Sight.h"
#include "save/GameDataManager.h"
#include "save/files/GameDataSaveBufferHelper.h"
#include "save/records/profile/TempUserData.h"
#include "save/records/profile/UserDataModel.h"
#include "standins/native/AnalyticsRecorder.h"
#include "standins/net/CloudService.h"
#include "support/GameTest.h"
#include "support/LoopbackServer.h"

#include <zip.h>

#include <atomic>
#include <fstream>
#include <list>
#include <map>
#include <random>
#include <thread>

namespace quorin {
namespace {

namespace fs = std::filesystem;

using Files = std::map<std::string, std::string>;

constexpr int kBackedUpCoins = 4321;
constexpr int kLocalCoins = 777;
/// A backup packs more than this, or nothing.
constexpr std::size_t kArchiveLimit = 1'024'000;

/// The cloud is served over loopback HTTP, so that the real key and storage clients run. Every game of
/// a test signs in to the same account, and shares the store.
class CloudSaveTest : public GameTest {
protected:
    CloudSaveTest() {
        Options().game.settings.Set("language", "en");
        Options().game.settings.Set("channel", "M233");
        Value::Map hosts;
        for (const char* service : {"keys-mainland", "keys-shared", "storage"})
            hosts.emplace_back(service, m_Server->Url());
        Options().game.settings.Set("hosts", std::move(hosts));
    }

    void SetUp() override {
        GameTest::SetUp();
        m_Cloud = CloudService::FromSettings();
        m_Cloud.store = m_Store.Persistent();
        m_Bucket = App::Get<Settings>().Get<std::string>("cloud.buckets.mainland");
        m_IsServing = true;
    }

    NetworkReply Serve(const HttpRequest& request) {
        // The first launch may ask before the service is set up.
        if (!m_IsServing)
            return {.status = 503};
        if (m_IsStalling && request.type == ReqType::Get)
            return NetworkReply::Failure("stalled");
        if (m_IsStallingHeads && request.type == ReqType::Head)
            return NetworkReply::Failure("stalled");
        if (m_IsSlowToAnswerHeads && request.type == ReqType::Head)
            std::this_thread::sleep_for(std::chrono::seconds(3));
        if (request.url.ends_with("/cos/tmpkey")) {
            CloudService keys = m_Cloud;
            if (m_IsRefusingKeys)
                keys.credentialKey = "NotTheGamesKey!!";
            NetworkReply reply = keys.AnswerKeys(request);
            const std::scoped_lock lock(m_KeysMutex);
            m_IssuedKeys.push_back(reply.body);
            return reply;
        }
        return m_Cloud.AnswerStorage(request);
    }

    /// Launches on an empty data folder of its own, as on a second phone.
    void LaunchOnNewPhone() {
        Quit();
        m_Phones.emplace_back();
        Options().game.dataFolder = m_Phones.back().Persistent() / "quorin";
        Launch();
        FirstPlotPlayer::MarkWatched();
    }

    /// Plays a while, signs in from the settings' account row, and backs the game up.
    void BackUpFromFirstPhone() {
        EnterGame(*this);
        SetCoins(kBackedUpCoins);
        Play("open Pop_Login\ntap Providers/Btn_WeChat\n"
             "until Btn_Backup 600\ntap Btn_Backup\nuntil DoneToday 600");
        ASSERT_TRUE(fs::exists(ArchiveInStore()));
    }

    void SetCoins(int coins) {
        Play("give goods_gold " + std::to_string(coins - GoodsBagUtility::Coin().GetGoodsCount()));
    }

    /// A guest on a new phone, with a game of his own.
    void PlayAsGuestOnNewPhone() {
        LaunchOnNewPhone();
        EnterGame(*this);
        SetCoins(kLocalCoins);
        GameDataManager::Instance().SaveAllData();
        GameDataSaveBufferHelper::Flush();
    }

    /// Signs in from the hall, which finds the backup and starts again on it.
    void SignInFromHall() { Play("open Pop_Login\ntap Providers/Btn_WeChat"); }

    fs::path ArchiveInStore() const {
        return m_Store.Persistent() / m_Bucket / Tools::md5("local-player") / "clouddata.zip";
    }

    /// The saves and their copies, as they lie on the disk: a fingerprint of each.
    static Files Saves() {
        GameDataSaveBufferHelper::Flush();
        const fs::path folder = App::Get<DataFolder>().Persistent();
        Files files;
        for (const fs::path& subfolder : {fs::path(), fs::path("Backup"), fs::path("Backup/BackupC")}) {
            if (!fs::is_directory(folder / subfolder))
                continue;
            for (const fs::directory_entry& entry : fs::directory_iterator(folder / subfolder))
                if (entry.is_regular_file())
                    files[(subfolder / entry.path().filename()).string()] =
                        std::to_string(std::hash<std::string>()(ReadAll(entry.path())));
        }
        return files;
    }

    /// What a restart leaves for the restore to replace.
    Files SavesOnceTornDown() {
        Until("Window_Start", 600);
        return Saves();
    }

    static std::string ReadAll(const fs::path& file) {
        std::ifstream stream(file, std::ios::binary);
        return {std::istreambuf_iterator<char>(stream), {}};
    }

    /// Puts an archive of any entries into the store, as a stranger might.
    void ForgeArchive(const Files& entries) const {
        fs::create_directories(ArchiveInStore().parent_path());
        zip_t* archive = zip_open(ArchiveInStore().c_str(), ZIP_CREATE | ZIP_TRUNCATE, nullptr);
        for (const auto& [name, bytes] : entries)
            zip_file_add(archive, name.c_str(), zip_source_buffer(archive, bytes.data(), bytes.size(), 0), 0);
        ASSERT_EQ(zip_close(archive), 0);
    }

    void ExpectInHallWith(int coins) {
        Gone("Window_Start", 600);
        Gone("UITransitions/BlockClick");
        EXPECT_EQ(GoodsBagUtility::Coin().GetGoodsCount(), coins);
    }

    /// Red dots, the HUD's views and the timers work as they did before the game was torn down.
    void ExpectTheGameGoesOn() {
        Play("daily daily_1002\ngive goods_gold 2000\nuntil Btn_Mission/Claimable/Dot\ntap Btn_Mission\n"
             "sees 2000/2000\ntap Row_0/Simple/Claim\nexpect item3001 == 1");
        Sees(std::to_string(GoodsBagUtility::Coin().GetGoodsCount()));
        EXPECT_TRUE(WaitFor(
            [] {
                const std::vector<Ref<Node>> customers = Sight::FindShown("GameView_Main/Customers");
                return !customers.empty() && customers.front()->ChildCount() > 0;
            },
            120));
    }

    DataFolder m_Store;
    std::list<DataFolder> m_Phones;
    CloudService m_Cloud;
    std::string m_Bucket;
    std::mutex m_KeysMutex;
    std::vector<std::string> m_IssuedKeys;
    std::atomic<bool> m_IsServing = false;
    std::atomic<bool> m_IsStalling = false;
    std::atomic<bool> m_IsStallingHeads = false;
    std::atomic<bool> m_IsSlowToAnswerHeads = false;
    std::atomic<bool> m_IsRefusingKeys = false;
    std::optional<LoopbackServer> m_Server{std::in_place,
                                           [this](const HttpRequest& request) { return Serve(request); }};
};

TEST_F(CloudSaveTest, ABackupIsRestoredOnAnotherPhoneAtTheTitle) {
    BackUpFromFirstPhone();

    LaunchOnNewPhone();
    Play("until Btn_WeChat\nwait 0.5\ntap Btn_WeChat");
    ExpectInHallWith(kBackedUpCoins);
    EXPECT_TRUE(GameDataManager::HasCheckCloudData());
    ExpectTheGameGoesOn();

    // The next start asks the cloud nothing.
    const std::size_t asked = m_Server->Requests().size();
    Play("away 60\nuntil EnterText\nwait 0.5\ntap Btn_EnterGame");
    Gone("Window_Start", 600);
    EXPECT_EQ(m_Server->Requests().size(), asked);
}

TEST_F(CloudSaveTest, SigningInFromTheHallStartsAgainOnTheBackup) {
    BackUpFromFirstPhone();

    PlayAsGuestOnNewPhone();
    SignInFromHall();
    Until("Window_Start", 600);
    ExpectInHallWith(kBackedUpCoins);
    ExpectTheGameGoesOn();

    // The analytics still hear the bag, although every listener was dropped on the way.
    App::Get<AnalyticsRecorder>().Clear();
    Play("give goods_vip 150");
    EXPECT_EQ(App::Get<AnalyticsRecorder>().Count("任务完成_新手引导_会员达到150"), 1);
}

TEST_F(CloudSaveTest, SigningInAgainWhileTheCloudIsAskedAsksItOnce) {
    BackUpFromFirstPhone();
    PlayAsGuestOnNewPhone();
    m_IsStallingHeads = true;
    SignInFromHall();
    // The wait indicator gives up before the answer comes, and the button is there to be tapped again.
    Play("until SystemProgress\ngone SystemProgress 25");
    const std::size_t asked = m_Server->Requests().size();
    Play("tap Providers/Btn_WeChat\nwait 3");
    EXPECT_EQ(m_Server->Requests().size(), asked);

    // The connection breaks at last, and the first sign-in goes on alone.
    Allow("解压错误");
    m_Server.reset();
    Until("Pop_GetCloudDataFail", 600);
    EXPECT_EQ(Sight::FindShown("Pop_GetCloudDataFail").size(), 1u);
}

TEST_F(CloudSaveTest, ABrokenOrStrayingArchiveLeavesTheLocalGame) {
    BackUpFromFirstPhone();
    const std::string backup = ReadAll(ArchiveInStore());
    const std::string planted = (m_Store.Persistent() / "planted").string();
    for (const Files& archive : {
             Files{{"UserDataModel", "not a save"}, {"../../../planted", "!"}},
             Files{{planted, "!"}, {"UserDataModel", "x"}},
             Files{{"Backup/only", "no save at the top"}},
             Files{{"local/preferences.json", "{}"}, {"UserDataModel", "x"}},
             // This one fails halfway, when the old saves are already out of the way.
             Files{{"UserDataModel", "x"}, {"Backup", "a file where a folder is"}},
         }) {
        PlayAsGuestOnNewPhone();
        ForgeArchive(archive);
        SignInFromHall();
        const Files before = SavesOnceTornDown();
        Until("Pop_GetCloudDataFail", 600);
        EXPECT_EQ(Saves(), before);
        EXPECT_FALSE(fs::exists(planted));
        EXPECT_FALSE(GameLifecycle::IsGameInied());
    }

    // Damaged bytes are no archive at all.
    Allow("解压错误");
    PlayAsGuestOnNewPhone();
    std::ofstream(ArchiveInStore(), std::ios::binary) << "PK\3\4 but nothing else";
    SignInFromHall();
    const Files before = SavesOnceTornDown();
    Until("Pop_GetCloudDataFail", 600);
    EXPECT_EQ(Saves(), before);

    // A retry once the store holds a sound backup restores it.
    std::ofstream(ArchiveInStore(), std::ios::binary) << backup;
    Tap("Btn_Retry");
    ExpectInHallWith(kBackedUpCoins);
}

TEST_F(CloudSaveTest, AnArchiveTooLargeToDownloadOrToUnpackLeavesTheLocalGame) {
    BackUpFromFirstPhone();
    Allow("解压错误");
    // A few kilobytes that unpack to more than any save.
    PlayAsGuestOnNewPhone();
    ForgeArchive({{"UserDataModel", std::string(ZipArchive::kMaxEntryBytes + 1, '0')}});
    ASSERT_LT(fs::file_size(ArchiveInStore()), kArchiveLimit);
    SignInFromHall();
    Files before = SavesOnceTornDown();
    Until("Pop_GetCloudDataFail", 600);
    EXPECT_EQ(Saves(), before);
    EXPECT_EQ(m_Log->Count("unpacks to more than"), 1);

    // Far more than a backup can be is none of ours, as the store's answer to a HEAD tells: it is not
    // even downloaded, and the player is not asked to try again, at the title or in the hall.
    std::string noise(4 * kArchiveLimit + 1, '\0');
    std::mt19937 random(7);
    for (char& byte : noise)
        byte = static_cast<char>(random());
    std::ofstream(ArchiveInStore(), std::ios::binary) << noise;
    PlayAsGuestOnNewPhone();
    before = Saves();
    SignInFromHall();
    Until("Pop_BackupCloudData", 600);
    Sees("This cloud save is not one of ours");
    EXPECT_EQ(Saves(), before);
    EXPECT_EQ(GoodsBagUtility::Coin().GetGoodsCount(), kLocalCoins);

    LaunchOnNewPhone();
    Play("until Btn_WeChat\nwait 0.5\ntap Btn_WeChat\nsees This cloud save is not one of ours");
    Gone("Window_Start", 600);
    EXPECT_TRUE(GameDataManager::HasCheckCloudData());
    EXPECT_FALSE(Sight::FindShown("Pop_GetCloudDataFail").size());
    EXPECT_FALSE(fs::exists(CosConst::DownloadedArchive()));
    // It never came to unpacking.
    EXPECT_EQ(m_Log->Count("解压错误"), 1);
}

// On a busy machine a reply can take seconds of real time, while a frame that waits on it lasts a moment:
// the script's two seconds of patience for what a tap shows must not run out meanwhile.
TEST_F(CloudSaveTest, AStoreThatTakesSecondsToAnswerIsWaitedForByAGlance) {
    BackUpFromFirstPhone();
    std::ofstream(ArchiveInStore(), std::ios::binary) << std::string(4 * kArchiveLimit + 1, '0');
    m_IsSlowToAnswerHeads = true;
    LaunchOnNewPhone();
    Play("until Btn_WeChat\nwait 0.5\ntap Btn_WeChat\nsees This cloud save is not one of ours");
    Gone("Window_Start", 600);
}

TEST_F(CloudSaveTest, ABackupTooLargeIsNotUploadedAndOnlyRecordsArePacked) {
    EnterGame(*this);
    // Cipher text does not shrink in the archive.
    std::string noise(2 * kArchiveLimit, '0');
    std::mt19937 random(7);
    for (char& digit : noise)
        digit = "0123456789abcdef"[random() % 16];
    GameDataManager::TempUserData().Set("Bulky", noise);
    GameDataManager::TempUserData().SaveData();
    // A file that is no record stays out of the backup, whatever its size.
    std::ofstream(App::Get<DataFolder>().Persistent() / "Stray", std::ios::binary) << noise;

    // Packing runs on another thread, so it takes what time it takes.
    Play("open Pop_Login\ntap Providers/Btn_WeChat\nuntil Btn_Backup 600\ntap Btn_Backup\ngone Btn_Backup\n"
         "until Btn_Backup 600\nsees The backup failed");
    EXPECT_FALSE(fs::exists(ArchiveInStore()));
    EXPECT_EQ(GameDataManager::UserDataModel().sucBackupInfo, "");

    GameDataManager::TempUserData().Set("Bulky", "");
    GameDataManager::TempUserData().SaveData();
    Play("tap Btn_Backup\nuntil DoneToday 600");
    ASSERT_TRUE(fs::exists(ArchiveInStore()));
    const std::vector<std::string> names = ZipArchive::EntryNames(ArchiveInStore(), 1000);
    EXPECT_FALSE(names.empty());
    for (const std::string& name : names)
        EXPECT_NE(std::ranges::find(GameDataManager::RecordFileNames(), name),
                  GameDataManager::RecordFileNames().end())
            << name;
}

TEST_F(CloudSaveTest, RefusedKeysOrAStallingStoreLeaveTheLocalGame) {
    BackUpFromFirstPhone();

    // At the title, a refusal keeps the player there until a retry succeeds.
    LaunchOnNewPhone();
    m_IsRefusingKeys = true;
    Play("until Btn_WeChat\nwait 0.5");
    const Files atTitle = Saves();
    Play("tap Btn_WeChat\nuntil Pop_GetCloudDataFail 600\ntap Btn_Retry\nuntil Pop_GetCloudDataFail 600");
    EXPECT_FALSE(GameLifecycle::IsGameInied());
    EXPECT_EQ(Saves(), atTitle);
    m_IsRefusingKeys = false;
    Tap("Btn_Retry");
    ExpectInHallWith(kBackedUpCoins);

    // In the hall, the sign-in finds no answer and the game goes on.
    PlayAsGuestOnNewPhone();
    m_IsRefusingKeys = true;
    SignInFromHall();
    EXPECT_TRUE(WaitFor([] { return Sight::ShowsText("Network error"); }, 600));
    EXPECT_TRUE(GameLifecycle::IsGameInied());
    m_IsRefusingKeys = false;

    // A store that stops answering halfway through a restore.
    PlayAsGuestOnNewPhone();
    m_IsStalling = true;
    const std::size_t asked = m_Server->Requests().size();
    SignInFromHall();
    const Files before = SavesOnceTornDown();
    ASSERT_TRUE(WaitFor([&] { return m_Server->Requests().size() > asked + 3; }, 600));
    // The wait indicator gives up after a while; the download does not.
    Until("SystemProgress");
    Gone("SystemProgress", 25);
    EXPECT_EQ(Saves(), before);
    EXPECT_FALSE(GameLifecycle::IsGameInied());

    // Tapping the title meanwhile starts no second restore over the first.
    const std::size_t restoring = m_Server->Requests().size();
    Play("tap Btn_EnterGame\nwait 6\ntap Btn_EnterGame\nwait 6");
    EXPECT_EQ(m_Server->Requests().size(), restoring);
    EXPECT_FALSE(GameLifecycle::IsGameInied());

    // The connection breaks at last, with nothing of the archive.
    Allow("解压错误");
    m_Server.reset();
    Until("Pop_GetCloudDataFail", 600);
    EXPECT_EQ(Saves(), before);
}

TEST_F(CloudSaveTest, NoKeyOrTokenIsWrittenDown) {
    BackUpFromFirstPhone();
    LaunchOnNewPhone();
    Play("until Btn_WeChat\nwait 0.5\ntap Btn_WeChat");
    ExpectInHallWith(kBackedUpCoins);
    std::vector<std::string> secrets{App::Get<Settings>().Get<std::string>("cloud.credentialKey")};
    Quit();

    const std::scoped_lock lock(m_KeysMutex);
    for (const std::string& reply : m_IssuedKeys) {
        const Value keys = JsonUtil::Parse(reply);
        for (const char* name : {"secretkey", "token"})
            secrets.push_back(keys.At(name).AsString());
    }
    ASSERT_GE(secrets.size(), 9u);
    for (const DataFolder& phone : m_Phones) {
        std::string written;
        for (const auto& entry : fs::recursive_directory_iterator(phone.Persistent()))
            if (entry.is_regular_file())
                written += ReadAll(entry.path());
        for (const std::string& secret : secrets)
            EXPECT_EQ(written.find(secret), std::string::npos) << secret;
    }
    // Nor is the account, which only the log might tell.
    secrets.insert(secrets.end(), {"local-player", Tools::md5("local-player")});
    for (const RecordedLog::Line& line : m_Log->Lines())
        for (const std::string& secret : secrets)
            EXPECT_EQ(line.text.find(secret), std::string::npos) << line.text;
}

} // namespace
} // namespace quorin
