/*
 * Opens any built screen by its name, for tools that need to show one. Samples register an opener
 * for a screen in a shared map as they are constructed; Open prefers that opener and otherwise
 * goes to the manager whose enum knows the name.
 */
#include "playtest/ScreenSample.h"

#include "core/base/GameRootManager.h"
#include "engine/assets/Assets.h"
#include "playtest/GameDriver.h"
#include "playtest/PlayFailure.h"
#include "ui/popups/PopBase.h"
#include "ui/popups/PopManager.h"
#include "ui/popups/StackPopBase.h"
#include "ui/popups/StackPopManager.h"
#include "ui/views/GameViewBase.h"
#include "ui/views/GameViewManager.h"
#include "ui/views/WindowBase.h"

namespace quorin {
namespace {

template <NamedEnum Name>
void AddBuiltScreens(std::vector<std::string>& screens) {
    // Names without a template among the assets are skipped, so an enum value alone does not make
    // a screen openable.
    for (const Name name : EnumValues<Name>())
        if (App::Get<Assets>().Has(AssetKind::Template, EnumName(name)))
            screens.push_back(EnumName(name));
}

void OpenByManager(GameDriver& game, const std::string& screen) {
    // The first enum that knows the name decides, so a name found in two of them opens as the
    // earlier kind.
    if (const auto pop = ParseEnum<PopName>(screen)) {
        PopManager::Instance().Open(*pop);
    } else if (const auto stackPop = ParseEnum<StackPopEnum>(screen)) {
        StackPopManager::Instance().Open(*stackPop);
    } else if (const auto window = ParseEnum<WindowName>(screen)) {
        WindowManager::Instance().Open(*window);
    } else if (const auto view = ParseEnum<GameViewName>(screen)) {
        GameViewManager::Instance().GetOrLoad(*view)->Open(Callback<>(), false);
    }
    game.Step();
}

} // namespace

ScreenSample::ScreenSample(std::string_view screen, Opener open) {
    // The first sample for a screen stays, as emplace ignores a later one. The map keeps only a
    // view of the name, whose text must outlive it.
    All().emplace(screen, open);
}

std::map<std::string_view, ScreenSample::Opener>& ScreenSample::All() {
    // Built on the first call, so samples constructed during static initialisation can register in
    // any order.
    static std::map<std::string_view, Opener> samples;
    return samples;
}

std::vector<std::string> ScreenSample::BuiltScreens() {
    std::vector<std::string> screens;
    AddBuiltScreens<WindowName>(screens);
    AddBuiltScreens<GameViewName>(screens);
    AddBuiltScreens<PopName>(screens);
    AddBuiltScreens<StackPopEnum>(screens);
    return screens;
}

void ScreenSample::Open(GameDriver& game, const std::string& screen) {
    constexpr double kSettleSeconds = 0.6;
    if (const auto screens = BuiltScreens(); std::ranges::find(screens, screen) == screens.end())
        throw PlayFailure(Format("there is no screen {}", screen));
    game.LoadGame();

    // A stacked popup that cannot open yet gets its parent opened first. The call recurses, so a
    // chain of such parents opens from the outermost inwards, each one settling before the next.
    if (const auto name = ParseEnum<StackPopEnum>(screen))
        if (const auto pop = StackPopManager::Instance().LoadAndInitIfNeed(*name); !pop->CanOpen())
            Open(game, EnumName(pop->ParentPop()));

    if (const auto sample = All().find(screen); sample != All().end())
        sample->second(game);
    else
        OpenByManager(game, screen);
    game.Until(screen);
    game.Wait(kSettleSeconds);
}

void ScreenSample::Close(const Node& screen) {
    // The first matching component is closed, and a node with none of the four is left alone.
    if (const auto pop = screen.Get<PopBase>())
        pop->Close();
    else if (const auto stackPop = screen.Get<StackPopBase>())
        stackPop->Close();
    else if (const auto window = screen.Get<WindowBase>())
        window->Close();
    else if (const auto view = screen.Get<GameViewBase>())
        view->Close();
}

} // namespace quorin
