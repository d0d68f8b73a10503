#include "engine/text/Font.h"

#include "FontFile.h"
#include "support/AppTest.h"

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

namespace quorin {
namespace {

/// The font file's mappings in this process, and the KiB of them that are resident.
struct FontMappings {
    int count = 0;
    long residentKiB = 0;
};

FontMappings ReadFontMappings() {
    FontMappings found;
    std::ifstream smaps("/proc/self/smaps");
    bool isFont = false;
    for (std::string line; std::getline(smaps, line);) {
        if (line.ends_with(QUORIN_FONT_FILE)) {
            isFont = true;
            ++found.count;
        } else if (line.starts_with("Rss:") && isFont) {
            found.residentKiB += std::stol(line.substr(4));
            isFont = false;
        }
    }
    return found;
}

/// Every glyph of the text, rasterised at a size.
std::vector<GlyphCoverage> RasteriseAll(Font& font, std::string_view text, float size) {
    std::vector<GlyphCoverage> glyphs;
    for (const ShapedGlyph& shaped : font.Shape(text))
        glyphs.push_back(font.Rasterise({.glyph = shaped.glyph, .size = size}));
    return glyphs;
}

// A screen of Chinese, and some of every other script that the game speaks: more glyphs than are rasterised
// between two lettings go, each of whose outlines lies elsewhere in the file.
constexpr std::string_view kManyGlyphs =
    "网吧开业欢迎光临本店提供高速电脑与舒适座椅顾客可以在这里玩游戏看电影喝饮料吃零食休息聊天老板雇佣员工"
    "打扫卫生维修机器升级配件装修大厅购买装饰增加收入赢得比赛组建战队参加联赛开设分店扩展城市地图挖掘宝藏"
    "Quorin Кафе のゲーム 게임방 ÄÖÜßéè";

TEST_F(AppTest, TheFontFileIsMappedOnceAndThePagesThatGlyphsReadGoBackWithTheGlyphsUnchanged) {
    Font& font = App::Get<Font>();
    for (const float size : {18.0f, 31.5f})
        RasteriseAll(font, kManyGlyphs, size);
    font.LetGoOfReadPages();
    const std::vector<GlyphCoverage> first = RasteriseAll(font, kManyGlyphs, 24);

    // The shaper and the rasteriser read one mapping. Some 150 glyphs read about 6 MiB of it (the system
    // maps 64 KiB around each page read); only the pages of the last few dozen and the shaper's are held.
    const FontMappings held = ReadFontMappings();
    EXPECT_EQ(held.count, 1);
    EXPECT_GT(held.residentKiB, 0);
    EXPECT_LT(held.residentKiB, 3 * 1024);
    font.LetGoOfReadPages();
    EXPECT_LT(ReadFontMappings().residentKiB, held.residentKiB / 4);

    // Read again from the file, every glyph comes out as it did, and none is lost.
    const std::vector<GlyphCoverage> again = RasteriseAll(font, kManyGlyphs, 24);
    ASSERT_EQ(again.size(), first.size());
    for (std::size_t at = 0; at < first.size(); ++at) {
        EXPECT_EQ(again[at].alpha, first[at].alpha) << "glyph " << at;
        EXPECT_EQ(again[at].width, first[at].width) << "glyph " << at;
        EXPECT_EQ(again[at].left, first[at].left) << "glyph " << at;
        EXPECT_EQ(again[at].top, first[at].top) << "glyph " << at;
    }
    std::size_t drawn = 0;
    for (const GlyphCoverage& glyph : again)
        drawn += glyph.alpha.empty() ? 0 : 1;
    EXPECT_GT(drawn, first.size() * 9 / 10);
}

TEST_F(AppTest, TheFontFileHoldsTheReadPagesOfAFewGlyphsAtMostAndNoneOfTheShapersOnceLetGo) {
    Font& font = App::Get<Font>();
    font.LetGoOfReadPages();

    // Shaping alone reads pages of the file (its character map, its tables of forms), which go back too,
    // within a second of pictures; not at the next, as a busy scene shapes a label at every frame.
    const std::vector<ShapedGlyph> shaped = font.Shape(kManyGlyphs);
    const long shaping = ReadFontMappings().residentKiB;
    EXPECT_GT(shaping, 0);
    font.LetGoOfPagesBetweenPictures();
    EXPECT_GT(ReadFontMappings().residentKiB, shaping / 2);
    for (int picture = 0; picture < 60; ++picture)
        font.LetGoOfPagesBetweenPictures();
    EXPECT_LT(ReadFontMappings().residentKiB, shaping / 4 + 1);

    // A frame that brings a screen of new glyphs holds the pages of the last few of them, not of dozens:
    // each reads 64 KiB or more of the file, about 256 KiB of it. Opening the rasteriser reads more than a
    // megabyte, which goes too.
    long most = 0;
    for (const ShapedGlyph& glyph : shaped) {
        font.Rasterise({.glyph = glyph.glyph, .size = 27});
        most = std::max(most, ReadFontMappings().residentKiB);
    }
    EXPECT_GT(most, 0);
    EXPECT_LT(most, 1280);
}

} // namespace
} // namespace quorin
