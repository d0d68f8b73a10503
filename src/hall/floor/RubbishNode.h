#pragma once

#include "core/base/GameBase.h"
#include "engine/base/AssetName.h"
#include "save/records/hall/SerializeSceneObjectUserData.h"

#include <vector>

namespace quorin {

class SpriteButton;
class SpriteRenderer;

/// A piece of litter. Enough of them make the hall smell.
class RubbishNode : public GameBase, public ISerializeSceneObject {
public:
    static constexpr const char* TYPE = "Rubbish";

    /// Oldest first, with those that are still fading. A copy, so it may be walked over frames.
    static std::vector<Ref<RubbishNode>> RubbishInstance();
    static int RubbishCount();
    static int LimitCount();
    static bool IsFloorFull() { return RubbishCount() >= LimitCount(); }

    /// With one of the pictures at random. Empty when the floor is full.
    static Ref<RubbishNode> CreateRubbish(Vec2 position);
    static Ref<RubbishNode> CreateRubbish(Vec2 position, SpriteName sprite);

    static void SerializeAll();
    static void DeserializeAll();

    void PickRubbish(bool playBesomAnim);
    bool WasPicked() const { return WasPicked_; }
    /// The cleaner's cloud of dust. It is never taken away again: it goes with the piece.
    void ToggleRubbishFog(bool visible);

    std::string Hash() const override { return std::to_string(GetInstanceId()); }
    std::string Type() const override { return TYPE; }
    std::string GenericSerializeInfo() const override;

private:
    FIELDS(Icon_, Shadow_, ClickRange_, RubbishAnim_)

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    Ref<SpriteRenderer> Icon_;
    Ref<SpriteRenderer> Shadow_;
    Ref<SpriteButton> ClickRange_;
    /// The broom.
    Ref<Node> RubbishAnim_;
    Ref<Node> RubbishFog_;
    bool WasPicked_ = false;
};

} // namespace quorin
