/*
 * Resolves names to ".json" files under one root folder and reads or writes their text for the
 * Save and Load templates. Write and Read both take their path from SafePath, so a refused name
 * never reaches the disk. Failures are logged here and returned as false or nothing.
 */
#include "game/core/file_data.h"

#include "engine/core/log.h"
#include "engine/services/application.h"
#include "engine/services/content_file.h"
#include "engine/services/files.h"

namespace game {

namespace fs = std::filesystem;

FileData::FileData(Root root)
    : filePath_(root == Root::PersistentData ? PersistentDataPath() : ApplicationDataPath()) {}

FileData::FileData(std::string filePath) : filePath_(std::move(filePath)) {}

// The path operator drops relativePath altogether when filePath is absolute; otherwise "a" with
// "b" gives "b/a".
FileData::FileData(const std::string& filePath, const std::string& relativePath)
    : filePath_((fs::path(relativePath) / filePath).string()) {}

// Joins without the check SafePath makes; Load uses it to name the file in an error, not to open
// it.
std::string FileData::PathFromName(const std::string& fileName) const {
    return (fs::path(filePath_) / (fileName + ".json")).string();
}

std::string FileData::PersistentDataPath() { return engine::Application::persistentDataPath(); }

std::string FileData::ApplicationDataPath() { return engine::Application::dataPath(); }

std::optional<std::string> FileData::SafePath(const std::string& fileName) const {
    std::string error;
    // The extension is added before the join, so the name checked is the one opened: "slots/one"
    // becomes slots/one.json under the root.
    auto path = engine::SafeJoin(filePath_, fileName + ".json", error);
    if (!path) engine::Debug::LogError("FileData: " + error);
    return path;
}

bool FileData::Write(const std::string& fileName, const std::string& text) const {
    std::optional<std::string> path = SafePath(fileName);
    if (!path) return false;
    const fs::path target = *path;
    std::string error;
    // A name may contain subfolders, so they are made first. The || stops at the first failure,
    // leaving error with the message of the step that failed.
    if (!engine::Files::MakeFolders(target.parent_path().string(), &error) ||
        !engine::Files::WriteAll(target.string(), text, &error)) {
        engine::Debug::LogError("FileData: cannot write " + target.string() + ": " + error);
        return false;
    }
    return true;
}

std::optional<std::string> FileData::Read(const std::string& fileName) const {
    std::optional<std::string> path = SafePath(fileName);
    // A file that does not exist is an ordinary result and is not logged, unlike one that exists
    // but cannot be read.
    if (!path || !engine::Files::Exists(*path)) return std::nullopt;
    std::optional<std::string> text = engine::Files::ReadAll(*path);
    if (!text) engine::Debug::LogError("FileData: cannot read " + *path);
    return text;
}

}  // namespace game
