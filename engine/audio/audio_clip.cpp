#include "engine/audio/audio_clip.h"

#include <SDL2/SDL.h>

#include <filesystem>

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

bool AudioClip::LoadWav(const std::string& path, std::string& error) {
    SDL_AudioSpec format;
    Uint8* buffer = nullptr;
    Uint32 bytes = 0;
    if (!SDL_LoadWAV(path.c_str(), &format, &buffer, &bytes)) {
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
    std::vector<Uint8> work(static_cast<size_t>(bytes) * (cvt.len_mult > 0 ? cvt.len_mult : 1));
    std::copy(buffer, buffer + bytes, work.begin());
    SDL_FreeWAV(buffer);
    cvt.buf = work.data();
    cvt.len = static_cast<int>(bytes);
    if (cvt.needed && SDL_ConvertAudio(&cvt) < 0) {
        error = SDL_GetError();
        return false;
    }
    size_t count = static_cast<size_t>(cvt.needed ? cvt.len_cvt : cvt.len) / sizeof(float);
    samples.assign(reinterpret_cast<const float*>(work.data()), reinterpret_cast<const float*>(work.data()) + count);
    frequency = format.freq;
    channels = format.channels;
    length = channels > 0 && frequency > 0 ? static_cast<float>(count / channels) / frequency : 0.f;
    file = path;
    return true;
}

std::shared_ptr<AudioClip> AudioClip::Load(const std::string& directory, const std::string& clipName) {
    std::string descriptor = directory + "/" + clipName + ".json", wav = directory + "/" + clipName + ".wav";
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

static const bool kClipLoader = Assets::RegisterLoader<AudioClip>(
    [](const std::string& name) { return AudioClip::Load(ContentPath("audio"), name); });

}  // namespace engine
