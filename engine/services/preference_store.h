#pragma once
#include <map>
#include <optional>
#include <string>
#include <variant>

#include "engine/core/runtime_module.h"

namespace engine {

// The runtime's preference values, kept in one file in the user data folder. A key holds one kind; reading it
// as another kind gives the default. Saved on Save, on quit, on pause, on a scene change, at most every
// kAutosaveSeconds while dirty, and when the runtime ends.
class PreferenceStore : public RuntimeModule {
public:
    using Entry = std::variant<int, float, std::string>;
    using Values = std::map<std::string, Entry>;
    static constexpr double kAutosaveSeconds = 3.0;
    static constexpr const char* kFileName = "prefs.json";

    // Reads the file of the runtime's data folder; a damaged or missing file falls back to its backup, then to
    // empty. A file that can't be read (another user's) is reported, and this run never writes either file.
    PreferenceStore();
    ~PreferenceStore() override;

    const Entry* Find(const std::string& key) const;
    void Set(const std::string& key, Entry value);
    void Delete(const std::string& key);
    void Clear();
    // Writes the file when something changed (the previous one becomes the backup); a failure is logged once
    // and retried later.
    void Save();
    bool dirty() const { return dirty_; }
    const std::string& path() const { return path_; }

    void EndFrame() override;
    // Saved after the behaviours were told, so what they write then is kept.
    void ApplicationPause(bool paused) override {
        if (paused) Save();
    }
    void ApplicationQuit() override { Save(); }

    // The file's text form, and back (nothing for a damaged text).
    static std::string Serialize(const Values& values);
    static std::optional<Values> Parse(const std::string& text);

private:
    // What one saved file held at start-up.
    struct FileRead {
        enum Kind { Missing, Sound, Damaged, Unreadable } kind = Missing;
        Values values;
        std::string error;
    };
    void Load();
    FileRead ReadFile(const std::string& file) const;
    void KeepFilesAsTheyAre(const std::string& error);
    bool KeepBackup(std::string& error) const;
    void ReportSaveFailure(const std::string& message);

    std::string path_;
    Values values_;
    bool dirty_ = false;
    bool readFailed_ = false;   // the files stay as they are for the whole run
    bool saveFailing_ = false;  // the last save failed and was reported
    double lastSave_ = 0;
    int sceneHandle_ = 0;
};

}  // namespace engine
