/*
 * Takes a sample save through a load and a save and checks that nothing in it gets lost. The
 * sample is one JSON map from file name to record; the test puts each record into a file of its
 * own, launches the game on them, has it save, and compares every file in the folder with the
 * sample's entry of that name. The comparison runs one way: a written record may have gained keys,
 * but the sampled ones must still be there, in their order and with their values. A count of the
 * files at the end catches a record that was not written at all.
 */
#include "core/io/FileUtil.h"
#include "core/io/JsonUtil.h"
#include "core/redpoint/RedPointManager.h"
#include "save/GameDataManager.h"
#include "save/files/SecretHelper.h"
#include "save/records/profile/RedPointUserData.h"
#include "save/records/profile/TempUserData.h"
#include "support/SavedGameTest.h"

#include <filesystem>
#include <string>

namespace quorin {

namespace {

/// Every save file, with every key that it has. Players' saves look like this: a change here needs a way
/// to read the old form. The day boundaries lie between the start and the coming midnight, where the day roll
/// leaves them.
constexpr const char* kSampleSave = R"({
"AchievementUserData": {"_AchievementDatasD": {"z": {"ID": "z", "ProgressValue": 5, "HasClaimAward": true, "HasMeetCondition": true},
    "a": {"ID": "a", "ProgressValue": 0, "HasClaimAward": false, "HasMeetCondition": false}}},
"ArchiveKeyUserData": {"archiveKey": ["b", "a"]},
"CustomerUserData": {"_Customers": {"c": {"ID": "c", "IsUnlock": true, "IsCome": true, "FirstGainTimeStamp": 7}}},
"DailyUserData": {
    "_DailyHall": {"nextDayStamp": 1767600001, "loginDays": 9, "hasShowWelcomeToday": false},
    "_DailyMission": {"nextDayStamp": 1767600002, "_ExcuteMissions": {"m": {"ID": "m", "ProgressValue": 2, "HasClaimAward": true, "HasMeetCondition": true}}},
    "_DailyESportsMatch": {"nextDayStamp": 1767600003, "TodayHasPlayTimes": 1, "MOBALadderRemainTimes": 2, "MOBALadderRemainAdsTimes": 3},
    "_DailySponsor": {"nextDayStamp": 1767600004, "_PublicCDInfo": {"FinishTimestamp": 1, "CurrentCD": 2}, "_FreeTimesRemain": 3, "_SpecialSponsorNeedNormal": 4},
    "_DailyAllNight": {"nextDayStamp": 1767600005, "RemainTimes": 1},
    "_DailySpecialCustomer": {"nextDayStamp": 1767600006, "nextCusComeTimestamp": 1, "todayAutoApearCount": 2, "dailySpCusInfo": {"s": {"ID": "s", "ComeTimes": 3}}},
    "_DailySubbranch": {"nextDayStamp": 1767600007, "freetimesRemain": 1, "daytimesRemain": 2, "adLevelUpShopManagerDayCount": 3}},
"ESportsMatchUserData": {"_ExcutingMatcheID": "match_1001", "_OrderTimes": 2,
    "_NextMatchCD": {"completeTimestamp": 5, "cdRecoverCycle": 6, "CompleteTimestamp": 5, "CDRecoverCycle": 6},
    "NowMatcheID": "n", "WinMaxIndex": 1, "_MatchHistoryDic": {"h": {"ID": "h", "CompleteTimes": 2, "FirstCompleteTime": 3}}},
"ESportsUserData": {"IsUnlock": true, "_ESportsAreaDatas": {"SponsorArea": {"ID": "s", "Level": 4}}},
"ExpatriatesUserData": {"Expatriates": [{"ID": "e", "EndStamp": 5}], "CompleteExpatriates": ["d"]},
"ExtraCoinsUserData": {"benefitEndTimestamp": 5},
"GameAccelUserData": {"LastRecoverTimestamp": 9223372036854775807, "CurrentValue": 1.5},
"GuideUserData": {"_GuideCompleteDatas": [{"GuideType": "First", "HasGuide": true}]},
"HallDecorationUserData": {"decorationsData": [{"ID": "d", "DeliverCD": {"CompleteTimestamp": 1, "CDRecoverCycle": 2}}], "usingDecorations": {"Desk1": "d"}},
"HallOutSideUserData": {"Level": 2, "Flyer": {"count": 2.5, "lastRecoverTimestamp": 4}},
"HallPCDamagedUserData": {"damageStates": [{"desk": 3, "orientation": 1, "useTimes": 8, "isDamaged": true}]},
"HallSkinUserData": {"dataList": [{"ID": "Skin1001", "ExpirationTime": "99", "IsOff": 1}]},
"HardwareGameUserData": {"remainTimes": 1, "lastRecoverTimestamp": 2},
"InBagItemUserData": {"Items": {"goods_gold": {"ID": "goods_gold", "Count": 9007199254740993}}},
"InGameStatistics": {"onLineTimeTotal": 0.1, "pickVipInHall": 1, "claimVipBySpCus": 2, "claimVipByESportsMatch": 3, "watchAdsCount": 4, "receptionCusNum": 5},
"MOBAUserData": {"isRanking": true, "ranking": 9, "bestRanking": 8, "operation": 2, "support": 3, "consciousness": 4, "coordination": 5, "ladderOfflineTimestamp": 6,
    "top10": [{"name": "n", "battlePoint": 1, "operation": 2, "support": 3, "consciousness": 4, "coordination": 5, "rank": 6, "isPlayer": true}],
    "seasonEndTime": 7, "ladderSeasonState": 1, "lastLadderRankingResult": 11, "fixedRankAward": [{"ID": "r", "goods": [{"_goodsID": "g", "_goodsCount": "3"}]}]},
"PcComponentUserData": {"PCComponents": {"GPU": {"Level": 3}}, "isFuncUnlock": true, "RunScore": 7, "targetsScore": [3, 2]},
"PcGameUserData": {"_GamesInfo": {"g": {"ID": "g", "CurrentLevel": 3, "IsPurchased": true}}},
"PopupEventUserData": {"Progress": [{"ID": "p", "Current": 1, "Max": 2}]},
"RedPointUserData": {"_RedPoints": [{"Group": "g", "Condition": "c", "IsActive": true}]},
"SerializeSceneObjectUserData": {"_SerializeSceneObjects": [{"Hash": "1", "Type": "Rubbish", "SerializeInfo": "{\"PosX\":\"1\"}"}]},
"SettingModel": {"soundIsMute": true, "musicIsMute": true, "shakeIsStop": true},
"StaffUserData": {"staffDatas": {"s": {"Level": 2, "IsPurchased": true, "FirstGainTimeStamp": 3,
    "Skill": {"benefitEndTimestamp": 4, "benefitEndCD": 5, "cdEndTimestamp": 6, "cdRecoverCycle": 7, "BenefitEndTimestamp": 4},
    "LevelUp": {"CanLevelUpTime": 8, "LevelUpCDCycle": 9}, "ID": "s"}}, "xiuligong": {"CurrentValue": 1.5, "LastRecoverTimestamp": 2}},
"SubbranchShopManagerUserData": {"spClaimNeedNormal": 2, "mgrs": [{"id": "m", "level": 3}], "placing": [{"city": "XiAn", "floor": 1, "id": "m"}]},
"SubbranchStoreFrontAwardUserData": {"SubbranchStoreFrontAwards": [{"cityId": "XiAn", "floorIndex": 1, "lastGetAwardTime": 2}]},
"SubbranchUserData": {"unlockCityProgress": 1, "cities": [{"ID": "c", "flagshipName": "f",
    "storefronts": [{"level": 2, "index": 1, "hasBuild": true, "id": "s", "buildEndTime": 3, "buildTimeMax": 4}],
    "beatEnemys": [{"State": 3, "PKID": "p", "hasBuy": true}], "offlineTime": 1, "lastGetEnemysAwardTime": 2, "curEnemyStoreAwardPerSec": 3,
    "curEnemyStoreAward": 4, "curCityStoreOfflineAward": 5, "doubleAwardEndTimeStamps": 6, "isPlayUnlockAnim": true, "hasBuyFlagShip": true,
    "PkSurplusNum": 2, "LastRefreshVipGameTime": 0, "lastRecoverTimestamp": 7}],
    "hp": {"current": 2.5, "lastRecoverTimestamp": 1, "getHPTime": 2, "lastResetGetHPTimeTimestamp": 3}, "assets": [{"id": "a"}]},
"TeamMemberUserData": {"_AllTeamMembers": [{"ID": "t", "Level": 2, "Rank": 30,
    "TrainInfo": {"completeTimestamp": 1, "trainTargetType": "PTArea", "hasAwardsInAreaType": "CoachArea"},
    "TrainCD": {"completeTimestamp": 2}, "LevelUpInfo": {"CompleteTimestamp": 3, "CDRecoverCycle": 4}}]},
"TempUserData": {"datas": {"z": "1", "a": "2"}},
"TutorialMissionUserData": {"CurrentMissionOrder": 4, "ActionProgress": 5},
"UserDataModel": {"Name": "n", "LastAFKTimeStamp": 1, "InGameSecondOfDay": 2, "beginBackupInfo": "1:2", "sucBackupInfo": "3:4",
    "VIPPlaceAward": {"lastClaimTimestamp": 1, "lastSyncAwardTimestamp": 2, "awardCount": 3},
    "HallPlaceAward": {"lastClaimTimestamp": 4, "lastSyncAwardTimestamp": 5, "awardCount": 6}},
"VipGameLotteryGetItemUserData": {"data": [{"GoodsID": "g", "AlreadyGet": 1, "GetCount": 2, "ResetTime": 3}]},
"VipGameRankUserData": {"dataList": [{"ID": "g", "Name": "n", "list": [{"UserName": "u", "Rank": 1, "Score": 2, "isSelf": 1}],
    "NextRefreshTime": 3, "PlayerMaxScore": 4, "isSendRankingTop": true}]},
"VipRoomUserData": {"IsUnlock": true, "VipGameID": "g", "LastRefreshVipGameTime": 1, "PlayGameMaxCount": 5, "SurplusPlayGameNum": 4,
    "lastRecoverTimestamp": 2, "DefaultPlayGameMaxCount": 3}
})";

/// `written` holds all that `sample` does, in the same order. It may have further keys.
void ExpectKept(const Value& sample, const Value& written, const std::string& path) {
    // The walk follows the shape of the sample, so keys found only in the written record are never
    // visited and cannot fail the test. Maps are compared key by key, lists item by item, and all
    // else as a leaf.
    if (sample.IsMap()) {
        // Null before the first key, so that the first one has only to be found.
        const Value* previous = nullptr;
        for (const auto& [key, value] : sample.AsMap()) {
            const Value* kept = written.Find(key);
            // One comparison of addresses checks two things. A lost key gives null, which is not
            // greater than any pointer, not even the null that `previous` starts from. A key out
            // of order lies at a lower address than the one before it: for a sample with a, b and
            // a record written as b, a, the key a passes and b then fails. This relies on the map
            // holding its entries in order in one block of memory; with a node-based map the
            // addresses would say nothing about order.
            ASSERT_GT(kept, previous) << path << "/" << key << " is lost or out of order";
            // A failed ASSERT returns only from the call that it stands in. A fault in a nested
            // map therefore ends the check of that map, while its callers go on to their next key
            // and may report more.
            ExpectKept(value, *kept, path + "/" + key);
            previous = kept;
        }
    } else if (sample.IsList()) {
        // Checked before the loop, which uses the sample's indexes on the written list and would
        // run past the end of a shorter one. Unlike maps, lists may not gain entries.
        ASSERT_EQ(sample.AsList().size(), written.AsList().size()) << path;
        for (std::size_t i = 0; i < sample.AsList().size(); ++i)
            ExpectKept(sample.AsList()[i], written.AsList()[i], path);
    } else {
        // Comparing the JSON text is stricter than comparing numbers: the string "3" differs from
        // the number 3 by its quotes, and 9007199254740993 must not come back rounded to a
        // neighbour.
        EXPECT_EQ(JsonUtil::Write(sample), JsonUtil::Write(written)) << path;
    }
}

using RecordFormatTest = SavedGameTest;

// The steps depend on their order: the files are put in place between Quit and Launch, when no
// running game can write over them, and the launch then has to read them. Both save calls come
// before the game is left, so the folder holds their result when it is read.
TEST_F(RecordFormatTest, EveryRecordSurvivesALoadAndASave) {
    const Value sample = JsonUtil::Parse(kSampleSave);
    Quit();
    // The keys at the top of the sample serve as file names, so they have to match the names under
    // which the game looks for its records. The files go in as plain JSON, which the game has to
    // accept as well as its own encrypted form.
    for (const auto& [name, record] : sample.AsMap())
        FileUtil::WriteFileByPath(m_Folder.Persistent() / name, JsonUtil::Write(record));

    Launch();
    RedPointManager::Instance().Init(RedPointData(GameDataManager::RedPointUserData().RedPoints_, {}),
                                     nullptr);
    GameDataManager::Instance().SaveAllData();
    GameDataManager::TempUserData().SaveData();
    Away(1);

    int fileCount = 0;
    for (const auto& entry : std::filesystem::directory_iterator(m_Folder.Persistent())) {
        // Only files directly in the folder are records; a folder among them is passed over and
        // not counted.
        if (!entry.is_regular_file())
            continue;
        // The implicit conversion to std::string works where paths are made of char, as on Linux;
        // on Windows they are made of wchar_t.
        const std::string name = entry.path().filename();
        // The files went in as plain JSON but are decrypted here, since this is the form in which
        // the game saves them.
        const std::string json = SecretHelper::AESDecrypt(FileUtil::ReadFileByPath(entry.path()));
        // The lookup goes by file name, so a record that the game newly starts to save needs an
        // entry in the sample as well.
        ExpectKept(sample.At(name), JsonUtil::Parse(json), name);
        ++fileCount;
    }
    // The loop sees only the files that exist, so a record without a file would go unnoticed but
    // for this count. std::ssize gives a signed size, to compare with the int.
    EXPECT_EQ(fileCount, std::ssize(sample.AsMap()));
}

} // namespace

} // namespace quorin
