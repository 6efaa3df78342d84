/*
 * Turns a WAV file, optionally chosen by a JSON descriptor, into interleaved float samples that
 * the mixer reads directly. Load picks the file, the path overload of LoadWav checks its size and
 * reads it, and the byte overload checks the headers, lets SDL decode and converts the result to
 * floats. The decoded fields are written only after the last step that can fail. Asset lookups by
 * name reach Load through the loader registered at the end.
 */
#include "engine/audio/audio_clip.h"

#include <SDL2/SDL.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/core/assets.h"
#include "engine/core/log.h"
#include "engine/services/content_file.h"

namespace engine {

std::shared_ptr<AudioClip> AudioClip::Create(std::string clipName, float clipLength) {
    auto clip = std::make_shared<AudioClip>();
    clip->name = std::move(clipName);
    clip->length = clipLength;
    return clip;
}

namespace {

// SDL sizes its buffers from the WAV's chunk headers, so those are checked against the bytes first.
constexpr size_t kMaxWavBytes = size_t{256} << 20;
constexpr double kMaxWavSeconds = 600.0;  // longer than any music track
constexpr uint16_t kPcm = 1, kFloat = 3, kExtensible = 0xFFFE;

uint16_t Le16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | p[1] << 8); }
// Built from single bytes, so neither the host's byte order nor the alignment of p matters: 44 AC
// 00 00 gives 0xAC44, which is 44100.
uint32_t Le32(const uint8_t* p) { return Le16(p) | static_cast<uint32_t>(Le16(p + 2)) << 16; }

// Points into the caller's byte vector and owns nothing, so it must not outlive it. Null data
// means the chunk was not found.
struct WavChunk {
    const uint8_t* data = nullptr;
    uint32_t size = 0;
};

// Every chunk must lie inside the RIFF chunk, and that inside the file.
bool FindWavChunks(const std::vector<uint8_t>& d, WavChunk& fmt, WavChunk& samples, std::string& error) {
    if (d.size() < 12 || std::memcmp(d.data(), "RIFF", 4) != 0 || std::memcmp(d.data() + 8, "WAVE", 4) != 0) {
        error = "not a RIFF WAVE file";
        return false;
    }
    // The stored size leaves out the eight bytes of tag and size before it. The sum is 64-bit
    // because a size near 4 GiB would wrap round to a small number in 32 bits.
    uint64_t riffEnd = 8 + static_cast<uint64_t>(Le32(d.data() + 4));
    if (riffEnd > d.size()) {
        error = "the RIFF chunk claims " + std::to_string(riffEnd) + " bytes, the file has " + std::to_string(d.size());
        return false;
    }
    // A header is read only when all eight of its bytes lie before riffEnd; a shorter tail ends
    // the walk without an error.
    for (uint64_t at = 12; at + 8 <= riffEnd;) {
        const uint8_t* header = d.data() + at;
        uint32_t size = Le32(header + 4);
        if (at + 8 + size > riffEnd) {
            error = "chunk '" + std::string(reinterpret_cast<const char*>(header), 4) + "' at byte " +
                    std::to_string(at) + " claims " + std::to_string(size) + " bytes, past the end of the file";
            return false;
        }
        WavChunk chunk{header + 8, size};
        // The first chunk of each kind wins and later duplicates are passed over. An empty chunk
        // still counts as found, since its pointer is not null.
        if (std::memcmp(header, "fmt ", 4) == 0 && !fmt.data) fmt = chunk;
        if (std::memcmp(header, "data", 4) == 0 && !samples.data) samples = chunk;
        // RIFF pads chunks to an even length without counting the pad byte: a size of 5 moves on
        // by 8 + 5 + 1 = 14.
        at += 8 + size + (size & 1);
    }
    if (!fmt.data || !samples.data) error = fmt.data ? "no data chunk" : "no fmt chunk";
    return fmt.data && samples.data;
}

// Plain PCM or float only: compressed formats decode to many times their size.
bool CheckWavFormat(const WavChunk& fmt, const WavChunk& samples, std::string& error) {
    // The furthest field read unconditionally, the bit depth, takes bytes 14 and 15, hence the
    // minimum of 16.
    if (fmt.size < 16) {
        error = "the fmt chunk is " + std::to_string(fmt.size) + " bytes, under 16";
        return false;
    }
    uint16_t tag = Le16(fmt.data), channels = Le16(fmt.data + 2), bits = Le16(fmt.data + 14);
    uint32_t rate = Le32(fmt.data + 4);
    // The extensible format keeps its real tag at byte 24, so 26 bytes are needed to read it. A
    // shorter chunk keeps the tag 0xFFFE and is refused just below.
    if (tag == kExtensible && fmt.size >= 26) tag = Le16(fmt.data + 24);
    if (tag != kPcm && tag != kFloat) {
        error = "format " + std::to_string(tag) + " is not PCM or float";
        return false;
    }
    // These ranges also guard the division that follows: a frame is at least one byte and the rate
    // at least 1.
    if (channels < 1 || channels > 8 || rate < 1 || rate > 192000 || bits < 8 || bits > 32 || bits % 8 != 0) {
        error = std::to_string(channels) + " channels of " + std::to_string(bits) + "-bit samples at " +
                std::to_string(rate) + " Hz is not a sound this game plays";
        return false;
    }
    // Data bytes over bytes per frame, then over the rate: 1920000 bytes of 16-bit stereo at 48000
    // Hz are 480000 frames, or 10 seconds.
    double seconds = static_cast<double>(samples.size / (channels * bits / 8)) / rate;
    if (seconds > kMaxWavSeconds) {
        error = std::to_string(static_cast<long long>(seconds)) + " seconds long, over the limit of " +
                std::to_string(static_cast<int>(kMaxWavSeconds));
        return false;
    }
    return true;
}

// The limit also keeps the byte count within the int that SDL_RWFromConstMem takes.
bool WavSizeAllowed(uint64_t bytes, std::string& error) {
    if (bytes <= kMaxWavBytes) return true;
    error = "the file is " + std::to_string(bytes >> 20) + " MiB, over the limit of " + std::to_string(kMaxWavBytes >> 20);
    return false;
}

}  // namespace

bool AudioClip::LoadWav(const std::vector<uint8_t>& bytes, std::string& error) {
    WavChunk fmt, data;
    // The order matters: CheckWavFormat reads through fmt.data, which is set only once
    // FindWavChunks has succeeded.
    if (!WavSizeAllowed(bytes.size(), error) || !FindWavChunks(bytes, fmt, data, error) || !CheckWavFormat(fmt, data, error)) return false;
    SDL_AudioSpec format;
    Uint8* buffer = nullptr;
    Uint32 size = 0;
    // The argument 1 has SDL close the stream itself, on failure too. The decoded buffer belongs
    // to SDL and goes back through SDL_FreeWAV on both paths below.
    if (!SDL_LoadWAV_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1, &format, &buffer, &size)) {
        error = SDL_GetError();
        return false;
    }
    // Convert whatever the file holds to interleaved floats at its own rate.
    SDL_AudioCVT cvt;
    if (SDL_BuildAudioCVT(&cvt, format.format, format.channels, format.freq, AUDIO_F32SYS, format.channels, format.freq) < 0) {
        error = SDL_GetError();
        SDL_FreeWAV(buffer);
        return false;
    }
    // SDL converts in place, so the buffer must have room for the largest intermediate result, len
    // times len_mult; 16-bit samples, for one, double in size as floats.
    std::vector<Uint8> work(static_cast<size_t>(size) * (cvt.len_mult > 0 ? cvt.len_mult : 1));
    std::copy(buffer, buffer + size, work.begin());
    SDL_FreeWAV(buffer);
    cvt.buf = work.data();
    cvt.len = static_cast<int>(size);
    if (cvt.needed && SDL_ConvertAudio(&cvt) < 0) {
        error = SDL_GetError();
        return false;
    }
    // When no conversion is needed the data is already float and len is its size; len_cvt counts
    // only after a conversion.
    size_t count = static_cast<size_t>(cvt.needed ? cvt.len_cvt : cvt.len) / sizeof(float);
    samples.assign(reinterpret_cast<const float*>(work.data()), reinterpret_cast<const float*>(work.data()) + count);
    frequency = format.freq;
    channels = format.channels;
    // Samples are counted across channels, so they are divided down to frames first: 96000 floats
    // in stereo at 48000 Hz last 1 second.
    length = channels > 0 && frequency > 0 ? static_cast<float>(count / channels) / frequency : 0.f;
    return true;
}

bool AudioClip::LoadWav(const std::string& path, std::string& error) {
    std::error_code failed;
    auto size = std::filesystem::file_size(path, failed);
    std::ifstream in(path, std::ios::binary);
    if (failed || !in) {
        error = "cannot open the file";
        return false;
    }
    // Checked before reading, so an oversized file is never pulled into memory. The byte overload
    // checks again, for callers that pass bytes directly.
    if (!WavSizeAllowed(size, error)) return false;
    if (!LoadWav(std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()), error))
        return false;
    file = path;
    return true;
}

std::shared_ptr<AudioClip> AudioClip::Load(const std::string& directory, const std::string& clipName) {
    std::string descriptor = directory + "/" + clipName + ".json", wav = directory + "/" + clipName + ".wav";
    // Comes before the first look at the disk, as the name becomes part of both paths.
    if (std::string problem = UnsafeNameProblem(clipName); !problem.empty()) {
        Debug::LogError("audio clip " + problem);
        return nullptr;
    }
    auto clip = Create(clipName, 0.f);
    std::string error;
    if (std::filesystem::exists(descriptor)) {
        nlohmann::json j;
        if (!ReadJsonFile(descriptor, j, error)) {
            Debug::LogError("audio clip " + error);
            return nullptr;
        }
        if (!j.is_object() || (j.contains("length") && !j["length"].is_number()) ||
            (j.contains("file") && !j["file"].is_string())) {
            Debug::LogError("audio clip " + descriptor + ": expected {\"length\": seconds, \"file\": \"name.wav\"}");
            return nullptr;
        }
        clip->length = j.value("length", 0.f);
        // A descriptor without a sound file gives a clip with a length and no samples: sources
        // keep time with it, and MixClip skips it.
        if (!j.contains("file")) return clip;
        auto file = SafeJoin(directory, j["file"].get<std::string>(), error);
        if (!file) {
            Debug::LogError("audio clip " + descriptor + ": /file: " + error);
            return nullptr;
        }
        wav = *file;
    } else if (!std::filesystem::exists(wav)) {
        Debug::LogError("audio clip " + clipName + ": neither " + descriptor + " nor " + wav + " exists");
        return nullptr;
    }
    // With a sound file, its own length counts.
    if (!clip->LoadWav(wav, error)) {
        Debug::LogError("audio clip " + wav + ": " + error);
        return nullptr;
    }
    return clip;
}

// The initialiser exists for its side effect: it registers the loader before main code asks for
// clips.
static const bool kClipLoader = Assets::RegisterLoader<AudioClip>(
    [](const std::string& name) { return AudioClip::Load(ContentPath("audio"), name); });

}  // namespace engine
