#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Component.h"

namespace quorin {

class Text;

/// Offers the identity that was verified on this device before, in place of typing it again.
class Pop_AlreadyRegister : public Component {
public:
    /// Runs `closeAction` once this identity or another is on record.
    static Ref<Pop_AlreadyRegister> Open(Callback<> closeAction);
    /// Shows the characters of a text up to the one at `keep`, and a star for each of the rest.
    static std::string GetxxxString(std::string_view text, int keep);

    void Btn_Know();
    void Btn_Cancel();

private:
    FIELDS(cardID)

    void OnCreate() override;

    Ref<Text> cardID;
    Callback<> closeAction;
};

} // namespace quorin
