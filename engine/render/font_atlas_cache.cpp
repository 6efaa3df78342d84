/*
 * Hands out atlases keyed by file and whole pixel size, sharing a file's bytes between sizes and
 * falling back to the default font when another fails.
 */
#include "engine/render/font_atlas_cache.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>

#include "engine/core/log.h"

namespace engine {

FontAtlas* FontAtlasCache::Get(const std::string& path, float pixelSize) {
    const std::string& file = path.empty() || broken_.contains(path) ? defaultPath_ : path;
    // 13.6 and 14.2 share the 14-pixel atlas.
    int px = std::clamp(static_cast<int>(std::lround(pixelSize)), 1, 256);
    auto [it, made] = atlases_.try_emplace({file, px});
    if (made) it->second = Make(file, px);
    // A failed default keeps its null entry and returns null, which ends the recursion below.
    if (it->second || file == defaultPath_) return it->second.get();
    atlases_.erase(it);
    return Get(defaultPath_, pixelSize);
}

std::unique_ptr<FontAtlas> FontAtlasCache::Make(const std::string& path, int pixelSize) {
    std::string error = "can't open the file";
    auto& bytes = files_[path];
    if (!bytes)
        if (std::ifstream in(path, std::ios::binary); in)
            bytes = std::make_shared<const std::vector<uint8_t>>(std::istreambuf_iterator<char>(in),
                                                                 std::istreambuf_iterator<char>());
    auto atlas = bytes ? FontAtlas::Create(bytes, static_cast<float>(pixelSize), error) : nullptr;
    // Once in broken_, a path goes straight to the default at any size, so its error is logged
    // once.
    if (!atlas && broken_.insert(path).second) Debug::LogError("font " + path + ": " + error);
    return atlas;
}

}  // namespace engine
