/*
 * Builds a tiny PNG and a tiny WAV in memory: the first is copied from a table, the second put
 * together field by field with PutLittle.
 */
#include "fuzz/support/fuzz_media.h"

#include <cstdint>

namespace fuzz {

namespace {
// Appends the low bytes of value, lowest first, whatever the host's byte order: 8000 (0x1f40) in 4
// bytes gives 40 1f 00 00.
void PutLittle(std::string& out, uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out += static_cast<char>((value >> (8 * i)) & 0xff);
}
}  // namespace

std::string FuzzMedia::Png() {
    static const unsigned char kBytes[] = {
        0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0x00, 0x00, 0x00, 0x0d, 0x49, 0x48, 0x44, 0x52, 0x00, 0x00,
        0x00, 0x02, 0x00, 0x00, 0x00, 0x02, 0x08, 0x06, 0x00, 0x00, 0x00, 0x72, 0xb6, 0x0d, 0x24, 0x00, 0x00, 0x00,
        0x15, 0x49, 0x44, 0x41, 0x54, 0x78, 0x9c, 0x63, 0xf8, 0xcf, 0xc0, 0xf0, 0x1f, 0x08, 0x1b, 0x18, 0x80, 0x34,
        0x08, 0x30, 0x00, 0x00, 0x43, 0xd3, 0x08, 0x79, 0xc9, 0x15, 0x1c, 0x0f, 0x00, 0x00, 0x00, 0x00, 0x49, 0x45,
        0x4e, 0x44, 0xae, 0x42, 0x60, 0x82};
    // The explicit length keeps the zero bytes in the table; without it the string would end at
    // the first one.
    return std::string(reinterpret_cast<const char*>(kBytes), sizeof kBytes);
}

std::string FuzzMedia::Wav() {
    constexpr uint32_t kSamples = 8, kRate = 8000, kDataBytes = kSamples * 2;
    std::string out = "RIFF";
    // Counts what follows this field: 36 header bytes plus 16 of data make 52, in a file of 60.
    PutLittle(out, 36 + kDataBytes, 4);
    out += "WAVEfmt ";
    PutLittle(out, 16, 4);         // format chunk size
    PutLittle(out, 1, 2);          // PCM
    PutLittle(out, 1, 2);          // mono
    PutLittle(out, kRate, 4);
    PutLittle(out, kRate * 2, 4);  // bytes per second
    PutLittle(out, 2, 2);          // block align
    PutLittle(out, 16, 2);         // bits per sample
    out += "data";
    PutLittle(out, kDataBytes, 4);
    // The samples climb from 0 to 28000, within the signed 16-bit range.
    for (uint32_t i = 0; i < kSamples; ++i) PutLittle(out, i * 4000, 2);
    return out;
}

}  // namespace fuzz
