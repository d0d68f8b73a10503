/*
 * Builds a list of text lines by cloning a sample line for each request that has words. Ids and
 * conditions are first turned into requests, and all of them end in the overload that clears the
 * old lines and adds the new. Each clone then sets its own label, colour and ornaments.
 */
#include "ui/widgets/text/UIDescriptionLines.h"

#include "core/language/ToLanguage.h"
#include "core/text/RichText.h"
#include "economy/rules/ConditionHelper.h"
#include "engine/controls/Button.h"
#include "engine/scene/Register.h"
#include "engine/scene/Template.h"
#include "ui/root/UIManager.h"
#include "ui/tools/DisplayObjectGroup.h"
#include "ui/widgets/text/CustomImageText.h"
#include "ui/widgets/text/GoodsColorString.h"

namespace quorin {

REGISTER_COMPONENT(UIDescriptionLine)
REGISTER_COMPONENT(UIDescriptionLines)

void UIDescriptionLine::OnBuilt() {
    GameBase::OnBuilt();
    // Taken before SetText can recolour the label, so that a line that warned can return to it.
    DefatulColor_ = Text_->GetLabel().GetColor();
}

void UIDescriptionLine::SetText(std::string_view text, UIDescriptionLineStyle style,
                                const LineSetter& setter) {
    const bool warns = style == UIDescriptionLineStyle::Style_NotMeetCondition;
    Text_->GetLabel().SetColor(warns ? ToColor(GoodsColorString::HTLMCOLOR_CONDITION_NOTMEET)
                                     : DefatulColor_);
    // Runs after the colour is set, so a setter may replace that too.
    setter(*Text_);
    Text_->SetText(text);
    if (DiffrentStyle_)
        DiffrentStyle_->Display(style);
}

void UIDescriptionLines::SetText(const std::vector<std::string>& textIDs, const LineSetter& setter) {
    std::vector<UIDescriptionLinesInfo> infos;
    for (const std::string& id : textIDs)
        infos.push_back({.textID = id, .setter = setter});
    SetText(infos);
}

void UIDescriptionLines::SetText(const std::vector<UIDescriptionLinesInfo>& infos) {
    if (infos.empty())
        return;
    SetClearTexts();
    for (const UIDescriptionLinesInfo& info : infos)
        AddLine(info);
}

std::optional<UIDescriptionLinesInfo> UIDescriptionLines::Convert(const ICondition& cond,
                                                                  std::string strLan) {
    if (strLan.empty())
        strLan = ConditionHelper::ConvertToString(cond);
    if (strLan.empty())
        return std::nullopt;
    using enum UIDescriptionLineStyle;
    // Whether the condition is met changes only the style; the words stay the same.
    return UIDescriptionLinesInfo{
        std::move(strLan), ConditionHelper::IsMeetCondition(cond) ? Style_Default : Style_NotMeetCondition};
}

void UIDescriptionLines::SetClearTexts() {
    // The list is emptied before the loop, so the names of the new lines count from Line_0 again.
    // A line that is already gone is skipped.
    for (const Ref<UIDescriptionLine>& line : std::exchange(Lines_, {})) {
        if (!line)
            continue;
        // Until the end of the frame it would still take room beside the new lines.
        line->GetNode().SetActive(false);
        line->GetNode().Destroy();
    }
}

void UIDescriptionLines::AddLine(const UIDescriptionLinesInfo& info) {
    // A request without words is dropped before the cloning and takes no number: of three requests
    // with the second empty, Line_0 and Line_1 remain.
    const std::string text = info.textID.empty() ? std::string() : ToLanguage(info.textID);
    if (text.empty())
        return;
    // Made active explicitly, since the sample itself may be hidden through ToggleVisible.
    Node& node = Clone(VisibleNode_->GetNode(), Layout_ ? *Layout_ : GetNode(), Activity::Active);
    node.SetName(Format("Line_{0}", Lines_.size()));
    Lines_.push_back(node.Get<UIDescriptionLine>());
    Lines_.back()->SetText(text, info.displayStyle, info.setter);
    // The copy brings along a button that the sample has. Without a handler it is removed, so that
    // a plain line does not react to taps.
    if (info.onClick)
        UIManager::AddButton(node).onClick.Add(info.onClick);
    else if (const Ref<Button> button = node.Get<Button>())
        button->Remove();
}

} // namespace quorin
