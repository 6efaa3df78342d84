#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/types.h"

namespace game {

// Type tag in byte 0 of a stored byte block.
enum class EncodingTag : uint8_t {
    Float = 0,
    Int32 = 1,
    Bool = 2,
    String = 3,
    Vector2 = 4,
    Vector3 = 5,
    Quaternion = 6,
    Color = 7
};

// Values the preference store cannot hold directly. Booleans are the integers 1 and 0; arrays, vectors and
// rotations are Base64 text of a tagged little-endian byte block. Damaged blocks log one error and read as empty.
class StoredEncoding {
public:
    static void SetBool(const std::string& key, bool value);
    // True only for a stored 1.
    static bool GetBool(const std::string& key);

    static void SetFloatArray(const std::string& key, const std::vector<float>& values);
    static std::vector<float> GetFloatArray(const std::string& key);
    // Vectors and rotations are float arrays (tag Float): (x, y, z) and (x, y, z, w).
    static void SetVector3(const std::string& key, engine::Vector3 value);
    static engine::Vector3 GetVector3(const std::string& key);
    static void SetQuaternion(const std::string& key, engine::Quaternion value);
    static engine::Quaternion GetQuaternion(const std::string& key);

    static void SetBoolArray(const std::string& key, const std::vector<bool>& values);
    static std::vector<bool> GetBoolArray(const std::string& key);

    // The byte blocks before Base64.
    static std::vector<uint8_t> FloatBlock(const std::vector<float>& values);
    static std::vector<uint8_t> BoolBlock(const std::vector<bool>& values);
};

}  // namespace game
