#pragma once

#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/text/Text.h"
#include "support/GameTest.h"

namespace quorin {

/// A player in the hall whom no newcomer's popup interrupts.
class HudTest : public GameTest {
protected:
    void SetUp() override {
        Launch();
        Play("enter\nregulars\nwait 0.5");
    }

    std::string TextOf(std::string_view name) { return Until(name, 0).Get<Text>()->GetText(); }
    bool IsShown(std::string_view name) const {
        return static_cast<bool>(App::Get<Scene>().FindActive(name));
    }
};

} // namespace quorin
