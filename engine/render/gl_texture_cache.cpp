/*
 * Keeps GL textures in step with their CPU-side sources. Both Get overloads find an entry by the
 * source's address, create the GL texture on first use and upload again only when the stored
 * version differs from the source's. Named and Optional share one map of loaded assets, which
 * holds strong references, so Prune leaves the GPU copies of those textures alone. The
 * constructor, destructor, Get and Prune all issue GL calls and need the context current.
 */
#include "engine/render/gl_texture_cache.h"

#include <filesystem>

#include "engine/core/assets.h"
#include "engine/services/content_file.h"
#include "engine/render/font_atlas.h"
#include "engine/render/texture_2d.h"

namespace engine {
namespace {

// Leaves the new texture bound, which the constructor relies on when it uploads straight
// afterwards. The linear minifying filter matters: GL's default one expects mipmaps, and none are
// made here.
GLuint NewTexture(GLint wrap) {
    GLuint id = 0;
    glGenTextures(1, &id);
    glBindTexture(GL_TEXTURE_2D, id);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    return id;
}

// Texture2D rows start at the bottom, as GL's do.
void Upload(GLuint id, const Texture2D& texture) {
    glBindTexture(GL_TEXTURE_2D, id);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture.width(), texture.height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 texture.pixels().data());
}

}  // namespace

GlTextureCache::GlTextureCache() {
    white_ = NewTexture(GL_CLAMP_TO_EDGE);
    const unsigned char pixel[4] = {255, 255, 255, 255};
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixel);
}

GlTextureCache::~GlTextureCache() {
    for (auto& [key, e] : textures_) glDeleteTextures(1, &e.id);
    for (auto& [key, e] : atlases_) glDeleteTextures(1, &e.id);
    glDeleteTextures(1, &white_);
}

GLuint GlTextureCache::Get(const std::shared_ptr<Texture2D>& texture) {
    // The upload reads width times height texels from the pixel buffer, so a buffer of any other
    // size gets white instead of a read past its end.
    if (!texture || texture->width() <= 0 || texture->height() <= 0 ||
        texture->pixels().size() != static_cast<size_t>(texture->width()) * texture->height())
        return white_;
    Entry& e = textures_[texture.get()];
    // A new texture at the address of a freed one is a different texture.
    if (e.id && e.texture.lock() != texture) {
        // Clearing the entry sets its id to 0, which sends the new texture through the creation
        // step below.
        glDeleteTextures(1, &e.id);
        e = {};
    }
    if (!e.id) {
        e.id = NewTexture(GL_REPEAT);
        e.texture = texture;
        // A version that cannot match forces the first upload: for a texture at version 0 this
        // stores 1, the test below sees 1 against 0, uploads and stores 0.
        e.version = texture->version() + 1;
    }
    if (e.version != texture->version()) {
        Upload(e.id, *texture);
        e.version = texture->version();
    }
    return e.id;
}

GLuint GlTextureCache::Get(FontAtlas& atlas) {
    AtlasEntry& e = atlases_[&atlas];
    if (!e.id) e.id = NewTexture(GL_CLAMP_TO_EDGE);
    if (e.version != atlas.version()) {
        glBindTexture(GL_TEXTURE_2D, e.id);
        // Atlas rows are one byte per texel and tightly packed. With GL's default alignment of 4,
        // a 510-texel row would be read as 512 bytes and the glyphs would skew.
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, atlas.size(), atlas.size(), 0, GL_RED, GL_UNSIGNED_BYTE,
                     atlas.pixels().data());
        e.version = atlas.version();
    }
    return e.id;
}

std::shared_ptr<Texture2D> GlTextureCache::Named(const std::string& name) {
    if (name.empty()) return nullptr;
    auto it = named_.find(name);
    // A null result is stored too, so a failed load is not repeated.
    if (it == named_.end()) it = named_.emplace(name, Assets::Load<Texture2D>(name)).first;
    return it->second;
}

std::shared_ptr<Texture2D> GlTextureCache::Optional(const std::string& name) {
    if (name.empty()) return nullptr;
    if (!named_.count(name)) {
        // Planting null under the name makes Named return it without calling Assets::Load. A name
        // already in the map skips the disk check.
        auto path = NamedContentFile("textures", name, ".png");
        if (!path || !std::filesystem::exists(*path)) named_[name] = nullptr;
    }
    return Named(name);
}

void GlTextureCache::Prune() {
    for (auto it = textures_.begin(); it != textures_.end();) {
        if (it->second.texture.expired()) {
            glDeleteTextures(1, &it->second.id);
            it = textures_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace engine
