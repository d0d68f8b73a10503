#include "engine/assets/Assets.h"
#include "engine/assets/SpriteRoom.h"
#include "engine/draw/Canvas.h"
#include "engine/draw/Image.h"
#include "engine/host/desktop/Window.h"
#include "engine/host/render/Renderer.h"
#include "engine/host/render/SheetBlocks.h"
#include "engine/host/render/ShelfSpace.h"
#include "support/AppTest.h"

#include <SDL.h>

#include <chrono>
#include <optional>
#include <random>

namespace quorin {
namespace {

using texture_cache::BlockRows;
using texture_cache::BlockStep;
using texture_cache::kBlockTexels;
using texture_cache::ToSteps;

// However the rows of a level come (all at once, a band at a time, a row at a time), they go up in bands
// of whole blocks that start on a block's edge, each row once, every texel in its place and the texels
// added clear.
TEST(SheetBlocks, RowsGoUpInWholeBlocksWithEveryTexelInPlace) {
    struct Case {
        const char* name;
        int width;
        std::vector<int> rowsAdded;
    };
    const std::vector<Case> cases = {
        {"whole blocks at once", 16, {32}},        {"a band short of a block", 16, {32, 6}},
        {"narrower than a block", 3, {5}},         {"a row at a time", 13, {1, 1, 1, 1, 1, 1, 1, 1, 1}},
        {"bands across blocks", 10, {3, 8, 0, 2}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        int height = 0;
        for (const int rows : test.rowsAdded)
            height += rows;
        const int wide = ToSteps(test.width, kBlockTexels);
        const int high = ToSteps(height, kBlockTexels);
        // Texels are 1 + their index, so that none is clear.
        const auto texel = [&](int x, int y) {
            return static_cast<std::uint8_t>(1 + (y * test.width + x) % 250);
        };
        std::vector<int> timesUploaded(static_cast<std::size_t>(high));
        std::vector<std::uint8_t> level(static_cast<std::size_t>(wide) * high * 4, 0xAB);
        BlockRows blocks(test.width, [&](int top, int width, int rows, std::span<const std::uint8_t> rgba) {
            EXPECT_EQ(top % kBlockTexels, 0);
            EXPECT_EQ(width, wide);
            EXPECT_EQ(rows % kBlockTexels, 0);
            ASSERT_LE(top + rows, high);
            ASSERT_EQ(rgba.size(), static_cast<std::size_t>(width) * rows * 4);
            for (int row = 0; row < rows; ++row) {
                ++timesUploaded[static_cast<std::size_t>(top + row)];
                std::ranges::copy(rgba.subspan(static_cast<std::size_t>(row) * width * 4,
                                               static_cast<std::size_t>(width) * 4),
                                  level.begin() + static_cast<std::ptrdiff_t>((top + row) * wide * 4));
            }
        });
        int top = 0;
        for (const int rows : test.rowsAdded) {
            std::vector<std::uint8_t> rgba;
            for (int y = top; y < top + rows; ++y)
                for (int x = 0; x < test.width; ++x)
                    rgba.insert(rgba.end(), 4, texel(x, y));
            blocks.Add(rgba);
            top += rows;
        }
        blocks.Finish();
        EXPECT_EQ(timesUploaded, std::vector<int>(static_cast<std::size_t>(high), 1));
        for (int y = 0; y < high; ++y)
            for (int x = 0; x < wide; ++x)
                ASSERT_EQ(level[static_cast<std::size_t>(y * wide + x) * 4],
                          x < test.width && y < height ? texel(x, y) : 0)
                    << x << ", " << y;
    }
}

// Rooms made whole steps of their sheet's kind lie on it in whole blocks at each of its levels: a sheet of
// one to three levels from the pages' full size, half or quarter size, counted in texels of the full
// size, and a shrunk sheet of one level, counted in its own.
TEST(SheetBlocks, RoomsOfWholeStepsLieInWholeBlocksAtEveryLevel) {
    std::mt19937 random(7);
    std::uniform_int_distribution<int> steps(2, 80);
    struct Kind {
        int base;
        int levels;
        bool isShrunk;
    };
    for (const Kind kind :
         {Kind{0, 1, false}, Kind{0, 3, false}, Kind{1, 2, false}, Kind{2, 1, false}, Kind{1, 1, true}}) {
        SCOPED_TRACE(testing::Message() << kind.base << " " << kind.levels << " " << kind.isShrunk);
        const int unitShift = kind.isShrunk ? 0 : kind.base;
        const int step = BlockStep(kind.isShrunk ? 0 : kind.base + kind.levels - 1);
        ShelfSpace space(1028 << unitShift, 1028 << unitShift);
        int placed = 0;
        for (int room = 0; room < 300; ++room) {
            // Rooms are steps of four texels of the full size; a shrunk one any size.
            const int width = ToSteps(kind.isShrunk ? steps(random) : 4 * steps(random), step);
            const int height = ToSteps(kind.isShrunk ? steps(random) : 4 * steps(random), step);
            const auto corner = space.Take(width, height);
            if (!corner)
                continue;
            ++placed;
            const int firstShift = kind.isShrunk ? 0 : kind.base;
            for (int shift = firstShift; shift < firstShift + kind.levels; ++shift)
                for (const int side : {corner->x, corner->y, width, height})
                    ASSERT_EQ((side >> shift) % kBlockTexels, 0) << side << " at level " << shift;
        }
        EXPECT_GT(placed, 20);
    }
}

/// Pictures of sprites drawn from compressed sheets and from sheets of four bytes a texel.
class CompressedSheetsTest : public AppTest {
protected:
    static constexpr int kWidth = 640;
    static constexpr int kHeight = 1138;

    void StartRenderer(bool compresses) {
        m_Renderer.reset();
        m_Renderer.emplace(m_Window.Handle(), false);
        m_Renderer->SetClock([this] { return m_Now += std::chrono::milliseconds(1); });
        m_Renderer->SetCompressingArt(compresses);
    }

    Window m_Window{Window::Mode::Offscreen, glm::ivec2(kWidth, kHeight)};
    std::optional<Renderer> m_Renderer;
    std::chrono::steady_clock::time_point m_Now{std::chrono::hours(1)};
};

/// The mean difference of two pictures' channels, of 255, and the share of pixels with a channel more than
/// `apart` off.
std::pair<double, double> PictureDifference(const Bitmap& one, const Bitmap& other, int apart) {
    double sum = 0;
    int off = 0;
    for (std::size_t at = 0; at + 3 < one.rgba.size(); at += 4) {
        int most = 0;
        for (std::size_t channel = 0; channel < 3; ++channel) {
            const int step = std::abs(int{one.rgba[at + channel]} - int{other.rgba[at + channel]});
            sum += step;
            most = std::max(most, step);
        }
        off += most > apart ? 1 : 0;
    }
    const double pixels = static_cast<double>(one.rgba.size() / 4);
    return {sum / (3 * pixels * 255), off / pixels};
}

// Art held compressed looks as it does held four bytes a texel, drawn at its full size and at a quarter and
// an eighth of it, where the smaller levels are sampled, in pictures of two sizes, which hold it from its
// full size and from its half: no block of it is missing or out of its place. It is held in a quarter of
// the bytes; a driver without compressed textures holds it as before, four bytes a texel.
TEST_F(CompressedSheetsTest, ArtLooksAsHeldFourBytesATexelInAQuarterOfTheBytes) {
    const Assets& assets = App::Get<Assets>();
    // Sprites of rooms that are not whole steps of the deepest level's blocks, from every page.
    std::vector<const Sprite*> sprites;
    for (int page = 0; page < assets.GetPageCount(); ++page) {
        int taken = 0;
        for (const Sprite* sprite : assets.GetSpritesOnPage(page)) {
            const int width = SpriteRoom(sprite->texels.width);
            const int height = SpriteRoom(sprite->texels.height);
            if (taken < 2 && sprite->texels.width > 40 && sprite->texels.height > 40 && width < 500 &&
                height < 500 && (width % 16 != 0 || height % 16 != 0)) {
                sprites.push_back(sprite);
                ++taken;
            }
        }
    }
    ASSERT_GE(sprites.size(), 6u);
    // A scene's worth of art by itself.
    std::vector<const Sprite*> all;
    for (int page = 0; page < assets.GetPageCount(); ++page)
        std::ranges::copy(assets.GetSpritesOnPage(page), std::back_inserter(all));
    const Sprite& largest = **std::ranges::max_element(all, {}, [](const Sprite* sprite) {
        return static_cast<std::int64_t>(sprite->texels.width) * sprite->texels.height;
    });
    Node& screen = Node::Create("Screen");
    screen.Add<Canvas>().SetFollowsCamera(true);
    screen.Add<Image>();
    std::vector<Node*> groups;
    for (const Sprite* sprite : sprites) {
        Node& group = Node::Create("Group", screen);
        for (const float scale : {1.0f, 0.25f, 0.125f}) {
            Node& shape = Node::Create("Shape", group);
            shape.SetSize({sprite->texels.width / 2.0f, sprite->texels.height / 2.0f});
            shape.SetScale(scale);
            shape.SetLocalPosition({scale == 1 ? -70.0f : 200.0f, scale == 1 ? 0.0f : 300 * scale});
            shape.Add<Image>().SetSprite(sprite->name);
        }
        group.SetActive(false);
        groups.push_back(&group);
    }
    struct Held {
        std::vector<Bitmap> pictures;
        std::int64_t texels = 0;
        std::int64_t bytes = 0;
    };
    const auto draw = [&](bool compresses) {
        StartRenderer(compresses);
        // The first scene's art goes up as it stands; the art of those after it, compressed.
        m_Renderer->Capture(kWidth, kHeight);
        EXPECT_EQ(m_Renderer->CountArtBytes(), 4 * m_Renderer->CountArtTexels());
        Node& nextScene = Node::Create("Shape", screen);
        nextScene.SetSize({largest.width, largest.height});
        nextScene.Add<Image>().SetSprite(largest.name);
        m_Renderer->Capture(kWidth, kHeight);
        nextScene.DestroyNow();
        Held held;
        for (Node* group : groups) {
            group->SetActive(true);
            for (const int scale : {2, 1})
                held.pictures.push_back(m_Renderer->Capture(scale * kWidth, scale * kHeight));
            held.texels += m_Renderer->CountArtTexels();
            held.bytes += m_Renderer->CountArtBytes();
            group->SetActive(false);
        }
        return held;
    };
    StartRenderer(true);
    if (!SDL_GL_ExtensionSupported("GL_EXT_texture_compression_s3tc"))
        GTEST_SKIP() << "The driver holds no compressed textures";
    const Held fourBytes = draw(false);
    EXPECT_EQ(fourBytes.bytes, 4 * fourBytes.texels);
    const Held compressed = draw(true);
    // But for the screen's plain colour, held from the first picture.
    EXPECT_LT(compressed.bytes, compressed.texels * 5 / 4);
    for (std::size_t at = 0; at < fourBytes.pictures.size(); ++at) {
        SCOPED_TRACE(testing::Message()
                     << sprites[at / 2]->name << (at % 2 == 0 ? " at full size" : " at half"));
        // A block's colours are four steps between two, which softens the sprite's edges; a block missing
        // or out of place would leave the white screen, or another block, over a good share of the sprite.
        const auto [mean, share] = PictureDifference(fourBytes.pictures[at], compressed.pictures[at], 48);
        EXPECT_LT(mean, 0.002);
        EXPECT_LT(share, 0.0005);
    }
}

} // namespace
} // namespace quorin
