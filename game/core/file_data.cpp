#include "game/core/file_data.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "engine/core/runtime.h"

namespace game {

namespace fs = std::filesystem;

FileData::FileData(Root root)
    : filePath_(root == Root::PersistentData ? PersistentDataPath() : ApplicationDataPath()) {}

FileData::FileData(std::string filePath) : filePath_(std::move(filePath)) {}

FileData::FileData(const std::string& filePath, const std::string& relativePath)
    : filePath_((fs::path(relativePath) / filePath).string()) {}

std::string FileData::PathFromName(const std::string& fileName) const {
    return (fs::path(filePath_) / (fileName + ".json")).string();
}

std::string FileData::PersistentDataPath() {
    if (engine::Runtime* rt = engine::Runtime::TryCurrent(); rt && !rt->options().dataDir.empty())
        return rt->options().dataDir;
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return (fs::path(xdg) / "voxel-shooter").string();
    if (const char* home = std::getenv("HOME"); home && *home)
        return (fs::path(home) / ".local" / "share" / "voxel-shooter").string();
    return (fs::temp_directory_path() / "voxel-shooter").string();
}

std::string FileData::ApplicationDataPath() {
    if (engine::Runtime* rt = engine::Runtime::TryCurrent(); rt && !rt->options().contentDir.empty())
        return rt->options().contentDir;
    return VS_CONTENT_DIR;
}

bool FileData::Write(const std::string& fileName, const std::string& text) const {
    const fs::path target = PathFromName(fileName);
    const fs::path temporary = target.string() + ".tmp";
    std::error_code error;
    fs::create_directories(target.parent_path(), error);
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << text;
        if (!out.flush()) {
            engine::Debug::LogError("FileData: cannot write " + temporary.string());
            return false;
        }
    }
    // Written aside and renamed, so a failed write never leaves a half file in place of the old one.
    fs::rename(temporary, target, error);
    if (error) {
        engine::Debug::LogError("FileData: cannot replace " + target.string() + ": " + error.message());
        fs::remove(temporary, error);
        return false;
    }
    return true;
}

std::optional<std::string> FileData::Read(const std::string& fileName) const {
    const std::string path = PathFromName(fileName);
    std::error_code error;
    if (!fs::exists(path, error)) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!in || !fs::is_regular_file(path, error)) {
        engine::Debug::LogError("FileData: cannot read " + path);
        return std::nullopt;
    }
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace game
