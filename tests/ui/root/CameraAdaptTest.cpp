/*
 * Checks how the screen's size decides whether it counts as a pad or as notched, and what half
 * height the camera gets. The size must be set first, since IsPad and IsNotch take no arguments
 * and SetCameraSize is handed the answer of IsPad.
 */
#include "engine/draw/Camera.h"
#include "engine/draw/Screen.h"
#include "support/AppTest.h"
#include "ui/root/UIManager.h"

namespace quorin {
namespace {

using CameraAdaptTest = AppTest;

TEST_F(CameraAdaptTest, PadsSeeMoreOfTheScenePhonesFitTheWidthAndWideScreensTheHeight) {
    struct Case {
        Vec2 screen;
        bool pad;
        bool notch;
        float halfHeight;
    };
    Camera& camera = Node::Create("MainCamera").Add<Camera>();
    // Upright phones keep a half width of 3.2: 3.2 * 1920 / 1080 = 5.689 and 3.2 * 2400 / 1080 =
    // 7.111. Pads get 5.6 either way up.
    for (const Case& shape :
         {Case{{1536, 2048}, true, false, 5.6f}, Case{{2048, 1536}, true, false, 5.6f},
          Case{{1000, 1700}, true, false, 5.6f}, Case{{1080, 1920}, false, false, 5.689f},
          Case{{1080, 2400}, false, true, 7.111f},
          // A landscape window sees the whole height of the floor, not the phone's width of it.
          Case{{1280, 720}, false, false, 5.69f}, Case{{2400, 1080}, false, false, 5.69f}}) {
        App::Get<Screen>().SetSize(shape.screen);
        UIManager::SetCameraSize(camera, UIManager::IsPad());
        SCOPED_TRACE(testing::Message() << shape.screen.x << " x " << shape.screen.y);
        EXPECT_EQ(UIManager::IsPad(), shape.pad);
        EXPECT_EQ(UIManager::IsNotch(), shape.notch);
        EXPECT_NEAR(camera.GetHalfHeight(), shape.halfHeight, 0.001f);
    }
}

} // namespace
} // namespace quorin
