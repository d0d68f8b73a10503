#pragma once

#include "engine/base/AssetName.h"
#include "engine/scene/Component.h"

namespace quorin {

/// A label of the game's own making that a `LanguageTextComponent` beside it can fill.
class CustomLabel {
public:
    virtual ~CustomLabel() = default;

    virtual void SetText(std::string_view text) = 0;
};

/// Fills the label on its node from a text id, and again when the language changes while it is enabled.
/// A plain `Text` can also be given its id directly.
class LanguageTextComponent : public Component {
public:
    const TextId& LanguageID() const { return LanguageID_; }
    void UpdateLanguage();

private:
    FIELDS(LanguageID_)

    void OnCreate() override { UpdateLanguage(); }
    void OnEnable() override;
    void OnDisable() override;

    TextId LanguageID_;
};

} // namespace quorin
