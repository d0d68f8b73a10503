/*
 * Shows a PC game's card: its state, name, price, lock caption and level. The list hands in an id,
 * and UpdateItem reads the rest from the game's data group. Level-ups and the "vipchange" event
 * redraw the card if they name its game. A tap explains the lock or opens the purchase window, and
 * a hinted game gets the pointing hand.
 */
#include "screens/menu/MenuItemPCGame.h"

#include "config/hall/PcGameCfgs.h"
#include "core/events/EventArgs.h"
#include "core/events/EventCenter.h"
#include "core/events/MEventCentre.h"
#include "core/language/NumberForms.h"
#include "core/redpoint/RedPointManager.h"
#include "core/text/Conversions.h"
#include "core/timers/DelayCallAction.h"
#include "engine/draw/Image.h"
#include "engine/scene/Register.h"
#include "engine/text/Text.h"
#include "save/GameDataManager.h"
#include "save/models/DataGroups.h"
#include "save/records/progress/PcGameUserData.h"
#include "screens/menu/FindConditions.h"
#include "screens/menu/MenuHints.h"
#include "screens/purchase/StackPop_BuyGame.h"
#include "ui/buttons/UIButton.h"
#include "ui/root/GuideState.h"
#include "ui/tools/DisplayObjectGroup.h"

namespace quorin {

REGISTER_COMPONENT(MenuItemPCGame)

void MenuItemPCGame::UpdateItem(int, const std::any& data) {
    // The pointer form of any_cast gives null for an empty value instead of throwing, which is how
    // a cell without a game comes to hide.
    const auto* gameID = std::any_cast<std::string>(&data);
    GetNode().SetActive(gameID != nullptr);
    // The same id again needs no redraw here, as OnEnable and the events take care of later
    // changes.
    if (!gameID || *gameID == ID)
        return;
    ID = *gameID;
    GetNode().SetName(ID);
    UpdateItem();
}

void MenuItemPCGame::UpdateItem() {
    if (ID.empty())
        return;
    const PCGameDataGroup game(ID);
    if (!game.IsEnable())
        return;

    RedPointManager::SetCondition(GetNode(), ID, true, true);
    State_ = game.gameState;
    Group_->Display(State_);
    Icon_->SetSprite(SpriteName(game.Config_->ItemIcon));
    // A game not yet found goes by a general name, so the card does not give it away.
    Name_->SetTextId(State_ == PCGameStateEnum::Unfind ? "UI_PCGame_UnfindName" : game.Config_->NameID);
    Price_->SetText(ShownCount(ToLong(game.GetCurrentLevelUpNeedCoinsStr())));
    m_LockCaption->SetText(GetLockCaption(game.Config_->Finds));

    const int level = game.UserDataArgs_->CurrentLevel;
    // The badge starts at level 2; at level 1 it stays hidden, though its text is still set.
    m_LvGo->SetActive(level > 1);
    m_LvText->SetText(std::to_string(level));
    PointOutIfHinted();
}

void MenuItemPCGame::OnClick() {
    if (State_ == PCGameStateEnum::Unfind)
        ExplainLock(GameDataManager::PcGameCfgs().FindConfig(ID)->Finds);
    else if (State_ != PCGameStateEnum::Null)
        OnClicked();
}

void MenuItemPCGame::OnClicked() const {
    StackPop_BuyGame::Open(ID);
}

void MenuItemPCGame::OnCreate() {
    Button_->onClick.Add(this, &MenuItemPCGame::OnClick);
    MEventCentre::AddListener(MEventType::OnLevelUpSuc, this,
                              [this](const OnLevelUpSucArgs& args) { UpdateIfShows(args.ID); });
    // The event may carry something other than a game's id, and is then ignored.
    EventCenter::AddEvent(this, "vipchange", [this](const std::any& foundGame) {
        if (const auto* gameID = std::any_cast<std::string>(&foundGame))
            UpdateIfShows(*gameID);
    });
}

void MenuItemPCGame::OnDestroy() {
    EventCenter::RemoveEvent(this);
    GameBase::OnDestroy();
}

void MenuItemPCGame::UpdateIfShows(const std::string& gameID) {
    if (gameID == ID)
        UpdateItem();
}

void MenuItemPCGame::PointOutIfHinted() {
    // By then the menu has sprung open, and the card is in its place.
    constexpr float kDelaySeconds = 0.4f;
    constexpr int kHandTaps = 2;
    // An empty optional equals no string, so without a hint the card stops here.
    if (FindHintedGame() != ID)
        return;
    const auto point = [this] {
        // Checked when the delay is over, because within those 0.4 seconds the menu may have
        // closed or a tutorial may have begun.
        if (IsActiveAndEnabled() && !IsTutorialRunning())
            ShowMenuHand(Vec2(GetNode().GetPosition()), kHandTaps);
    };
    DelayCallAction::Instance().DelayStart(kDelaySeconds, {this, point});
}

} // namespace quorin
