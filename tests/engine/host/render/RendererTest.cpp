#include "engine/host/render/Renderer.h"

#include "engine/animation/Animator.h"
#include "engine/assets/Assets.h"
#include "engine/assets/SpriteRoom.h"
#include "engine/draw/Canvas.h"
#include "engine/draw/Image.h"
#include "engine/draw/list/ScenePainter.h"
#include "engine/host/desktop/Window.h"
#include "engine/host/render/Backdrop.h"
#include "engine/host/render/TextureCache.h"
#include "engine/scene/Template.h"
#include "engine/text/Text.h"
#include "support/AppTest.h"
#include "support/x11/ShownColour.h"

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <numbers>

namespace quorin {
namespace {

class RendererTest : public AppTest {
public:
    static constexpr int kWidth = 640;
    static constexpr int kHeight = 1138;

    /// The time moves a millisecond each time the renderer reads it, and seconds only where a test steps
    /// it: what the renderer lets go of does not hang on how fast the machine draws.
    /// Art is held four bytes a texel, so that a picture shows its texels exactly; the compressed sheets'
    /// tests turn that back.
    RendererTest() {
        m_Renderer.SetClock([this] { return m_Now += std::chrono::milliseconds(1); });
        m_Renderer.SetCompressingArt(false);
    }

    /// The middle of the picture by default.
    static Texel At(const Bitmap& picture, int x = kWidth / 2, int y = kHeight / 2) {
        return LiveTexture(picture, {x, y, 1, 1}).Get(0, 0);
    }

protected:
    /// Every sprite of the art, the largest first.
    static std::vector<const Sprite*> LargestFirst() {
        const Assets& assets = App::Get<Assets>();
        std::vector<const Sprite*> sprites;
        for (int page = 0; page < assets.GetPageCount(); ++page)
            std::ranges::copy(assets.GetSpritesOnPage(page), std::back_inserter(sprites));
        std::ranges::sort(sprites, std::greater{}, [](const Sprite* sprite) {
            return static_cast<std::int64_t>(sprite->texels.width) * sprite->texels.height;
        });
        return sprites;
    }

    /// Draws each sprite on a shape of its own under `parent`, one texel to a pixel in a picture twice the
    /// reference size, and gives the texels of the rooms that they take on a sheet.
    template <typename Sprites>
    static std::int64_t AddAtFullSize(Node& parent, const Sprites& sprites) {
        std::int64_t texels = 0;
        for (const Sprite* sprite : sprites) {
            Node& shape = Node::Create("Shape", parent);
            shape.SetSize({sprite->texels.width / 2.0f, sprite->texels.height / 2.0f});
            shape.Add<Image>().SetSprite(sprite->name);
            texels += static_cast<std::int64_t>(SpriteRoom(sprite->texels.width)) *
                      SpriteRoom(sprite->texels.height);
        }
        return texels;
    }

    /// The pages, the one with most art first.
    static std::vector<int> PagesWithMostArtFirst() {
        const Assets& assets = App::Get<Assets>();
        std::vector<std::pair<std::int64_t, int>> pages;
        for (int page = 0; page < assets.GetPageCount(); ++page) {
            std::int64_t texels = 0;
            for (const Sprite* sprite : assets.GetSpritesOnPage(page))
                texels += static_cast<std::int64_t>(sprite->texels.width) * sprite->texels.height;
            pages.emplace_back(texels, page);
        }
        std::ranges::sort(pages, std::greater{});
        std::vector<int> ordered;
        for (const auto& [texels, page] : pages)
            ordered.push_back(page);
        return ordered;
    }

    static Node& AddWhiteScreen() {
        Node& screen = Node::Create("Screen");
        screen.Add<Canvas>().SetFollowsCamera(true);
        screen.Add<Image>();
        return screen;
    }

    Window m_Window{Window::Mode::Offscreen, glm::ivec2(kWidth, kHeight)};
    Renderer m_Renderer{m_Window.Handle(), false};
    std::chrono::steady_clock::time_point m_Now{std::chrono::hours(1)};
};

TEST_F(RendererTest, WhiteOnWhiteLeavesNoFringe) {
    Node& screen = AddWhiteScreen();
    Node& shape = Node::Create("Shape", screen);
    shape.SetSize({77, 77});
    shape.SetRotation(20);
    shape.Add<Image>().SetSprite("rounded");
    Node::Create("Label", screen).Add<Text>().SetText("Soft edges, 柔和的边缘");
    EXPECT_GE(std::ranges::min(m_Renderer.Capture(kWidth, kHeight).rgba), 253);
}

TEST_F(RendererTest, TintsFadesAndRecoloursSprites) {
    Node& node = Node::Create("Shape", AddWhiteScreen());
    node.SetSize({88, 60});
    Image& image = node.Add<Image>();
    image.SetColor({1, 0, 0, 0.5f});
    EXPECT_NEAR(At(m_Renderer.Capture(kWidth, kHeight)).g, 127, 2);

    image.SetSprite("button_green");
    image.SetColor({0, 0, 1, 1});
    image.SetEffect(ImageEffect::Silhouette);
    EXPECT_EQ(At(m_Renderer.Capture(kWidth, kHeight)), (Texel{0, 0, 255, 255}));

    image.SetColor({});
    image.SetEffect(ImageEffect::Grey);
    const Texel grey = At(m_Renderer.Capture(kWidth, kHeight));
    EXPECT_EQ(grey.r, grey.g);
    EXPECT_NEAR(grey.g, 180, 30);
}

// Glyphs are held as their coverage alone and drawn as white at that alpha: red text over blue is red where
// its strokes cover a pixel, blue between them, and a mix of the two on their edges, never darker; also for
// a second label, whose glyphs go onto rows of the glyph page below the first's.
TEST_F(RendererTest, TextIsItsColourWhereItsGlyphsCoverAndTheBackgroundElsewhere) {
    Node& screen = AddWhiteScreen();
    screen.Get<Image>()->SetColor({0, 0, 1, 1});
    const auto addLabel = [&](const char* words, float fontSize, Vec2 position) {
        Node& label = Node::Create("Label", screen);
        label.SetSize({600, 2 * fontSize});
        label.SetPosition(position);
        Text& text = label.Add<Text>();
        text.SetText(words);
        text.SetFontSize(fontSize);
        text.SetColor({1, 0, 0, 1});
    };
    addLabel("Quorin 网咖", 24, {0, 400});
    m_Renderer.Capture(kWidth, kHeight);
    addLabel("HELLO 你好", 90, {0, 0});
    const Bitmap picture = m_Renderer.Capture(kWidth, kHeight);
    int red = 0;
    int mixed = 0;
    for (int y = kHeight / 2 - 60; y < kHeight / 2 + 60; ++y)
        for (int x = 0; x < kWidth; ++x) {
            const Texel texel = At(picture, x, y);
            ASSERT_NEAR(texel.r + texel.b, 255, 6) << x << ", " << y;
            ASSERT_LE(texel.g, 3) << x << ", " << y;
            red += texel.r > 250 ? 1 : 0;
            mixed += texel.r > 5 && texel.r <= 250 ? 1 : 0;
        }
    // A 90-pixel label's strokes are several pixels wide: most of a stroke is wholly covered.
    EXPECT_GT(red, 2000);
    EXPECT_GT(mixed, 200);
}

// Shapes of a large sprite, on a sheet of its own, and of a small one, on a shared sheet, one over another:
// each is a run of its own, and the driver draws them a few runs at a time, not the whole picture at once,
// every one in its order.
TEST_F(RendererTest, APictureOfManyRunsGoesToTheDriverAFewAtATime) {
    Node& screen = AddWhiteScreen();
    const std::string large = LargestFirst().front()->name;
    constexpr int kPairs = 60;
    for (int pair = 0; pair < kPairs; ++pair)
        for (const std::string& sprite : {large, std::string("rounded")}) {
            Node& shape = Node::Create("Shape", screen);
            shape.SetSize({100.0f + pair, 100.0f + pair});
            Image& image = shape.Add<Image>();
            image.SetSprite(sprite);
            image.SetColor(sprite == large ? Color{1, 0, 0, 1} : Color{0, 0, 1, 1});
        }
    const Bitmap picture = m_Renderer.Capture(kWidth, kHeight);
    EXPECT_GT(m_Renderer.CountMostQueuedRuns(), 1);
    EXPECT_LE(m_Renderer.CountMostQueuedRuns(), 16);
    // The last shape, blue, lies over the others.
    EXPECT_EQ(At(picture), (Texel{0, 0, 255, 255}));
}

// A plain opaque rectangle over the whole screen is the picture's ground: the picture is cleared to its
// colour, the driver is handed only what lies over it, and the picture is the one that drawing it makes. A
// rectangle that is faded, short of the screen, or of art is drawn like any other shape.
TEST_F(RendererTest, APlainRectangleOverTheWholeScreenIsClearedToAndLooksAsDrawn) {
    Node& screen = AddWhiteScreen();
    Image& night = *screen.Get<Image>();
    night.SetColor({0.1f, 0.08f, 0.25f, 1});
    const Sprite* white = App::Get<Assets>().FindSprite("white");
    ASSERT_TRUE(white && white->isPlain);
    const std::vector<const Sprite*> sprites = LargestFirst();
    const auto art =
        std::ranges::find_if(sprites, [&](const Sprite* sprite) { return sprite->page != white->page; });
    ASSERT_NE(art, sprites.end());
    Node& logo = Node::Create("Logo", screen);
    logo.SetSize({200, 120});
    logo.Add<Image>().SetSprite((*art)->name);
    const auto ground = [] { return ScenePainter().Paint(Vec2(kWidth, kHeight), Pace::Still).GetGround(); };

    ASSERT_TRUE(ground());
    EXPECT_EQ(ground()->color, (Texel{26, 20, 64, 255}));
    const Bitmap cleared = m_Renderer.Capture(kWidth, kHeight);
    EXPECT_EQ(m_Renderer.CountMostQueuedRuns(), 1) << "the logo's run alone";
    EXPECT_EQ(At(cleared, 2, 2), (Texel{26, 20, 64, 255}));

    // A white silhouette of white is the same rectangle, drawn as a shape.
    night.SetEffect(ImageEffect::Silhouette);
    EXPECT_FALSE(ground());
    EXPECT_EQ(m_Renderer.Capture(kWidth, kHeight).rgba, cleared.rgba);

    night.SetEffect(ImageEffect::None);
    night.SetColor({0.1f, 0.08f, 0.25f, 0.99f});
    EXPECT_FALSE(ground()) << "faded";
    night.SetColor({0.1f, 0.08f, 0.25f, 1});
    night.SetSprite((*art)->name);
    EXPECT_FALSE(ground()) << "of art";
    night.SetSprite("white");
    screen.Get<Canvas>()->SetFollowsCamera(false);
    screen.SetSize({100, 100});
    EXPECT_FALSE(ground()) << "short of the screen";
}

/// The sum of squared steps between neighbouring texels of the picture's green: blurring an edge over two
/// pixels halves it.
double Sharpness(const Bitmap& picture) {
    double sum = 0;
    const auto green = [&](int x, int y) {
        return static_cast<double>(picture.rgba[(y * picture.width + x) * 4 + 1]);
    };
    for (int y = 1; y < picture.height; ++y)
        for (int x = 1; x < picture.width; ++x)
            sum += std::pow(green(x, y) - green(x - 1, y), 2) + std::pow(green(x, y) - green(x, y - 1), 2);
    return sum;
}

// A small picture holds the art's pages without their full-size level, which it never samples; a picture
// twice as large then has them made again, as sharp as it should be, not enlarged from the smaller level.
TEST_F(RendererTest, APictureTwiceAsLargeIsAsSharpAfterASmallerOne) {
    Node& node = Node::Create("Shape", AddWhiteScreen());
    node.SetSize({300, 200});
    node.Add<Image>().SetSprite("button_green");
    const double small = Sharpness(m_Renderer.Capture(kWidth, kHeight));
    const double large = Sharpness(m_Renderer.Capture(2 * kWidth, 2 * kHeight));
    // Edges twice as long, as steep: twice the sum; enlarged, about the same.
    EXPECT_GT(large, 1.6 * small) << small;
}

/// The share of the pixels of a sprite drawn in the middle of the picture that differ from its own texels
/// over white by more than rounding.
double ShareUnlike(const Bitmap& picture, const Bitmap& sprite) {
    const int left = (picture.width - sprite.width) / 2;
    const int top = (picture.height - sprite.height) / 2;
    int unlike = 0;
    for (int y = 0; y < sprite.height; ++y)
        for (int x = 0; x < sprite.width; ++x) {
            const std::size_t from = (static_cast<std::size_t>(y) * sprite.width + x) * 4;
            const std::size_t to = (static_cast<std::size_t>(top + y) * picture.width + left + x) * 4;
            for (int channel = 0; channel < 3; ++channel) {
                const int overWhite = sprite.rgba[from + channel] + 255 - sprite.rgba[from + 3];
                if (std::abs(overWhite - int{picture.rgba[to + channel]}) > 3) {
                    ++unlike;
                    break;
                }
            }
        }
    return static_cast<double>(unlike) / (sprite.width * sprite.height);
}

// Each sprite is drawn from a copy of its own on a sheet, wherever it lies on its page: drawn at one texel
// to a pixel, the picture shows its texels. Only the art drawn is held, not its pages.
TEST_F(RendererTest, DrawsEachSpriteFromItsOwnTexelsAndHoldsNoMore) {
    const Assets& assets = App::Get<Assets>();
    const Sprite& button = *assets.FindSprite("button_green");
    // Of an even size, so that the middle of the picture is a corner of a texel.
    const auto isDrawable = [](const Sprite* sprite) {
        const TexelRect& texels = sprite->texels;
        return texels.width % 2 == 0 && texels.height % 2 == 0 && texels.width > 40 && texels.height > 40 &&
               texels.width < 600 && texels.height < 600;
    };
    std::vector<const Sprite*> sprites = {&button};
    // One further down its page, and the last of another page.
    for (const Sprite* other : assets.GetSpritesOnPage(button.page))
        if (other->texels.y > button.texels.y + button.texels.height && isDrawable(other) &&
            sprites.size() < 2)
            sprites.push_back(other);
    const int otherPage = button.page == 0 ? 1 : 0;
    const std::vector<const Sprite*> onOther = assets.GetSpritesOnPage(otherPage);
    if (const auto last = std::ranges::find_if(onOther.rbegin(), onOther.rend(), isDrawable);
        last != onOther.rend())
        sprites.push_back(*last);
    Node& screen = AddWhiteScreen();
    for (const Sprite* sprite : sprites) {
        SCOPED_TRACE(sprite->name);
        Node& node = Node::Create("Shape", screen);
        // Half its texels in reference pixels: one texel to a pixel in a picture twice the reference size.
        node.SetSize({sprite->texels.width / 2.0f, sprite->texels.height / 2.0f});
        node.Add<Image>().SetSprite(sprite->name);
        EXPECT_LT(ShareUnlike(m_Renderer.Capture(2 * kWidth, 2 * kHeight), assets.DecodeSprite(sprite->name)),
                  0.02);
        node.DestroyNow();
    }
    std::int64_t pageTexels = 0;
    for (const int page : {button.page, otherPage})
        pageTexels += static_cast<std::int64_t>(assets.GetPage(page).width) * assets.GetPage(page).height;
    EXPECT_LT(m_Renderer.CountArtTexels(), pageTexels);
}

// A triangle of art is filtered from its sheet's first level alone only where every pixel spans at most two
// texels of it, along x and along y, turned or not; the filter across levels would take that level there.
TEST(SheetFilter, ReadsTheSmallerLevelsOnlyWhereAPixelSpansMoreThanTwoTexels) {
    constexpr int kSheetTexels = 1000;
    const TextureCache::ArtPlace place{.sheet = 0, .width = kSheetTexels, .height = kSheetTexels};
    // A right triangle of 100 by 100 pixels over `across` by `down` texels, turned by `degrees`.
    const auto mayNeed = [&](double across, double down, double degrees = 0) {
        const double turn = degrees * std::numbers::pi / 180;
        const auto turned = [&](double x, double y) {
            return Vec2(static_cast<float>(200 + x * std::cos(turn) - y * std::sin(turn)),
                        static_cast<float>(300 + x * std::sin(turn) + y * std::cos(turn)));
        };
        const std::array<Vec2, 3> positions = {turned(0, 0), turned(100, 0), turned(0, 100)};
        const auto uv = [](double texels) { return static_cast<float>(texels / kSheetTexels); };
        const std::array<Vec2, 3> uvs = {Vec2(uv(10), uv(20)), Vec2(uv(10 + across), uv(20)),
                                         Vec2(uv(10), uv(20 + down))};
        return TextureCache::MayNeedLevels(place, positions, uvs);
    };
    struct Case {
        double across;
        double down;
        double degrees;
        bool mayNeed;
    };
    for (const Case& c : {Case{100, 100, 0, false}, Case{190, 190, 0, false}, Case{50, 50, 0, false},
                          Case{210, 100, 0, true}, Case{100, 210, 0, true}, Case{190, 190, 45, false},
                          Case{210, 210, 45, true}, Case{100, 240, 30, true}, Case{210, 100, 45, false},
                          Case{-190, 190, 0, false}, Case{-210, 100, 0, true}})
        EXPECT_EQ(mayNeed(c.across, c.down, c.degrees), c.mayNeed)
            << c.across << " by " << c.down << " texels, turned " << c.degrees;
    // Without area, a triangle draws nothing.
    const std::array<Vec2, 3> line = {Vec2(0, 0), Vec2(50, 50), Vec2(100, 100)};
    EXPECT_FALSE(TextureCache::MayNeedLevels(place, line, {Vec2(0, 0), Vec2(0.5f, 0), Vec2(1, 1)}));
}

// A sheet filtered from its first level for a large sprite is filtered across its levels again for the same
// art drawn small, and the other way round, in one picture and from one picture to the next.
TEST_F(RendererTest, ArtDrawnSmallLooksTheSameWhateverWasDrawnFromItsSheetBefore) {
    const Sprite& button = *App::Get<Assets>().FindSprite("button_green");
    Node& screen = AddWhiteScreen();
    const auto place = [&](const char* name, float share, Vec2 at) -> Node& {
        Node& node = Node::Create(name, screen);
        // Scaled rather than sized: a sliced sprite keeps its corners at their own size.
        node.SetSize({button.width, button.height});
        node.SetScale(share);
        node.SetPosition(at);
        node.Add<Image>().SetSprite("button_green");
        return node;
    };
    Node& small = place("Small", 0.15f, {-1.2f, -3});
    const Bitmap smallFirst = m_Renderer.Capture(kWidth, kHeight);
    Node& large = place("Large", 1, {0.6f, 2});
    const Bitmap both = m_Renderer.Capture(kWidth, kHeight);
    small.SetActive(false);
    const Bitmap largeAlone = m_Renderer.Capture(kWidth, kHeight);
    small.SetActive(true);
    large.SetActive(false);
    const Bitmap smallAgain = m_Renderer.Capture(kWidth, kHeight);
    EXPECT_EQ(smallAgain.rgba, smallFirst.rgba);
    // Where each lies alone, the picture of both is the picture of it.
    ASSERT_EQ(both.rgba.size(), smallFirst.rgba.size());
    std::size_t unlike = 0;
    for (std::size_t pixel = 0; pixel < both.rgba.size(); pixel += sizeof(Texel)) {
        const auto texels = [&](const Bitmap& picture) {
            return std::span(picture.rgba).subspan(pixel, sizeof(Texel));
        };
        const bool isSmalls =
            std::ranges::any_of(texels(smallFirst), [](std::uint8_t c) { return c != 255; });
        unlike += std::ranges::equal(texels(both), texels(isSmalls ? smallFirst : largeAlone)) ? 0 : 1;
    }
    EXPECT_EQ(unlike, 0u);
}

// A picture that brings a scene's worth of new art lets go at once of what it does not draw, rather than
// holding the last scene's art beside the new; a picture that brings a little keeps what it leaves out for
// a while, and lets go of it once no picture has drawn it for seconds. Art let go and drawn again is copied
// again, not drawn from the sheet it was on.
TEST_F(RendererTest, ArtOfASceneLeftGoesAsTheNextComesInAndComesBackWhole) {
    const Assets& assets = App::Get<Assets>();
    // A scene is every sprite of a page, drawn over one another: the two pages with the most art.
    const std::vector<int> pages = PagesWithMostArtFirst();
    ASSERT_GE(pages.size(), 3u);
    Node& screen = AddWhiteScreen();
    Node* shown = nullptr;
    const auto draw = [&](std::span<const Sprite* const> sprites) {
        if (shown)
            shown->DestroyNow();
        shown = &Node::Create("Scene", screen);
        for (const Sprite* sprite : sprites) {
            Node& node = Node::Create("Shape", *shown);
            // One texel to a pixel in a picture twice the reference size.
            node.SetSize({sprite->texels.width / 2.0f, sprite->texels.height / 2.0f});
            node.Add<Image>().SetSprite(sprite->name);
        }
        return m_Renderer.Capture(2 * kWidth, 2 * kHeight);
    };
    const std::vector<const Sprite*> first = assets.GetSpritesOnPage(pages[0]);
    const std::vector<const Sprite*> second = assets.GetSpritesOnPage(pages[1]);

    draw(second);
    const std::int64_t secondAlone = m_Renderer.CountArtTexels();
    draw(first);
    draw(second);
    EXPECT_EQ(m_Renderer.CountArtTexels(), secondAlone) << "the first scene's art goes as the second comes";

    const std::vector<const Sprite*> third = assets.GetSpritesOnPage(pages[2]);
    draw(std::span(third).first(1));
    EXPECT_GE(m_Renderer.CountArtTexels(), secondAlone) << "a little new art keeps the second's a while";
    m_Now += std::chrono::seconds(3);
    draw(std::span(third).first(1));
    EXPECT_LT(m_Renderer.CountArtTexels(), secondAlone) << "art that no picture drew for seconds goes";

    // Of an even size, so that the middle of the picture is a corner of a texel.
    const auto again = std::ranges::find_if(first, [](const Sprite* sprite) {
        return sprite->texels.width % 2 == 0 && sprite->texels.height % 2 == 0 && sprite->texels.width > 40;
    });
    ASSERT_NE(again, first.end());
    SCOPED_TRACE((*again)->name);
    EXPECT_LT(ShareUnlike(draw(std::span(again, 1)), assets.DecodeSprite((*again)->name)), 0.02);
}

// A sprite drawn recoloured (grey, as a locked thing is) is held by itself; it goes with the scene that drew
// it, as the rest of that scene's art does, and drawn again it is as it was.
TEST_F(RendererTest, ARecolouredSpriteGoesWithTheSceneThatDrewItAndComesBackTheSame) {
    const Assets& assets = App::Get<Assets>();
    const std::vector<int> pages = PagesWithMostArtFirst();
    ASSERT_GE(pages.size(), 2u);
    const Sprite& large = *LargestFirst().front();
    Node& screen = AddWhiteScreen();
    Node* shown = nullptr;
    // A scene of every sprite of a page, and the large sprite grey over it.
    const auto draw = [&](int page, bool withGrey) {
        if (shown)
            shown->DestroyNow();
        shown = &Node::Create("Scene", screen);
        for (const Sprite* sprite : assets.GetSpritesOnPage(page)) {
            Node& node = Node::Create("Shape", *shown);
            node.SetSize({sprite->texels.width / 2.0f, sprite->texels.height / 2.0f});
            node.Add<Image>().SetSprite(sprite->name);
        }
        if (withGrey) {
            Node& grey = Node::Create("Grey", *shown);
            grey.SetSize({large.width, large.height});
            Image& image = grey.Add<Image>();
            image.SetSprite(large.name);
            image.SetEffect(ImageEffect::Grey);
        }
        return m_Renderer.Capture(2 * kWidth, 2 * kHeight);
    };
    SCOPED_TRACE(large.name);
    draw(pages[1], false);
    const std::int64_t secondAlone = m_Renderer.CountArtTexels();
    draw(pages[0], false);
    const std::int64_t firstAlone = m_Renderer.CountArtTexels();
    const Bitmap withGrey = draw(pages[0], true);
    EXPECT_GT(m_Renderer.CountArtTexels(), firstAlone) << "the grey sprite is counted";
    draw(pages[1], false);
    EXPECT_EQ(m_Renderer.CountArtTexels(), secondAlone) << "the grey sprite is held after its scene";
    EXPECT_EQ(draw(pages[0], true).rgba, withGrey.rgba);
}

// A white silhouette is held as its alpha alone, one byte a texel with its levels, and looks as the black
// one drawn from the sprite's own colours does, each the other's negative: at full size and drawn small.
TEST_F(RendererTest, AWhiteSilhouetteIsHeldAsOneByteATexelAndMirrorsTheBlackOne) {
    const Sprite& large = *LargestFirst().front();
    SCOPED_TRACE(large.name);
    Node& screen = AddWhiteScreen();
    Node& shape = Node::Create("Shape", screen);
    Image& image = shape.Add<Image>();
    image.SetSprite(large.name);
    image.SetEffect(ImageEffect::Silhouette);
    for (const float scale : {1.0f, 0.3f}) {
        SCOPED_TRACE(scale);
        shape.SetSize({large.width * scale, large.height * scale});
        image.SetColor({0, 0, 0, 1});
        screen.Get<Image>()->SetColor({1, 1, 1, 1});
        const Bitmap black = m_Renderer.Capture(kWidth, kHeight);
        const std::int64_t texels = m_Renderer.CountArtTexels();
        const std::int64_t bytes = m_Renderer.CountArtBytes();
        image.SetColor({1, 1, 1, 1});
        screen.Get<Image>()->SetColor({0, 0, 0, 1});
        const Bitmap white = m_Renderer.Capture(kWidth, kHeight);
        EXPECT_EQ(m_Renderer.CountArtBytes() - bytes, m_Renderer.CountArtTexels() - texels);
        EXPECT_GT(m_Renderer.CountArtTexels(), texels);
        int worst = 0;
        for (std::size_t at = 0; at < white.rgba.size(); ++at)
            if (at % 4 != 3)
                worst = std::max(worst, std::abs(black.rgba[at] + white.rgba[at] - 255));
        EXPECT_LE(worst, 2);
        // The next scale's silhouette is a new one.
        m_Now += std::chrono::seconds(10);
        image.SetEffect(ImageEffect::None);
        m_Renderer.Capture(kWidth, kHeight);
        image.SetEffect(ImageEffect::Silhouette);
    }
}

// Art drawn at no more than two texels to a pixel is held from its first level alone, which is less to
// hold. Drawn small once it is held so, it is copied again with its smaller levels and looks as it does
// drawn small from the start; drawn large again, from there, it looks as it did.
TEST_F(RendererTest, ArtHeldWithoutItsSmallerLevelsGetsThemOnceDrawnSmall) {
    // The two largest sprites: each a scene's worth of art, so that either lets go of the other.
    const std::vector<const Sprite*> sprites = LargestFirst();
    ASSERT_GE(sprites.size(), 2u);
    Node& screen = AddWhiteScreen();
    const auto place = [&](const Sprite& sprite) -> Node& {
        Node& node = Node::Create("Shape", screen);
        node.SetSize({sprite.width, sprite.height});
        node.Add<Image>().SetSprite(sprite.name);
        node.SetActive(false);
        return node;
    };
    Node& art = place(*sprites[0]);
    Node& other = place(*sprites[1]);
    SCOPED_TRACE(sprites[0]->name);
    m_Renderer.Capture(kWidth, kHeight);
    const std::int64_t bare = m_Renderer.CountArtTexels();
    const auto draw = [&](Node& shown, float scale) {
        art.SetActive(&shown == &art);
        other.SetActive(&shown == &other);
        shown.SetScale(scale);
        return m_Renderer.Capture(kWidth, kHeight);
    };
    constexpr float kSmall = 0.15f;
    const Bitmap smallFirst = draw(art, kSmall);
    const std::int64_t withLevels = m_Renderer.CountArtTexels() - bare;
    draw(other, 1);
    const Bitmap large = draw(art, 1);
    const std::int64_t withFirstLevel = m_Renderer.CountArtTexels() - bare;
    EXPECT_LT(withFirstLevel, withLevels) << "held with levels that no picture samples";
    EXPECT_GT(withFirstLevel, 0);
    EXPECT_EQ(draw(art, kSmall).rgba, smallFirst.rgba)
        << "drawn small from a sheet without its smaller levels";
    EXPECT_EQ(draw(art, 1).rgba, large.rgba);
}

// The place of the sprite drawn last is remembered for the triangles after it; a sprite copied elsewhere
// (here, onto a sheet with its smaller levels, as it is drawn small) is drawn from where it now lies, also
// when it is the first thing that the next picture draws.
TEST_F(RendererTest, ArtMovedToAnotherSheetIsDrawnFromThereAtOnce) {
    const auto isMiddling = [](const Sprite* sprite) {
        return sprite->texels.width >= 60 && sprite->texels.width <= 200 && sprite->texels.height >= 60 &&
               sprite->texels.height <= 200;
    };
    std::vector<const Sprite*> sprites;
    std::ranges::copy_if(LargestFirst(), std::back_inserter(sprites), isMiddling);
    ASSERT_GE(sprites.size(), 2u);
    // Nothing under the art: it is the first thing drawn.
    Node& screen = Node::Create("Screen");
    screen.Add<Canvas>().SetFollowsCamera(true);
    const auto place = [&](const Sprite& sprite) -> Node& {
        Node& node = Node::Create("Shape", screen);
        node.SetSize({sprite.width, sprite.height});
        node.Add<Image>().SetSprite(sprite.name);
        return node;
    };
    Node& other = place(*sprites[1]);
    Node& art = place(*sprites[0]);
    SCOPED_TRACE(sprites[0]->name);
    // Both on one sheet, without their smaller levels; then the art alone, drawn last.
    m_Renderer.Capture(kWidth, kHeight);
    other.SetActive(false);
    m_Renderer.Capture(kWidth, kHeight);
    constexpr float kSmall = 0.15f;
    art.SetScale(kSmall);
    const Bitmap movedFirst = m_Renderer.Capture(kWidth, kHeight);
    art.SetActive(false);
    other.SetActive(true);
    m_Renderer.Capture(kWidth, kHeight);
    art.SetActive(true);
    other.SetActive(false);
    EXPECT_EQ(m_Renderer.Capture(kWidth, kHeight).rgba, movedFirst.rgba);
}

// A sheet is made as large as the art that comes onto it needs, not a whole sheet (1024 texels square) for a
// sprite or two; a scene's worth of art still shares a few.
TEST_F(RendererTest, ASheetMadeForAFewSpritesHoldsAboutTheirTexels) {
    const Assets& assets = App::Get<Assets>();
    const Sprite& button = *assets.FindSprite("button_green");
    Node& screen = AddWhiteScreen();
    Node& node = Node::Create("Shape", screen);
    // One texel to a pixel in a picture twice the reference size, where art is held from its full size.
    node.SetSize({button.texels.width / 2.0f, button.texels.height / 2.0f});
    node.Add<Image>().SetSprite("button_green");
    m_Renderer.Capture(2 * kWidth, 2 * kHeight);
    constexpr std::int64_t kWholeSheet = 1024 * 1024;
    EXPECT_LT(m_Renderer.CountArtTexels(), kWholeSheet / 4);

    node.DestroyNow();
    Node& scene = Node::Create("Scene", screen);
    const std::int64_t texels = AddAtFullSize(scene, assets.GetSpritesOnPage(button.page));
    m_Renderer.Capture(2 * kWidth, 2 * kHeight);
    // The rows of the sheets leave room beside rooms of unlike sizes; the white of the screen is held too.
    EXPECT_LT(m_Renderer.CountArtTexels(), 2 * texels + kWholeSheet / 4);
}

// A scene's small sprites share sheets, in rows; however they come, each taller than the last here, the rows
// are filled with rooms of about their height, and the sheets hold little more than the rooms.
TEST_F(RendererTest, AScenesArtDrawnShortestFirstFillsItsSheets) {
    const Assets& assets = App::Get<Assets>();
    Node& screen = AddWhiteScreen();
    m_Renderer.Capture(2 * kWidth, 2 * kHeight);
    const std::int64_t bare = m_Renderer.CountArtTexels();
    // Sprites of many heights, the small ones of the two pages with most art, the shortest first.
    std::vector<const Sprite*> small;
    const std::vector<int> pages = PagesWithMostArtFirst();
    for (const int page : std::span(pages).first(2))
        for (const Sprite* sprite : assets.GetSpritesOnPage(page))
            if (SpriteRoom(sprite->texels.width) <= 512 && SpriteRoom(sprite->texels.height) <= 512)
                small.push_back(sprite);
    std::ranges::sort(small, {}, [](const Sprite* sprite) { return sprite->texels.height; });
    constexpr std::size_t kSprites = 60;
    ASSERT_GE(small.size(), kSprites);
    std::vector<const Sprite*> drawn;
    for (std::size_t at = 0; at < kSprites; ++at)
        drawn.push_back(small[at * small.size() / kSprites]);
    Node& scene = Node::Create("Scene", screen);
    const std::int64_t texels = AddAtFullSize(scene, drawn);
    m_Renderer.Capture(2 * kWidth, 2 * kHeight);
    const double held = static_cast<double>(m_Renderer.CountArtTexels() - bare);
    EXPECT_LT(held, 1.3 * static_cast<double>(texels));
}

// Three sprites wider than a third of a sheet (1024 texels square) and less than a third of it high lie on a
// sheet one of them wide, one over another, not two in a row beside a third with nothing beside it.
TEST_F(RendererTest, ThreeWideSpritesLieOnASheetAsNarrowAsThey) {
    std::vector<const Sprite*> wide;
    for (const Sprite* sprite : LargestFirst()) {
        const int width = SpriteRoom(sprite->texels.width);
        const int height = SpriteRoom(sprite->texels.height);
        if (width > 1024 / 3 + 64 && width <= 448 && height >= 128 && height <= 1024 / 3 && wide.size() < 3)
            wide.push_back(sprite);
    }
    ASSERT_EQ(wide.size(), 3u);
    Node& screen = AddWhiteScreen();
    m_Renderer.Capture(2 * kWidth, 2 * kHeight);
    const std::int64_t bare = m_Renderer.CountArtTexels();
    const std::int64_t texels = AddAtFullSize(screen, wide);
    m_Renderer.Capture(2 * kWidth, 2 * kHeight);
    const double held = static_cast<double>(m_Renderer.CountArtTexels() - bare);
    EXPECT_LT(held, 1.3 * static_cast<double>(texels));
}

/// The mean difference of the channels of two pictures of one size, and the share of the pixels that differ
/// by more than `apart` in a channel, leaving out a rectangle.
std::pair<double, double> Difference(const Bitmap& one, const Bitmap& other, int apart, SDL_Rect leftOut) {
    double sum = 0;
    std::int64_t unlike = 0;
    std::int64_t pixels = 0;
    for (int y = 0; y < one.height; ++y)
        for (int x = 0; x < one.width; ++x) {
            const SDL_Point point{x, y};
            if (SDL_PointInRect(&point, &leftOut))
                continue;
            ++pixels;
            bool isUnlike = false;
            for (int channel = 0; channel < 4; ++channel) {
                const std::size_t at = (static_cast<std::size_t>(y) * one.width + x) * 4 + channel;
                const int difference = std::abs(int{one.rgba[at]} - int{other.rgba[at]});
                sum += difference;
                isUnlike = isUnlike || difference > apart;
            }
            unlike += isUnlike ? 1 : 0;
        }
    return {sum / (4.0 * static_cast<double>(pixels)),
            static_cast<double>(unlike) / static_cast<double>(pixels)};
}

// Art drawn at well over a texel of its level to a pixel is held shrunk to about one, half the texels or
// less, and looks as it does drawn from its level: in its place, as sharp, with no seam at its edges.
TEST_F(RendererTest, ArtDrawnSmallerThanItsLevelIsHeldShrunkAndLooksTheSame) {
    // The two largest sprites: each a scene's worth of art, so that either lets go of the other.
    const std::vector<const Sprite*> sprites = LargestFirst();
    ASSERT_GE(sprites.size(), 2u);
    SCOPED_TRACE(sprites[0]->name);
    Node& screen = AddWhiteScreen();
    const auto place = [&](const Sprite& sprite, float scale) -> Node& {
        Node& node = Node::Create("Shape", screen);
        node.SetSize({sprite.width, sprite.height});
        node.SetScale(scale);
        node.Add<Image>().SetSprite(sprite.name);
        node.SetActive(false);
        return node;
    };
    // At seven tenths of its size, the art has 1.4 texels of its level to a pixel.
    Node& art = place(*sprites[0], 0.7f);
    // The same art drawn tiny in the middle needs its smaller levels, and keeps it from being shrunk.
    Node& tiny = place(*sprites[0], 0.03f);
    Node& other = place(*sprites[1], 1);
    m_Renderer.Capture(kWidth, kHeight);
    const std::int64_t bare = m_Renderer.CountArtTexels();
    art.SetActive(true);
    tiny.SetActive(true);
    const Bitmap fromItsLevel = m_Renderer.Capture(kWidth, kHeight);
    const std::int64_t withLevels = m_Renderer.CountArtTexels() - bare;
    art.SetActive(false);
    tiny.SetActive(false);
    other.SetActive(true);
    m_Renderer.Capture(kWidth, kHeight);
    other.SetActive(false);
    art.SetActive(true);
    const Bitmap shrunk = m_Renderer.Capture(kWidth, kHeight);
    const std::int64_t shrunkTexels = m_Renderer.CountArtTexels() - bare;
    EXPECT_LT(shrunkTexels, withLevels / 2);
    const SDL_Rect middle{kWidth / 2 - 40, kHeight / 2 - 50, 80, 100};
    // Filtered from about one texel to a pixel rather than from 1.4, edges differ a little; a room held
    // one texel out of its place differs by twice as much on average and on ten times as many pixels.
    const auto [mean, share] = Difference(fromItsLevel, shrunk, 32, middle);
    EXPECT_LT(mean, 0.08);
    EXPECT_LT(share, 0.0008);
}

// Art that runs off the screen, such as a street behind a shop, is held only as far as a picture shows it,
// and looks the same as held whole; once a picture shows more of it, it is held whole. Drawn at its level's
// size, and at seven tenths of it, where it is held shrunk.
TEST_F(RendererTest, ArtShownInPartIsHeldInPartAndWholeOnceMoreOfItShows) {
    // The largest that the picture shows whole at its level's size, with a side longer than half a sheet's.
    const std::vector<const Sprite*> sprites = LargestFirst();
    const auto fits = std::ranges::find_if(sprites, [](const Sprite* sprite) {
        return sprite->texels.width < 2 * kWidth && sprite->texels.height < 2 * kHeight;
    });
    ASSERT_NE(fits, sprites.end());
    const Sprite& sprite = **fits;
    ASSERT_GT(std::max(sprite.texels.width, sprite.texels.height), 1024);
    SCOPED_TRACE(sprite.name);
    for (const float scale : {1.0f, 0.7f}) {
        SCOPED_TRACE(scale);
        Node& screen = AddWhiteScreen();
        m_Renderer.Capture(kWidth, kHeight);
        const std::int64_t bare = m_Renderer.CountArtTexels();
        Node& node = Node::Create("Shape", screen);
        node.SetSize({sprite.width, sprite.height});
        node.SetScale(scale);
        node.Add<Image>().SetSprite(sprite.name);
        // Its corner shows near the picture's.
        const Vec2 offCorner =
            0.4f * Vec2(kWidth, kHeight) + 0.5f * scale * Vec2(sprite.width, sprite.height);
        node.SetLocalPosition(offCorner);
        const Bitmap inPart = m_Renderer.Capture(kWidth, kHeight);
        const std::int64_t partTexels = m_Renderer.CountArtTexels() - bare;
        node.SetLocalPosition(Vec2(0));
        m_Renderer.Capture(kWidth, kHeight);
        const std::int64_t wholeTexels = m_Renderer.CountArtTexels() - bare;
        EXPECT_GT(partTexels, 0);
        EXPECT_LT(4 * partTexels, wholeTexels);
        node.SetLocalPosition(offCorner);
        const Bitmap fromWhole = m_Renderer.Capture(kWidth, kHeight);
        EXPECT_EQ(m_Renderer.CountArtTexels() - bare, wholeTexels) << "held whole from then on";
        const auto [mean, share] = Difference(inPart, fromWhole, 2, {});
        EXPECT_LT(mean, 0.01);
        EXPECT_EQ(share, 0);
        screen.DestroyNow();
        // The next scene's art is new, so that this one's goes.
        m_Now += std::chrono::seconds(3);
    }
}

/// Lets the showcase's walker walk and its overlay go, drawing only what changed, and compares the kept
/// picture with one drawn whole.
void ExpectDrawingOnlyWhatChangedToMakeThePictureThatDrawingItAllWould(
    Renderer& renderer, const std::function<void(double)>& runSeconds) {
    Node& showcase = App::Get<Assets>().GetTemplate("Showcase").Instantiate();
    showcase.FindDescendant("Walker")->Get<Animator>()->SetFloat("moveSpeed", 1);
    renderer.Draw();
    int changedFrames = 0;
    for (int frame = 0; frame < 40; ++frame) {
        runSeconds(0.05);
        if (frame == 20)
            showcase.FindDescendant("Overlay")->SetActive(false);
        // As when the window is uncovered while the walker walks.
        if (frame == 30)
            renderer.ShowAgain();
        const Renderer::Change change = renderer.Prepare();
        changedFrames += change.isAny ? 1 : 0;
        // The first is drawn whole into the kept picture, and the overlay covers it all.
        if (frame != 0 && frame != 20)
            EXPECT_LT(change.share, 0.5f) << "only some of it, in frame " << frame;
        renderer.Show();
    }
    EXPECT_GT(changedFrames, 30) << "the walker walks";
    const Bitmap kept = renderer.ReadShown();
    renderer.Refresh();
    renderer.Draw();
    const Bitmap whole = renderer.ReadShown();
    ASSERT_FALSE(kept.rgba.empty());
    ASSERT_EQ(kept.rgba.size(), whole.rgba.size());
    // Shapes that crept by less than a third of a pixel are left where they were drawn; whatever was
    // missed would leave a whole sprite behind.
    const auto countWrong = [](const Bitmap& kept, const Bitmap& whole) {
        std::size_t wrong = 0;
        for (std::size_t at = 0; at < kept.rgba.size(); ++at)
            wrong += std::abs(int{kept.rgba[at]} - int{whole.rgba[at]}) > 64 ? 1 : 0;
        return wrong;
    };
    EXPECT_LT(countWrong(kept, whole), kept.rgba.size() / 1000);

    // After a picture drawn whole, as when the window comes back into sight, the still shapes' layer is
    // drawn again beneath what changes: with the overlay back, and gone again, nothing of what the layer
    // held before shows through.
    for (int frame = 0; frame < 30; ++frame) {
        runSeconds(0.05);
        if (frame == 5 || frame == 20)
            showcase.FindDescendant("Overlay")->SetActive(frame == 5);
        renderer.Prepare();
        renderer.Show();
    }
    const Bitmap keptAgain = renderer.ReadShown();
    renderer.Refresh();
    renderer.Draw();
    EXPECT_LT(countWrong(keptAgain, renderer.ReadShown()), kept.rgba.size() / 1000);
}

// Kept in a picture of its own, and drawn over the shapes that stand still, kept in a layer of their own.
TEST_F(RendererTest, DrawingOnlyWhatChangedMakesThePictureThatDrawingItAllWould) {
    ExpectDrawingOnlyWhatChangedToMakeThePictureThatDrawingItAllWould(m_Renderer,
                                                                      [this](double s) { RunSeconds(s); });
}

// Uncovered, the window is sent the picture as kept, drawing nothing again; resized, it is drawn whole.
TEST_F(RendererTest, AnUncoveredWindowIsSentTheKeptPictureWithNothingDrawnAgain) {
    Node& screen = AddWhiteScreen();
    Node& button = Node::Create("Button", screen);
    button.SetSize({180, 70});
    button.Add<Image>().SetSprite("button_green");
    m_Renderer.Draw();
    m_Renderer.Draw();
    const Bitmap kept = m_Renderer.ReadShown();
    ASSERT_FALSE(m_Renderer.Prepare().isAny) << "nothing moves";

    m_Renderer.ShowAgain();
    const Renderer::Change again = m_Renderer.Prepare();
    EXPECT_TRUE(again.isAny) << "shown, though nothing changed";
    EXPECT_EQ(again.share, 0) << "not a pixel drawn";
    m_Renderer.Show();
    EXPECT_EQ(m_Renderer.ReadShown().rgba, kept.rgba);
    EXPECT_FALSE(m_Renderer.Prepare().isAny) << "only once";

    m_Renderer.Refresh();
    EXPECT_EQ(m_Renderer.Prepare().share, 1) << "a resized window's picture is drawn whole";
    m_Renderer.Show();
}

// A shape that creeps by less than a pixel is left as it was drawn, even where a walker beside it has its
// cells drawn again: drawn there where it now is, it would show a seam along their edge. Once it has crept by
// more than a pixel, it is drawn where it is.
TEST_F(RendererTest, AShapeThatHasCreptIsDrawnAsShownWhereAChangeBesideItIsDrawnAgain) {
    Node& screen = AddWhiteScreen();
    const auto place = [&](const char* name, Vec2 at) -> Node& {
        Node& node = Node::Create(name, screen);
        node.SetSize({90, 70});
        node.SetPosition(at / kPixelsPerUnit);
        node.Add<Image>().SetSprite("button_green");
        return node;
    };
    const Vec2 faceAt{0.3f, 0.4f};
    Node& face = place("Face", faceAt);
    constexpr float kWalkerY = 72;
    Node& walker = place("Walker", {-40, kWalkerY});
    const auto whole = [&] {
        m_Renderer.Refresh();
        m_Renderer.Draw();
        m_Renderer.Draw();
        return m_Renderer.ReadShown();
    };
    const auto unlike = [](const Bitmap& one, const Bitmap& other) {
        return Difference(one, other, 24, {}).second * one.width * one.height;
    };
    const auto step = [&](Vec2 creep, float walkerX) {
        face.SetPosition((faceAt + creep) / kPixelsPerUnit);
        walker.SetPosition(Vec2(walkerX, kWalkerY) / kPixelsPerUnit);
        EXPECT_TRUE(m_Renderer.Prepare().isAny);
        m_Renderer.Show();
        return m_Renderer.ReadShown();
    };
    whole();
    // The walker's cells reach well into the face's, which crept by 0.7 of a pixel.
    const Bitmap crept = step({0.7f, -0.7f}, -10);
    const Bitmap creptWhole = whole();
    face.SetPosition(faceAt / kPixelsPerUnit);
    const Bitmap asShown = whole();
    EXPECT_GT(unlike(creptWhole, asShown), 40.0) << "the creep shows at the face's edges";
    EXPECT_EQ(unlike(crept, asShown), 0.0) << "the face is left as it was drawn, walker or not";

    walker.SetPosition(Vec2(-40, kWalkerY) / kPixelsPerUnit);
    whole();
    step({0.7f, -0.7f}, -10);
    const Bitmap moved = step({1.4f, -1.4f}, -10);
    EXPECT_EQ(unlike(moved, whole()), 0.0) << "drawn where it is once it has crept by more than a pixel";
}

// The layer of still shapes is drawn again only now and then: in between, where a shape in it goes or
// changes, or one comes under what it holds, the cell is drawn without it, while a walker elsewhere keeps the
// pictures coming. Every picture must be the one that drawing it all gives.
TEST_F(RendererTest, WhatTheLayerHeldShowsNowhereOnceItHasChanged) {
    Node& screen = AddWhiteScreen();
    const auto place = [&](const char* name, Vec2 at, const char* sprite) -> Node& {
        Node& node = Node::Create(name, screen);
        node.SetSize({90, 70});
        node.SetPosition(at / kPixelsPerUnit);
        node.Add<Image>().SetSprite(sprite);
        return node;
    };
    Node& under = place("Under", {-160, 100}, "button_green");
    Node& sign = place("Sign", {60, 100}, "button_green");
    place("Over", {-150, 110}, "rounded");
    Node& walker = place("Walker", {-200, -200}, "rounded");
    m_Renderer.Refresh();
    m_Renderer.Draw();
    std::size_t wrongPictures = 0;
    for (int picture = 1; picture <= 90; ++picture) {
        walker.SetPosition(Vec2(-200 + 4 * picture, -200) / kPixelsPerUnit);
        if (picture % 30 == 0)
            sign.SetActive(!sign.IsActive());
        if (picture % 30 == 15)
            under.SetPosition(Vec2(-160 + 4 * (picture % 60 == 15 ? 1 : 0), 100) / kPixelsPerUnit);
        m_Renderer.Prepare();
        m_Renderer.Show();
        // What is wrong stays in the kept picture until drawn again.
        if (picture % 5 != 2)
            continue;
        const Bitmap shown = m_Renderer.ReadShown();
        const Bitmap whole = m_Renderer.Capture(shown.width, shown.height);
        const double wrong = Difference(shown, whole, 24, {}).second * shown.width * shown.height;
        EXPECT_EQ(wrong, 0.0) << "picture " << picture;
        wrongPictures += wrong > 0 ? 1 : 0;
    }
    EXPECT_EQ(wrongPictures, 0u);
}

/// How far a pixel of the straight run of a stretched button, `inset` pixels in from its ends, strays from
/// the mean of its neighbours in the row: about nothing, since the stretched slice and the straight ends of
/// the corners are the same all along, but much where a seam runs between the slices.
int MostSeamLike(const Bitmap& picture, int inset) {
    const auto channel = [&](int x, int y, int which) {
        return int{picture.rgba[(static_cast<std::size_t>(y) * picture.width + x) * sizeof(Texel) + which]};
    };
    SDL_Rect button{picture.width, picture.height, 0, 0};
    for (int y = 0; y < picture.height; ++y)
        for (int x = 0; x < picture.width; ++x)
            if (channel(x, y, 0) != 255 || channel(x, y, 2) != 255) {
                button.w = std::max(button.w, x + 1);
                button.h = std::max(button.h, y + 1);
                button.x = std::min(button.x, x);
                button.y = std::min(button.y, y);
            }
    int most = 0;
    for (int y = button.y; y < button.h; ++y)
        for (int x = button.x + inset; x < button.w - inset; ++x)
            for (int which = 0; which < 3; ++which)
                most = std::max(most, std::abs(2 * channel(x, y, which) - channel(x - 1, y, which) -
                                               channel(x + 1, y, which)) /
                                          2);
    return most;
}

/// Opens a stretched button as a popup opens, by a tenth of its size, while the scene is idle, each picture
/// drawn over the one before where it changed, and checks the seams of what is shown.
void ExpectNoSeamWhileAButtonOpens(Renderer& renderer, Node& button, int roundEnds, int smooth) {
    renderer.Refresh();
    renderer.Draw();
    renderer.Draw();
    constexpr int kSteps = 60;
    for (int step = 1; step <= kSteps; ++step) {
        const float left = 1 - static_cast<float>(step) / kSteps;
        button.SetScale(1 - 0.1f * left * left * left);
        renderer.Prepare();
        renderer.Show();
        if (step % 10 == 0)
            EXPECT_LE(MostSeamLike(renderer.ReadShown(), roundEnds), smooth) << "at step " << step;
    }
}

Node& AddStretchedButton(Node& screen) {
    Node& button = Node::Create("Button", screen);
    button.SetSize({301.3f, 71.7f});
    button.SetPosition(Vec2(3.37f, 10.21f) / kPixelsPerUnit);
    button.Add<Image>().SetSprite("button_blue");
    return button;
}

// Where the corners are round, well inside the slices on either side of the seams; and how far a pixel there
// may stray.
constexpr int kRoundEnds = 22;
constexpr int kSmooth = 16;

// A stretched sprite is drawn in slices whose edges meet, at any scale, and in a kept picture that a popup's
// opening has changed bit by bit, where each slice has crept by its own share of a pixel: a slice left where
// it was shown beside one drawn where it now is would leave a line of the backdrop, or of both, between them.
TEST_F(RendererTest, AStretchedSpriteShowsNoSeamBetweenItsSlices) {
    Node& button = AddStretchedButton(AddWhiteScreen());
    for (const int height : {1138, 1136, 1000, 700})
        EXPECT_LE(MostSeamLike(m_Renderer.Capture(height * kWidth / kHeight, height), kRoundEnds), kSmooth)
            << height << " pixels high";
    ExpectNoSeamWhileAButtonOpens(m_Renderer, button, kRoundEnds, kSmooth);
}

// A banner eases in by scale, overshooting, and turns back level while the scene is idle, as a lost
// quick-time game's does; its line, stretched on the way, is set on whole pixels once it rests. Its letters
// are one drawing: those that crept by less than a pixel are drawn where they rest with those that moved
// further, or they would stay stretched, blurred, among sharp ones.
TEST_F(RendererTest, ALabelThatEasedInRestsAsDrawingItAllWould) {
    Node& banner = Node::Create("Banner", AddWhiteScreen());
    banner.SetSize({460, 56});
    banner.SetScale(0);
    Text& line = banner.Add<Text>();
    line.SetText("We walked into the ambush...");
    line.SetFontSize(21);
    line.SetColor({0.2f, 0.15f, 0.3f, 1});
    m_Renderer.Refresh();
    m_Renderer.Draw();
    constexpr int kSteps = 30;
    constexpr int kTurnSteps = 12;
    constexpr float kBack = 1.70158f;
    for (int step = 1; step <= kSteps + 10; ++step) {
        const int left = std::max(kSteps - step, 0);
        const float t = -static_cast<float>(left) / kSteps;
        banner.SetScale(1 + (kBack + 1) * t * t * t + kBack * t * t);
        banner.SetRotation(-3.0f * static_cast<float>(std::min(left, kTurnSteps)) / kTurnSteps);
        m_Renderer.Prepare();
        m_Renderer.Show();
    }
    const Bitmap shown = m_Renderer.ReadShown();
    const Bitmap whole = m_Renderer.Capture(shown.width, shown.height);
    EXPECT_EQ(Difference(shown, whole, 24, {}).second * shown.width * shown.height, 0.0);
}

// A window on a display keeps its picture in its own back buffer, where the driver lets it, and shows
// only the rectangles that changed.
TEST(RealWindow, DrawsOnlyWhatChangedAsItWouldDrawItAll) {
    if (!std::getenv("QUORIN_SPARE_DISPLAY"))
        GTEST_SKIP() << "Run it as `ctest -R window`";
    struct Fixture : AppTest {
        void TestBody() override {}
        void Run(double seconds) { RunSeconds(seconds); }
    } app;
    Window window(Window::Mode::OnDisplay, glm::ivec2(RendererTest::kWidth / 2, RendererTest::kHeight / 2));
    window.Show();
    Renderer renderer(window.Handle(), false);
    ExpectDrawingOnlyWhatChangedToMakeThePictureThatDrawingItAllWould(renderer,
                                                                      [&](double s) { app.Run(s); });
}

// The same in a window on a display, asked for at the phone's size, a little smaller than the game's design
// (and held to the display's height where that is less).
TEST(RealWindow, AStretchedSpriteShowsNoSeamBetweenItsSlices) {
    if (!std::getenv("QUORIN_SPARE_DISPLAY"))
        GTEST_SKIP() << "Run it as `ctest -R window`";
    struct Fixture : AppTest {
        void TestBody() override {}
    } app;
    Window window(Window::Mode::OnDisplay, glm::ivec2(RendererTest::kWidth, 1136));
    window.Show();
    Renderer renderer(window.Handle(), false);
    Node& screen = Node::Create("Screen");
    screen.Add<Canvas>().SetFollowsCamera(true);
    screen.Add<Image>();
    ExpectNoSeamWhileAButtonOpens(renderer, AddStretchedButton(screen), kRoundEnds, kSmooth);
}

// A window of another shape than the picture's shows the backdrop beside it, also where the picture has a
// ground, to which the whole window is cleared first.
TEST(RealWindow, ShowsTheBackdropBesideAPictureWithAGround) {
    if (!std::getenv("QUORIN_SPARE_DISPLAY"))
        GTEST_SKIP() << "Run it as `ctest -R window`";
    struct Fixture : AppTest {
        void TestBody() override {}
    } app;
    const glm::ivec2 size(400, 300);
    Window window(Window::Mode::OnDisplay, size);
    window.Show();
    Renderer renderer(window.Handle(), false);
    Node& screen = Node::Create("Screen");
    screen.Add<Canvas>().SetFollowsCamera(true);
    screen.Add<Image>().SetColor({1, 0, 0, 1});
    renderer.Draw();
    const auto shown = [&](int x, int y) {
        const std::optional<SDL_Color> colour = ShownColour(window.Handle(), x, y);
        return colour ? Texel{colour->r, colour->g, colour->b, 255} : Texel{};
    };
    EXPECT_EQ(shown(size.x / 2, size.y / 2), (Texel{255, 0, 0, 255}));
    EXPECT_EQ(shown(4, size.y / 2), (Texel{kBackdrop.r, kBackdrop.g, kBackdrop.b, 255}));
    EXPECT_EQ(shown(size.x - 4, size.y / 2), (Texel{kBackdrop.r, kBackdrop.g, kBackdrop.b, 255}));
}

/// Leaves its pictures beside the test program, for a person to look at.
TEST_F(RendererTest, DrawsTheShowcaseInFewCallsWithEveryLabelFitting) {
    const Assets& assets = App::Get<Assets>();
    Node& showcase = assets.GetTemplate("Showcase").Instantiate();
    showcase.FindDescendant("Walker")->Get<Animator>()->SetFloat("moveSpeed", 1);
    RunSeconds(0.5);
    for (const Ref<Text>& text : showcase.GetAllInChildren<Text>())
        EXPECT_FALSE(text->Overflows()) << text->GetNode().GetPath();
    EXPECT_LE(ScenePainter().Paint(kReferenceSize, Pace::Still).GetBatches().size(), 25u);

    const std::filesystem::path folder = assets.GetFolder().parent_path();
    m_Renderer.SaveScreenshot(folder / "showcase_popup.png", kWidth, kHeight);
    showcase.FindDescendant("Overlay")->SetActive(false);
    m_Renderer.SaveScreenshot(folder / "showcase_world.png", kWidth, kHeight);
    EXPECT_THROW(m_Renderer.SaveScreenshot(folder / "missing" / "a.png", 64, 114), std::runtime_error);
}

} // namespace
} // namespace quorin
