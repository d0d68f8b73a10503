/*
 * Puts litter on the hall floor, sweeps it away, and saves and restores it. A piece enters the
 * shared list when it is enabled and leaves it when it is disabled, and the count, the limit check
 * and the saving all read that list. Sweeping only marks a piece and starts its fade; the node is
 * destroyed when the fade ends, so until then it stays in the list. Loading goes through
 * CreateRubbish() like new litter, so the limit holds there too.
 */
#include "hall/floor/RubbishNode.h"

#include "config/settings/GameSettings.h"
#include "core/assets/AssetBundleManager.h"
#include "core/audio/MAudioManager.h"
#include "core/base/GameRootManager.h"
#include "core/input/SpriteButton.h"
#include "core/io/JsonUtil.h"
#include "core/math/RandomPicks.h"
#include "core/text/Conversions.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/scene/Register.h"
#include "engine/scene/Template.h"
#include "engine/tween/Tweens.h"
#include "save/GameDataManager.h"
#include "ui/root/ScreenNames.h"

#include <algorithm>
#include <array>

namespace quorin {

REGISTER_COMPONENT(RubbishNode)

namespace {

// Also the list of names accepted on loading: a saved piece whose picture is removed from here
// does not come back.
constexpr std::array<std::string_view, 3> kRubbishPictures{"Rubbish1", "Rubbish2", "Rubbish3"};
constexpr float kSweepSeconds = 1.5f;

struct RubbishOnFloor {
    std::vector<Ref<RubbishNode>> all;
};

struct RubbishSerializeFieldInfo {
    FIELDS(IconName, PosX, PosY, PosZ)

    std::string IconName;
    std::string PosX;
    std::string PosY;
    std::string PosZ;
};

} // namespace

std::vector<Ref<RubbishNode>> RubbishNode::RubbishInstance() {
    return App::Get<RubbishOnFloor>().all;
}

int RubbishNode::RubbishCount() {
    return static_cast<int>(App::Get<RubbishOnFloor>().all.size());
}

int RubbishNode::LimitCount() {
    return ToInt(GameDataManager::GameSetting().LimitRubbishCount);
}

Ref<RubbishNode> RubbishNode::CreateRubbish(Vec2 position) {
    return CreateRubbish(position, std::string(GetRandElement(kRubbishPictures)));
}

Ref<RubbishNode> RubbishNode::CreateRubbish(Vec2 position, SpriteName sprite) {
    // Pieces that are still fading count as well, so a full floor takes new litter only once a
    // swept piece has really gone.
    if (IsFloorFull())
        return {};
    const Ref<Node> parent = GameRootManager::Instance().GetChild(GameViewName::GameView_Main, "Rubbish");
    const auto* prefab =
        AssetBundleManager::Instance().LoadAsset<Template>(AssetBundleNames::prefabs, "Rubbish");
    if (!parent || !prefab)
        return {};
    const Ref<RubbishNode> rubbish = prefab->Instantiate(parent).Get<RubbishNode>();
    rubbish->Icon_->SetSprite(std::move(sprite));
    // The depth is worked out from the position here, which is why loading passes on only x and y
    // and leaves the saved z unread.
    rubbish->GetNode().SetPosition(GetSyncDeepPos(Vec3(position, 0)));
    return rubbish;
}

void RubbishNode::OnCreate() {
    ClickRange_->onClick.Add(this, [this] { PickRubbish(true); });
}

void RubbishNode::OnEnable() {
    App::Get<RubbishOnFloor>().all.emplace_back(this);
}

void RubbishNode::OnDisable() {
    // Drops dead references along with this piece. The order of the rest is kept, so the list
    // stays oldest first.
    std::erase_if(App::Get<RubbishOnFloor>().all,
                  [this](const auto& piece) { return !piece || piece == this; });
}

void RubbishNode::PickRubbish(bool playBesomAnim) {
    // Only the first call gets through; a second click during the fade would otherwise start the
    // tweens and the sound again.
    if (std::exchange(WasPicked_, true))
        return;
    RubbishAnim_->SetActive(playBesomAnim);
    Tweens::Fade(*Shadow_, 0, kSweepSeconds);
    // The icon's fade ends the node's life. The shadow fades for the same time, so neither is cut
    // off halfway.
    Tweens::Fade(*Icon_, 0, kSweepSeconds).OnComplete({&GetNode(), &Node::Destroy});
    MAudioManager::Instance().PlaySound("SoundEffect_Sweep");
}

void RubbishNode::ToggleRubbishFog(bool visible) {
    // Asking to hide the fog does nothing, and a piece that has its fog gets no second one.
    if (!visible || RubbishFog_)
        return;
    if (const auto* fog =
            AssetBundleManager::Instance().LoadAsset<Template>(AssetBundleNames::particles, "RubbishFog"))
        RubbishFog_ = fog->Instantiate(GetNode());
}

std::string RubbishNode::GenericSerializeInfo() const {
    const Vec3 position = GetNode().GetPosition();
    // Seven significant digits, so an x of 12.345678 is saved as 12.34568.
    return JsonUtil::ToJson(
        RubbishSerializeFieldInfo{Icon_->GetSpriteName().name, Format("{0:.7g}", position.x),
                                  Format("{0:.7g}", position.y), Format("{0:.7g}", position.z)});
}

void RubbishNode::SerializeAll() {
    std::vector<Ref<RubbishNode>> pieces = RubbishInstance();
    // A swept piece that is still fading would otherwise lie on the floor again after loading.
    // This trims a copy; the live list is untouched.
    std::erase_if(pieces, [](const auto& piece) { return piece->WasPicked(); });
    GameDataManager::SerializeSceneObjectUserData().Serialize(pieces);
}

void RubbishNode::DeserializeAll() {
    // Entries that cannot be parsed are skipped, and those beyond the floor's limit are dropped by
    // CreateRubbish().
    for (const auto& entry : GameDataManager::SerializeSceneObjectUserData().Deserialize(TYPE)) {
        const auto info = JsonUtil::FromJson<RubbishSerializeFieldInfo>(entry.SerializeInfo);
        // A piece without a picture could never be found and swept.
        if (info && std::ranges::find(kRubbishPictures, info->IconName) != kRubbishPictures.end())
            CreateRubbish({ToFloat(info->PosX), ToFloat(info->PosY)}, info->IconName);
    }
}

} // namespace quorin
