/*
 * Declares static access to saved preferences, with all state held elsewhere.
 */
#pragma once
#include <string>

namespace engine {

// The per-user key-value store: integers, floats and strings under string keys.
class PlayerPrefs {
public:
    // The default comes back both for a missing key and for one holding another type; it is not
    // stored.
    static int GetInt(const std::string& key, int defaultValue = 0);
    static float GetFloat(const std::string& key, float defaultValue = 0.f);
    static std::string GetString(const std::string& key, const std::string& defaultValue = "");
    // A key holds one value, so setting it with another type replaces the old one.
    static void SetInt(const std::string& key, int value);
    static void SetFloat(const std::string& key, float value);
    static void SetString(const std::string& key, const std::string& value);
    static bool HasKey(const std::string& key);
    static void DeleteKey(const std::string& key);
    static void DeleteAll();
    static void Save();
};

}  // namespace engine
