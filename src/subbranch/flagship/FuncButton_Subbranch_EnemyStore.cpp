/*
 * Shows a tip with the earned amount once the city's enemy stores reach their limit. OnEnable
 * resets the state and looks at once, then a routine looks again every second until OnDisable
 * stops it. The city and its limit are kept from the first look that finds a city until the next
 * enabling, whereas a press reads the session's city anew.
 */
#include "subbranch/flagship/FuncButton_Subbranch_EnemyStore.h"

#include "core/text/BigNumTool.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Register.h"
#include "engine/text/Text.h"
#include "subbranch/flagship/SubbranchFlagshipStoreView.h"
#include "subbranch/rivals/SubbranchEnemyStoreMapViewController.h"
#include "subbranch/rules/SubbranchFormula.h"

namespace quorin {

REGISTER_COMPONENT(FuncButton_Subbranch_EnemyStore)

void FuncButton_Subbranch_EnemyStore::OnEnable() {
    FuncButton::OnEnable();
    m_City.reset();
    m_Limit = 0;
    m_Tip->SetActive(false);
    m_Anim->Play("Flagship_CollectTip_Idle");
    // Tick waits before its first look, so without this call the tip would come a second late.
    MTick();
    StartRoutine(Tick());
}

void FuncButton_Subbranch_EnemyStore::OnDisable() {
    FuncButton::OnDisable();
    // Tick loops without end, so it has to be stopped here; OnEnable starts a new one.
    StopAllRoutines();
}

void FuncButton_Subbranch_EnemyStore::OnClickButton() {
    if (const auto city = Subbranch::Session().currentCity)
        SubbranchEnemyStoreMapViewController::Instance().OpenView(
            *city, Callback<>::Unowned([] { SubbranchFlagshipStoreView::CloseView(); }));
}

Routine FuncButton_Subbranch_EnemyStore::Tick() {
    constexpr float kTickSeconds = 1;
    while (true) {
        co_await WaitSeconds(kTickSeconds);
        MTick();
    }
}

void FuncButton_Subbranch_EnemyStore::MTick() {
    // The flagship names its city as it opens, which may come a moment after this button.
    if (!m_City) {
        m_City = Subbranch::Session().currentCity;
        // Until a city is known, each tick tries again.
        if (m_City)
            m_Limit = SubbranchFormula::GetCityEnemyAwardLimit(*m_City);
    }
    const auto now = Subbranch::Now();
    // Without a city or a time the tip stays as it was.
    if (!m_City || !now)
        return;
    const std::int64_t earned = SubbranchFormula::GetPerCityEnemyStoreAwardTargetTime(*m_City, *now);
    // The second condition matters when the limit is 0: earnings of 0 would reach it, and the tip
    // would offer nothing.
    const bool full = earned >= m_Limit && earned >= 1;
    // The loop is started only as the tip appears, while the amount below is refreshed at each
    // tick.
    if (full && !m_Tip->IsActive()) {
        m_Tip->SetActive(true);
        m_Anim->Play("Flagship_CollectTip_Loop");
    }
    if (full)
        m_AmountTxt->SetText(ToBigNumStr(earned));
    else
        m_Tip->SetActive(false);
}

} // namespace quorin
