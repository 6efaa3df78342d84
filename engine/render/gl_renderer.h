#pragma once
#include <epoxy/gl.h>

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/runtime_module.h"
#include "engine/math/color.h"
#include "engine/math/rect.h"
#include "engine/render/font_atlas_cache.h"
#include "engine/render/gl_program.h"
#include "engine/render/gl_quad_batch.h"
#include "engine/render/gl_texture_cache.h"
#include "engine/render/mesh_buffer.h"
#include "engine/ui/text_anchor.h"

namespace engine {

class Camera;
class Font;
class Graphic;
class Image;
class Light;
class Material;
class Mesh;
class Renderer;
class Sprite;
class SpriteRenderer;
class Text;
struct UIDrawItem;
struct GUIDrawCommand;

// Draws the game into the current OpenGL 3.3 context each frame: every enabled camera's view of meshes,
// sprites, lines and particles in depth order, then the overlay canvases, then the immediate-mode GUI. Made by the window build after
// its context exists; headless runs never make one.
class GlRenderer : public RuntimeModule {
public:
    GlRenderer();
    ~GlRenderer() override;

    void Render() override;
    void GUI() override;
    // Frees every GPU object while the context still exists; drawing stops after it.
    void Release();

private:
    struct GpuMesh {
        std::weak_ptr<Mesh> mesh;
        GLuint vao = 0, vbo = 0, ibo = 0;
        GLsizei indexCount = 0;
        // The mesh has no change flag: new storage or a new size means it was rebuilt.
        const void* vertexData = nullptr;
        const void* indexData = nullptr;
        size_t vertexCount = 0, indexSourceCount = 0;
        bool tiled = false;  // faces repeat atlas tiles (the mesh has uv2)
    };
    struct Surface {
        Color color = Color::white();
        GLuint texture = 0;
        Vector2 uvScale{1.f}, uvOffset{0.f};
        Vector2 tileSize{1.f};  // of one atlas tile, in texture coordinates
    };
    struct TextStyle {
        std::shared_ptr<Font> font;
        float pixelSize = 14.f;
        TextAnchor alignment = TextAnchor::UpperLeft;
        bool wrap = true, truncate = false, richText = false;
        float lineSpacing = 1.f;
        bool tagColours = true;  // an outline paints every glyph in its own colour
    };

    Vector2 Viewport();
    void DrawScene();
    void DrawCamera(const Camera& camera);
    void DrawSky(const Matrix4x4& viewProjection);
    void SetLighting(const Camera& camera, const std::vector<const Light*>& points);
    void DrawMeshes(const Camera& camera, const Matrix4x4& viewProjection);
    void DrawMesh(const std::shared_ptr<Mesh>& mesh, const Renderer& renderer, bool transparentPass);
    void DrawDynamic(const std::vector<MeshVertex>& vertices, const Matrix4x4& model, const Surface& surface);
    std::vector<const Light*> NearestPointLights(const Camera& camera);
    void DrawSprites(const Camera& camera);
    void DrawSprite(const SpriteRenderer& renderer);
    void DrawLines(const Camera& camera);
    void DrawParticles(const Camera& camera);
    Surface SurfaceOf(const std::shared_ptr<Material>& material);
    GpuMesh* Upload(const std::shared_ptr<Mesh>& mesh);
    void PruneMeshes();

    void DrawCanvases();
    void DrawItem(const UIDrawItem& item);
    void DrawGraphic(const Graphic& graphic, Rect rect, Color color, float scale, bool tagColours);
    void DrawImage(const Image& image, Rect rect, Color color, float scale);
    void DrawSliced(const Sprite& sprite, Rect rect, Rect uv, Color color, float scale);
    void DrawFilled(const Image& image, Rect rect, Rect uv, Color color);
    void DrawText(const std::string& text, const TextStyle& style, Rect rect, Color color);

    std::unique_ptr<GlProgram> plainLit_, pointLit_;
    GlProgram* lit_ = nullptr;  // the one of the two the camera being drawn uses
    std::unique_ptr<GlProgram> sky_;
    std::unique_ptr<GlQuadBatch> batch_;
    std::unique_ptr<GlTextureCache> textures_;
    GLuint dynamicVao_ = 0, dynamicVbo_ = 0;
    GLuint skyVao_ = 0;       // no attributes: the sky's vertices come from their index
    GLuint tileSampler_ = 0;
    std::map<const Mesh*, GpuMesh> meshes_;
    FontAtlasCache fonts_;
    int drawableWidth_ = 1, drawableHeight_ = 1;
};

}  // namespace engine
