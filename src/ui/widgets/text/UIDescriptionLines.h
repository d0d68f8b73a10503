#pragma once

#include "config/rules/ICondition.h"
#include "core/base/GameBase.h"
#include "engine/base/Color.h"
#include "engine/base/NamedEnum.h"

#include <optional>

namespace quorin {

class CustomImageText;
class DisplayObjectGroup;

NAMED_ENUM(UIDescriptionLineStyle, Style_Default, Style_NotMeetCondition)

/// Adjusts a line's label before it gets its words.
using LineSetter = Callback<CustomImageText&>;

/// A request for one line.
struct UIDescriptionLinesInfo {
    /// A text id, or a text that is translated already.
    std::string textID;
    UIDescriptionLineStyle displayStyle = UIDescriptionLineStyle::Style_Default;
    LineSetter setter;
    /// Makes the line clickable.
    Callback<> onClick;
};

/// One line of `UIDescriptionLines`.
class UIDescriptionLine : public GameBase {
public:
    void SetText(std::string_view text, UIDescriptionLineStyle style, const LineSetter& setter = {});

private:
    FIELDS(Text_, DiffrentStyle_)

    void OnBuilt() override;

    Ref<CustomImageText> Text_;
    /// Ornaments, by the name of the style.
    OptionalRef<DisplayObjectGroup> DiffrentStyle_;
    Color DefatulColor_;
};

/// A list of conditions, effects or hints. An empty input leaves the lines that are shown.
class UIDescriptionLines : public GameBase {
public:
    void SetText(const std::vector<std::string>& textIDs, const LineSetter& setter = {});
    void SetText(const std::vector<UIDescriptionLinesInfo>& infos);

    /// Conditions that are not met yet stand out.
    template <std::ranges::range List>
        requires std::derived_from<std::ranges::range_value_t<List>, ICondition>
    void SetText(const List& conditions) {
        std::vector<UIDescriptionLinesInfo> infos;
        for (const ICondition& condition : conditions)
            if (auto info = Convert(condition))
                infos.push_back(std::move(*info));
        SetText(infos);
    }

    /// The line for a condition, in its own words unless `strLan` gives others; nothing if it has none.
    static std::optional<UIDescriptionLinesInfo> Convert(const ICondition& cond, std::string strLan = {});

    void SetClearTexts();
    /// Shows or hides the sample line.
    void ToggleVisible(bool visible) { VisibleNode_->GetNode().SetActive(visible); }
    const std::vector<Ref<UIDescriptionLine>>& GetLines() const { return Lines_; }

private:
    FIELDS(VisibleNode_, Layout_)

    void AddLine(const UIDescriptionLinesInfo& info);

    /// The sample of which every line is a copy.
    Ref<UIDescriptionLine> VisibleNode_;
    /// The parent of the lines; the widget's own node unless set.
    OptionalRef<Node> Layout_;
    std::vector<Ref<UIDescriptionLine>> Lines_;
};

} // namespace quorin
