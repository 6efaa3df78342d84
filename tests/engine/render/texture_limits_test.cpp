#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <vector>

#include "engine/core/log.h"
#include "engine/render/texture_2d.h"

namespace engine {
namespace {

void Put32(std::vector<uint8_t>& out, uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<uint8_t>(v >> shift));
}

// A PNG that is only a signature and a header: enough for the size to be read, no pixels to decode.
std::vector<uint8_t> PngHeader(uint32_t width, uint32_t height, uint8_t colourType) {
    std::vector<uint8_t> png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    Put32(png, 13);
    png.insert(png.end(), {'I', 'H', 'D', 'R'});
    Put32(png, width);
    Put32(png, height);
    png.insert(png.end(), {8, colourType, 0, 0, 0});
    Put32(png, 0);  // the checksum goes unchecked
    return png;
}

TEST(TextureLimits, ImagesTooLargeAreRefusedFromTheHeaderAlone) {
    const struct {
        uint32_t width, height;
        uint8_t colourType;
        bool overLimit;
    } cases[] = {
        {20000, 20000, 0, true},  // grey: 400 MB of pixels, 1.6 GB once expanded to RGBA
        {9000, 1, 6, true},       // one side too long
        {4096, 4097, 6, true},    // just over 64 MiB of RGBA
        {8192, 2048, 0, false},   // exactly 64 MiB: allowed, then fails for want of pixel data
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
        Texture2D texture(1, 1);
        std::string error;
        EXPECT_FALSE(texture.LoadImage(PngHeader(c.width, c.height, c.colourType), error));
        EXPECT_EQ(error.find("over the limit") != std::string::npos, c.overLimit) << error;
        EXPECT_EQ(texture.width(), 1) << "a refused image leaves the texture as it was";
        EXPECT_EQ(texture.pixels().size(), 1u);
    }
}

TEST(TextureLimits, ARefusedFileIsNamedInTheLog) {
    auto path = std::filesystem::temp_directory_path() / ("huge_" + std::to_string(::getpid()) + ".png");
    auto bytes = PngHeader(30000, 30000, 0);
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    LogCapture log;
    EXPECT_EQ(Texture2D::LoadFile(path.string(), "Huge"), nullptr);
    EXPECT_TRUE(log.Contains(path.string() + ": 30000 x 30000 pixels is over the limit"));
    std::filesystem::remove(path);
}

std::vector<uint8_t> FromHex(const std::string& hex) {
    std::vector<uint8_t> bytes;
    for (size_t i = 0; i + 1 < hex.size(); i += 2) bytes.push_back(static_cast<uint8_t>(std::stoi(hex.substr(i, 2), nullptr, 16)));
    return bytes;
}

// Files the fuzzer found: stb_image gave no reason for the first, and copied into a null buffer for the second.
TEST(TextureLimits, DamagedPngsAreRefusedWithAReason) {
    const char* files[] = {
        "89504e470d0a1a0a0000000d49484452000000020000000208060000002b002400b600721549444154789c63f8cfc0f01f081b9880340830000043e5087b701cd19e0000000049454e44ae426082",
        "89504e470d0a1a0a0000000d49484452000000010000000210020000004f0000000000000049444154789c63606064626166e765e0e406e2666300015000461988a0e5004e490000004544ae426082",
    };
    for (const char* hex : files) {
        SCOPED_TRACE(hex);
        Texture2D texture(1, 1);
        std::string error;
        EXPECT_FALSE(texture.LoadImage(FromHex(hex), error));
        EXPECT_FALSE(error.empty());
    }
}

// A small file whose image data chunk claims a gigabyte: refused before anything is allocated for it.
TEST(TextureLimits, AnImageDataChunkLongerThanTheFileIsRefused) {
    std::vector<uint8_t> png = PngHeader(2, 2, 6);
    Put32(png, 0x3FFFFFFF);
    png.insert(png.end(), {'I', 'D', 'A', 'T', 0x78, 0x9C, 0x63, 0x60});
    Texture2D texture(1, 1);
    std::string error;
    EXPECT_FALSE(texture.LoadImage(png, error));
    EXPECT_EQ(error, "an image data chunk longer than the file");
}

}  // namespace
}  // namespace engine
