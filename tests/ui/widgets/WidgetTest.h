/*
 * Gives widget tests a loaded game, a way to build a template in the window layer and a way to
 * read a label's words.
 */
#pragma once

#include "engine/assets/Assets.h"
#include "engine/scene/Template.h"
#include "engine/text/Text.h"
#include "support/GameTest.h"
#include "ui/root/UIManager.h"

namespace quorin {

/// A loaded game to which widgets can be added.
class WidgetTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        LoadGame();
    }

    template <class Widget>
    static Widget& Make(const TemplateName& name, Activity activity = Activity::Active) {
        Node& layer = UIManager::Instance().GetWindowParent();
        // The widget must sit on the template's root node, as children are not searched.
        return *App::Get<Assets>().GetTemplate(name).Instantiate(layer, activity).Get<Widget>();
    }

    static const std::string& Words(const Component& widget, std::string_view label) {
        return widget.GetNode().FindDescendant(label)->Get<Text>()->GetText();
    }
};

} // namespace quorin
