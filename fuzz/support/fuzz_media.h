#pragma once
#include <string>

namespace fuzz {

// Small valid media files for targets whose input names a texture or a sound file beside it.
struct FuzzMedia {
    // A 2x2 RGBA PNG.
    static std::string Png();
    // Eight samples of 16-bit mono PCM at 8000 Hz.
    static std::string Wav();
};

}  // namespace fuzz
