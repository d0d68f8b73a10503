#pragma once

#include "core/base/BaseMonoClass.h"
#include "core/language/LanguageTextComponent.h"
#include "engine/text/Text.h"

#include <functional>

namespace quorin {

/// Anything that can be given a line of text.
using ISetText = CustomLabel;

/// A label with icons among its words, as `ToSpriteText` writes them. It sits beside the `Text` that
/// draws it, and takes its words at any time, even before it was ever active.
class CustomImageText : public BaseMonoClass, public ISetText {
public:
    void SetText(std::string_view text) override { GetLabel().SetText(text); }
    /// Words that follow the language when it changes.
    void SetTextId(TextId id) { GetLabel().SetTextId(std::move(id)); }
    const std::string& GetText() const { return GetLabel().GetText(); }
    void Dispose() { SetText({}); }

    Text& GetLabel() const { return *GetNode().Get<Text>(); }
    void SetTextStyle(const std::function<void(Text&)>& setter);
    void SetWrapText(bool wrap) { GetLabel().SetWrap(wrap); }
    /// While it wraps, the label asks for the height of at least this many lines.
    void SetFlexAbleRowCount(int rows) { GetLabel().SetMinLines(rows); }
};

} // namespace quorin
