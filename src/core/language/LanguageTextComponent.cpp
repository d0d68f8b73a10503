/*
 * Keeps the `Text` and the `CustomLabel` on a node in the words of one text id. Creation fills
 * them and the broadcast refills them, with the listener registered only between enabling and
 * disabling.
 */
#include "core/language/LanguageTextComponent.h"

#include "core/events/MEventCentre.h"
#include "core/language/ToLanguage.h"
#include "engine/scene/Register.h"
#include "engine/text/Text.h"

namespace quorin {

REGISTER_COMPONENT(LanguageTextComponent)

void LanguageTextComponent::OnEnable() {
    MEventCentre::AddListener(MEventType::OnLanguageChanged_NoArgs, this,
                              &LanguageTextComponent::UpdateLanguage);
}

void LanguageTextComponent::OnDisable() {
    MEventCentre::RemoveListener(this);
}

void LanguageTextComponent::UpdateLanguage() {
    // Without an id, the labels keep the words they have.
    if (LanguageID_.IsEmpty())
        return;
    const std::string words = ToLanguage(LanguageID_.name);
    if (const auto text = GetNode().Get<Text>())
        text->SetText(words);
    if (const auto custom = GetNode().Get<CustomLabel>())
        custom->SetText(words);
}

} // namespace quorin
