/*
 * Holds the table of register factories, builds the registers from it, and turns each register's
 * short sub paths into a page and an entry for the panel. Static initialisers fill the table
 * through Enlist, and CreateAll later makes one object per entry and sorts them. The Add helpers
 * share one route: PathCombine puts foldRoot in front, SplitPath cuts off the last part as the
 * entry's name, and DevViewMaker receives the rest as the page.
 */
#include "devtools/registers/DevelopeButtonRegister.h"

#include "core/language/ToLanguage.h"
#include "devtools/panel/DevGUIRenderer.h"
#include "engine/base/Format.h"

#include <algorithm>
#include <map>

namespace quorin {
namespace {

// The map is a local static, so it is built at the first call. Enlist runs during static
// initialisation of other source files, where a plain global map might not exist yet.
std::map<std::string, DevelopeButtonRegister::Factory, std::less<>>& Factories() {
    static std::map<std::string, DevelopeButtonRegister::Factory, std::less<>> factories;
    return factories;
}

} // namespace

bool DevelopeButtonRegister::Enlist(std::string_view name, Factory factory) {
    // A name already in the map keeps its first factory, and the second one is dropped. The result
    // is true either way, because it serves just to initialise the macro's constant.
    Factories().emplace(std::string(name), factory);
    return true;
}

std::vector<std::unique_ptr<DevelopeButtonRegister>> DevelopeButtonRegister::CreateAll() {
    std::vector<std::unique_ptr<DevelopeButtonRegister>> registers;
    for (const auto& [name, factory] : Factories())
        registers.push_back(factory());
    // The sort is stable, so registers with equal index stay in the map's order, which is by class
    // name.
    std::ranges::stable_sort(registers, {}, [](const auto& r) { return r->index(); });
    return registers;
}

std::string DevelopeButtonRegister::PathCombine(std::string_view subPath) const {
    const std::string folder = foldRoot();
    return folder.empty() ? std::string(subPath) : folder + "/" + std::string(subPath);
}

// Cuts at the last slash: "电竞/比赛/排名/天梯排名+" gives the page "电竞/比赛/排名" and the name "天梯排名+". Without
// a slash the page is empty.
std::pair<std::string, std::string> DevelopeButtonRegister::SplitPath(std::string_view origin) {
    const auto slash = origin.rfind('/');
    if (slash == std::string_view::npos)
        return {"", std::string(origin)};
    std::string parent(origin.substr(0, slash));
    // Doubled slashes must not leave a tail on the page: "a//b" gives "a" and "b".
    while (!parent.empty() && parent.back() == '/')
        parent.pop_back();
    return {parent, std::string(origin.substr(slash + 1))};
}

void DevelopeButtonRegister::AddDelegateButton(std::string_view subPath,
                                               std::function<void()> onClick) const {
    auto [parent, name] = SplitPath(PathCombine(subPath));
    Develope::DevViewMaker::AddContent(
        parent, std::make_shared<Develope::DevButtonDelegate>(name, std::move(onClick)));
}

void DevelopeButtonRegister::AddDelegateButton(std::function<std::string()> setLabelText,
                                               std::function<void()> onClick) const {
    // The caption function runs once here, during Init, so whatever it reads must already exist by
    // then. It has to be called before the move below empties it.
    auto [parent, name] = SplitPath(PathCombine(setLabelText()));
    Develope::DevViewMaker::AddContent(parent, std::make_shared<Develope::DevButtonDelegate>(
                                                   name, std::move(setLabelText), std::move(onClick)));
}

void DevelopeButtonRegister::AddLabel(std::string_view subPath,
                                      std::function<std::string()> setLabelText) const {
    auto [parent, name] = SplitPath(PathCombine(subPath));
    Develope::DevViewMaker::AddContent(parent,
                                       std::make_shared<Develope::DevLabel>(name, std::move(setLabelText)));
}

void DevelopeButtonRegister::AddDelegateButtonWithLabel(std::string_view subPath,
                                                        std::function<std::string()> labelSet,
                                                        std::function<void()> onClick) const {
    // The suffix is joined without a slash, so the label lands on the button's own page under a
    // different name.
    AddLabel(std::string(subPath) + "label", std::move(labelSet));
    if (onClick)
        AddDelegateButton(subPath, std::move(onClick));
}

void DevelopeButtonRegister::AddInput(std::string_view subPath,
                                      std::function<void(const std::string&)> onInputComplete) const {
    auto [parent, name] = SplitPath(PathCombine(subPath));
    Develope::DevViewMaker::AddContent(parent, std::make_shared<DevInput>(name, std::move(onInputComplete)));
}

std::string DevelopeButtonRegister::OnOff(bool flag) {
    return ToLanguage(flag ? "开" : "关");
}

std::string DevelopeButtonRegister::FlagLine(std::string_view captionID, bool flag) {
    std::string caption = ToLanguage(captionID);
    // Some captions were written to have the state glued on after a blank.
    while (!caption.empty() && caption.back() == ' ')
        caption.pop_back();
    return Format(ToLanguage("DevFlag_Format2"), caption, OnOff(flag));
}

} // namespace quorin
