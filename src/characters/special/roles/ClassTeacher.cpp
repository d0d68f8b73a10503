/*
 * Plays the class teacher's scene, from the tap on him to the chase out of the hall. IBehaviour
 * waits for the tap, picks three kinds of customers, opens the game and sleeps until its callback
 * changes m_Result. Having no game to offer or losing it leads straight to Exit; a win goes on to
 * IRevealPupil, which spawns a pupil in the skin of the right answer, unmasks him and sends both
 * running. The pupil's own role does no more here than pick a first place to walk to.
 */
#include "characters/special/roles/ClassTeacher.h"

#include "characters/base/BubblesNode.h"
#include "characters/customers/CustomerFactory.h"
#include "characters/factories/GameFactoryManager.h"
#include "characters/movement/AStarAgentForCharacter.h"
#include "characters/special/SpecialCustomerNode.h"
#include "characters/special/popups/Pop_FindStudent.h"
#include "config/people/CustomerCfgs.h"
#include "core/assets/AssetBundleManager.h"
#include "economy/goods/GoodsIDs.h"
#include "engine/animation/Animator.h"
#include "engine/base/Saturate.h"
#include "engine/scene/Node.h"
#include "engine/scene/Template.h"
#include "hall/scene/HallSceneNode.h"
#include "save/GameDataManager.h"
#include "save/records/profile/UserDataModel.h"
#include "ui/popups/PopManager.h"
#include "ui/tools/ReflectTools.h"

#include <algorithm>

namespace quorin {

REGISTER_SUBCLASS(ISpecialCustomerBehaviour, SpecialCustomer_Overwrite_BanZhuRen)
REGISTER_SUBCLASS(ISpecialCustomerBehaviour, SpecialCustomer_Overwrite_XiaoXueSheng_Nan)
REGISTER_SUBCLASS(ISpecialCustomerBehaviour, SpecialCustomer_Overwrite_XiaoXueSheng_Nv)

namespace {

/// The faces of the game: the right one and two wrong ones.
constexpr int kFaces = 3;

/// Whether the game has clues to give about this customer.
bool HasClues(const std::string& id) {
    const CustomerCfg* row = GameDataManager::CustomerCfgs().FindConfig(id);
    return row && !row->Tags.empty() && !row->Tags.front().TagIDs.empty();
}

int CountCandidates() {
    CustomConfigFilter& filter = GameFactoryManager::CustomerFactory().GetCustomerFilter();
    // Brings the unlocked list up to date before it is counted.
    filter.CheckUnlock();
    return static_cast<int>(std::ranges::count_if(filter.GetUnlocked(),
                                                  [](const CustomerCfg* row) { return HasClues(row->ID); }));
}

std::string SkinOf(const std::string& id) {
    const CustomerCfg* row = GameDataManager::CustomerCfgs().FindConfig(id);
    return row ? row->ItemPrefab : std::string();
}

} // namespace

// Five minutes of income, kept between 1 and 2000: 100 a minute gives 500, 1000 would give 5000
// and is cut to 2000, and 0 still gives 1. The saturating product stops at the type's limit
// instead of wrapping, so a huge income also ends at 2000.
std::int64_t SpecialCustomer_Overwrite_BanZhuRen::GetAwardCount(std::int64_t vipIncomePerMinute) {
    constexpr std::int64_t kMinutesOfIncome = 5;
    constexpr std::int64_t kMost = 2000;
    return std::max<std::int64_t>(1,
                                  std::min(kMost, SaturatingMultiply(vipIncomePerMinute, kMinutesOfIncome)));
}

// The first id is the right answer and the next two are the wrong ones. The caller must bring at
// least three, as with fewer the popup opens without data and the callback is not passed on. The
// result is null if the popup could not be opened.
Ref<Pop_FindStudent> SpecialCustomer_Overwrite_BanZhuRen::OpenGame(const std::vector<std::string>& ids,
                                                                   Callback<bool> onCompleteAll) {
    const auto pop = PopManager::Instance().Open<Pop_FindStudent>(PopName::Pop_FindStudent);
    if (pop && std::ssize(ids) >= kFaces)
        pop->SetData(
            ids[0], ids[1], ids[2],
            {DefaultGoods(GoodsIDs::kVipGold,
                          GetAwardCount(GameDataManager::UserDataModel().VIPPlaceAward.GetMinuteAward()))},
            std::move(onCompleteAll));
    return pop;
}

Routine SpecialCustomer_Overwrite_BanZhuRen::IBehaviour() {
    co_await SpCustomer_->IWaitForEnterHallAndClicked({});
    // Chooses ExitTalk1 as his last words after a won game. The paths without a game or with a
    // lost one set it back to false before Exit, which then shows ExitTalk2.
    isInitiativeExit = true;
    // Reset before the popup opens, so that the wait below cannot end on the result of an earlier
    // game.
    m_Result = GameResult::Open;

    // Too few kinds of customers to hide among: he looks around and goes, without a game.
    std::vector<std::string> ids;
    if (CountCandidates() >= kFaces)
        ids = GameFactoryManager::CustomerFactory().GetRandCustomer_FromCanCome(kFaces, HasClues);
    // Catches both cases: the draw was skipped, leaving the list empty, or it returned fewer than
    // asked for.
    if (std::ssize(ids) < kFaces) {
        isInitiativeExit = false;
        co_return Exit();
    }

    if (!OpenGame(ids,
                  {this, [this](bool isSuc) { m_Result = isSuc ? GameResult::Won : GameResult::Lost; }})) {
        isInitiativeExit = false;
        co_return Exit();
    }
    co_await WaitUntil([this] { return m_Result != GameResult::Open; });

    if (m_Result == GameResult::Lost) {
        isInitiativeExit = false;
        co_return Exit();
    }
    co_await IRevealPupil(ids[0]);
}

// The id comes by value because the routine outlives the call that starts it. From the disguise to
// the teacher's run it takes 5 + 1 + 1 + 1 = 8 seconds, plus the time for the two skins to arrive.
Routine SpecialCustomer_Overwrite_BanZhuRen::IRevealPupil(std::string rightID) {
    constexpr float kDisguisedSeconds = 5;
    constexpr float kLineSeconds = 1;
    constexpr float kRunFactor = 2;

    const auto* boom = AssetBundleManager::Instance().LoadAsset<Template>("particles", "StudentApearBoom");
    SkinAnimator().Play("WorkLoop");
    const Ref<SpecialCustomerNode> pupil = GameFactoryManager::CustomerFactory().SpawnStudent();
    if (!pupil)
        co_return Exit();
    // First he wears the skin of the customer that was the right answer; the second swap, by his
    // own id, gives him back his real look.
    co_await IReplaceSkin(SkinOf(rightID), pupil);
    co_await WaitSeconds(kDisguisedSeconds);
    // The pupil's node may be destroyed during any wait, so he is checked again after each one
    // before he is used. If he is lost before the unmasking, the teacher simply leaves.
    if (!pupil)
        co_return Exit();
    co_await IReplaceSkin(SkinOf(pupil->GetID()), pupil);
    if (!pupil)
        co_return Exit();

    if (boom) {
        boom->Instantiate(pupil->GetNode());
        boom->Instantiate(SpCustomer_->GetNode());
    }
    SkinAnimator().Play("Idle");
    // Stops his walk, so that he stands still while the two exchange their lines.
    pupil->NavAgent().SetNavEnable(false);
    pupil->Bubble().ShowBubble_Chat("妈耶,是班主任！！！");
    if (const auto skin = pupil->RoleTransAnimator()) {
        // He turns to face the teacher and freezes.
        skin->GetNode().SetScale({-1, 1});
        skin->SetFloat("velocityX", 1);
        skin->SetFloat("moveSpeed", 0);
    }
    co_await WaitSeconds(kLineSeconds);

    SpCustomer_->Bubble().ShowBubble_Chat("站到，看我不把你屁股打开花！");
    co_await WaitSeconds(kLineSeconds);

    // If he is already gone, only his part is left out and the teacher still runs off.
    if (pupil) {
        pupil->Bubble().ShowBubble_Chat("风紧扯呼！");
        pupil->SetBehaviourTransition_Bool(SpecialCustomerBehaviourCondition::Exit, true);
        if (const auto skin = pupil->RoleTransAnimator())
            skin->SetSpeed(kRunFactor);
        pupil->WalkOut();
    }
    co_await WaitSeconds(kLineSeconds);

    SpCustomer_->Bubble().ShowBubble_Chat("你莫跑，站到！");
    SkinAnimator().SetSpeed(kRunFactor);
    Exit();
}

// isInitiativeExit must be settled before this call, as ShowExitBubble picks the line by it.
void SpecialCustomer_Overwrite_BanZhuRen::Exit() {
    SendToDoor();
    ShowExitBubble();
}

Routine IReplaceSkin(std::string studentSkinFakerName, Ref<CharacterNode> student) {
    // Held jointly by this routine and the callback, so a skin that arrives after the routine was
    // stopped still has somewhere valid to be written.
    const auto arrived = std::make_shared<Ref<Node>>();
    GameFactoryManager::CustomerFactory().SpawnSkinByCustomResConfig(
        studentSkinFakerName, {student, [arrived](Node& skin) { *arrived = skin; }});
    // Losing the student also ends the wait, and the skin is then not applied.
    co_await WaitUntil([arrived, student] { return *arrived || !student; });
    if (student && *arrived)
        student->ReplaceCharacterSkin(*arrived);
}

void SpecialCustomer_Overwrite_XiaoXueSheng_Nan::OnBorn() {
    // Without a hall he is given no destination and stays where he was spawned.
    if (const auto hall = HallSceneNode::GetInstance())
        SpCustomer_->NavAgent().AddDestination(hall->GetWanderPoint_Rand(), {}, false);
}

} // namespace quorin
