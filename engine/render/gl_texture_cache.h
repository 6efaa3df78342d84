#pragma once
#include <epoxy/gl.h>

#include <cstdint>
#include <map>
#include <memory>
#include <string>

namespace engine {

class FontAtlas;
class Texture2D;

// GPU copies of textures: uploaded once, again after Apply (the texture's version changes), dropped when the
// texture is gone. Also a plain white texture for flat colours and the alpha textures of glyph atlases.
class GlTextureCache {
public:
    GlTextureCache();
    ~GlTextureCache();
    GlTextureCache(const GlTextureCache&) = delete;
    GlTextureCache& operator=(const GlTextureCache&) = delete;

    GLuint white() const { return white_; }
    // The white texture for a null one.
    GLuint Get(const std::shared_ptr<Texture2D>& texture);
    GLuint Get(FontAtlas& atlas);
    // A texture asset by name; a missing one is looked for once and then stays null.
    std::shared_ptr<Texture2D> Named(const std::string& name);
    // The same for a texture content may leave out (a GUI skin's background): missing is no error.
    std::shared_ptr<Texture2D> Optional(const std::string& name);
    // Frees the copies of textures nobody holds any more.
    void Prune();

private:
    struct Entry {
        std::weak_ptr<Texture2D> texture;
        GLuint id = 0;
        uint64_t version = 0;
    };
    struct AtlasEntry {
        GLuint id = 0;
        uint64_t version = 0;
    };

    GLuint white_ = 0;
    std::map<const Texture2D*, Entry> textures_;
    std::map<const FontAtlas*, AtlasEntry> atlases_;
    std::map<std::string, std::shared_ptr<Texture2D>> named_;
};

}  // namespace engine
