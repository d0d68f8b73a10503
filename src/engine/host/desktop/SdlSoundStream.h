#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include <SDL_audio.h>

struct SDL_RWops;

namespace quorin {

struct FileRegion;

/// A sound of 16-bit WAV read from the content's file a block at a time as it plays, each block converted
/// to the device's format as decoding it whole would convert it, so that a long sound holds a block rather
/// than all of its samples. A looping one goes on from its last sample to its first, as a sound decoded
/// whole loops.
class SdlSoundStream {
public:
    /// Null when the file cannot be read, is not 16-bit WAV, or would have to be resampled for the device:
    /// resampling carries over from one block into the next, so such a sound is decoded whole.
    static std::unique_ptr<SdlSoundStream> Open(const FileRegion& region, bool isLooping);
    ~SdlSoundStream();
    SdlSoundStream(const SdlSoundStream&) = delete;
    SdlSoundStream& operator=(const SdlSoundStream&) = delete;

    /// The bytes of the whole sound in the device's format.
    std::size_t GetDecodedBytes() const {
        return static_cast<std::size_t>(static_cast<double>(m_DataBytes) * m_Converter.len_ratio);
    }
    /// The bytes it holds for its samples: one block as read and converted.
    std::size_t CountHeldBytes() const { return m_Block.capacity(); }

    /// Fills `into` with what plays next; past the end of a sound that does not loop, with silence. Called
    /// on the sound device's thread, as music is decoded there.
    void Read(std::uint8_t* into, std::size_t bytes);

private:
    SdlSoundStream() = default;
    /// False at the end of a sound that does not loop, or when the file gives out.
    bool ReadBlock();

    SDL_RWops* m_File = nullptr;
    SDL_AudioCVT m_Converter{};
    std::int64_t m_DataStart = 0;
    std::size_t m_DataBytes = 0;
    std::size_t m_FrameBytes = 0;
    bool m_IsLooping = false;
    /// How far into the samples of the file it has read.
    std::size_t m_ReadBytes = 0;
    std::vector<std::uint8_t> m_Block;
    std::size_t m_BlockAt = 0;
    std::size_t m_BlockEnd = 0;
};

} // namespace quorin
