// Feeds the stored encodings and Base64: the input is the text stored under a preference key, read back as
// every kind of stored value (float and bool arrays, vectors, rotations, flags). Base64 must give back what
// it was given, and decoded text must encode back to text that decodes to the same bytes.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/services/player_prefs.h"
#include "fuzz/support/quiet_runtime.h"
#include "game/core/base64.h"
#include "game/core/data.h"
#include "game/core/stored_encoding.h"

namespace {

void CheckBase64(std::string_view text, const std::vector<uint8_t>& bytes) {
    if (game::Base64::Decode(game::Base64::Encode(bytes)) != bytes) __builtin_trap();
    if (auto decoded = game::Base64::Decode(text); decoded && game::Base64::Decode(game::Base64::Encode(*decoded)) != decoded)
        __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string text(reinterpret_cast<const char*>(data), size);
    CheckBase64(text, std::vector<uint8_t>(data, data + size));

    fuzz::QuietRuntime quiet;
    for (const char* key : {"PlayerSpawnPoint", "PlayerSpawnRotation", "Levels", "FinishedTutorial"})
        engine::PlayerPrefs::SetString(key, text);
    game::StoredEncoding::GetFloatArray("Levels");
    game::StoredEncoding::GetBoolArray("Levels");
    game::Data::GetBoolArray("Levels");
    game::Data::PlayerSpawnPoint();
    game::Data::PlayerSpawnRotation();
    game::Data::FinishedTutorial();
    // A round trip through the store keeps what the encodings wrote.
    auto flags = game::StoredEncoding::GetBoolArray("Levels");
    game::StoredEncoding::SetBoolArray("Levels", flags);
    if (game::StoredEncoding::GetBoolArray("Levels") != flags) __builtin_trap();
    auto floats = game::StoredEncoding::GetFloatArray("PlayerSpawnPoint");
    game::StoredEncoding::SetFloatArray("PlayerSpawnPoint", floats);
    if (game::StoredEncoding::FloatBlock(game::StoredEncoding::GetFloatArray("PlayerSpawnPoint")) !=
        game::StoredEncoding::FloatBlock(floats))
        __builtin_trap();
    return 0;
}
