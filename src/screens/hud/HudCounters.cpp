/*
 * Keeps a currency label in step with the player's bag and sends bursts of goods to its icon.
 * Enabling, a change in the bag and a change of language lead to Refresh, which checks the count
 * against m_Synced and then sets the label or starts a roll. The concrete buttons supply GetGoods,
 * and two of them offer Collect to callers.
 */
#include "screens/hud/HudCounters.h"

#include "core/assets/AssetBundleManager.h"
#include "core/audio/MAudioManager.h"
#include "core/effects/TextEffects.h"
#include "core/events/EventArgs.h"
#include "core/events/MEventCentre.h"
#include "core/text/BigNumTool.h"
#include "engine/scene/Register.h"
#include "engine/scene/Template.h"
#include "engine/text/Text.h"
#include "ui/root/UIManager.h"

namespace quorin {

REGISTER_COMPONENT(HudCounter)
REGISTER_COMPONENT(FuncButton_Gold)
REGISTER_COMPONENT(FuncButton_VIP)
REGISTER_COMPONENT(FuncButton_VipGold)
REGISTER_COMPONENT(FuncButton_Exp)
REGISTER_COMPONENT(FuncButton_Diamond)
REGISTER_COMPONENT(FuncButton_Reputation)

void HudCounter::OnEnable() {
    BaseFuncButton::OnEnable();
    Refresh();
    MEventCentre::AddListener(MEventType::OnBagGoodsItemCountChanged, this,
                              [this](const OnBagGoodsItemCountChangedArgs&) { Refresh(); });
    // An abbreviated count is written in the words of the language, so a change of language writes it anew.
    MEventCentre::AddListener(MEventType::OnLanguageChanged_NoArgs, this, [this] {
        m_Roll.Kill();
        // With no remembered count, Refresh gets past its equality check and sets the text
        // outright, with no roll from words of the former language.
        m_Synced.reset();
        Refresh();
    });
}

void HudCounter::OnDisable() {
    BaseFuncButton::OnDisable();
    MEventCentre::RemoveListener(this);
}

void HudCounter::Refresh() {
    const std::int64_t count = GetGoods().GetGoodsCount();
    const std::optional<std::int64_t> before = std::exchange(m_Synced, count);
    // The event comes for any goods, so an equal count must leave a running roll alone. An empty
    // `before` equals no count, so the first call goes on.
    if (before == count)
        return;

    // A roll towards an older count must not have the last word.
    m_Roll.Kill();
    const auto isShort = [this](std::int64_t shown) {
        return m_Abbreviates ||
               (m_FullDigits > 0 && std::to_string(shown).size() > static_cast<std::size_t>(m_FullDigits));
    };
    const bool shortens = isShort(count);
    const std::string text = shortens ? ToBigNumStr(count) : std::to_string(count);
    // A roll needs the same form at both ends. With m_FullDigits at 6 and m_Abbreviates off,
    // 999999 is written in full and 1000000 short, so that step is set at once.
    if (!before || shortens != isShort(*before))
        m_Text->SetText(text);
    else if (shortens)
        m_Roll = TweenTextBigNumber(*m_Text, count, m_Text->GetText(), text);
    else
        m_Roll = TweenTextNumber(*m_Text, m_Text->GetText(), text);
}

void HudCounter::Collect(const Ref<Node>& start, const Callback<>& callback) {
    constexpr float kBurstSeconds = 1;
    // Without a start there is nothing to fly, and the callback runs straight away.
    if (!start)
        return callback();
    const auto* effect =
        AssetBundleManager::Instance().LoadAsset<Template>(AssetBundleNames::prefabs, m_CollectEffect.name);
    if (!effect)
        return;

    Node& burst = effect->Instantiate(UIManager::Instance().GetStackPopParent());
    burst.SetPosition(Vec2(start->GetPosition()));
    if (!m_CollectSound.IsEmpty())
        MAudioManager::Instance().PlaySound(m_CollectSound.name);
    FlyInPieces(this, kBurstSeconds, burst, callback);
}

} // namespace quorin
