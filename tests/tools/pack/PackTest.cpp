/*
 * Packs small feature folders written by each test and checks both what comes out and what is
 * refused. PackTest writes sources into a scratch folder, Pack turns them into packed output and
 * returns the faults as text, and the tests then read templates, texts, sprites and resources
 * through Assets. An empty report means success, so many tests assert that first. The
 * AtlasLayoutTest and AudioTest cases call the layout and sound functions directly, with no App or
 * files.
 */
#include "config/loading/ProtobufLoader.h"
#include "config/settings/LanguageTables.h"
#include "engine/assets/Archive.h"
#include "engine/assets/Assets.h"
#include "engine/assets/Bundle.h"
#include "engine/scene/Register.h"
#include "engine/scene/Template.h"
#include "pack/PackFiles.h"
#include "pack/Packer.h"
#include "pack/art/AtlasLayout.h"
#include "pack/sound/Audio.h"
#include "pack/texts/TextsLeft.h"
#include "support/AppTest.h"

#include <gmock/gmock.h>
#include <tuple>

namespace quorin {

// Gives templates one field of each kind that the packer has to resolve: a node, a sprite and a
// text. YAML names them without the prefix, as in {Target: Title}. Target must be given, as the
// mistake cases show, while Icon and Caption may be left out.
class PackProbe final : public Component {
    FIELDS(m_Target, m_Icon, m_Caption)

    Ref<Node> m_Target;
    SpriteName m_Icon;
    TextId m_Caption;
};

REGISTER_COMPONENT(PackProbe)

namespace {

// Fixture around one feature, shop, whose sources lie in a scratch folder beside the packed
// output.
class PackTest : public AppTest {
protected:
    // Paths are relative to shop. One that begins with ../ writes into a sibling feature, such as
    // ../street/texts.yaml.
    void Write(const std::string& path, std::string_view text) {
        ReplaceFile(m_Folder / "content/shop" / path, text);
    }

    /// The faults, one to a line.
    std::string Pack() {
        // The same three folders serve each call, so a second Pack in one test meets what the
        // first has left behind.
        const PackOptions options{{m_Folder / "content"}, m_Folder / "data", m_Folder / "cache"};
        Faults faults;
        PackContent(options, faults);
        // The content check runs just when packing found no fault, so an empty report means that
        // both steps passed.
        if (faults.IsEmpty())
            CheckContent(options, faults);
        std::string report;
        for (const std::string& line : faults.GetLines())
            report += line + "\n";
        return report;
    }

    // The attributes go on the svg element and the fill on a rectangle that covers it whole, so
    // the colour reaches all four edges.
    static std::string Square(const std::string& attributes, const std::string& fill) {
        return Format(
            R"(<svg xmlns="http://www.w3.org/2000/svg" {}><rect width="100%" height="100%" {}/></svg>)",
            attributes, fill);
    }

    ScratchFolder m_Folder;
    // The base constructor has already built the App by the time this member is initialised, which
    // App::Get relies on.
    Assets& m_Assets = App::Get<Assets>();
};

TEST_F(PackTest, ExtendingMergesRemovesAndReordersWithoutTouchingTheBase) {
    // Sale is traced against Expected, the same result written out by hand. Title keeps its tag
    // from Frame, takes its size from Label and replaces at [9, 9] with [1, 2]. Close goes, Glow
    // comes in before Title, and Dim moves behind Panel without its PackProbe. The unquoted 007
    // must stay text and not turn into the number 7. Plain targets Close, so it packs only if
    // Sale's removal has left Frame alone.
    Write("templates/shop.yaml", R"(
Sale:
  extends: Frame
  bundles: [sale]
  PackProbe: {Target: Title}
  children:
    Panel/Title: {extends: Label, at: [1, 2]}
    Panel/Close: remove
    Panel/Glow: {before: Title}
    Dim: {after: Panel, PackProbe: remove}
Frame:
  abstract: true
  PackProbe: {enabled: false}
  children:
    Dim: {PackProbe: {Target: Panel}}
    Panel: {children: {Title: {tag: 007, at: [9, 9]}, Close: }}
Label: {size: [3, 4]}
Expected:
  PackProbe: {enabled: false, Target: Title}
  children:
    Panel: {children: {Glow: {}, Title: {tag: "007", at: [1, 2], size: [3, 4]}}}
    Dim: {}
Plain: {extends: Frame, PackProbe: {Target: Close}}
)");
    ASSERT_EQ(Pack(), "");
    EXPECT_TRUE(m_Assets.GetTemplate("Sale").GetData() == m_Assets.GetTemplate("Expected").GetData());
    // An abstract template serves as a base and is not packed itself.
    EXPECT_FALSE(m_Assets.FindTemplate("Frame"));
    // Sale names the bundle sale and Plain names none, so the bundle must hold the first and not
    // the second.
    const auto bundle = Bundle::Load(m_Folder / "data/Android/sale");
    EXPECT_TRUE(bundle->Contains(AssetKind::Template, "Sale"));
    EXPECT_FALSE(bundle->Contains(AssetKind::Template, "Plain"));
}

TEST_F(PackTest, AMistakeIsReportedWithFileLineAndWord) {
    const struct {
        const char* file;
        const char* text;
        int line;
        const char* word;
    } mistakes[] = {
        {"templates/a.yaml", "A:\n  at: [0, 0]\n  PackPrbe:\n    Target: A", 3, "PackPrbe"},
        {"templates/a.yaml", "A:\n  PackProbe:\n    Target: A\n    Icn: x", 4, "Icn"},
        {"templates/a.yaml", "A:\n  PackProbe:\n    Target: Ghost", 3, "Ghost"},
        {"templates/a.yaml", "A:\n  PackProbe:", 2, "Target"},
        {"templates/a.yaml", "A:\n  PackProbe: {Target: A, Icon: no_art}", 2, "no_art"},
        {"templates/a.yaml", "A:\n  PackProbe: {Target: A, Caption: No_Text}", 2, "No_Text"},
        {"templates/a.yaml", "A:\n  extends: Nobody", 2, "Nobody"},
        {"templates/a.yaml", "A:\n  children:\n    B: {extends: A}", 1, "itself"},
        {"templates/a.yaml", "A:\n  children:\n    Pnel/Title: {}", 3, "Pnel"},
        {"templates/a.yaml", "A:\n  z: 1\n  z: 2", 3, "twice"},
        {"templates/a.yaml", "A: {}\nB: {z: 1]", 2, "flow"},
        {"template/a.yaml", "A: {}", 1, "nothing packs"},
        {"templates/a.yaml", "A:\n  CGuide_Deliver: {guideGroupType: Deliver}\n  children:\n    B: {}", 1,
         "to itself"},
        {"templates/a.yaml",
         "A:\n  GuideHandTips: {clickHandTip: B}\n  children:\n    B: {Animator: {}, Image: {}}", 1,
         "A/B lies over the target of a tutorial"},
        {"templates/a.yaml",
         "A:\n  FloatPannel: {animator: B, maskButton: B, localNotificationButton: B, verText: B}\n  "
         "children:\n    B: {Animator: {}, Button: {}, Text: {}, FuncButton_Menu: {}}",
         1, "outside the fold-out panel"},
        {"templates/a.yaml",
         "A:\n  Image: {takesTaps: false}\n  CanvasGroup: {}\n  GuideMask: {highlightParent: ., canvas: ., "
         "blockImage: .}",
         1, "must take taps"},
        {"texts.yaml", "A:\n  zh: 还有{0}\n  en: Left {1}", 3, "placeholders"},
        {"texts.yaml", "A: {zh: 好}", 1, "'en'"},
        {"texts.yaml", "A: {zh: 好, en: Well, done}", 1, "done"},
        {"texts.yaml", "B: {zh: 好, en: Good}\n\"A \": {zh: 好, en: Well}", 2, "ends with a space"},
        {"art/a.svg", "<svg width='4' height='4' data-slice='1 2'/>", 1, "data-slice"},
        {"sound/a.yaml", "A:\n  layers:\n    - {pitch: H4}", 3, "H4"},
        {"sound/a.abc", "X:1\nM:4/4\nL:1/4\nK:C\nCDEF|\nCDE|CDEF|\n", 6, "Bar"},
    };
    for (const auto& [file, text, line, word] : mistakes) {
        // Clears the content of the row before, whose mistake would otherwise be reported again
        // under another file name.
        std::filesystem::remove_all(m_Folder / "content");
        Write(file, text);
        // The word becomes part of a regular expression. The first row looks for
        // "templates/a.yaml:3: error: .*PackPrbe".
        EXPECT_THAT(Pack(), testing::ContainsRegex(Format("{}:{}: error: .*{}", file, line, word))) << text;
    }
}

TEST_F(PackTest, ATranslationIsRefusedWithFileLineAndLanguage) {
    constexpr const char* kTexts =
        "A: {zh: \"还有{0}个<Sprite=icon_coin/>\", en: \"{0} <Sprite=icon_coin/> left\"}\n"
        "B: {zh: 好, en: Good}\n";
    // Each row sets the required languages, adds one file, and gives the place and words of the
    // fault. When a required language lacks a row altogether, the blame falls on the source text,
    // so German without B points to texts.yaml:2. When the row is there but empty, it falls on the
    // translation, at texts.de.yaml:2.
    const struct {
        const char* required;
        const char* file;
        const char* text;
        const char* place;
        const char* words;
    } mistakes[] = {
        {"[zh, en]", "texts.de.yaml", "A: \"Noch {1} <Sprite=icon_coin/>\"", "texts.de.yaml:1",
         "placeholders.*German"},
        {"[zh, en]", "texts.ru.yaml", "B: Хорошо\nA: \"Ещё {0}\"", "texts.ru.yaml:2", "tags.*Russian"},
        {"[zh, en]", "texts.fr.yaml", "A: \"Encore {0} <Sprite=icon_gold/>\"", "texts.fr.yaml:1",
         "tags.*French"},
        {"[zh, en]", "texts.ko.yaml", "A: \"{0} <Sprite=icon_coin/> 남음\"\nB: \"좋아 \U0001F600\"",
         "texts.ko.yaml:2", "Korean.*U\\+1F600"},
        {"[zh, en]", "texts.ja.yaml", "C: いいね", "texts.ja.yaml:1", "'C' is not a text"},
        {"[zh, en]", "texts.ja.yaml", "A: [1, 2]", "texts.ja.yaml:1", "Japanese text of 'A' is not a text"},
        {"[zh, en, de]", "texts.de.yaml", "A: \"Noch {0} <Sprite=icon_coin/>\"", "texts.yaml:2",
         "'B' has no German"},
        {"[zh, en, de]", "texts.de.yaml", "A: \"Noch {0} <Sprite=icon_coin/>\"\nB: \"\"", "texts.de.yaml:2",
         "'B' has no German"},
        {"[zh, en, xx]", "texts.de.yaml", "", "languages.yaml:4", "no language 'xx'"},
        {"[zh, en]", "texts.yaml", "D: {zh: 好, en: Good, de: Gut}", "texts.yaml:1",
         "goes into texts.de.yaml"},
    };
    for (const auto& [required, file, text, place, words] : mistakes) {
        std::filesystem::remove_all(m_Folder / "content");
        ReplaceFile(m_Folder / "content/languages.yaml",
                    Format("# Comments\n#  come\n#   first\nrequired: {}\n", required));
        // The base texts go in first, so that a row may replace them: the last one writes
        // texts.yaml itself.
        Write("texts.yaml", kTexts);
        Write(file, text);
        EXPECT_THAT(Pack(), testing::ContainsRegex(Format("{}: error: .*{}", place, words))) << text;
    }
}

TEST_F(PackTest, TranslationsJoinTheirRowsAndWhatIsLeftIsListedInOrder) {
    // The German file lists B before A, so the checks below pass only if rows are joined by their
    // ID and not by their position. French has an empty A and no B.
    Write("texts.yaml", "A: {zh: 一, en: One}\nB: {zh: 二, en: Two}\nC: {zh: 三, en: Three}\n");
    Write("texts.de.yaml", "B: Zwei\nA: Eins\n");
    Write("texts.fr.yaml", "C: Trois\nA: \"\"\n");
    // A second feature, which has no translation files at all, so that the report has to cover
    // more than one folder.
    Write("../street/texts.yaml", "D: {zh: 四, en: Four}\n");
    ASSERT_EQ(Pack(), "");
    // Opens the packed output afresh, so that the rows come from what this run has written.
    m_Assets.Open(m_Folder / "data");
    std::map<std::string, Multi_Language_Text> rows;
    for (Multi_Language_Text& row : ProtobufLoader::LoadRows<Multi_Language_Text>("ViewLanguage"))
        rows[row.ID] = row;
    EXPECT_EQ(rows["A"].German, "Eins");
    EXPECT_EQ(rows["B"].German, "Zwei");
    EXPECT_EQ(rows["C"].French, "Trois");
    EXPECT_EQ(rows["A"].French, "");
    EXPECT_EQ(rows["A"].English, "One");

    Faults faults;
    const std::string shop = (m_Folder / "content/shop").string();
    const std::string street = (m_Folder / "content/street").string();
    // For French, the empty A and the absent B are left in shop, and D in street, which makes 3 of
    // 4. The file to fill in is named for street although it does not exist yet. C is translated
    // and so is not listed.
    EXPECT_EQ(ReportTextsLeft({m_Folder / "content"}, "fr", faults),
              Format("French (fr): 3 of 4 texts left\n  {0}/texts.fr.yaml: 2 of 3\n    A\n    B\n"
                     "  {1}/texts.fr.yaml: 1 of 1\n    D\n",
                     shop, street));
    // With no language given, the report covers several. German has A and B, so C and D are left,
    // 2 of 4, and Korean has none of the four.
    EXPECT_THAT(ReportTextsLeft({m_Folder / "content"}, {}, faults),
                testing::AllOf(testing::HasSubstr("German (de): 2 of 4 texts left\n"),
                               testing::HasSubstr("Korean (ko): 4 of 4 texts left\n")));
    // Texts that are left to translate are reported as work to do and not as faults.
    EXPECT_TRUE(faults.IsEmpty());
}

// Turn is the dialogue's click trigger, so the clip of the Exit state has to deactivate it.
// Stage1's clip deactivates Box instead and must be refused, while Stage2's names Turn and must
// not be.
TEST_F(PackTest, TheGuideMustTakeAwayHerPageTurnerWhenSheLeaves) {
    // Each case has graph and clip names of its own, since the animation library keeps what it has read.
    for (const auto& [stage, leaving, isFaulty] :
         {std::tuple{"Stage1", "Box", true}, std::tuple{"Stage2", "Turn", false}}) {
        // Doubled braces come out of Format as single ones, and {0} becomes the name of the graph.
        Write("templates/a.yaml", Format(R"(A:
  Animator: {{graph: {0}}}
  AnimCharacterTips: {{visibleNode: ., characterAnimator: ., dialogueBox: Box, block3D: ., animator: ., figure: .}}
  children:
    Box: {{DialogueBox: {{clickTrigger: Turn, textContent: Box}}, Text: {{}}}}
    Turn: {{Button: {{}}}}
)",
                                         stage));
        // The Exit state refers to a clip named after the stage, Stage1Exit in the first round,
        // which the next file defines.
        Write("animation/a.graphs.yaml", Format("{0}:\n  states:\n    Exit: {0}Exit\n", stage));
        Write("animation/a.clips.yaml",
              Format("{0}Exit:\n  length: 1\n  tracks:\n    {1}: {{active: false}}\n", stage, leaving));
        const std::string faults = Pack();
        // Looks for this one message and does not ask for an empty report, so other faults would
        // not decide the result. The report is printed if the check fails.
        EXPECT_EQ(faults.find("must deactivate Turn") != std::string::npos, isFaulty) << faults;
    }
}

TEST_F(PackTest, ANameUsedTwiceFailsAndLeavesTheLastOutput) {
    // A data file is known by its name without the extension, so Prices.txt here and Prices.json
    // in street claim the same name.
    Write("data/Prices.txt", "old");
    ASSERT_EQ(Pack(), "");
    Write("../street/data/Prices.json", "new");
    EXPECT_THAT(Pack(), testing::HasSubstr("'Prices' is taken"));
    // Nothing has changed since the failure, and the second run must still report it.
    EXPECT_NE(Pack(), "") << "a failed run must not count as up to date";
    // Reads the output folder after both failures: the text from the first, successful run has to
    // be there still.
    m_Assets.Open(m_Folder / "data");
    EXPECT_EQ(m_Assets.FindData("Prices")->text, "old");
}

TEST_F(PackTest, ASpriteComesBackPremultipliedWithItsGutterAndFollowsItsSource) {
    const auto cornerOfGutter = [this] {
        // Picks the outermost texel of the gutter, diagonally below and to the right of the
        // sprite. It looks the sprite up on each call, since packing again may move it.
        const Sprite& sprite = *m_Assets.FindSprite("tile");
        const Bitmap page = m_Assets.DecodePage(sprite.page);
        const int x = sprite.texels.x + sprite.texels.width + kSpriteGutter - 1;
        const int y = sprite.texels.y + sprite.texels.height + kSpriteGutter - 1;
        // A texel takes four bytes, so the index of row and column is multiplied by 4.
        const auto texel = page.rgba.begin() + (y * page.width + x) * 4;
        return std::vector<int>(texel, texel + 4);
    };
    Write("art/other.svg", Square("width='9' height='9'", "fill='#0f0'"));
    // Opacity 0.2 gives an alpha of 0.2 * 255 = 51. Premultiplied, full red shrinks to 51 as well,
    // hence 51, 0, 0, 51 below.
    Write("art/tile.svg", Square("width='5' height='3' data-pivot='1 3'", "fill='#f00' opacity='0.2'"));
    ASSERT_EQ(Pack(), "");
    // A drawing 5 units wide comes out 10 texels wide, two to a unit, while the pivot keeps the
    // units of the drawing.
    EXPECT_EQ(m_Assets.FindSprite("tile")->texels.width, 10);
    EXPECT_EQ(m_Assets.FindSprite("tile")->pivotY, 3);
    // The gutter repeats the colour of the sprite's edge, so its far corner must match the fill.
    EXPECT_THAT(cornerOfGutter(), testing::ElementsAre(51, 0, 0, 51));

    // Changes the source under the same name. The next Pack has to notice this and not reuse the
    // red sprite.
    Write("art/tile.svg", Square("width='5' height='3'", "fill='#00f'"));
    ASSERT_EQ(Pack(), "");
    EXPECT_THAT(cornerOfGutter(), testing::ElementsAre(0, 0, 255, 255));
}

// A sprite decoded by itself, as a recoloured one is, is taken from its room a few rows at a time: every row
// must be the page's, for sprites shorter and taller than those few, their rows all different.
TEST_F(PackTest, ASpriteByItselfIsTheSpriteOnItsPage) {
    // A gradient from top to bottom gives each row a colour of its own, so a row taken from the
    // wrong place shows up.
    const std::string shaded =
        R"svg(<defs><linearGradient id="g" x2="0" y2="1"><stop offset="0" stop-color="#f00"/>)svg"
        R"svg(<stop offset="1" stop-color="#00f"/></linearGradient></defs>)svg"
        R"svg(<rect width="100%" height="100%" fill="url(#g)"/>)svg";
    const std::pair<const char*, const char*> sizes[] = {{"short", "width='7' height='2'"},
                                                         {"band", "width='5' height='15'"},
                                                         {"tall", "width='3' height='61'"}};
    for (const auto& [name, size] : sizes)
        Write(Format("art/{}.svg", name),
              Format(R"(<svg xmlns="http://www.w3.org/2000/svg" {}>{}</svg>)", size, shaded));
    ASSERT_EQ(Pack(), "");
    for (const auto& [name, size] : sizes) {
        const Sprite& sprite = *m_Assets.FindSprite(name);
        const Bitmap page = m_Assets.DecodePage(sprite.page);
        const Bitmap alone = m_Assets.DecodeSprite(name);
        // The sizes are asserted first because the comparison below steps through both bitmaps by
        // this width and height.
        ASSERT_EQ(alone.width, sprite.texels.width) << name;
        ASSERT_EQ(alone.height, sprite.texels.height) << name;
        const auto rowBytes = static_cast<std::ptrdiff_t>(alone.width) * 4;
        for (int row = 0; row < alone.height; ++row) {
            // Goes to the sprite's row on the page and then to its left edge. On a page 64 texels
            // wide, row 1 of a sprite at (2, 2) begins at byte ((2 + 1) * 64 + 2) * 4 = 776.
            const auto onPage =
                page.rgba.begin() + ((sprite.texels.y + row) * page.width + sprite.texels.x) * 4;
            const auto byItself = alone.rgba.begin() + row * rowBytes;
            ASSERT_TRUE(std::equal(byItself, byItself + rowBytes, onPage)) << name << ", row " << row;
        }
    }
}

// Only a sprite without a single see-through texel may hide what lies under it, and only one white all
// over is a plain rectangle of its tint.
TEST_F(PackTest, ASpriteIsOpaqueOnlyIfNoTexelLetsAnythingThroughAndPlainOnlyIfEveryOneIsWhite) {
    struct Case {
        const char* drawing;
        bool isOpaque;
        bool isPlain;
    };
    // The drawings are 9 by 9 units. Opacity 0.99 falls just short of full alpha, rx rounds the
    // corners away, and a width of 8 leaves the last column empty, so none of these is opaque. A
    // small black square changes the colour but not the alpha. The last row has one corner of
    // #fefefe, a single step below white, which is enough to make it not plain.
    const Case cases[] = {
        {R"(<rect width="100%" height="100%" fill="#0f0"/>)", true, false},
        {R"(<rect width="100%" height="100%" fill="#0f0" opacity="0.99"/>)", false, false},
        {R"(<rect width="100%" height="100%" rx="2" fill="#0f0"/>)", false, false},
        {R"(<rect width="100%" height="100%" fill="#0f0"/><rect x="4" y="4" width="1" height="1" fill="#000"/>)",
         true, false},
        {R"(<rect width="8" height="9" fill="#0f0"/>)", false, false},
        {R"(<rect width="100%" height="100%" fill="#fff"/>)", true, true},
        {R"(<rect width="100%" height="100%" fill="#fff" opacity="0.99"/>)", false, false},
        {R"(<rect width="100%" height="100%" fill="#fff"/><rect x="8" y="0" width="1" height="1" fill="#fefefe"/>)",
         true, false},
    };
    for (const auto& [drawing, isOpaque, isPlain] : cases) {
        SCOPED_TRACE(drawing);
        // Each case overwrites the same sprite, so the flags must also follow a changed source.
        Write("art/tile.svg",
              Format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="9" height="9">{}</svg>)", drawing));
        ASSERT_EQ(Pack(), "");
        EXPECT_EQ(m_Assets.FindSprite("tile")->isOpaque, isOpaque);
        EXPECT_EQ(m_Assets.FindSprite("tile")->isPlain, isPlain);
    }
}

// A wing's own parts for the hall's characters are drawn among the characters' parts, so they share the
// hall's page, while the rest of the wing's art keeps its own.
TEST_F(PackTest, AFolderOfArtCanGoToTheAtlasOfAnotherFeature) {
    // Sends the art folder people to the atlas of the feature hall. The hat lies in that folder
    // and the sign does not, so just the hat may share a page with the body.
    Write("feature.yaml", "folderAtlases: {people: hall}\n");
    Write("art/sign.svg", Square("width='9' height='9'", "fill='#0f0'"));
    Write("art/people/hat.svg", Square("width='9' height='9'", "fill='#00f'"));
    ReplaceFile(m_Folder / "content/hall/art/body.svg", Square("width='9' height='9'", "fill='#f00'"));
    ASSERT_EQ(Pack(), "");
    EXPECT_EQ(m_Assets.FindSprite("hat")->page, m_Assets.FindSprite("body")->page);
    EXPECT_NE(m_Assets.FindSprite("sign")->page, m_Assets.FindSprite("body")->page);
}

TEST_F(PackTest, ATruncatedArchiveIsRefused) {
    // A resource is read by its path below resources, without the extension.
    Write("resources/Deep/File.json", "bytes");
    ASSERT_EQ(Pack(), "");
    EXPECT_EQ(m_Assets.ReadResource("Deep/File"), "bytes");
    const auto archive = m_Folder / "data" / kArchiveFileName;
    // One byte less is enough: Open has to notice the cut at once and throw, before something
    // reads past the end.
    std::filesystem::resize_file(archive, std::filesystem::file_size(archive) - 1);
    EXPECT_THROW(m_Assets.Open(m_Folder / "data"), std::runtime_error);
}

TEST(AtlasLayoutTest, SpritesSpillOntoFurtherPagesWithoutOverlapAndABackdropStandsAlone) {
    std::vector<Sprite> sprites(200);
    std::vector<Sprite*> pointers;
    for (int index = 0; Sprite & sprite : sprites) {
        ++index;
        // Spreads the sizes between 100 and 599 without randomness, so each run lays out the same
        // sprites. The fourteenth, for example, is 100 + 518 % 500 = 118 wide and 100 + 742 % 500
        // = 342 high.
        sprite.texels = {.width = 100 + index * 37 % 500, .height = 100 + index * 53 % 500};
        pointers.push_back(&sprite);
    }
    // Turns the first sprite into the backdrop, far larger than the rest.
    sprites[0].texels = {.width = 1280, .height = 1920};
    // Pages are numbered from 5 and the result is the number after the last one: the backdrop
    // fills one page and the others share two.
    EXPECT_EQ(LayOutAtlas(pointers, 5), 8);

    // True if a lies wholly to the left of b or wholly above it, with room between them for the
    // gutters of both.
    const auto isBefore = [](const TexelRect& a, const TexelRect& b) {
        return a.x + a.width + 2 * kSpriteGutter <= b.x || a.y + a.height + 2 * kSpriteGutter <= b.y;
    };
    for (const Sprite& a : sprites) {
        // Both sides are true for the backdrop itself and false for the others, so no other sprite
        // may stand on its page.
        EXPECT_EQ(a.page == sprites[0].page, &a == sprites.data());
        // The right and bottom gutters must fit on the page too.
        EXPECT_LE(std::max(a.texels.x + a.texels.width, a.texels.y + a.texels.height) + kSpriteGutter,
                  kMaxPageSize);
        // Two sprites on one page must be apart in one direction or the other, so isBefore is
        // tried both ways round.
        for (const Sprite& b : sprites)
            ASSERT_TRUE(&a == &b || a.page != b.page || isBefore(a.texels, b.texels) ||
                        isBefore(b.texels, a.texels));
    }
}

// The sizes of the hall's sprites at one time. At the width that packs them tightest, the smallest, such
// as the characters' eyes, spilled onto a page apart from the bodies, which cost a draw call a character.
TEST(AtlasLayoutTest, WhatFitsOnOneFullPageStaysOnOne) {
    constexpr std::pair<int, int> kSizes[] = {
        {36, 68},   {172, 116}, {44, 60},   {80, 80},   {36, 68},   {172, 176},  {172, 176}, {44, 60},
        {84, 84},   {84, 84},   {36, 68},   {200, 144}, {200, 156}, {44, 60},    {80, 80},   {80, 80},
        {36, 68},   {188, 148}, {188, 160}, {44, 60},   {100, 92},  {100, 92},   {96, 80},   {48, 30},
        {36, 68},   {164, 172}, {44, 60},   {100, 92},  {36, 68},   {160, 140},  {156, 80},  {164, 144},
        {44, 60},   {96, 88},   {96, 88},   {36, 68},   {208, 152}, {44, 60},    {84, 84},   {36, 68},
        {176, 132}, {44, 60},   {84, 84},   {36, 68},   {152, 128}, {160, 140},  {44, 60},   {84, 84},
        {84, 84},   {36, 68},   {144, 204}, {160, 220}, {44, 60},   {84, 84},    {84, 84},   {36, 68},
        {184, 124}, {44, 60},   {92, 84},   {36, 68},   {144, 124}, {156, 148},  {44, 60},   {80, 80},
        {80, 80},   {36, 68},   {164, 128}, {168, 152}, {44, 60},   {84, 84},    {84, 84},   {36, 68},
        {200, 176}, {160, 92},  {200, 208}, {44, 60},   {100, 92},  {100, 92},   {36, 68},   {152, 140},
        {160, 152}, {44, 60},   {84, 84},   {84, 84},   {36, 68},   {172, 120},  {44, 60},   {84, 84},
        {36, 68},   {192, 132}, {160, 164}, {44, 60},   {100, 92},  {100, 92},   {136, 140}, {136, 140},
        {136, 140}, {96, 52},   {96, 52},   {96, 52},   {96, 48},   {96, 48},    {96, 56},   {96, 44},
        {96, 48},   {96, 44},   {36, 68},   {156, 136}, {44, 60},   {84, 84},    {36, 68},   {156, 124},
        {160, 100}, {160, 156}, {44, 60},   {100, 92},  {100, 92},  {36, 68},    {156, 120}, {156, 132},
        {44, 60},   {80, 80},   {80, 80},   {36, 68},   {168, 132}, {44, 60},    {96, 80},   {140, 124},
        {140, 124}, {140, 124}, {36, 68},   {160, 160}, {156, 152}, {44, 60},    {80, 80},   {80, 80},
        {36, 68},   {148, 128}, {160, 168}, {44, 60},   {100, 92},  {100, 92},   {36, 68},   {160, 148},
        {160, 84},  {164, 168}, {44, 60},   {100, 92},  {100, 92},  {36, 80},    {64, 48},   {44, 56},
        {100, 124}, {80, 80},   {76, 72},   {80, 124},  {76, 84},   {88, 116},   {76, 88},   {56, 56},
        {88, 116},  {108, 88},  {84, 52},   {68, 92},   {36, 68},   {164, 120},  {44, 60},   {84, 84},
        {36, 68},   {152, 128}, {44, 60},   {84, 84},   {36, 68},   {168, 132},  {168, 160}, {44, 60},
        {80, 80},   {80, 80},   {36, 68},   {148, 128}, {160, 160}, {44, 60},    {84, 84},   {84, 84},
        {36, 68},   {176, 104}, {44, 60},   {84, 84},   {36, 68},   {164, 132},  {168, 152}, {44, 60},
        {84, 84},   {84, 84},   {36, 68},   {196, 132}, {196, 140}, {44, 60},    {84, 84},   {84, 84},
        {36, 68},   {152, 136}, {44, 60},   {84, 84},   {120, 44},  {36, 68},    {164, 196}, {160, 200},
        {44, 60},   {84, 84},   {84, 84},   {36, 68},   {160, 160}, {236, 116},  {236, 164}, {44, 60},
        {92, 88},   {92, 88},   {36, 68},   {176, 124}, {176, 156}, {44, 60},    {80, 80},   {80, 80},
        {36, 68},   {148, 144}, {44, 60},   {100, 92},  {36, 68},   {148, 100},  {44, 60},   {164, 56},
        {80, 80},   {36, 68},   {184, 132}, {160, 72},  {44, 60},   {84, 84},    {36, 68},   {152, 120},
        {44, 60},   {84, 84},   {192, 192}, {236, 124}, {228, 160}, {184, 144},  {104, 168}, {644, 152},
        {656, 156}, {636, 164}, {636, 144}, {160, 192}, {140, 196}, {188, 212},  {100, 132}, {680, 336},
        {596, 284}, {636, 300}, {444, 188}, {112, 168}, {152, 196}, {116, 152},  {124, 136}, {132, 144},
        {124, 140}, {112, 52},  {72, 60},   {96, 68},   {84, 156},  {124, 128},  {172, 156}, {136, 140},
        {136, 140}, {108, 108}, {148, 148}, {76, 108},  {36, 24},   {88, 80},    {64, 64},   {60, 28},
        {256, 400}, {300, 412}, {280, 408}, {228, 372}, {302, 170}, {110, 1950}, {204, 164}, {204, 164},
        {204, 164}, {204, 164}, {204, 164}, {204, 164}, {160, 284}, {132, 164},  {132, 120}, {136, 200},
        {136, 132}, {124, 160}, {124, 120}, {136, 196}, {136, 132}, {112, 144},  {112, 120}, {308, 188},
        {372, 232}, {308, 188}, {308, 188}, {308, 184}, {256, 256}, {280, 264},  {252, 256}, {268, 276},
        {256, 256}, {112, 72},  {154, 126}, {112, 72},  {112, 72},  {112, 72},   {440, 360}, {440, 360},
        {140, 40},  {120, 24},  {112, 12},  {120, 48},  {80, 96},   {44, 44},    {272, 376}, {272, 412},
        {260, 236}, {444, 232}, {128, 104}, {452, 268}, {444, 240}, {176, 160},  {236, 368}, {228, 360},
        {208, 288}, {400, 336}, {400, 372}, {392, 300}, {220, 288}, {216, 328},  {204, 208}, {80, 80}};
    std::vector<Sprite> sprites(std::size(kSizes));
    std::vector<Sprite*> pointers;
    for (std::size_t index = 0; index < sprites.size(); ++index) {
        sprites[index].name = std::to_string(index);
        sprites[index].texels = {.width = kSizes[index].first, .height = kSizes[index].second};
        pointers.push_back(&sprites[index]);
    }
    // Numbering starts at 0, so a result of 1 means that page 0 was enough.
    EXPECT_EQ(LayOutAtlas(pointers, 0), 1);
}

// A tall narrow sprite (the hall's partition) once set the height of a whole row of the page, and the hall's
// sprites took two pages, which cost a draw call at each change between them as the characters were drawn.
TEST(AtlasLayoutTest, ATallSpriteLeavesTheRoomBesideItToTheOthers) {
    // The squares alone cover 320 * 200 * 200 = 12,800,000 texels, and the tall sprite just
    // 214,500. They share a page only if squares are also stacked in the space beside the tall
    // one.
    constexpr int kSquares = 320;
    std::vector<Sprite> sprites(kSquares + 1);
    std::vector<Sprite*> pointers;
    for (std::size_t index = 0; index < sprites.size(); ++index) {
        sprites[index].name = std::to_string(index);
        sprites[index].texels = {.width = 200, .height = 200};
        pointers.push_back(&sprites[index]);
    }
    sprites[0].texels = {.width = 110, .height = 1950};
    EXPECT_EQ(LayOutAtlas(pointers, 0), 1);
}

TEST(AudioTest, ALoopTakesItsRingAtTheStartAndLoudnessYieldsToPeaks) {
    // One sample longer than a second, so that a loop of one second leaves exactly one sample
    // over.
    Audio audio{.samples = std::vector<float>(kSampleRate + 1, 0.01f)};
    audio.samples.back() = 2;
    // The sample beyond the loop's end is added to the first one: 0.01 + 2 = 2.01.
    FoldIntoLoop(audio, 1);
    EXPECT_EQ(audio.GetSeconds(), 1);
    EXPECT_FLOAT_EQ(audio.samples[0], 2.01f);
    SetLoudness(audio, -6, 0.1);
    // The peak at the start has to come out below full scale, even if the loudness asked for is
    // then not reached.
    EXPECT_LT(audio.samples[0], 1);

    // Removes the peak, so that all samples are equal and nothing holds the loudness back. A
    // steady signal at -20 dB has the amplitude 10^(-20 / 20) = 0.1.
    audio.samples[0] = audio.samples[1];
    SetLoudness(audio, -20, 0.1);
    EXPECT_NEAR(audio.samples[0], 0.1, 1e-4);
}

} // namespace
} // namespace quorin
