/*
 * Plays a WAV out of one buffer that is refilled from the file. `Open` reads the header, prepares
 * the conversion and sizes the buffer; `Read` copies from it and calls `ReadBlock` each time it is
 * used up. Nothing here takes a lock, so a stream must not be destroyed while `Read` may still
 * run.
 */
#include "engine/host/desktop/SdlSoundStream.h"

#include <algorithm>
#include <cstring>
#include <optional>

#include <SDL.h>
#include <SDL_mixer.h>

#include "engine/host/desktop/SdlFileRegion.h"

namespace quorin {
namespace {

/// 93 ms of a mono sound, two of the device's buffers.
constexpr std::size_t kBlockFrames = 4096;
constexpr Uint16 kPcm = 1;

// `dataStart` counts from the start of the region, and `dataBytes` is a whole number of frames.
struct WavLayout {
    Uint16 channels = 0;
    int rate = 0;
    Sint64 dataStart = 0;
    std::size_t dataBytes = 0;
};

// Goes from the last byte to the first, as WAV stores the lowest byte first: 44 AC 00 00 in hex
// gives 0xAC44, which is 44100.
Uint32 ReadLittle(const Uint8* bytes, int count) {
    Uint32 value = 0;
    for (int at = count - 1; at >= 0; --at)
        value = value << 8 | bytes[at];
    return value;
}

/// Finds the format and the samples of a 16-bit PCM WAV, chunk by chunk.
std::optional<WavLayout> ReadLayout(SDL_RWops* file) {
    Uint8 riff[12];
    if (SDL_RWread(file, riff, 1, sizeof riff) != sizeof riff || std::memcmp(riff, "RIFF", 4) != 0 ||
        std::memcmp(riff + 8, "WAVE", 4) != 0)
        return std::nullopt;
    WavLayout layout;
    for (Uint8 head[8]; SDL_RWread(file, head, 1, sizeof head) == sizeof head;) {
        const Uint32 size = ReadLittle(head + 4, 4);
        const Sint64 body = SDL_RWtell(file);
        if (std::memcmp(head, "fmt ", 4) == 0) {
            Uint8 format[16];
            // A longer format chunk is accepted; the seek below starts from `body`, so it skips
            // what was not read.
            if (size < sizeof format || SDL_RWread(file, format, 1, sizeof format) != sizeof format ||
                ReadLittle(format, 2) != kPcm || ReadLittle(format + 14, 2) != 16)
                return std::nullopt;
            layout.channels = static_cast<Uint16>(ReadLittle(format + 2, 2));
            layout.rate = static_cast<int>(ReadLittle(format + 4, 4));
        } else if (std::memcmp(head, "data", 4) == 0) {
            // Without the format the frame size is unknown, and the division below would be by
            // zero.
            if (layout.channels == 0)
                return std::nullopt;
            // The header may claim more than the file has, so the smaller size counts, cut to
            // whole frames: 1003 bytes of stereo become 1000.
            const auto inFile = static_cast<std::size_t>(std::max<Sint64>(SDL_RWsize(file) - body, 0));
            const std::size_t frame = 2 * std::size_t{layout.channels};
            layout.dataStart = body;
            layout.dataBytes = std::min<std::size_t>(size, inFile) / frame * frame;
            return layout;
        }
        // Chunks are padded to an even length, so one of 5 bytes takes up 6.
        if (SDL_RWseek(file, body + size + (size & 1), RW_SEEK_SET) < 0)
            return std::nullopt;
    }
    return std::nullopt;
}

} // namespace

std::unique_ptr<SdlSoundStream> SdlSoundStream::Open(const FileRegion& region, bool isLooping) {
    int rate = 0;
    Uint16 format = 0;
    int channels = 0;
    if (Mix_QuerySpec(&rate, &format, &channels) == 0)
        return nullptr;
    // From here on, an early return closes the file through the destructor.
    std::unique_ptr<SdlSoundStream> stream(new SdlSoundStream);
    stream->m_File = OpenFileRegion(region);
    const std::optional<WavLayout> layout = stream->m_File ? ReadLayout(stream->m_File) : std::nullopt;
    if (!layout || layout->rate != rate ||
        SDL_BuildAudioCVT(&stream->m_Converter, AUDIO_S16LSB, static_cast<Uint8>(layout->channels),
                          layout->rate, format, static_cast<Uint8>(channels), rate) < 0)
        return nullptr;
    stream->m_DataStart = layout->dataStart;
    stream->m_DataBytes = layout->dataBytes;
    stream->m_FrameBytes = 2 * std::size_t{layout->channels};
    stream->m_IsLooping = isLooping;
    // SDL converts in place, so the buffer must have room for the widest step: mono with a
    // `len_mult` of 2 takes 4096 * 2 * 2 = 16384 bytes.
    const int growth = stream->m_Converter.needed ? stream->m_Converter.len_mult : 1;
    stream->m_Block.resize(kBlockFrames * stream->m_FrameBytes * static_cast<std::size_t>(growth));
    return stream;
}

SdlSoundStream::~SdlSoundStream() {
    if (m_File)
        SDL_RWclose(m_File);
}

void SdlSoundStream::Read(std::uint8_t* into, std::size_t bytes) {
    while (bytes > 0) {
        // A request may span several blocks, and what is left of a block waits for the next call.
        if (m_BlockAt == m_BlockEnd && !ReadBlock()) {
            std::memset(into, 0, bytes);
            return;
        }
        const std::size_t piece = std::min(bytes, m_BlockEnd - m_BlockAt);
        std::memcpy(into, m_Block.data() + m_BlockAt, piece);
        m_BlockAt += piece;
        into += piece;
        bytes -= piece;
    }
}

bool SdlSoundStream::ReadBlock() {
    if (m_ReadBytes == m_DataBytes) {
        // An empty sound must end even when looping, or `Read` would go round forever on blocks of
        // no bytes.
        if (!m_IsLooping || m_DataBytes == 0)
            return false;
        m_ReadBytes = 0;
    }
    // A block never runs over the last sample, so that the loop's first sample follows it.
    const std::size_t wanted = std::min(kBlockFrames * m_FrameBytes, m_DataBytes - m_ReadBytes);
    // A failure here leaves `m_ReadBytes` alone, so the next call tries the same block again.
    if (SDL_RWseek(m_File, m_DataStart + static_cast<Sint64>(m_ReadBytes), RW_SEEK_SET) < 0 ||
        SDL_RWread(m_File, m_Block.data(), 1, wanted) != wanted)
        return false;
    m_ReadBytes += wanted;
    m_BlockAt = 0;
    m_BlockEnd = wanted;
    if (m_Converter.needed) {
        m_Converter.buf = m_Block.data();
        m_Converter.len = static_cast<int>(wanted);
        if (SDL_ConvertAudio(&m_Converter) < 0)
            return false;
        // The block's marks count converted bytes, while `m_ReadBytes` counts bytes of the file.
        m_BlockEnd = static_cast<std::size_t>(m_Converter.len_cvt);
    }
    return true;
}

} // namespace quorin
