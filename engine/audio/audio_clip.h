#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

// A sound by name: its length and, when it has a sound file, the decoded samples the mixer plays.
// Loaded from <content>/audio/<Name>.json ({"length": s, "file": "x.wav"}) or <content>/audio/<Name>.wav.
class AudioClip {
public:
    std::string name;
    float length = 0.f;  // seconds
    std::string file;    // empty for a clip without sound data
    int frequency = 0;
    int channels = 0;
    std::vector<float> samples;  // interleaved, -1..1

    static std::shared_ptr<AudioClip> Create(std::string name, float length);
    // Decodes a WAV file's bytes (PCM or float, up to ten minutes, chunks checked against the file before
    // decoding); false with a reason when it cannot, the clip left as it was.
    bool LoadWav(const std::vector<uint8_t>& bytes, std::string& error);
    bool LoadWav(const std::string& path, std::string& error);
    // Null with an error logged (file and reason) when neither file is there or one is malformed.
    static std::shared_ptr<AudioClip> Load(const std::string& directory, const std::string& name);
};

}  // namespace engine
