// Feeds the preference file reader: the input is the data folder's prefs.json, read as the runtime's store
// starts, then read through the player preferences. A file that parses must save to a text that parses back
// to the same values.
#include <cstdint>
#include <string>

#include "engine/services/player_prefs.h"
#include "engine/services/preference_store.h"
#include "fuzz/support/fuzz_folder.h"
#include "fuzz/support/quiet_runtime.h"

namespace {

void CheckRoundTrip(const std::string& text) {
    auto values = engine::PreferenceStore::Parse(text);
    if (!values) return;
    std::string saved = engine::PreferenceStore::Serialize(*values);
    auto again = engine::PreferenceStore::Parse(saved);
    if (!again || engine::PreferenceStore::Serialize(*again) != saved) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string text(reinterpret_cast<const char*>(data), size);
    fuzz::FuzzFolder::Write(fuzz::FuzzFolder::DataDir() + "/" + engine::PreferenceStore::kFileName, text);

    {
        fuzz::QuietRuntime quiet;
        for (const char* key : {"DifficultySelected", "Sensitivity", "PlayerName", ""}) {
            engine::PlayerPrefs::HasKey(key);
            engine::PlayerPrefs::GetInt(key);
            engine::PlayerPrefs::GetFloat(key);
            engine::PlayerPrefs::GetString(key);
        }
    }
    CheckRoundTrip(text);
    return 0;
}
