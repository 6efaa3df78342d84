#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/color32.h"

namespace engine {

// An image with pixels the game can read and write on the CPU; (0, 0) is the bottom-left pixel.
// Loaded from <content>/textures/<Name>.png or made in code.
class Texture2D {
public:
    Texture2D(int width, int height);

    std::string name;

    int width() const { return width_; }
    int height() const { return height_; }
    // Coordinates outside the image read the nearest edge pixel.
    Color GetPixel(int x, int y) const;
    // Coordinates outside the image are ignored.
    void SetPixel(int x, int y, Color color);
    const std::vector<Color32>& pixels() const { return pixels_; }
    // Hands the written pixels to the renderer; version() tells it that they changed.
    void Apply() { ++version_; }
    uint64_t version() const { return version_; }

    // A PNG file's bytes; false with a reason when they can't be decoded or the image is over 8192 pixels a
    // side or 64 MiB of pixels (checked before decoding). The image is left as it was on failure.
    bool LoadImage(const std::vector<uint8_t>& bytes, std::string& error);
    // Null with an error logged (file and reason) when missing or unreadable.
    static std::shared_ptr<Texture2D> LoadFile(const std::string& path, const std::string& name);

private:
    int width_ = 0, height_ = 0;
    std::vector<Color32> pixels_;
    uint64_t version_ = 0;
};

}  // namespace engine
