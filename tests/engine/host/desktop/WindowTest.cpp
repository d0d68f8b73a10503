#include "engine/host/desktop/Window.h"
#include "engine/host/render/Backdrop.h"
#include "support/x11/ShownColour.h"

#include <SDL.h>
#include <SDL_opengl.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

namespace quorin {
namespace {

/// The game draws flat pictures, into targets of its own that have no depth: a depth or stencil buffer
/// beside the window's picture is memory that the driver holds and the game never reads (2.8 MiB at
/// 640x1136 on a software driver, which by default gives 32 bits of depth).
TEST(WindowTest, ItsPictureHasNoDepthOrStencilBuffer) {
    const Window window{Window::Mode::Offscreen, glm::ivec2(64, 96)};
    SDL_Renderer* renderer = OpenWindowRenderer(window.Handle(), false);
    ASSERT_NE(renderer, nullptr) << SDL_GetError();
    using ReadAttachment = void(GLenum, GLenum, GLenum, GLint*);
    auto* read =
        reinterpret_cast<ReadAttachment*>(SDL_GL_GetProcAddress("glGetFramebufferAttachmentParameteriv"));
    ASSERT_NE(read, nullptr) << "the renderer draws through OpenGL";
    // The window's own picture, not a target of the game's.
    ASSERT_EQ(SDL_GetRenderTarget(renderer), nullptr);
    for (const GLenum buffer : {GL_DEPTH, GL_STENCIL}) {
        GLint kind = -1;
        read(GL_FRAMEBUFFER, buffer, GL_FRAMEBUFFER_ATTACHMENT_OBJECT_TYPE, &kind);
        EXPECT_EQ(kind, GL_NONE) << (buffer == GL_DEPTH ? "depth" : "stencil");
    }
    SDL_DestroyRenderer(renderer);
}

/// Without a graphics card the software driver draws on the game's thread, which holds no picture queued
/// while its own threads draw the last; a player who asks it for threads has them.
TEST(WindowTest, TheSoftwareDriverDrawsOnTheGamesThreadUnlessThePlayerSaysOtherwise) {
    const auto threadsAsked = [] {
        const char* value = std::getenv("LP_NUM_THREADS");
        return value ? std::string(value) : std::string("unset");
    };
    unsetenv("LP_NUM_THREADS");
    {
        const Window window{Window::Mode::Offscreen, glm::ivec2(64, 96)};
    }
    EXPECT_EQ(threadsAsked(), "0");
    setenv("LP_NUM_THREADS", "3", /*replace=*/1);
    {
        const Window window{Window::Mode::Offscreen, glm::ivec2(64, 96)};
    }
    EXPECT_EQ(threadsAsked(), "3");
    setenv("LP_NUM_THREADS", "0", /*replace=*/1);
}

// On a display, the window shows the colour behind the game from the moment it maps, and where it grows the
// display paints that colour until the game draws there: the display paints it itself, so the driver has
// nothing to present before the first scene's picture, which its first present held back.
TEST(RealWindow, TheDisplayPaintsTheBackdropWhereverNothingIsDrawnYet) {
    if (!std::getenv("QUORIN_SPARE_DISPLAY"))
        GTEST_SKIP() << "Run it as `ctest -R window`";
    const glm::ivec2 size(160, 284);
    const Window window{Window::Mode::OnDisplay, size};
    ASSERT_TRUE(window.IsBackdropShown());
    const auto isBackdrop = [&](glm::ivec2 point) {
        const std::optional<SDL_Color> shown = ShownColour(window.Handle(), point.x, point.y);
        if (!shown)
            return ::testing::AssertionFailure() << "nothing is shown there";
        if (shown->r != kBackdrop.r || shown->g != kBackdrop.g || shown->b != kBackdrop.b)
            return ::testing::AssertionFailure()
                   << "shows " << int{shown->r} << "," << int{shown->g} << "," << int{shown->b};
        return ::testing::AssertionSuccess();
    };
    EXPECT_TRUE(isBackdrop(size / 2));
    SDL_SetWindowSize(window.Handle(), 2 * size.x, 2 * size.y);
    EXPECT_TRUE(isBackdrop(size * 3 / 2)) << "where the window grew";
}

} // namespace
} // namespace quorin
