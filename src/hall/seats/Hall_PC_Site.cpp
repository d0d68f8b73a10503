/*
 * Runs one PC seat from the moment a user claims it until he gets up. UseDec reserves the seat and
 * sends the user walking; on arrival a customer is moved under the seat's slot, and FinishUse
 * undoes that, frees the seat and counts the use. That count may break the seat, and the
 * controller's signal then comes back to refresh the damage display. m_UsingPerson marks the seat
 * as taken, while personInSite_ tells whether the walk is over.
 */
#include "hall/seats/Hall_PC_Site.h"

#include "characters/customers/CustomerNode.h"
#include "characters/movement/INavCharacterBridge.h"
#include "config/BaseCfgs.h"
#include "core/audio/MAudioManager.h"
#include "core/enums/HallDecExtends.h"
#include "core/events/MEventCentre.h"
#include "core/log/LLog.h"
#include "core/timers/GameAccel.h"
#include "engine/scene/Register.h"
#include "hall/seats/Hall_PC_Groups.h"
#include "hall/seats/Hall_PC_Site_Damaged.h"
#include "ui/widgets/small/RandPoint.h"

namespace quorin {

REGISTER_COMPONENT(Hall_PC_Site)

void Hall_PC_Site::OnEnable() {
    MEventCentre::AddListener(MEventType::OnGameAccelChanged_NoArgs, this, &Hall_PC_Site::OnGameAccelChanged);
    HallPCController::Instance().onDamagedChanged.Add(this, &Hall_PC_Site::OnDamagedChanged);
}

void Hall_PC_Site::OnDisable() {
    MEventCentre::RemoveListener(this);
    HallPCController::Instance().onDamagedChanged.RemoveAllOf(this);
}

void Hall_PC_Site::OnStart() {
    // Init copies the PC's cultivateType, which Hall_PCGroup::OnBuilt assigns, so it must not run
    // before that.
    m_Damage->Init(*this);
    m_Damage->UpdateState();
}

bool Hall_PC_Site::GetIsUseableSiteNow() const {
    // Until Init has run, the damage info still holds the Null type, so IsInited is asked first
    // and stops the lookup of a record that belongs to no seat.
    return m_Damage->IsInited() && !m_UsingPerson && m_DeskNode->IsPurchased() && m_PCNode->IsPurchased() &&
           !m_Damage->GetDamagedInfo().GetIfDamageState();
}

void Hall_PC_Site::UseDec(Ref<IDecUser> user, Callback<bool> useResult) {
    // Claimed before the walk begins, so that nobody else is offered the seat meanwhile. A failed
    // walk releases it again and reports false.
    m_UsingPerson = user;
    personInSite_ = false;
    const Callback<> onArrive(this, [this, useResult] {
        OnUserArrived();
        useResult(true);
    });
    const Callback<> onFail(this, [this, useResult] {
        m_UsingPerson.Reset();
        useResult(false);
    });
    user->GetNav().AddDestination(Vec2(GetArriveDecPosition()), onArrive, onFail, false);
}

// The flag is raised after BeforeStartUseDec, so during that call IsPersonInSite still says no.
// Users other than customers are not moved into the slot.
void Hall_PC_Site::OnUserArrived() {
    m_UsingPerson->BeforeStartUseDec(Ref<IUseableDec>::Cast(this));
    personInSite_ = true;
    if (const auto customer = m_UsingPerson.As<CustomerNode>()) {
        PlaceUserOnPC(*customer);
        customer->SetBehaviourTransition_Bool(CustomerBehaviorCondition::IsArrivePC, true);
    }
}

void Hall_PC_Site::PlaceUserOnPC(CustomerNode& cus) {
    const bool isFar = m_Orientation == HallPCOrientationEnum::Top;
    cus.PlayAnim(EnumName(isFar ? CharacterAnimEnum::Front : CharacterAnimEnum::Back));
    // Whichever way he came, the far player turns right, to his screen.
    if (const Ref<Node> model = cus.RoleModelTrans())
        model->SetScale(Vec2(isFar ? -1 : 1, 1));

    // The parent has to be noted before the move into the slot, because FinishUse hands the
    // customer back to it.
    m_CusOriParent = cus.GetNode().GetParent();
    cus.GetNode().SetParent(m_UseDecSlot);
    cus.GetNode().SetLocalPosition(Vec3(0));
    SetTurnScreenLight(true);
    if (!isFar)
        m_DeskNode->PullOutNearChair(true);
}

void Hall_PC_Site::FinishUse(IDecUser& user) {
    // Reads the flag and clears it in one step. A customer still on his way was never moved into
    // the slot, so there is no parent to give back.
    if (std::exchange(personInSite_, false) && m_UsingPerson.As<CustomerNode>())
        m_UsingPerson->GetTransform().SetParent(m_CusOriParent);
    // From here on the function works with `user`, as the member is empty. The seat is already
    // released when AfterUseDec runs.
    m_UsingPerson.Reset();
    SetTurnScreenLight(false);
    SetAccelAffect(false);
    if (m_Orientation == HallPCOrientationEnum::Bottom)
        m_DeskNode->PullOutNearChair(false);

    user.GetNav().SetPosition(GetArriveDecPosition());
    user.AfterUseDec(Ref<IUseableDec>::Cast(this));
    CountUse();
}

void Hall_PC_Site::CountUse() const {
    const HallPCDamagedInfo& wear = m_Damage->GetDamagedInfo();
    // Counted first, so the roll includes the use just ended. With settings of 10 and 30, the
    // twentieth use rolls at 0.5.
    wear.AddUseTimes();
    if (wear.SimulateDamage())
        MAudioManager::Instance().PlaySound("SoundEffect_PCbroken");
}

void Hall_PC_Site::SetTurnScreenLight(bool isON) const {
    if (m_Orientation == HallPCOrientationEnum::Bottom)
        m_PCNode->PlayTurnEffect(isON);
}

void Hall_PC_Site::OnDamagedChanged(HallDecorateTypeEnum type, HallPCOrientationEnum orientation,
                                    bool) const {
    // Each enabled seat hears of each change and picks out its own by type and side. Desk2PC
    // brings the type to that of the PC before they are compared.
    if (Desk2PC(type) == m_PCNode->cultivateType && orientation == m_Orientation)
        m_Damage->UpdateState();
}

void Hall_PC_Site::OnGameAccelChanged() const {
    constexpr float kSpeedThatShows = 2;
    // A time scale of 2 already shows the effect, 1.5 hides it. An empty seat stays without it at
    // whatever speed.
    SetAccelAffect(GameAccel::GetTimeScale() >= kSpeedThatShows);
}

void Hall_PC_Site::SetAccelAffect(bool visible) const {
    m_PCAccelAffect->SetActive(visible && IsPersonInSite());
}

const HallDecorateCfg* Hall_PC_Site::GetConfig() const {
    // A missing row is only logged; the caller still receives null and has to check for it.
    if (!m_PCNode->GetConfig())
        LLog::e(kConfigLogTag, m_PCNode->ReadID() + " 配置读取失败");
    return m_PCNode->GetConfig();
}

Vec3 Hall_PC_Site::GetIteractivePos() const {
    return m_InteractivePos ? m_InteractivePos->GetPosition() : GetArriveDecPosition();
}

Vec2 Hall_PC_Site::GetDropCoinsPosition() const {
    return m_DropCoinsPosition->GetRandPoint();
}

} // namespace quorin
