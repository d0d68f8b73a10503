#include "engine/assets/Assets.h"
#include "engine/draw/Canvas.h"
#include "engine/draw/Image.h"
#include "engine/scene/Scene.h"
#include "engine/text/Text.h"
#include "playtest/GameDriver.h"
#include "playtest/Verb.h"

#include <string>

namespace quorin {
namespace {

/// The cells of one page of the contact sheet, in reference pixels.
constexpr int kColumns = 6;
constexpr int kRows = 8;
constexpr Vec2 kCell{104, 136};
constexpr Vec2 kWell{92, 96};
constexpr float kMargin = 8;

/// Ties a node's rectangle to the top left corner of its parent.
void PlaceFromTopLeft(Node& node, Vec2 offset, Vec2 size) {
    node.SetAnchors({{0, 1}, {0, 1}});
    node.SetPivot({0, 1});
    node.SetAnchoredPosition({offset.x, -offset.y});
    node.SetSizeDelta(size);
}

/// A cream page over the whole screen, on which the cells stand.
Node& MakePage() {
    constexpr int kAboveEverything = 32000;
    Node& page = Node::Create("SpriteSheet");
    Canvas& canvas = page.Add<Canvas>();
    canvas.SetFollowsCamera(true);
    canvas.SetOrder(kAboveEverything);
    Node& paper = Node::Create("Paper", page);
    paper.SetAnchors({{0, 0}, {1, 1}});
    paper.Add<Image>().SetColor(Color::FromRgb(0xfdeed3));
    return page;
}

/// One sprite in a checked well, so that white and pale pictures show, with its name below.
void AddCell(Node& page, const Sprite& sprite, int index) {
    const Vec2 corner{kMargin + static_cast<float>(index % kColumns) * kCell.x,
                      kMargin + static_cast<float>(index / kColumns) * kCell.y};
    Node& well = Node::Create("Well", page);
    PlaceFromTopLeft(well, corner, kWell);
    well.Add<Image>().SetColor(Color::FromRgb(index % 2 ? 0xcdbf9e : 0x9096c2));

    Node& picture = Node::Create(sprite.name, well);
    picture.SetAnchors({{0, 0}, {1, 1}});
    picture.SetSizeDelta({-6, -6});
    Image& image = picture.Add<Image>();
    image.SetSprite(&sprite);
    image.SetKeepAspect(true);

    Node& name = Node::Create("Name", page);
    PlaceFromTopLeft(name, corner + Vec2(0, kWell.y + 2), {kWell.x, kCell.y - kWell.y - 4});
    Text& label = name.Add<Text>();
    label.SetText(sprite.name);
    label.SetRich(false);
    label.SetFontSize(14);
    label.SetMinFontSize(8);
    label.SetWrap(true);
    label.SetAlign(TextAlign::Top);
    label.SetColor(Color::FromRgb(0x33224a));
}

/// "sprites_07.png": two digits, so that the pages list in order.
std::string PageFile(std::size_t page) {
    return "sprites_" + std::string(page < 10 ? "0" : "") + std::to_string(page) + ".png";
}

const Verb
    kSprites("sprites FOLDER",
             "Saves every packed sprite with its name, on pages of a contact sheet in the folder.",
             [](GameDriver& game, const Arguments& arguments) {
                 const Assets& assets = App::Get<Assets>();
                 const std::vector<std::string> names = assets.GetNames(AssetKind::Sprite);
                 const int perPage = kColumns * kRows;
                 const std::filesystem::path folder = arguments.Word(0);
                 for (std::size_t first = 0; first < names.size(); first += perPage) {
                     Node& page = MakePage();
                     for (std::size_t index = first; index < names.size() && index < first + perPage; ++index)
                         AddCell(page, *assets.FindSprite(names[index]), static_cast<int>(index - first));
                     game.Step();
                     game.Shot(folder / PageFile(first / perPage + 1));
                     page.DestroyNow();
                 }
                 game.Out() << names.size() << " sprites\n";
             });

} // namespace
} // namespace quorin
