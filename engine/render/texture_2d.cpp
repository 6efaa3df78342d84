#include "engine/render/texture_2d.h"

#include <algorithm>
#include <climits>
#include <fstream>
#include <iterator>
#include <stdexcept>

#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#include <stb_image.h>

#include "engine/core/assets.h"
#include "engine/core/log.h"
#include "engine/services/content_file.h"

namespace engine {
namespace {

// Larger than any texture the game ships. Checked from the header before decoding, so a few hundred bytes
// of file can't ask for gigabytes.
constexpr int kMaxSide = 8192;
constexpr size_t kMaxDecodedBytes = size_t{64} << 20;  // of RGBA pixels

bool SizeAllowed(int w, int h, std::string& error) {
    if (w <= kMaxSide && h <= kMaxSide && static_cast<size_t>(w) * h * 4 <= kMaxDecodedBytes) return true;
    error = std::to_string(w) + " x " + std::to_string(h) + " pixels is over the limit (" + std::to_string(kMaxSide) +
            " a side, " + std::to_string(kMaxDecodedBytes >> 20) + " MiB decoded)";
    return false;
}

// stb_image copies an empty first image-data chunk into a buffer it has not made yet (a null pointer);
// encoders never write one, so such a file is refused before decoding.
// What stb_image would trip over in a PNG's chunks: an empty image data chunk, or a chunk that claims more
// bytes than the file holds (stb_image grows its buffer to the claimed size before reading).
std::string PngChunkFault(const std::vector<uint8_t>& bytes) {
    static const uint8_t kSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    if (bytes.size() < 8 || !std::equal(std::begin(kSignature), std::end(kSignature), bytes.begin())) return {};
    for (size_t at = 8; at + 8 <= bytes.size();) {
        uint32_t length = uint32_t{bytes[at]} << 24 | uint32_t{bytes[at + 1]} << 16 | uint32_t{bytes[at + 2]} << 8 |
                          uint32_t{bytes[at + 3]};
        const bool data = std::equal(bytes.begin() + at + 4, bytes.begin() + at + 8, "IDAT");
        if (length == 0 && data) return "an empty image data chunk";
        if (data && size_t{12} + length > bytes.size() - at) return "an image data chunk longer than the file";
        if (std::equal(bytes.begin() + at + 4, bytes.begin() + at + 8, "IEND")) return {};
        at += size_t{12} + length;
    }
    return {};
}

// stb_image does not always say why it failed.
std::string FailureReason() {
    const char* reason = stbi_failure_reason();
    return reason && *reason ? reason : "not an image stb_image can read";
}

}  // namespace

Texture2D::Texture2D(int width, int height) : width_(width), height_(height) {
    if (width <= 0 || height <= 0) throw std::invalid_argument("Texture2D: width and height must be positive");
    pixels_.assign(static_cast<size_t>(width) * height, Color32(255, 255, 255, 255));
}

Color Texture2D::GetPixel(int x, int y) const {
    x = std::clamp(x, 0, width_ - 1);
    y = std::clamp(y, 0, height_ - 1);
    return pixels_[static_cast<size_t>(y) * width_ + x];
}

void Texture2D::SetPixel(int x, int y, Color color) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    pixels_[static_cast<size_t>(y) * width_ + x] = Color32(color);
}

bool Texture2D::LoadImage(const std::vector<uint8_t>& bytes, std::string& error) {
    if (bytes.size() > static_cast<size_t>(INT_MAX)) {
        error = "the file is over 2 GiB";
        return false;
    }
    int w = 0, h = 0, channels = 0, size = static_cast<int>(bytes.size());
    if (!stbi_info_from_memory(bytes.data(), size, &w, &h, &channels)) {
        error = FailureReason();
        return false;
    }
    if (std::string fault = PngChunkFault(bytes); !fault.empty()) {
        error = fault;
        return false;
    }
    if (!SizeAllowed(w, h, error)) return false;
    stbi_uc* data = stbi_load_from_memory(bytes.data(), size, &w, &h, &channels, 4);
    if (!data) {
        error = FailureReason();
        return false;
    }
    width_ = w, height_ = h;
    pixels_.resize(static_cast<size_t>(w) * h);
    // Files store the top row first; pixel rows here count up from the bottom.
    for (int row = 0; row < h; ++row)
        for (int x = 0; x < w; ++x) {
            const stbi_uc* p = data + (static_cast<size_t>(h - 1 - row) * w + x) * 4;
            pixels_[static_cast<size_t>(row) * w + x] = Color32(p[0], p[1], p[2], p[3]);
        }
    stbi_image_free(data);
    Apply();
    return true;
}

std::shared_ptr<Texture2D> Texture2D::LoadFile(const std::string& path, const std::string& textureName) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        Debug::LogError("texture " + path + ": cannot open the file");
        return nullptr;
    }
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    auto texture = std::make_shared<Texture2D>(1, 1);
    std::string error;
    if (!texture->LoadImage(bytes, error)) {
        Debug::LogError("texture " + path + ": " + error);
        return nullptr;
    }
    texture->name = textureName;
    return texture;
}

static const bool kTextureLoader = Assets::RegisterLoader<Texture2D>([](const std::string& name) {
    auto path = NamedContentFile("textures", name, ".png");
    return path ? Texture2D::LoadFile(*path, name) : nullptr;
});

}  // namespace engine
