#pragma once

#include "core/base/GameBase.h"
#include "ui/widgets/text/CustomImageText.h"

namespace quorin {

/// An amount that rises from where it was gained, among the windows. Its animation ends by destroying it.
class AwardFloatText_UI : public GameBase, public ISetText {
public:
    static AwardFloatText_UI& Create();

    void SetText(std::string_view text) override { Text_->SetText(text); }
    /// In the world.
    void SetPosition(Vec2 position) { GetNode().SetPosition(Vec3(position, 0)); }
    void Destroy() { GetNode().Destroy(); }

private:
    FIELDS(Text_)

    Ref<CustomImageText> Text_;
};

/// The same as a part of the hall, so that it moves with it.
class AwardFloatText_Scene : public GameBase, public ISetText {
public:
    static AwardFloatText_Scene& Create();

    void SetText(std::string_view text) override { Text_->SetText(text); }
    void SetSize(float mul) { GetNode().SetScale(BaseScale_ * mul); }
    void Destroy() { GetNode().Destroy(); }

private:
    FIELDS(Text_)

    void OnCreate() override { BaseScale_ = GetNode().GetScale(); }

    Ref<Text> Text_;
    Vec2 BaseScale_{1, 1};
};

} // namespace quorin
