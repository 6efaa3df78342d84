#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/content/json_reader.h"
#include "engine/core/log.h"
#include "engine/core/reflection.h"
#include "game/core/json_array.h"

namespace game {

// Objects kept as pretty-printed JSON files "<name>.json" under one root folder.
class FileData {
public:
    enum class Root { PersistentData, ApplicationData };

    // The persistent-data folder or the application's data (content) folder.
    explicit FileData(Root root);
    explicit FileData(std::string filePath);
    // relativePath joined with filePath, relativePath first.
    FileData(const std::string& filePath, const std::string& relativePath);

    const std::string& FilePath() const { return filePath_; }
    std::string PathFromName(const std::string& fileName) const;

    // False, with an error logged, when the file cannot be written; the old file then stays.
    template <class T>
    bool Save(const std::string& fileName, const T& value) const {
        return Write(fileName, engine::FieldCodec<T>::Write(value, engine::NoReferences()).dump(4));
    }
    template <class T>
    bool Save(const std::string& fileName, const std::vector<T>& values) const {
        return Write(fileName, JsonArray::ToJson(values, true));
    }

    // File names are relative paths inside FilePath(): absolute names and ".." are refused with an error.
    // Nothing for a missing file; nothing, with an error naming the file, for one that cannot be read or mapped.
    template <class T>
    std::optional<T> Load(const std::string& fileName) const {
        std::optional<std::string> text = Read(fileName);
        if (!text) return std::nullopt;
        std::string error;
        std::optional<engine::Json> doc = engine::ParseJson(*text, error);
        T value{};
        try {
            if (!doc) throw engine::FieldError(error);
            engine::FieldCodec<T>::Read(*doc, value, engine::NoReferences());
        } catch (const std::exception& e) {
            engine::Debug::LogError(PathFromName(fileName) + ": " + e.what());
            return std::nullopt;
        }
        return value;
    }
    template <class T>
    std::vector<T> LoadArray(const std::string& fileName) const {
        std::optional<std::string> text = Read(fileName);
        return text ? JsonArray::FromJson<T>(*text) : std::vector<T>{};
    }

    // The runtime's data folder; without one, the user's data home.
    static std::string PersistentDataPath();
    static std::string ApplicationDataPath();

private:
    bool Write(const std::string& fileName, const std::string& text) const;
    std::optional<std::string> Read(const std::string& fileName) const;
    // The file of fileName inside filePath_; nothing, with an error logged, for a name that would leave it.
    std::optional<std::string> SafePath(const std::string& fileName) const;

    std::string filePath_;
};

}  // namespace game
