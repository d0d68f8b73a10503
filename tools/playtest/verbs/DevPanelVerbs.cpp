/*
 * Drives the developer panel and the keyboard from a script and checks what came of it. Panel
 * elements are addressed by a path of names joined with '/', which is also the form the sweep
 * builds for itself as it walks the pages. Verbs that press or type go through one check that the
 * panel has been built, then step the game so that the effect can show.
 */
#include "devtools/panel/DevGUIRenderer.h"
#include "devtools/panel/DevelopeManager.h"
#include "engine/input/Input.h"
#include "engine/scene/FrameClock.h"
#include "playtest/GameDriver.h"
#include "playtest/PlayFailure.h"
#include "playtest/Verb.h"

#include <cmath>
#include <functional>

namespace quorin {
namespace {

using Develope::DevGUIRenderer;

DevGUIRenderer& BuiltPanel() {
    DevGUIRenderer& panel = DevGUIRenderer::Instance();
    if (!panel.IsBuilt())
        throw PlayFailure("the developer panel is not built: the game has not started");
    return panel;
}

/// Every button below a page, with its path, in the order of the pages; the ways between pages are left out.
void CollectButtons(const Develope::IDevGUIContainer& page, const std::string& path,
                    std::vector<std::string>& out) {
    for (const auto& element : page.GetContents()) {
        const std::string here = path + element->NameID();
        // A link adds its own name to the path and is followed, not listed: a button "B" on the
        // page behind link "A" becomes "A/B". Visited pages are not remembered, so a page reached
        // by two links is listed under both paths.
        if (const auto link = std::dynamic_pointer_cast<Develope::IDevGUILinkerCommand>(element)) {
            if (const auto next = link->NextPannel())
                CollectButtons(*next, here + "/", out);
        } else if (std::dynamic_pointer_cast<Develope::IDevGUILayoutButton>(element)) {
            out.push_back(here);
        }
    }
}

const Verb kKey("key NAME", "Presses a key that types nothing: F12, '.', ',', '/' or M.",
                [](GameDriver& game, const Arguments& arguments) {
                    App::Get<Input>().Push({.kind = InputEvent::Kind::Key, .text = arguments.Word(0)});
                    game.Step();
                    game.Step();
                });

const Verb kPanel("panel PATH", "Presses the developer panel's button at a '/'-separated path of page names.",
                  [](GameDriver& game, const Arguments& arguments) {
                      if (!BuiltPanel().Press(arguments.Word(0)))
                          throw PlayFailure("the developer panel has no button {}", arguments.Word(0));
                      game.Step();
                  });

const Verb kPanelField("panelfield PATH TEXT", "Types TEXT into the developer panel's field at PATH.",
                       [](GameDriver& game, const Arguments& arguments) {
                           const std::string& path = arguments.Word(0);
                           // The text is cut from the whole argument line so that its inner spaces
                           // survive. After a quoted path the rest may read `" 12`, and the loop
                           // strips the quote and the space to leave `12`. Text therefore cannot
                           // begin with a space or a quote.
                           std::string text =
                               arguments.Text().substr(arguments.Text().find(path) + path.size());
                           while (!text.empty() && (text.front() == ' ' || text.front() == '"'))
                               text.erase(text.begin());
                           if (!BuiltPanel().Type(path, text))
                               throw PlayFailure("the developer panel has no field {}", path);
                           game.Step();
                       });

const Verb kPanelSweep("panelsweep",
                       "Walks every page of the developer panel and presses each of its buttons once.",
                       [](GameDriver& game, const Arguments&) {
                           DevGUIRenderer& panel = BuiltPanel();
                           std::vector<std::string> buttons;
                           // All paths are gathered before the first press, so a button that
                           // changes the pages cannot disturb the walk.
                           CollectButtons(*panel.root, "", buttons);
                           for (const std::string& path : buttons) {
                               // This compares the whole path, so it skips only the button of that
                               // name ("close") on the root page; one on a deeper page has a
                               // longer path and is pressed.
                               if (path == "关闭")
                                   continue;
                               panel.Press(path);
                               game.Step();
                           }
                           LogInfo("pressed {} buttons of the developer panel", buttons.size());
                       });

const Verb kPanelShown("panelshown YESNO", "Checks whether the developer panel is open: yes or no.",
                       [](GameDriver& game, const Arguments& arguments) {
                           // One frame passes first, so that a key or press just sent can still
                           // open or close the panel.
                           game.Step();
                           // The panel is read without the check that it was built, so this verb
                           // can also be asked before then.
                           const bool open = DevGUIRenderer::Instance().IsOpen;
                           if (open != (arguments.Word(0) == "yes"))
                               throw PlayFailure("the developer panel is {}", open ? "open" : "closed");
                       });

const Verb kSpeed("speed X", "Checks the game clock's speed.", [](GameDriver&, const Arguments& arguments) {
    const float speed = FrameClock::Instance().GetTimeScale();
    // The small tolerance absorbs the rounding of a speed such as 0.1, which a float cannot hold
    // exactly.
    if (std::abs(speed - arguments.Number(0)) > 1e-4f)
        throw PlayFailure("the game runs at {} times its speed", speed);
});

} // namespace
} // namespace quorin
