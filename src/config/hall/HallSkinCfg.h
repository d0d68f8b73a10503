#pragma once

#include "config/BaseCfgs.h"
#include "config/schema/Rows.h"

#include <optional>

namespace quorin {

struct SkinItem : schema::SkinItem {};

struct HallSkinCfgItem : schema::HallSkinCfgItem {
    /// Whether the trusted time lies strictly inside the sale window.
    bool IsSkinOpen() const;
    /// The template that the skin puts in a slot, unless it leaves that slot alone.
    std::optional<std::string> GetItemPrefabByDecType(std::string_view decType) const;
};

class HallSkinCfg : public BaseCfgs<HallSkinCfgItem> {};

} // namespace quorin
