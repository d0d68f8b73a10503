/*
 * Turns assets into their stored bytes and back: summaries as a fixed run of fields, values as
 * trees with a tag at each node, texels as one zstd frame per sprite. Nothing in a summary names
 * its fields, so each decoder depends on reading them in the order in which its encoder wrote
 * them. `DecodeTexels` unpacks a sprite straight into a page, and `DecodeRoomInBands` hands out
 * the same texels and gutter in strips. Both decode as a stream and throw unless the frame holds
 * exactly the sprite's texels.
 */
#include "engine/assets/AssetCodec.h"

#include <zstd.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <memory>
#include <stdexcept>

#include "engine/assets/ByteStream.h"
#include "engine/assets/SpriteRoom.h"
#include "engine/data/Value.h"

namespace quorin {

namespace {

constexpr std::size_t kBytesPerTexel = 4;
/// A sprite summary's last byte: what its texels are like.
constexpr std::uint8_t kOpaque = 1;
constexpr std::uint8_t kPlain = 2;
constexpr int kCompressionLevel = 6;
/// A sprite's texels are compressed with matches at most this far back, so that decoding one holds this
/// much of it, not the 2 MiB that the level gives a large one: it is decoded a band at a time while the new
/// scene's sheets are made, where the most is held at once. Rows of the widest art are 10 KiB long.
constexpr int kTexelsWindowLog = 18;

// The position must lie within the bitmap, as nothing is checked here. In a bitmap 100 wide, the
// texel at x 3, y 2 has index 203 and starts at byte 812.
std::uint8_t* TexelAt(Bitmap& bitmap, int x, int y) {
    const std::size_t index =
        static_cast<std::size_t>(y) * static_cast<std::size_t>(bitmap.width) + static_cast<std::size_t>(x);
    return &bitmap.rgba[index * kBytesPerTexel];
}

// Repeats the edge texels outwards, so it must run after the sprite's own texels are in place. The
// page needs `kSpriteGutter` texels of room on all four sides.
void FillGutter(const TexelRect& place, Bitmap& page) {
    const int right = place.x + place.width - 1;
    const int bottom = place.y + place.height - 1;
    for (int y = place.y; y <= bottom; ++y) {
        for (int step = 1; step <= kSpriteGutter; ++step) {
            std::memcpy(TexelAt(page, place.x - step, y), TexelAt(page, place.x, y), kBytesPerTexel);
            std::memcpy(TexelAt(page, right + step, y), TexelAt(page, right, y), kBytesPerTexel);
        }
    }
    // These rows start in the left gutter and end in the right one, so the corners are filled as
    // well. That works only because the sides were filled first. For a sprite 10 wide, a row is 18
    // texels, or 72 bytes.
    const int left = place.x - kSpriteGutter;
    const auto rowSize = static_cast<std::size_t>(place.width + 2 * kSpriteGutter) * kBytesPerTexel;
    for (int step = 1; step <= kSpriteGutter; ++step) {
        std::memcpy(TexelAt(page, left, place.y - step), TexelAt(page, left, place.y), rowSize);
        std::memcpy(TexelAt(page, left, bottom + step), TexelAt(page, left, bottom), rowSize);
    }
}

// The numbers of these shapes are part of the stored form: inserting or reordering one changes the
// meaning of archives already written.
enum class StoredShape : std::uint8_t { Null, False, True, Integer, Real, Text, List, Map };

// Writes the origin, then the shape, then whatever that shape needs, and calls itself for the
// items of lists and maps.
void StoreValue(const Value& value, ByteWriter& writer) {
    writer.Write(value.origin);
    if (value.IsMap()) {
        writer.Write(StoredShape::Map);
        writer.WriteCount(value.AsMap().size());
        for (const auto& [key, item] : value.AsMap()) {
            writer.WriteText(key);
            StoreValue(item, writer);
        }
    } else if (value.IsList()) {
        writer.Write(StoredShape::List);
        writer.WriteCount(value.AsList().size());
        for (const Value& item : value.AsList())
            StoreValue(item, writer);
    } else if (value.IsString()) {
        writer.Write(StoredShape::Text);
        writer.WriteText(value.AsString());
    } else if (value.IsInteger()) {
        // Tested ahead of numbers in general, so that an integer is stored in full and does not
        // pass through a double.
        writer.Write(StoredShape::Integer);
        writer.Write(value.AsInteger());
    } else if (value.IsNumber()) {
        writer.Write(StoredShape::Real);
        writer.Write(value.AsDouble());
    } else if (value.IsBool()) {
        // The shape alone carries the answer, with no byte after it.
        writer.Write(value.AsBool() ? StoredShape::True : StoredShape::False);
    } else {
        writer.Write(StoredShape::Null);
    }
}

Value RestoreValue(ByteReader& reader);

Value RestoreList(ByteReader& reader) {
    Value::List list;
    for (std::uint32_t left = reader.ReadCount(); left > 0; --left)
        list.push_back(RestoreValue(reader));
    return list;
}

Value RestoreMap(ByteReader& reader) {
    Value::Map map;
    for (std::uint32_t left = reader.ReadCount(); left > 0; --left) {
        // Read in a statement of its own, because C++ does not fix the order in which the
        // arguments of a call are evaluated, and the key is stored before its value.
        const std::string_view key = reader.ReadText();
        // Items are appended in their stored order, with no search for a key that is already
        // there.
        map.emplace_back(key, RestoreValue(reader));
    }
    return map;
}

Value RestoreData(ByteReader& reader) {
    switch (reader.Read<StoredShape>()) {
    case StoredShape::Null:
        return {};
    case StoredShape::False:
        return false;
    case StoredShape::True:
        return true;
    case StoredShape::Integer:
        return reader.Read<std::int64_t>();
    case StoredShape::Real:
        return reader.Read<double>();
    case StoredShape::Text:
        return reader.ReadText();
    case StoredShape::List:
        return RestoreList(reader);
    case StoredShape::Map:
        return RestoreMap(reader);
    }
    // Reached only by a shape outside the enum, as every known one returns above.
    throw std::runtime_error("A stored value is damaged");
}

Value RestoreValue(ByteReader& reader) {
    const auto origin = reader.Read<std::uint32_t>();
    Value value = RestoreData(reader);
    // Set last, since `RestoreData` gives a fresh value that knows nothing of the origin read
    // before it.
    value.origin = origin;
    return value;
}

} // namespace

// The name is left out: the catalogue has it as the entry's key, and decoding gets it from there.
std::string EncodeSpriteSummary(const Sprite& sprite) {
    ByteWriter writer;
    writer.Write(sprite.page);
    writer.Write(sprite.texels);
    for (const float measure : {sprite.width, sprite.height, sprite.pivotX, sprite.pivotY}) {
        writer.Write(measure);
    }
    writer.Write(sprite.slice);
    // Both marks share one byte: a sprite that is opaque and plain stores 3, one that is only
    // opaque stores 1.
    writer.Write<std::uint8_t>((sprite.isOpaque ? kOpaque : 0) | (sprite.isPlain ? kPlain : 0));
    return writer.GetBytes();
}

Sprite DecodeSpriteSummary(std::string name, std::string_view summary) {
    ByteReader reader(summary);
    // Initializers in braces are evaluated from left to right, so these reads happen in the order
    // written, which must stay the order of `EncodeSpriteSummary`.
    Sprite sprite{.name = std::move(name),
                  .page = reader.Read<int>(),
                  .texels = reader.Read<TexelRect>(),
                  .width = reader.Read<float>(),
                  .height = reader.Read<float>(),
                  .pivotX = reader.Read<float>(),
                  .pivotY = reader.Read<float>(),
                  .slice = reader.Read<SpriteSlice>()};
    const auto look = reader.Read<std::uint8_t>();
    sprite.isOpaque = (look & kOpaque) != 0;
    sprite.isPlain = (look & kPlain) != 0;
    // Leaves room for the gutter before the sprite and keeps its end within the largest page. The
    // limit is subtracted from, not added to, so that damaged numbers cannot overflow: a start of
    // 4000 allows a length of at most 96.
    const auto fitsPage = [](int start, int length) {
        return start >= kSpriteGutter && length > 0 && length <= kMaxPageSize - start;
    };
    if (sprite.page < 0 || !fitsPage(sprite.texels.x, sprite.texels.width) ||
        !fitsPage(sprite.texels.y, sprite.texels.height)) {
        throw std::runtime_error("The sprite " + sprite.name + " lies outside its page");
    }
    return sprite;
}

std::string EncodeSoundSummary(const Sound& sound) {
    ByteWriter writer;
    writer.Write(sound.seconds);
    writer.Write<std::uint8_t>(sound.isCompressed ? 1 : 0);
    return writer.GetBytes();
}

Sound DecodeSoundSummary(std::string name, std::string_view summary) {
    ByteReader reader(summary);
    return {.name = std::move(name),
            .seconds = reader.Read<float>(),
            .isCompressed = reader.Read<std::uint8_t>() != 0};
}

std::string EncodeTexels(const Bitmap& bitmap) {
    // The bound is the most that zstd can need for this input, so one call is enough. The string
    // is cut to the real size afterwards.
    std::string body(ZSTD_compressBound(bitmap.rgba.size()), '\0');
    const std::unique_ptr<ZSTD_CCtx, decltype(&ZSTD_freeCCtx)> context(ZSTD_createCCtx(), ZSTD_freeCCtx);
    ZSTD_CCtx_setParameter(context.get(), ZSTD_c_compressionLevel, kCompressionLevel);
    // The window is 2 to the power of 18 bytes, or 256 KiB.
    ZSTD_CCtx_setParameter(context.get(), ZSTD_c_windowLog, kTexelsWindowLog);
    const std::size_t size =
        ZSTD_compress2(context.get(), body.data(), body.size(), bitmap.rgba.data(), bitmap.rgba.size());
    if (ZSTD_isError(size) != 0) {
        throw std::runtime_error(ZSTD_getErrorName(size));
    }
    body.resize(size);
    return body;
}

void DecodeTexels(std::string_view body, const TexelRect& place, Bitmap& page) {
    const std::size_t rowSize = static_cast<std::size_t>(place.width) * kBytesPerTexel;
    const std::size_t total = rowSize * static_cast<std::size_t>(place.height);
    // A few rows at a time, so that a large sprite is never held twice.
    constexpr std::size_t kChunkBytes = 128 * 1024;
    const std::unique_ptr<ZSTD_DStream, decltype(&ZSTD_freeDStream)> stream(ZSTD_createDStream(),
                                                                            ZSTD_freeDStream);
    // At least one row, however wide, and the inner maximum keeps a width of zero from dividing by
    // zero. A sprite 1000 wide has rows of 4000 bytes, so 32 of them go into a chunk.
    const std::size_t chunkRows = std::max<std::size_t>(1, kChunkBytes / std::max<std::size_t>(rowSize, 1));
    std::string chunk(chunkRows * rowSize, '\0');
    ZSTD_inBuffer in{body.data(), body.size(), 0};
    // Zstd returns 0 once a frame is fully decoded and flushed. Starting at 1 means that the end
    // has not been seen.
    std::size_t left = 1;
    for (int row = 0; row < place.height;) {
        // The last chunk asks only for the rows that remain: with 32 rows to a chunk, a sprite 70
        // high takes 32, 32 and 6.
        ZSTD_outBuffer out{chunk.data(), std::min<std::size_t>(chunkRows, place.height - row) * rowSize, 0};
        while (out.pos < out.size) {
            const std::size_t before = in.pos + out.pos;
            left = ZSTD_decompressStream(stream.get(), &out, &in);
            // Besides zstd's own errors, this catches a frame that ends before the rows are full,
            // and input that is cut short. In the latter case neither position moves, and the loop
            // would never end.
            if (ZSTD_isError(left) || (left == 0 && out.pos < out.size) || in.pos + out.pos == before)
                throw std::runtime_error("A sprite's texels are damaged");
        }
        for (std::size_t at = 0; at < out.size; at += rowSize, ++row)
            std::memcpy(TexelAt(page, place.x, place.y + row), &chunk[at], rowSize);
    }
    // The frame must end where the sprite does.
    if (total > 0 && left != 0) {
        // The last row can be complete before zstd has read the frame's closing bytes. One more
        // call lets it finish, and the spare byte shows whether texels are left over: it must stay
        // unwritten.
        std::array<char, 1> spare{};
        ZSTD_outBuffer out{spare.data(), spare.size(), 0};
        left = ZSTD_decompressStream(stream.get(), &out, &in);
        if (ZSTD_isError(left) || left != 0 || out.pos != 0)
            throw std::runtime_error("A sprite's texels are damaged");
    }
    FillGutter(place, page);
}

// Goes through the room from top to bottom and decodes one sprite row at a time, keeping only the
// latest. `bandRows` must be above zero, or the loop over the bands would not advance.
void DecodeRoomInBands(std::string_view body, int width, int height, int bandRows,
                       const std::function<void(const Bitmap& rows, int top)>& band) {
    const int roomWidth = SpriteRoom(width);
    const int roomHeight = SpriteRoom(height);
    const std::size_t rowSize = static_cast<std::size_t>(width) * kBytesPerTexel;
    const std::size_t roomRowSize = static_cast<std::size_t>(roomWidth) * kBytesPerTexel;
    const std::unique_ptr<ZSTD_DStream, decltype(&ZSTD_freeDStream)> stream(ZSTD_createDStream(),
                                                                            ZSTD_freeDStream);
    ZSTD_inBuffer in{body.data(), body.size(), 0};
    std::size_t left = 1;
    // The sprite's row read last, with its gutter on both sides: the gutter above repeats the first row,
    // the one below the last.
    std::vector<std::uint8_t> current(roomRowSize, 0);
    int rowsRead = 0;
    const auto readRow = [&] {
        // Decodes into the middle of `current`, past the left gutter, over the row before.
        ZSTD_outBuffer out{&current[kSpriteGutter * kBytesPerTexel], rowSize, 0};
        while (out.pos < out.size) {
            const std::size_t before = in.pos + out.pos;
            left = ZSTD_decompressStream(stream.get(), &out, &in);
            if (ZSTD_isError(left) || (left == 0 && out.pos < out.size) || in.pos + out.pos == before)
                throw std::runtime_error("A sprite's texels are damaged");
        }
        // For a width of 10, the first texel, at index 4, is copied to 3, 2, 1 and 0, and the
        // last, at 13, to 14 up to 17.
        for (int step = 1; step <= kSpriteGutter; ++step) {
            std::memcpy(&current[(kSpriteGutter - step) * kBytesPerTexel],
                        &current[kSpriteGutter * kBytesPerTexel], kBytesPerTexel);
            std::memcpy(&current[(kSpriteGutter + width - 1 + step) * kBytesPerTexel],
                        &current[(kSpriteGutter + width - 1) * kBytesPerTexel], kBytesPerTexel);
        }
        ++rowsRead;
    };
    // A sprite without texels reads nothing from the stream, but its room is still handed out as
    // blank bands.
    const bool hasTexels = width > 0 && height > 0;
    // One bitmap serves all the bands, so `band` must copy what it wants to keep after it returns.
    Bitmap rows{roomWidth, 0, {}};
    for (int top = 0; top < roomHeight; top += bandRows) {
        rows.height = std::min(bandRows, roomHeight - top);
        // Clears what the band before left, so that the room beyond the gutter is blank.
        rows.rgba.assign(roomRowSize * static_cast<std::size_t>(rows.height), 0);
        for (int row = top; row < top + rows.height && row < height + 2 * kSpriteGutter && hasTexels; ++row) {
            // Turns a row of the room into a row of the sprite. For a height of 10, room rows 0 to
            // 4 show row 0, row 5 shows row 1, row 13 shows row 9, and the gutter rows 14 to 17
            // repeat row 9.
            const int wanted = std::clamp(row - kSpriteGutter, 0, height - 1);
            // The wanted row never goes back, so the stream is read once, forwards, and gutter
            // rows reuse `current` without reading.
            while (rowsRead <= wanted)
                readRow();
            std::memcpy(&rows.rgba[static_cast<std::size_t>(row - top) * roomRowSize], current.data(),
                        (static_cast<std::size_t>(width) + 2 * kSpriteGutter) * kBytesPerTexel);
        }
        band(rows, top);
    }
    // The texels must end where the sprite does.
    if (hasTexels && left != 0) {
        // As in `DecodeTexels`, one more call lets zstd finish the frame and shows whether it
        // holds more than the sprite.
        std::array<char, 1> spare{};
        ZSTD_outBuffer out{spare.data(), spare.size(), 0};
        left = ZSTD_decompressStream(stream.get(), &out, &in);
        if (ZSTD_isError(left) || left != 0 || out.pos != 0)
            throw std::runtime_error("A sprite's texels are damaged");
    }
}

std::string EncodeValue(const Value& value) {
    ByteWriter writer;
    StoreValue(value, writer);
    return writer.GetBytes();
}

Value DecodeValue(std::string_view body) {
    ByteReader reader(body);
    return RestoreValue(reader);
}

} // namespace quorin
