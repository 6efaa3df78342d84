/*
 * Turns values into preference entries and back. Arrays become a block whose first byte names the
 * element type, which Store writes as Base64 text; reading goes through Load, then checks the
 * size, then the tag, and only then decodes the elements. Vectors and rotations travel as float
 * arrays and so share those checks, while a single boolean skips the blocks and is kept as an
 * integer.
 */
#include "game/core/stored_encoding.h"

#include <bit>
#include <optional>

#include "engine/core/log.h"
#include "engine/math/quaternion_math.h"
#include "engine/services/player_prefs.h"
#include "game/core/base64.h"

namespace game {

namespace {
constexpr size_t kBoolHeader = 5;  // tag and a 32-bit count

// Shifting puts the lowest byte first whatever the host's byte order: 0x01020304 is written as 04
// 03 02 01. The caller must have sized the buffer to hold four bytes from at.
void PutUint32(std::vector<uint8_t>& out, size_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i) out[at + i] = static_cast<uint8_t>(v >> (8 * i));
}

uint32_t GetUint32(const std::vector<uint8_t>& in, size_t at) {
    uint32_t v = 0;
    // Widened before the shift, since a byte of 0x80 or more moved up by 24 would not fit a signed
    // int.
    for (int i = 0; i < 4; ++i) v |= static_cast<uint32_t>(in[at + i]) << (8 * i);
    return v;
}

void Store(const std::string& key, const std::vector<uint8_t>& block) {
    engine::PlayerPrefs::SetString(key, Base64::Encode(block));
}

void LogCorrupt(const std::string& key) { engine::Debug::LogError("Corrupt preference file for " + key); }

// The stored block under key; nothing when the key is missing or the text is not Base64 (logged).
std::optional<std::vector<uint8_t>> Load(const std::string& key) {
    // A key that was never stored is an ordinary case and logs nothing.
    if (!engine::PlayerPrefs::HasKey(key)) return std::nullopt;
    auto block = Base64::Decode(engine::PlayerPrefs::GetString(key));
    if (!block) LogCorrupt(key);
    return block;
}
}  // namespace

void StoredEncoding::SetBool(const std::string& key, bool value) { engine::PlayerPrefs::SetInt(key, value ? 1 : 0); }

bool StoredEncoding::GetBool(const std::string& key) { return engine::PlayerPrefs::GetInt(key, 0) == 1; }

std::vector<uint8_t> StoredEncoding::FloatBlock(const std::vector<float>& values) {
    // One tag byte plus four per value, so a Vector3 takes 13 bytes.
    std::vector<uint8_t> block(1 + 4 * values.size());
    block[0] = static_cast<uint8_t>(EncodingTag::Float);
    // Copying the bit pattern brings each float back exactly, with no rounding through text.
    for (size_t i = 0; i < values.size(); ++i) PutUint32(block, 1 + 4 * i, std::bit_cast<uint32_t>(values[i]));
    return block;
}

std::vector<uint8_t> StoredEncoding::BoolBlock(const std::vector<bool>& values) {
    // The flag bytes are rounded up: 10 flags need 2, making a block of 7. They start at zero, so
    // only true flags have to be written.
    std::vector<uint8_t> block(kBoolHeader + (values.size() + 7) / 8);
    block[0] = static_cast<uint8_t>(EncodingTag::Bool);
    PutUint32(block, 1, static_cast<uint32_t>(values.size()));
    // Flag i is bit i % 8 of data byte i / 8, lowest bit first; flag 9 is bit 1 of the second
    // byte.
    for (size_t i = 0; i < values.size(); ++i)
        if (values[i]) block[kBoolHeader + i / 8] |= static_cast<uint8_t>(1u << (i % 8));
    return block;
}

void StoredEncoding::SetFloatArray(const std::string& key, const std::vector<float>& values) {
    Store(key, FloatBlock(values));
}

std::vector<float> StoredEncoding::GetFloatArray(const std::string& key) {
    auto block = Load(key);
    if (!block) return {};
    // The empty test must come first, because size() - 1 would wrap around on an unsigned zero.
    if (block->empty() || (block->size() - 1) % 4 != 0) {
        LogCorrupt(key);
        return {};
    }
    // The size alone can't tell the types apart: an empty boolean array is 5 bytes, which would
    // also fit one float.
    if ((*block)[0] != static_cast<uint8_t>(EncodingTag::Float)) {
        engine::Debug::LogError(key + " is not a Float array");
        return {};
    }
    std::vector<float> values((block->size() - 1) / 4);
    for (size_t i = 0; i < values.size(); ++i) values[i] = std::bit_cast<float>(GetUint32(*block, 1 + 4 * i));
    return values;
}

void StoredEncoding::SetVector3(const std::string& key, engine::Vector3 value) {
    SetFloatArray(key, {value.x, value.y, value.z});
}

engine::Vector3 StoredEncoding::GetVector3(const std::string& key) {
    auto f = GetFloatArray(key);
    // A missing, damaged or too short entry gives the zero vector; values past the third are
    // ignored.
    return f.size() < 3 ? engine::Vector3(0.f) : engine::Vector3(f[0], f[1], f[2]);
}

void StoredEncoding::SetQuaternion(const std::string& key, engine::Quaternion value) {
    SetFloatArray(key, {value.x, value.y, value.z, value.w});
}

engine::Quaternion StoredEncoding::GetQuaternion(const std::string& key) {
    auto f = GetFloatArray(key);
    // Falls back to the identity, as four zeros would not be a rotation.
    return f.size() < 4 ? engine::QuaternionMath::Identity() : engine::QuaternionMath::FromXYZW(f[0], f[1], f[2], f[3]);
}

void StoredEncoding::SetBoolArray(const std::string& key, const std::vector<bool>& values) {
    Store(key, BoolBlock(values));
}

std::vector<bool> StoredEncoding::GetBoolArray(const std::string& key) {
    auto block = Load(key);
    if (!block) return {};
    // The tag and count must both be present before either is read.
    if (block->size() < kBoolHeader) {
        LogCorrupt(key);
        return {};
    }
    if ((*block)[0] != static_cast<uint8_t>(EncodingTag::Bool)) {
        engine::Debug::LogError(key + " is not a boolean array");
        return {};
    }
    // Counted in 64 bits so a negative or huge stored count can never pass as fitting.
    const int64_t count = static_cast<int32_t>(GetUint32(*block, 1));
    // The flags must fit in the bytes after the header, so a count of 10 needs at least 2. Spare
    // bytes are accepted.
    if (count < 0 || (count + 7) / 8 > static_cast<int64_t>(block->size() - kBoolHeader)) {
        LogCorrupt(key);
        return {};
    }
    std::vector<bool> values(static_cast<size_t>(count));
    // The stored count sets the length, so unused high bits in the last byte never become flags.
    for (size_t i = 0; i < values.size(); ++i) values[i] = ((*block)[kBoolHeader + i / 8] >> (i % 8)) & 1;
    return values;
}

}  // namespace game
