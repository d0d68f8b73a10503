#include "engine/draw/Camera.h"
#include "engine/draw/ClipRect.h"
#include "engine/draw/Image.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "support/GameTest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace quorin {
namespace {

/// The cafe in a window wider than any phone: the camera sees the floor's whole height, and past the sides of
/// the area it stands on.
class WideWindowTest : public GameTest, public testing::WithParamInterface<Vec2> {
protected:
    WideWindowTest() { Options().game.screenSize = GetParam(); }
};

/// What the background sprites under `node` cover in the world, each cut to the clipping nodes above it.
void CollectCover(const Node& node, Rect clip, std::vector<Rect>& cover) {
    if (!node.IsActiveInTree())
        return;
    if (node.Get<ClipRect>())
        clip = clip.Intersection(node.GetWorldRect());
    if (const Ref<SpriteRenderer> sprite = node.Get<SpriteRenderer>();
        sprite && sprite->GetLayer() == SortingLayer::Background && sprite->GetSprite())
        if (const Rect covered = node.GetWorld().Apply(sprite->GetBounds()).Intersection(clip);
            !covered.IsEmpty())
            cover.push_back(covered);
    for (const auto& child : node.Children())
        CollectCover(*child, clip, cover);
}

/// The leftmost and rightmost points of a grid over the camera's view that no background covers, as text.
std::string Uncovered() {
    constexpr float kEverywhere = 1e6f;
    std::vector<Rect> cover;
    CollectCover(Scene::Instance().Root(), {{-kEverywhere, -kEverywhere}, {kEverywhere, kEverywhere}}, cover);
    const Rect view = Camera::VisibleArea();
    constexpr int kColumns = 64;
    constexpr int kRows = 24;
    std::vector<float> open;
    for (int column = 0; column < kColumns; ++column)
        for (int row = 0; row < kRows; ++row) {
            const Vec2 point = view.PointAt({(column + 0.5f) / kColumns, (row + 0.5f) / kRows});
            if (std::ranges::none_of(cover, [point](const Rect& rect) { return rect.Contains(point); }))
                open.push_back(point.x);
        }
    if (open.empty())
        return {};
    return "bare backdrop from x " + std::to_string(std::ranges::min(open)) + " to " +
           std::to_string(std::ranges::max(open)) + " in a view from " + std::to_string(view.min.x) + " to " +
           std::to_string(view.max.x);
}

TEST_P(WideWindowTest, EveryAreaFillsTheWindowWithItsRoomAndItsNeighbours) {
    Play("enter\ndismiss");
    for (const char* area : {"ESports", "Hall", "VIPRoom"}) {
        Play(std::string("dismiss\narea ") + area + "\nwait 2\ndismiss");
        EXPECT_EQ(Uncovered(), "") << area;
    }
}

/// What the pictures under a screen's node cover, in its own units.
void CollectPictures(const Node& node, std::vector<Rect>& cover) {
    if (!node.IsActiveInTree())
        return;
    if (const Ref<Image> image = node.Get<Image>(); image && image->GetSprite()) {
        const Rect rect = node.GetWorldRect();
        cover.push_back({glm::min(rect.min, rect.max), glm::max(rect.min, rect.max)});
    }
    for (const auto& child : node.Children())
        CollectPictures(*child, cover);
}

/// The screens drawn in the phone's column run their pictures on to the window's edges: no plain band.
TEST_P(WideWindowTest, EveryColumnScreenFillsTheWindowWithItsPicture) {
    Play("enter\ndismiss");
    for (const char* screen :
         {"SubbranchFlagshipStoreView", "GameView_HardwareGame", "Window_StickGame", "Window_ArcherGame",
          "Window_FishingGame", "Window_FlyingGame", "Window_JumpingGame"}) {
        SCOPED_TRACE(screen);
        Play(std::string("open ") + screen + "\nwait 1");
        Node& root = Until(screen);
        std::vector<Rect> cover;
        CollectPictures(root, cover);
        const Rect view = root.GetWorldRect();
        std::vector<float> open;
        for (int column = 0; column < 64; ++column)
            for (int row = 0; row < 24; ++row) {
                const Vec2 point = view.PointAt({(column + 0.5f) / 64, (row + 0.5f) / 24});
                if (std::ranges::none_of(cover, [point](const Rect& rect) { return rect.Contains(point); }))
                    open.push_back(point.x);
            }
        EXPECT_TRUE(open.empty()) << "plain from x " << (open.empty() ? 0 : std::ranges::min(open)) << " to "
                                  << (open.empty() ? 0 : std::ranges::max(open)) << " in a view from "
                                  << view.min.x << " to " << view.max.x;
        root.Destroy();
        Play("wait 1");
    }
}

/// How many pictures under `node` are drawn from `sprite`.
int CountPictures(const Node& node, const Sprite* sprite) {
    if (!node.IsActiveInTree())
        return 0;
    int count = 0;
    if (const Ref<Image> image = node.Get<Image>(); image && image->GetSprite() == sprite)
        ++count;
    for (const auto& child : node.Children())
        count += CountPictures(*child, sprite);
    return count;
}

/// A column whose sky holds a sun or a moon goes on beside the phone's column in pictures of its own, so that
/// the wide window shows that sun or moon once, not again in every copy.
TEST_P(WideWindowTest, TheSidesOfAColumnShowItsSunOrMoonOnlyOnce) {
    Play("enter\ndismiss");
    for (const auto& [screen, backdrop] :
         {std::pair{"SubbranchFlagshipStoreView", "Street"}, std::pair{"Window_StickGame", "Backdrop"},
          std::pair{"Window_FishingGame", "Backdrop"}}) {
        SCOPED_TRACE(screen);
        Play(std::string("open ") + screen + "\nwait 1");
        Node& root = Until(screen);
        const Ref<Image> sky = Until(std::string(screen) + "/" + backdrop).Get<Image>();
        ASSERT_TRUE(sky);
        EXPECT_EQ(CountPictures(root, sky->GetSprite()), 1);
        root.Destroy();
        Play("wait 1");
    }
}

/// The stick bridge's two skylines run on across the whole window, however far they have scrolled.
TEST_P(WideWindowTest, TheStickBridgesSkylinesSpanTheWindow) {
    Play("enter\ndismiss\nopen Window_StickGame\nwait 1");
    const Rect view = Until("Window_StickGame").GetWorldRect();
    for (const char* layer : {"Window_StickGame/Far", "Window_StickGame/Near"}) {
        Node& node = Until(layer);
        // The game slides a layer left by up to one repeat, 640 units, before it starts over.
        const float repeat = node.GetWorldRect().Size().x / 2;
        float right = node.GetWorldRect().max.x;
        for (const auto& child : node.Children())
            right = std::max(right, child->GetWorldRect().max.x);
        EXPECT_GE(right - repeat, view.max.x) << layer;
        EXPECT_LE(node.GetWorldRect().min.x, view.min.x) << layer;
    }
}

/// A match stands in the phone's column, and its team plates head that column rather than the window's
/// corners.
TEST_P(WideWindowTest, TheMatchsTeamPlatesStandOverItsColumn) {
    Play("enter\ndismiss\nopen Pop_ESportsSelectMatch\ntap Enter\ntap Start\nuntil Window_MOBA");
    const Rect column = Until("Window_MOBA/Commentary").GetWorldRect();
    // The plates may reach a little past the commentary card, as far as the phone's own edges.
    const float slack = column.Size().x * 0.05f;
    EXPECT_GE(Until("Window_MOBA/BluePlate").GetWorldRect().min.x, column.min.x - slack);
    EXPECT_LE(Until("Window_MOBA/RedPlate").GetWorldRect().max.x, column.max.x + slack);
}

INSTANTIATE_TEST_SUITE_P(Shapes, WideWindowTest, testing::Values(Vec2{1280, 720}, Vec2{2400, 1080}),
                         [](const testing::TestParamInfo<Vec2>& shape) {
                             return std::to_string(static_cast<int>(shape.param.x)) + "x" +
                                    std::to_string(static_cast<int>(shape.param.y));
                         });

} // namespace
} // namespace quorin
