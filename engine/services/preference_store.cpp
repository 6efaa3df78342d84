#include "engine/services/preference_store.h"

#include <cmath>
#include <filesystem>
#include <nlohmann/json.hpp>

#include "engine/content/json_reader.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/services/application.h"
#include "engine/services/files.h"

namespace engine {

namespace {
using Json = nlohmann::json;

// JSON has no infinities or NaN, so those floats are written as words.
Json FloatToJson(float v) {
    if (std::isnan(v)) return "NaN";
    if (std::isinf(v)) return v > 0 ? "Infinity" : "-Infinity";
    return v;
}

std::optional<float> FloatFromJson(const Json& j) {
    if (j.is_number()) return j.get<float>();
    if (j == "NaN") return std::nanf("");
    if (j == "Infinity") return INFINITY;
    if (j == "-Infinity") return -INFINITY;
    return std::nullopt;
}

double Now() { return Runtime::Current().clock.realtime; }

// Anything at the path counts, even a link that leads nowhere: only a true absence is a first run.
bool Present(const std::string& file) {
    std::error_code ec;
    return std::filesystem::symlink_status(file, ec).type() != std::filesystem::file_type::not_found;
}

int ActiveSceneHandle() {
    Runtime& rt = Runtime::Current();
    return rt.LoadedScenes().empty() ? 0 : rt.activeScene().handle;
}
}  // namespace

PreferenceStore::PreferenceStore()
    : path_(Application::persistentDataPath() + "/" + kFileName),
      lastSave_(Now()),
      sceneHandle_(ActiveSceneHandle()) {
    Load();
}

PreferenceStore::~PreferenceStore() {
    if (dirty_) Save();
}

std::string PreferenceStore::Serialize(const Values& values) {
    Json out = {{"int", Json::object()}, {"float", Json::object()}, {"string", Json::object()}};
    for (const auto& [key, entry] : values) {
        if (const int* i = std::get_if<int>(&entry)) out["int"][key] = *i;
        else if (const float* f = std::get_if<float>(&entry)) out["float"][key] = FloatToJson(*f);
        else out["string"][key] = std::get<std::string>(entry);
    }
    // Text that is not valid UTF-8 (a name cut mid-character) is saved with replacement characters.
    return out.dump(1, ' ', false, Json::error_handler_t::replace);
}

std::optional<PreferenceStore::Values> PreferenceStore::Parse(const std::string& text) {
    std::string error;
    std::optional<Json> parsed = ParseJson(text, error);
    if (!parsed) return std::nullopt;
    const Json& doc = *parsed;
    if (!doc.is_object() || doc.size() != 3) return std::nullopt;
    Values values;
    for (const char* section : {"int", "float", "string"}) {
        auto it = doc.find(section);
        if (it == doc.end() || !it->is_object()) return std::nullopt;
        for (auto& [key, v] : it->items()) {
            if (auto i = WholeNumber<int>(v); section[0] == 'i' && i) values[key] = *i;
            else if (section[0] == 's' && v.is_string()) values[key] = v.get<std::string>();
            else if (auto f = FloatFromJson(v); section[0] == 'f' && f) values[key] = *f;
            else return std::nullopt;
        }
    }
    return values;
}

PreferenceStore::FileRead PreferenceStore::ReadFile(const std::string& file) const {
    std::string error;
    auto text = Files::ReadAll(file, &error);
    if (!text) return {Present(file) ? FileRead::Unreadable : FileRead::Missing, {}, error};
    auto values = Parse(*text);
    if (!values) return {FileRead::Damaged, {}, {}};
    return {FileRead::Sound, std::move(*values), {}};
}

namespace {
// Temporary files of saves that were cut short (a killed process) are of no further use.
void RemoveStaleTemporaries(const std::string& path) {
    std::filesystem::path target(path);
    std::string file = target.filename().string();
    std::error_code ec;
    for (auto& entry : std::filesystem::directory_iterator(target.parent_path(), ec)) {
        std::string name = entry.path().filename().string();
        if (name.starts_with(file) && name.find(".tmp", file.size()) != std::string::npos)
            std::filesystem::remove(entry.path(), ec);
    }
}
}  // namespace

void PreferenceStore::Load() {
    RemoveStaleTemporaries(path_);
    FileRead main = ReadFile(path_);
    if (main.kind == FileRead::Sound) {
        values_ = std::move(main.values);
        return;
    }
    if (main.kind == FileRead::Unreadable) return KeepFilesAsTheyAre(main.error);
    std::string backup = path_ + ".bak";
    FileRead spare = ReadFile(backup);
    if (spare.kind == FileRead::Unreadable) return KeepFilesAsTheyAre(spare.error);
    if (main.kind == FileRead::Missing && spare.kind == FileRead::Missing) return;  // the first run
    // What the store runs on now is written back, so the next start finds a sound file.
    dirty_ = true;
    std::string state = main.kind == FileRead::Missing ? " is missing" : " is damaged";
    if (spare.kind == FileRead::Sound) {
        Debug::LogWarning("Preferences: " + path_ + state + "; using the backup " + backup);
        values_ = std::move(spare.values);
        return;
    }
    Debug::LogWarning("Preferences: " + path_ + state + " and the backup " + backup +
                      (spare.kind == FileRead::Missing ? " is missing" : " is damaged") +
                      "; starting with no preferences");
}

// Someone else's file (say, left by a run with sudo) is never replaced by this run's defaults.
void PreferenceStore::KeepFilesAsTheyAre(const std::string& error) {
    readFailed_ = true;
    Debug::LogError("Preferences: can't read the saved preferences (" + error +
                    "); running on defaults and leaving the files as they are");
}

const PreferenceStore::Entry* PreferenceStore::Find(const std::string& key) const {
    auto it = values_.find(key);
    return it == values_.end() ? nullptr : &it->second;
}

void PreferenceStore::Set(const std::string& key, Entry value) {
    if (const Entry* old = Find(key); old && *old == value) return;
    values_[key] = std::move(value);
    dirty_ = true;
}

void PreferenceStore::Delete(const std::string& key) { dirty_ |= values_.erase(key) > 0; }

void PreferenceStore::Clear() {
    dirty_ |= !values_.empty();
    values_.clear();
}

void PreferenceStore::Save() {
    lastSave_ = Now();
    if (!dirty_ || readFailed_) return;
    std::string error;
    if (!KeepBackup(error)) {
        ReportSaveFailure("couldn't keep a backup: " + error);
        return;
    }
    if (!Files::WriteAll(path_, Serialize(values_), &error)) {
        ReportSaveFailure("couldn't save: " + error);
        return;
    }
    dirty_ = false;
    saveFailing_ = false;
}

// Only a sound file becomes the backup, so a damaged one never replaces a good backup.
bool PreferenceStore::KeepBackup(std::string& error) const {
    auto previous = Files::ReadAll(path_);
    return !previous || !Parse(*previous) || Files::WriteAll(path_ + ".bak", *previous, &error);
}

// A folder that stays unwritable is reported once, not at every retry; failing again after a good save is news.
void PreferenceStore::ReportSaveFailure(const std::string& message) {
    if (!saveFailing_) Debug::LogError("Preferences: " + message);
    saveFailing_ = true;
}

void PreferenceStore::EndFrame() {
    Runtime& rt = Runtime::Current();
    int handle = ActiveSceneHandle();
    bool sceneChanged = handle != sceneHandle_;
    sceneHandle_ = handle;
    if (!dirty_) return;
    if (sceneChanged || rt.quitRequested() || Now() - lastSave_ >= kAutosaveSeconds) Save();
}

}  // namespace engine
