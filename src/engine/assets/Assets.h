#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/AssetTypes.h"

namespace quorin {

class Template;
class Value;

/// Bytes that lie in a file, from `offset` on.
struct FileRegion {
    std::filesystem::path file;
    std::uint64_t offset = 0;
    std::uint64_t size = 0;
};

/// Everything that `pack` made of the content folder, by name. Reach it with `App::Get<Assets>()`.
///
/// Opening reads the catalogue only; an asset is read on first use. The `Find` functions answer
/// null for an unknown name without logging, and their results stay valid until the next `Open`.
/// Main thread only.
class Assets {
public:
    /// Starts with no content.
    Assets();
    ~Assets();

    /// Takes the content of a folder written by `pack`: `data` beside the programs, or `testdata`,
    /// which also holds the content of the tests. Throws when it is missing or damaged.
    void Open(const std::filesystem::path& folder);
    const std::filesystem::path& GetFolder() const;

    bool Has(AssetKind kind, std::string_view name) const;
    /// In alphabetical order.
    std::vector<std::string> GetNames(AssetKind kind) const;

    const Sprite* FindSprite(std::string_view name) const;
    int GetPageCount() const;
    const AtlasPage& GetPage(int page) const;
    /// Not cached: the renderer keeps the texture and lets the bitmap go.
    Bitmap DecodePage(int page) const;
    /// Top to bottom.
    std::vector<const Sprite*> GetSpritesOnPage(int page) const;
    /// Into its place on the page, with the gutter around it, in a picture of the page's rows from `top`.
    void DecodeSpriteInto(const Sprite& sprite, Bitmap& rows, int top) const;
    /// A sprite by itself in the room that it has on its page: the gutter around it, and blank texels to the
    /// next step of four.
    Bitmap DecodeFramed(const Sprite& sprite) const;
    /// The same a band of `bandRows` rows at a time, each given with its first row.
    void DecodeRoom(const Sprite& sprite, int bandRows,
                    const std::function<void(const Bitmap& rows, int top)>& band) const;
    /// One sprite by itself, which is far quicker than its page; empty when there is none of that name.
    Bitmap DecodeSprite(std::string_view name) const;

    const Template* FindTemplate(std::string_view name) const;
    /// Throws when there is none: for names that `pack` has checked.
    const Template& GetTemplate(const TemplateName& name) const;
    const Value* FindClip(std::string_view name) const;
    const Value* FindGraph(std::string_view name) const;

    const Sound* FindSound(std::string_view name) const;
    /// The whole WAV or FLAC file. Not cached.
    std::string ReadSound(const Sound& sound) const;
    /// The same file where it lies in the content's own, for reading as it plays, on any thread, through
    /// a handle of the reader's own; empty when there is no such sound.
    std::optional<FileRegion> LocateSound(const Sound& sound) const;

    const DataAsset* FindData(std::string_view name) const;
    /// The bytes at a path such as "ProtobufData/StaffCfgs". Not cached.
    std::optional<std::string> ReadResource(std::string_view path) const;

private:
    struct Content;
    std::unique_ptr<Content> m_Content;
};

} // namespace quorin
