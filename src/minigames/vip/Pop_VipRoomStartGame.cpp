/*
 * Draws an arcade game at random, shows it, and carries a play through to the prize lottery.
 * UpdateUI either shows the saved game or calls DrawGame, which saves its choice first and then
 * runs a timed show of pictures ending in ShowSelectGame. The start button spends a play and opens
 * the game behind a transition; GameCallBack, which needs no popup, later closes it and opens the
 * lottery. The saved VipGameID links these steps: a draw sets it, and it is reset after a play,
 * after a redraw advert, or when the saved game is no longer playable.
 */
#include "minigames/vip/Pop_VipRoomStartGame.h"

#include "config/vip/VipGameCfgs.h"
#include "core/audio/MAudioManager.h"
#include "core/base/GameRootManager.h"
#include "core/events/MEventCentre.h"
#include "core/language/ToLanguage.h"
#include "core/log/LLog.h"
#include "core/math/RandomPicks.h"
#include "engine/draw/Image.h"
#include "engine/scene/Register.h"
#include "engine/scene/Wait.h"
#include "engine/text/Text.h"
#include "engine/tween/Tweens.h"
#include "minigames/vip/MiniGameController.h"
#include "minigames/vip/Pop_VipGameLottery.h"
#include "platform/ads/AdsPlayManager.h"
#include "save/GameDataManager.h"
#include "save/records/hall/HallDecorationUserData.h"
#include "save/records/vip/VipRoomUserData.h"
#include "ui/buttons/UIButton.h"
#include "ui/popups/PopManager.h"
#include "ui/views/TransitionTool.h"
#include "ui/widgets/goods/GoodsItemsGroup.h"
#include "ui/widgets/goods/PreinstallButton.h"
#include "ui/widgets/text/UIDescriptionLines.h"

namespace quorin {

REGISTER_COMPONENT(Pop_VipRoomStartGame)

bool Pop_VipRoomStartGame::IsMiniGameRun() {
    return MiniGameController::Instance().isMiniGameRun;
}

namespace {

constexpr int kRedrawsBeforeGivingIn = 10;
constexpr float kPictureSeconds = 0.2f;
constexpr float kDotsSeconds = 1;

} // namespace

Ref<Pop_VipRoomStartGame> Pop_VipRoomStartGame::Open() {
    return PopManager::Instance().Open<Pop_VipRoomStartGame>(PopName::Pop_VipRoomStartGame);
}

void Pop_VipRoomStartGame::OnCreate() {
    m_AdButton->SetRewardText("UI_VipStartGame_Redraw");
}

void Pop_VipRoomStartGame::OnEnable() {
    PopBase::OnEnable();
    // Dots still typing from an earlier enable are kept, since a second endless tween would write
    // to the same text.
    if (!m_Dots.IsActive()) {
        m_SelectGameText->SetText({});
        m_Dots = Tweens::Type(*m_SelectGameText, "...", kDotsSeconds).SetLoops(Tween::kForever);
    }
    m_StartButton->onClick.Add(this, &Pop_VipRoomStartGame::Btn_StartGame);
    m_AdButton->onClick.Add(this, &Pop_VipRoomStartGame::Btn_LockAdRefresh);
}

void Pop_VipRoomStartGame::OnDisable() {
    PopBase::OnDisable();
    m_StartButton->onClick.Remove(this, &Pop_VipRoomStartGame::Btn_StartGame);
    m_AdButton->onClick.Remove(this, &Pop_VipRoomStartGame::Btn_LockAdRefresh);
}

std::vector<const VipGameCfg*> Pop_VipRoomStartGame::PlayableGames() {
    // A game whose machine stands in the room but whose play is not in the cafe yet is never drawn.
    std::vector<const VipGameCfg*> games = GameDataManager::VipGameCfgs().GetIsOnCfg();
    std::erase_if(games,
                  [](const VipGameCfg* game) { return !MiniGameController::Instance().HasGame(game->ID); });
    return games;
}

// Judges a saved game, which may have been switched off since it was drawn. The null test comes
// first because the others read the row.
bool Pop_VipRoomStartGame::IsPlayable(const VipGameCfg* game) {
    return game && MiniGameController::Instance().HasGame(game->ID) && game->UnlockType == "unlockHallDec" &&
           GameDataManager::HallDecorationUserData().HasDecoration(game->UnlockValue) && game->IsOn == 1;
}

void Pop_VipRoomStartGame::UpdateUI() {
    VipRoomUserData& room = GameDataManager::VipRoomUserData();
    // Comes before the id is read, so that a reset made here leads to a new draw below.
    room.CheckAutoResetGameID();
    if (!room.VipGameID.empty()) {
        if (IsPlayable(GameDataManager::VipGameCfgs().FindConfig(room.VipGameID)))
            return ShowSelectGame();
        room.ResetGameID();
    }
    DrawGame();
}

void Pop_VipRoomStartGame::DrawGame() {
    m_SelectGameObj->SetActive(true);
    m_GameInfoObj->SetActive(false);
    m_BtnGruop->SetActive(false);

    const std::vector<const VipGameCfg*> games = PlayableGames();
    if (games.size() > 1) {
        const VipGameCfg* drawn = GetRandElement(games);
        // Eleven picks at most, the first and ten redraws; the last one stands even if it repeats
        // the former game. A single playable game skips this loop, as no other could be found.
        for (int redraw = 0; redraw < kRedrawsBeforeGivingIn && m_Lastcfg && drawn->ID == m_Lastcfg->ID;
             ++redraw)
            drawn = GetRandElement(games);
        m_Lastcfg = drawn;
    } else if (games.size() == 1) {
        m_Lastcfg = games.front();
    } else if (!m_Lastcfg) {
        // Reached with no playable game and none drawn before. The drawing view stays up, the
        // buttons stay hidden and nothing is saved.
        LogWarning("==当前没有开放的vip小游戏");
        return;
    }
    VipRoomUserData& room = GameDataManager::VipRoomUserData();
    room.VipGameID = m_Lastcfg->ID;
    room.SaveData();

    isStartRandom = true;
    // A second routine beside a running one would also change the picture and call EndDraw.
    m_Draw.Stop();
    m_Draw = StartRoutine(RandomIllusion());
}

// Ends with the popup. The game drawn is saved already, and the next opening shows it.
Routine Pop_VipRoomStartGame::RandomIllusion() {
    const std::vector<const VipGameCfg*> games = PlayableGames();
    const int pictures = static_cast<int>(kDrawSeconds / kPictureSeconds);
    for (int shown = 0; shown < pictures; ++shown) {
        co_await WaitSeconds(kPictureSeconds);
        // Goes round the games in order: with three, pictures 0 to 4 show games 0, 1, 2, 0 and 1.
        // The game drawn plays no part here; ShowSelectGame puts its picture up at the end.
        if (!games.empty())
            ShowIllusion(*games[static_cast<std::size_t>(shown) % games.size()]);
    }
    EndDraw();
}

void Pop_VipRoomStartGame::EndDraw() {
    isStartRandom = false;
    ShowSelectGame();
}

void Pop_VipRoomStartGame::ShowIllusion(const VipGameCfg& game) const {
    m_GameIllusionImg->SetSprite(SpriteName(game.IllustrationImgName));
}

void Pop_VipRoomStartGame::ShowSelectGame() {
    m_SelectGameObj->SetActive(false);
    m_GameInfoObj->SetActive(true);
    m_BtnGruop->SetActive(true);
    // With a single game a redraw could only return the same one.
    m_AdBtnGo->SetActive(PlayableGames().size() > 1);

    const VipGameCfg* game =
        GameDataManager::VipGameCfgs().FindConfig(GameDataManager::VipRoomUserData().VipGameID);
    if (!game)
        return;
    ShowIllusion(*game);
    m_UIDescriptionLines->SetText(game->Des);
    m_GameNameText->SetTextId(TextId(game->Name));
    // Entries of 0 or less are left out, and with none remaining m_GetItemText is hidden too.
    std::vector<DefaultGoods> practice;
    for (const auto& item : game->Practice)
        if (item.Value > 0)
            practice.emplace_back(item.Goodsid, item.Value);
    m_GoodsItems->SetGoods(practice);
    m_GetItemText->SetActive(!practice.empty());
}

void Pop_VipRoomStartGame::Btn_StartGame() {
    VipRoomUserData& room = GameDataManager::VipRoomUserData();
    // A copy, for the transition callback runs later, when the record may hold another id.
    const std::string gameID = room.VipGameID;
    // Nothing is spent on a game that is not in the cafe yet.
    if (room.SurplusPlayGameNum <= 0 || !MiniGameController::Instance().HasGame(gameID))
        return;
    room.CutPlayGameCount(1);
    TransitionTool::Instance().Play(
        Callback<>(this,
                   [this, gameID] {
                       GameRootManager::Instance().MainViewMoveCameraOutside();
                       // Set before the broadcast, so a listener that asks IsMiniGameRun is told
                       // true.
                       MiniGameController::Instance().isMiniGameRun = true;
                       MEventCentre::Broadcast(MEventType::OnVipRoomPlayGame);
                       // GameCallBack is static and unowned because this popup closes just below,
                       // before the game's result comes.
                       MiniGameController::Instance().StartGame(
                           gameID, Callback<const MiniGamePlayResultModel&>::Unowned(GameCallBack));
                       Close();
                       TransitionTool::Instance().Hide();
                   }),
        false);
}

void Pop_VipRoomStartGame::GameCallBack(const MiniGamePlayResultModel& result) {
    MiniGameController::Instance().isMiniGameRun = false;
    // The result is captured by value, as the reference may not last until the transition runs the
    // callback.
    TransitionTool::Instance().Play(TransitionType::Music, Callback<>::Unowned([result] {
                                        GameRootManager::Instance().ResetMainView();
                                        MAudioManager::Instance().PlayBGM("BGM_InGame");
                                        MiniGameController::Instance().CloseGame(result.gameID);
                                        Pop_VipGameLottery::Open()->GenerateItem(result.gameID,
                                                                                 result.lotteryBonus);
                                        // The finished game is forgotten, so the next UpdateUI
                                        // draws anew.
                                        GameDataManager::VipRoomUserData().ResetGameID();
                                    }));
}

void Pop_VipRoomStartGame::Btn_LockAdRefresh() {
    AdsPlayManager::Reward().Play({this,
                                   [this] {
                                       // UpdateUI would show the saved game again if it were not
                                       // reset first.
                                       GameDataManager::VipRoomUserData().ResetGameID();
                                       UpdateUI();
                                   }},
                                  "Ads_Reward_VipGameRefresh");
}

} // namespace quorin
