/*
 * Fills two lists of lines, one for the current effects and one for the next, and styles both
 * through one shared setter. Plain ids are wrapped into requests first, so both overloads end in
 * the same code. The second list and the nodes that go with it show only when both inputs have
 * entries.
 */
#include "ui/widgets/text/DoubleEffects.h"

#include "core/nodes/NodeEdits.h"
#include "engine/scene/Register.h"
#include "ui/widgets/text/CustomImageText.h"

namespace quorin {

REGISTER_COMPONENT(DoubleEffects)

namespace {

std::vector<UIDescriptionLinesInfo> ToLineRequests(const std::vector<std::string>& textIDs) {
    std::vector<UIDescriptionLinesInfo> requests;
    for (const std::string& id : textIDs)
        requests.push_back({id});
    return requests;
}

} // namespace

void DoubleEffects::SetTexts(const std::vector<std::string>& current, const std::vector<std::string>& next,
                             int flexAbleRowCount) {
    SetTexts(ToLineRequests(current), ToLineRequests(next), flexAbleRowCount);
}

void DoubleEffects::SetTexts(std::vector<UIDescriptionLinesInfo> current,
                             std::vector<UIDescriptionLinesInfo> next, int flexAbleRowCount) {
    const bool showDouble = !current.empty() && !next.empty();
    const auto setter = LineSetter::Unowned([showDouble, flexAbleRowCount](CustomImageText& text) {
        text.SetWrapText(showDouble);
        text.SetFlexAbleRowCount(flexAbleRowCount);
        text.GetLabel().SetAlign(showDouble ? TextAlign::Center : TextAlign::Left);
    });
    // The requests are this method's own copies, so replacing their setters does not reach the
    // caller's.
    for (auto* requests : {&current, &next})
        for (UIDescriptionLinesInfo& request : *requests)
            request.setter = setter;

    // With only next effects, those go into the first list. With neither, the list gets an empty
    // input and keeps its lines.
    AffectCurrent_->SetText(current.empty() ? next : current);
    if (showDouble)
        AffectNext_->SetText(next);
    ToggleNextAboutVisible(showDouble);
}

void DoubleEffects::ToggleNextAboutVisible(bool visible) {
    ToggleVisible(ShowIfHasNextLevel_, visible);
}

} // namespace quorin
