/*
 * Converts sounds between float samples and Ogg Vorbis in memory, and handles the small entry that
 * stands for a sound in a package. Both codec functions run libsndfile over a growable byte buffer
 * through callbacks, so no file on disk is involved. Decoding a clip reads its length alone; the
 * compressed samples are fetched from the package separately, on request.
 */
#include "engine/audio/audio_clip.h"

#include <sndfile.h>

#include "engine/assets/package.h"
#include "engine/core/error.h"

namespace engine {
namespace {

constexpr int kLongestSeconds = 600;
/// The Vorbis encoder keeps what it is handed on the stack.
constexpr sf_count_t kChunkFrames = 4096;

// The library gets this object's address as its user data, so it must stay in place and outlive
// the handle from Open().
struct MemoryFile {
    static MemoryFile& Of(void* file) { return *static_cast<MemoryFile*>(file); }

    static sf_count_t Length(void* file) { return std::ssize(Of(file).bytes); }
    static sf_count_t Tell(void* file) { return Of(file).position; }
    // Clamping keeps position within the bytes, so the count left in Read() can't go negative.
    static sf_count_t Seek(sf_count_t offset, int whence, void* file) {
        const sf_count_t origin = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? Tell(file) : Length(file);
        return Of(file).position = std::clamp<sf_count_t>(origin + offset, 0, Length(file));
    }
    static sf_count_t Read(void* to, sf_count_t count, void* file) {
        count = std::min(count, Length(file) - Tell(file));
        std::copy_n(Of(file).bytes.begin() + Tell(file), count, static_cast<std::uint8_t*>(to));
        Of(file).position += count;
        return count;
    }
    // Overwrites in place and grows only past the end: with 10 bytes, 4 written at 8 make 12, but
    // 4 written at 2 leave 10.
    static sf_count_t Write(const void* from, sf_count_t count, void* file) {
        Of(file).bytes.resize(std::max(Length(file), Tell(file) + count));
        std::copy_n(static_cast<const std::uint8_t*>(from), count, Of(file).bytes.begin() + Tell(file));
        Of(file).position += count;
        return count;
    }

    std::unique_ptr<SNDFILE, int (*)(SNDFILE*)> Open(int mode, SF_INFO& info) {
        SF_VIRTUAL_IO io{Length, Seek, Read, Write, Tell};
        return {sf_open_virtual(&io, mode, &info, this), sf_close};
    }

    Bytes bytes;
    sf_count_t position = 0;
};

}  // namespace

Bytes EncodeOgg(const Waveform& waveform) {
    MemoryFile memory;
    SF_INFO info{
        .samplerate = Waveform::kRate, .channels = waveform.channels, .format = SF_FORMAT_OGG | SF_FORMAT_VORBIS};
    auto file = memory.Open(SFM_WRITE, info);
    if (!file) Fail("can't encode a sound: {}", sf_strerror(nullptr));
    const auto frames = static_cast<sf_count_t>(waveform.Frames());
    for (sf_count_t done = 0; done < frames; done += kChunkFrames) {
        sf_writef_float(file.get(), &waveform.samples[done * waveform.channels], std::min(kChunkFrames, frames - done));
    }
    // Closing makes the encoder write out what it still holds, so it must come before the bytes
    // are taken.
    file.reset();
    return std::move(memory.bytes);
}

Waveform DecodeOgg(ByteSpan ogg) {
    // The library would try its hand at any format it knows.
    if (!AsText(ogg).starts_with("OggS")) Fail("the sound is not an Ogg file");
    MemoryFile memory{Bytes(ogg.begin(), ogg.end())};
    SF_INFO info{};
    const auto file = memory.Open(SFM_READ, info);
    // Checked before the samples are allocated: at most 600 * 44100 = 26,460,000 frames.
    if (!file || info.frames <= 0 || info.frames > std::int64_t{kLongestSeconds} * Waveform::kRate)
        Fail("the sound is damaged");
    if (info.samplerate != Waveform::kRate || info.channels > 2) Fail("the sound is not mono or stereo at 44.1 kHz");
    Waveform waveform{info.channels, std::vector<float>(info.frames * info.channels)};
    if (sf_readf_float(file.get(), waveform.samples.data(), info.frames) != info.frames) Fail("the sound is cut short");
    return waveform;
}

Bytes AudioClip::Encode(float seconds) {
    ByteWriter writer;
    writer.Write(seconds);
    return writer.bytes;
}

std::shared_ptr<AudioClip> AudioClip::Decode(Bytes bytes, Package& package) {
    auto clip = std::make_shared<AudioClip>();
    clip->seconds = ByteReader(bytes).Read<float>();
    // Put as a negation so that NaN fails too.
    if (!(clip->seconds > 0 && clip->seconds <= kLongestSeconds)) Fail("the sound's length is damaged");
    // Keeps the package open for ReadOgg() as long as the clip lives.
    clip->package = package.shared_from_this();
    return clip;
}

// Package::Load() sets the name only after Decode() returns, so this can't be called from there.
Bytes AudioClip::ReadOgg() const {
    return package->Read(fmt::format("{}.{}", name, kSamplesExtension));
}

}  // namespace engine
