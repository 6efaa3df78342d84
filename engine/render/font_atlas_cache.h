#pragma once
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/render/font_atlas.h"

namespace engine {

// The atlases text is drawn with, one per font file and whole pixel size. A font file that can't be used is
// reported once; its texts then use the default face.
class FontAtlasCache {
public:
    explicit FontAtlasCache(std::string defaultPath) : defaultPath_(std::move(defaultPath)) {}

    // An empty path is the default face. Null only when the default face itself can't be used.
    FontAtlas* Get(const std::string& path, float pixelSize);

private:
    std::unique_ptr<FontAtlas> Make(const std::string& path, int pixelSize);

    std::string defaultPath_;
    std::map<std::string, std::shared_ptr<const std::vector<uint8_t>>> files_;
    std::set<std::string> broken_;
    std::map<std::pair<std::string, int>, std::unique_ptr<FontAtlas>> atlases_;
};

}  // namespace engine
