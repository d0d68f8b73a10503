#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/assets/AssetTypes.h"

// The stored forms of assets. `pack` encodes and `Assets` decodes; both halves stand here so that
// they change together. Decoding throws on damaged bytes.

namespace quorin {

class Value;

std::string EncodeSpriteSummary(const Sprite& sprite);
Sprite DecodeSpriteSummary(std::string name, std::string_view summary);

std::string EncodeSoundSummary(const Sound& sound);
Sound DecodeSoundSummary(std::string name, std::string_view summary);

std::string EncodeTexels(const Bitmap& bitmap);
/// Unpacks a sprite's texels into their place on a page, and fills the gutter around them.
void DecodeTexels(std::string_view body, const TexelRect& place, Bitmap& page);

/// Unpacks a sprite's room (see `SpriteRoom`) a band of `bandRows` rows at a time, the last band shorter, so
/// that a large sprite is never held whole: `band` is given each band's texels and its first row in the room.
void DecodeRoomInBands(std::string_view body, int width, int height, int bandRows,
                       const std::function<void(const Bitmap& rows, int top)>& band);

std::string EncodeValue(const Value& value);
Value DecodeValue(std::string_view body);

} // namespace quorin
