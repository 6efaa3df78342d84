/*
 * Reads named text and settings files from the resources folder and hands them out as shared
 * assets. Both readers are registered with Assets during static initialisation; LoadText and
 * LoadSettings only ask Assets for the type they want. A reader answers failure with null.
 * Settings stay as parsed JSON until ReadInto copies them into the reflected fields of an object.
 */
#include "engine/services/resources.h"

#include <algorithm>
#include <filesystem>

#include "engine/content/json_reader.h"
#include "engine/core/assets.h"
#include "engine/core/log.h"
#include "engine/services/application.h"
#include "engine/services/content_file.h"
#include "engine/services/files.h"
#include "engine/services/no_reference_codec.h"

namespace engine {

namespace {
std::shared_ptr<TextAsset> ReadText(const std::string& name) {
    auto file = NamedContentFile("resources", name, "");
    if (!file) return nullptr;
    // The exact name is tried before the one with .txt added: "notes" looks for notes, then
    // notes.txt. A directory called notes is passed over, so it can't hide the text file beside
    // it.
    for (const std::string& path : {*file, *file + ".txt"}) {
        if (auto text = Files::ReadAll(path); text && !std::filesystem::is_directory(path))
            return std::make_shared<TextAsset>(TextAsset{name, std::move(*text)});
    }
    Debug::LogError("Resources: no text resource named '" + name + "' in " + Application::dataPath() + "/resources");
    return nullptr;
}

std::shared_ptr<SettingsAsset> ReadSettings(const std::string& name) {
    auto file = NamedContentFile("resources", name, ".json");
    if (!file) return nullptr;
    const std::string& path = *file;
    auto text = Files::ReadAll(path);
    if (!text) {
        Debug::LogError("Resources: no settings resource named '" + name + "' (" + path + ")");
        return nullptr;
    }
    std::string error;
    std::optional<Json> data = ParseJson(*text, error);
    if (!data) {
        Debug::LogError(path + ": " + error);
        return nullptr;
    }
    // An array or a bare number is valid JSON too, but has no field names to look up.
    if (!data->is_object()) {
        Debug::LogError(path + ": expected a JSON object of settings");
        return nullptr;
    }
    return std::make_shared<SettingsAsset>(SettingsAsset{name, path, std::move(*data)});
}

const bool kLoaders = Assets::RegisterLoader<TextAsset>(ReadText) && Assets::RegisterLoader<SettingsAsset>(ReadSettings);
}  // namespace

void SettingsAsset::ReadInto(const TypeInfo& info, void* self) const {
    try {
        ReadFields(info, self, data, NoReferenceCodec());
    } catch (const FieldError& e) {
        // The file is put in front here because the field reader is given only the data.
        throw FieldError(file + ": " + e.what());
    }
}

std::shared_ptr<TextAsset> Resources::LoadText(const std::string& name) { return Assets::Load<TextAsset>(name); }

std::shared_ptr<SettingsAsset> Resources::LoadSettings(const std::string& name) {
    return Assets::Load<SettingsAsset>(name);
}

bool Resources::IsSafeName(const std::string& name) {
    if (name.empty() || name.front() == '/') return false;
    // The cast matters where char is signed: UTF-8 bytes from 0x80 up would be negative there and
    // count as control characters.
    if (std::any_of(name.begin(), name.end(), [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == '\\'; }))
        return false;
    // Checks the name segment by segment. The loop also runs at start == size, so "a/" gives "a"
    // and then an empty segment, which is refused; "a/b" ends with start at 4, past its size of 3.
    size_t start = 0;
    while (start <= name.size()) {
        size_t end = std::min(name.find('/', start), name.size());
        std::string segment = name.substr(start, end - start);
        if (segment.empty() || segment == "." || segment == "..") return false;
        start = end + 1;
    }
    return true;
}


}  // namespace engine
