/*
 * Forwards typed reads and writes to the current runtime's PreferenceStore. Changes stay in memory
 * until the store saves, on Save or by its own end-of-frame rules. Save writes nothing when no
 * value has changed or the saved files could not be read.
 */
#include "engine/services/player_prefs.h"

#include "engine/core/runtime.h"
#include "engine/services/preference_store.h"

namespace engine {

namespace {
PreferenceStore& Store() { return Runtime::Current().Module<PreferenceStore>(); }

template <class T>
T Read(const std::string& key, T fallback) {
    const PreferenceStore::Entry* e = Store().Find(key);
    if (!e) return fallback;
    // The type must match exactly, with no conversion: GetFloat on a key set by SetInt returns the
    // default.
    const T* v = std::get_if<T>(e);
    return v ? *v : fallback;
}
}  // namespace

int PlayerPrefs::GetInt(const std::string& key, int defaultValue) { return Read(key, defaultValue); }
float PlayerPrefs::GetFloat(const std::string& key, float defaultValue) { return Read(key, defaultValue); }
std::string PlayerPrefs::GetString(const std::string& key, const std::string& defaultValue) {
    return Read(key, defaultValue);
}
void PlayerPrefs::SetInt(const std::string& key, int value) { Store().Set(key, value); }
void PlayerPrefs::SetFloat(const std::string& key, float value) { Store().Set(key, value); }
void PlayerPrefs::SetString(const std::string& key, const std::string& value) { Store().Set(key, value); }
// True for a value of any type, so a getter of another type can still return its default.
bool PlayerPrefs::HasKey(const std::string& key) { return Store().Find(key) != nullptr; }
void PlayerPrefs::DeleteKey(const std::string& key) { Store().Delete(key); }
void PlayerPrefs::DeleteAll() { Store().Clear(); }
void PlayerPrefs::Save() { Store().Save(); }

}  // namespace engine
