#pragma once

#include "config/moba/MOBARuneEnum.h"
#include "engine/base/AssetName.h"
#include "engine/base/Ref.h"
#include "engine/scene/Node.h"

#include <string>
#include <string_view>

namespace quorin {

class IMOBAQteController;
class Node;

/// Makes the match's views from their templates and names each rune's art, texts and game. It holds nothing.
class MOBAFactory {
public:
    /// The template's root, instantiated under `parent`; empty, with an error, when there is no such
    /// template.
    static Ref<Node> CreateFromTemplate(std::string_view resName, const Ref<Node>& parent);
    /// The component of that type on the new root; empty when the template or the component is missing.
    template <class T>
    static Ref<T> CreateFromTemplate(std::string_view resName, const Ref<Node>& parent);

    /// The rune's game, or null while none is in the game. A value that is no rune asks for coordination's,
    /// with an error. A developer build may force one game.
    static IMOBAQteController* GetQteByRuneType(MOBARuneEnum type);

    /// The game's title art, its start line, and its closing line after a win or a loss.
    static SpriteName GetQTEWords(MOBARuneEnum type);
    static std::string GetQTEWords2(MOBARuneEnum type);
    static std::string GetQTEWords3(MOBARuneEnum type, bool isWin);
    /// The text id of the game's short name, as a defeat names what lost it.
    static std::string GetQteName(MOBARuneEnum type);
    static SpriteName GetIllustractionSmall(MOBARuneEnum type);
    static SpriteName GetIllustractionBig(MOBARuneEnum type);
    /// Levels below 1 show level 1, and above 10 level 10.
    static SpriteName GetMOBALadderLevel(int level);
};

template <class T>
Ref<T> MOBAFactory::CreateFromTemplate(std::string_view resName, const Ref<Node>& parent) {
    const Ref<Node> root = CreateFromTemplate(resName, parent);
    return root ? root->Get<T>() : Ref<T>();
}

} // namespace quorin
