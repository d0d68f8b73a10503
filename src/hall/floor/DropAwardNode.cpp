/*
 * Carries dropped goods from the floor to the player's purse and through the save. A pick-up
 * gathers like drops nearby into one, which flies to the display and is credited only on landing,
 * in Deliver. The state ties this together: Lying can be taken, Flying still owns its goods, and
 * Gone has handed them on or lost them. Saving depends on it, so goods must change hands in the
 * same step as the state.
 */
#include "hall/floor/DropAwardNode.h"

#include "characters/factories/GameFactoryManager.h"
#include "characters/factories/GoodsFactory.h"
#include "characters/services/ExtraCoinsController.h"
#include "core/audio/MAudioManager.h"
#include "core/events/MEventCentre.h"
#include "core/input/SpriteButton.h"
#include "core/io/JsonUtil.h"
#include "core/language/ToLanguage.h"
#include "core/log/LLog.h"
#include "core/text/Conversions.h"
#include "economy/rules/AwardHelper.h"
#include "engine/scene/Register.h"
#include "hall/decorations/HallDecController.h"
#include "save/GameDataManager.h"
#include "ui/views/GameViewBase.h"
#include "ui/views/GameViewManager.h"
#include "ui/widgets/messages/AwardFloatText.h"

namespace quorin {

REGISTER_COMPONENT(DropAwardNode)

namespace {

struct DropsOnFloor {
    std::vector<Ref<DropAwardNode>> all;
};

// The goods id is not stored; on loading, the factory makes the goods again from the type and
// count.
struct DropAwardSerializeFieldInfo {
    FIELDS(type, count, x, y)

    std::string type;
    std::string count;
    std::string x;
    std::string y;
};

/// Staff go on collecting behind these, where an amount or a coin on its way to the purse would lie over
/// the wrong picture.
bool IsHallCoveredByGame() {
    const auto digGame = GameViewManager::Instance().GetActive(GameViewName::GameView_HardwareGame);
    const MobaMatchState* match = App::Find<MobaMatchState>();
    const VipGameState* arcade = App::Find<VipGameState>();
    return (digGame && digGame->IsOpen()) || (match && match->IsPlaying()) || (arcade && arcade->IsRunning());
}

} // namespace

std::vector<Ref<DropAwardNode>> DropAwardNode::AllInstance() {
    // A copy, so a loop over it stays valid when drops register or leave on the way.
    return App::Get<DropsOnFloor>().all;
}

void DropAwardNode::OnCreate() {
    ClickButton_->onClick.Add(this, &DropAwardNode::PickUp);
    // Passing over a drop picks it up just as a click does; PickUp ignores whichever comes second.
    ClickButton_->onOver.Add(this, &DropAwardNode::PickUp);
}

void DropAwardNode::OnEnable() {
    App::Get<DropsOnFloor>().all.emplace_back(this);
}

void DropAwardNode::OnDisable() {
    // Clears out references to vanished drops as well.
    std::erase_if(App::Get<DropsOnFloor>().all, [this](const auto& drop) { return !drop || drop == this; });
}

void DropAwardNode::Init(DropAbleAwardType type, const BaseGoods& award) {
    awardType_ = type;
    goodsAward_ = award;
}

bool DropAwardNode::AppendGoods(DropAwardNode& newAward) {
    const BaseGoods& added = newAward.goodsAward_;
    const bool hasGoods = !goodsAward_.goodsID.empty();
    // A drop without goods yet takes on any kind; otherwise the ids must match. Merging 20 into 30
    // of the same goods leaves 50 here.
    if (HasPicked() || &newAward == this || (hasGoods && goodsAward_.goodsID != added.goodsID))
        return false;
    goodsAward_ = DefaultGoods(added.goodsID, goodsAward_.Count() + added.Count());
    // Marks the other drop as handed over, so that it is not saved as well. Its node is not
    // destroyed here.
    newAward.m_State = State::Gone;
    return true;
}

void DropAwardNode::PickUp() {
    if (HasPicked())
        return;
    // Set before the sweep, which also comes across this drop and must pass over it rather than
    // add its count to itself.
    m_State = State::Flying;
    SweepUpNeighbours();
    // Checked after the sweep, so it is the total that is raised to 1, not each part.
    if (goodsAward_.Count() < 1) {
        LLog::d("=== 钞票数量小于0, 默认将钞票设置为1");
        goodsAward_.goodsCount = "1";
    }
    if (DropHint* hint = App::Find<DropHint>())
        hint->OnDropPickedUp();
    if (!IsHallCoveredByGame())
        ShowAmount();
    FlyToUI({this, &DropAwardNode::Deliver});
}

/// Their goods go over to this drop at once, and they fly along empty.
void DropAwardNode::SweepUpNeighbours() {
    const Vec2 centre(GetNode().GetPosition());
    for (const Ref<DropAwardNode>& other : AllInstance()) {
        // The distance is measured from this drop alone, so a neighbour's own neighbours are not
        // drawn in. With 5 here and 3 and 4 in range, the total becomes 12.
        if (other->HasPicked() || other->goodsAward_.goodsID != goodsAward_.goodsID ||
            glm::distance(centre, Vec2(other->GetNode().GetPosition())) >= PICK_ROUND_RANGE)
            continue;
        goodsAward_.goodsCount = std::to_string(goodsAward_.Count() + other->goodsAward_.Count());
        // Gone, not Flying: its goods now count in the total, and a save during the flight would
        // otherwise hold them twice. FlyToUI leaves this state alone because it changes only
        // Lying.
        other->m_State = State::Gone;
        other->FlyToUI({&other->GetNode(), &Node::Destroy});
    }
}

void DropAwardNode::ShowAmount() const {
    // The buff changes the wording only; the number filled in is the drop's own count.
    const bool isDoubled = showTextEffectFlag && ExtraCoinsController::Instance().GetIfBuff();
    const std::string wording = ToLanguage(isDoubled ? "UI_DropGoodsClaimedFloatNumber_ExtraCoins_Format1"
                                                     : "UI_DropGoodsClaimedFloatNumber_Format1");
    AwardFloatText_UI& text = AwardFloatText_UI::Create();
    text.SetPosition(Vec2(GetNode().GetPosition()));
    text.SetText(Format(wording, goodsAward_.Count()));
}

void DropAwardNode::FlyToUI(const Callback<>& callback) {
    // For a drop sent off without PickUp; the others arrive here already Flying or Gone.
    if (m_State == State::Lying)
        m_State = State::Flying;
    // The flight moves the node, so a save made meanwhile needs the place where it lay.
    m_TakeOffPosition = Vec2(GetNode().GetPosition());
    // In flight it must not catch the taps that are meant for what lies below.
    ClickButton_->GetNode().SetActive(false);
    // Behind a game that fills the screen the goods go to the purse unseen.
    FlyTarget* hud = App::Find<FlyTarget>();
    // Without a flight the callback runs at once and may destroy the node, so nothing should
    // follow it here.
    if (hud && !IsHallCoveredByGame())
        hud->Fly(goodsAward_.goodsID, GetNode(), callback);
    else
        callback();
}

void DropAwardNode::Deliver() {
    // Gone before the goods are credited, so a save set off by the award does not keep the drop
    // too.
    m_State = State::Gone;
    GetNode().Destroy();
    MAudioManager::Instance().PlaySound("SoundEffect_Recieved");
    AwardHelper::GetAwardByGoods(goodsAward_);
    MEventCentre::Broadcast(MEventType::OnPickUpDropNode, OnPickUpDropNodeArgs{ToGoods(goodsAward_)});
}

void DropAwardNode::LoseDestroy(float delay) {
    // Only a drop still lying is announced as stolen. It turns Gone at once, so it is not saved
    // during the delay before its node goes.
    if (m_State == State::Lying)
        MEventCentre::Broadcast(MEventType::OnDropNodeStolen, OnPickUpDropNodeArgs{ToGoods(goodsAward_)});
    m_State = State::Gone;
    GetNode().DestroyAfter(delay);
}

std::string DropAwardNode::GenericSerializeInfo() const {
    const Vec2 position = m_State == State::Flying ? m_TakeOffPosition : Vec2(GetNode().GetPosition());
    // Coordinates are written with 7 significant digits: 123.45678 becomes 123.4568.
    return JsonUtil::ToJson(DropAwardSerializeFieldInfo{EnumName(awardType_), goodsAward_.goodsCount,
                                                        Format("{0:.7g}", position.x),
                                                        Format("{0:.7g}", position.y)});
}

void DropAwardNode::SerializeAll() {
    // A drop in flight has not reached the bag yet, so it is kept too.
    std::vector<Ref<DropAwardNode>> drops = AllInstance();
    std::erase_if(drops, [](const auto& drop) { return drop->m_State == State::Gone; });
    GameDataManager::SerializeSceneObjectUserData().Serialize(drops);
}

void DropAwardNode::DeserializeAll() {
    for (const auto& entry : GameDataManager::SerializeSceneObjectUserData().Deserialize(TYPE)) {
        const auto info = JsonUtil::FromJson<DropAwardSerializeFieldInfo>(entry.SerializeInfo);
        // An entry that cannot be read, or whose type is unknown, is skipped and the rest are
        // still restored.
        if (!info)
            continue;
        if (const auto type = ParseEnum<DropAbleAwardType>(info->type))
            GameFactoryManager::GoodsFactory().CreateDropAwardInstance(*type, ToLong(info->count),
                                                                       {ToFloat(info->x), ToFloat(info->y)});
    }
}

} // namespace quorin
