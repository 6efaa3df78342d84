/*
 * Draws the world, the overlay canvases and the immediate-mode GUI with OpenGL. Render() runs each
 * camera through DrawCamera, which picks the lit program, stores it in lit_ and sets the uniforms
 * that the mesh, sprite, line and particle steps rely on; canvases then go through batch_. GUI()
 * is a separate entry that draws its commands through the same batch. Meshes are copied to the GPU
 * on first use and dropped once their owner is gone. Every call needs the GL context current, and
 * after Release() both entries return at once.
 */
#include "engine/render/gl_renderer.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <glm/gtc/matrix_inverse.hpp>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/transform.h"
#include "engine/gui/immediate_gui.h"
#include "engine/input/screen.h"
#include "engine/render/camera.h"
#include "engine/render/camera_matrices.h"
#include "engine/render/font_atlas.h"
#include "engine/render/light.h"
#include "engine/render/line_renderer.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_emitter.h"
#include "engine/render/particle_system.h"
#include "engine/render/render_settings.h"
#include "engine/render/render_world.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_layout.h"
#include "engine/render/trail_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/font.h"
#include "engine/ui/image.h"
#include "engine/ui/outline.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/text.h"

namespace engine {
namespace {

// Carries the Chinese glyphs the game's texts need.
constexpr const char* kDefaultFontPath = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";
constexpr Color kNoCameraColour(0.05f, 0.05f, 0.07f, 1.f);
constexpr int kDefaultGuiFontSize = 13;
// NearestPointLights cuts its list to this length, and SetLighting writes one array element per
// light, so it must not exceed the [4] sizes declared in kLitFragment.
constexpr size_t kMaxPointLights = 4;  // the lit shader's arrays

// The attribute locations must match SetVertexLayout. For a lit face, ambient 0.2 and sun 0.8 at
// 60 degrees to the normal give 0.2 + 0.8 * 0.5 = 0.6; with uLit off the light is 1 and the
// surface keeps its plain colour.
const char* kLitVertex = R"(#version 330 core
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
layout(location = 4) in vec2 aTile;
uniform mat4 uModel;
uniform mat4 uViewProjection;
uniform mat3 uNormalMatrix;
uniform vec2 uUvScale;
uniform vec2 uUvOffset;
uniform int uLit;
uniform vec3 uLightDirection;
uniform vec3 uLightColor;
uniform vec3 uAmbient;
out vec3 vWorld;
out vec3 vNormal;
out vec2 vUv;
out vec4 vColor;
out vec2 vTile;
out vec3 vLight;
void main() {
    vec4 world = uModel * vec4(aPos, 1.0);
    vWorld = world.xyz;
    vNormal = uNormalMatrix * aNormal;
    vUv = aUv * uUvScale + uUvOffset;
    vColor = aColor;
    vTile = aTile;
    // Sun and sky light per vertex: exact on flat block faces, and a software renderer's pixels stay cheap.
    float len = length(vNormal);
    vec3 n = len > 1e-6 ? vNormal / len : vec3(0.0, 1.0, 0.0);
    vLight = uLit == 1 ? uAmbient + uLightColor * max(dot(n, -uLightDirection), 0.0) : vec3(1.0);
    gl_Position = uViewProjection * world;
}
)";

// Compiled twice: with POINT_LIGHTS for scenes with point lights, and without, as a software renderer runs a
// loop's code on every pixel even when it goes round no times.
const char* kLitFragment = R"(
in vec3 vWorld;
in vec3 vNormal;
in vec2 vUv;
in vec4 vColor;
in vec2 vTile;
in vec3 vLight;
uniform vec4 uColor;
uniform sampler2D uTexture;
uniform int uTiled;
uniform vec2 uTileSize;
uniform int uLit;
uniform int uPointCount;
uniform vec3 uPointPosition[4];
uniform vec3 uPointColor[4];
uniform float uPointRange[4];
uniform vec3 uFogColor;
uniform vec2 uFogLinear;  // fog factor = clamp(d * x + y) * exp2(-(d * uFogExp.x + d * d * uFogExp.y))
uniform vec2 uFogExp;
uniform vec3 uEye;
out vec4 fragColor;
void main() {
    // A tiled face repeats one tile of an atlas across itself.
    vec2 uv = uTiled == 1 ? (vTile + fract(vUv)) * uTileSize : vUv;
    vec4 base = uColor * vColor * texture(uTexture, uv);
    vec3 light = vLight;
#ifdef POINT_LIGHTS
    // Per pixel, as they fall off within a face.
    if (uLit == 1) {
        float len = length(vNormal);
        vec3 n = len > 1e-6 ? vNormal / len : vec3(0.0, 1.0, 0.0);
        for (int i = 0; i < uPointCount; ++i) {
            vec3 to = uPointPosition[i] - vWorld;
            float d = length(to) / max(uPointRange[i], 1e-4);
            if (d < 1.0) light += uPointColor[i] * max(dot(n, normalize(to)), 0.0) * (1.0 - d) / (1.0 + 25.0 * d * d);
        }
    }
#endif
    vec3 rgb = base.rgb * light;
    // Every fog mode in one formula: no branches for the renderer to run both sides of.
    float d = length(vWorld - uEye);
    float f = clamp(d * uFogLinear.x + uFogLinear.y, 0.0, 1.0) * exp2(-(d * uFogExp.x + d * d * uFogExp.y));
    rgb = mix(uFogColor, rgb, f);
    fragColor = vec4(rgb, base.a);
}
)";

// The sky behind everything: overhead colour fading to the horizon's, by the view ray's height. The ray toward a
// far-plane point, scaled by its w, is linear across the screen, so the corners' rays interpolate exactly and each
// pixel only normalises its own.
const char* kSkyVertex = R"(#version 330 core
uniform mat4 uInverseViewProjection;
uniform vec3 uEye;
out vec3 vRay;
void main() {
    vec2 corner = vec2(gl_VertexID == 1 ? 3.0 : -1.0, gl_VertexID == 2 ? 3.0 : -1.0);
    vec4 far = uInverseViewProjection * vec4(corner, 1.0, 1.0);
    vRay = far.xyz - uEye * far.w;
    gl_Position = vec4(corner, 1.0, 1.0);
}
)";

// The height is the sine of the ray's angle above the horizon. At or below 0 the pixel has the
// pure horizon colour, at 0.3 an even mix, and from 0.6 up the pure sky colour.
const char* kSkyFragment = R"(#version 330 core
in vec3 vRay;
uniform vec3 uSkyColor;
uniform vec3 uHorizonColor;
out vec4 fragColor;
void main() {
    float height = vRay.y * inversesqrt(dot(vRay, vRay));
    fragColor = vec4(mix(uHorizonColor, uSkyColor, smoothstep(0.0, 0.6, height)), 1.0);
}
)";

Vector3 Rgb(Color c) { return {c.r, c.g, c.b}; }

// GLSL wants #version before anything else, so kLitFragment carries none and the optional define
// is put between the two here.
std::unique_ptr<GlProgram> LitProgram(bool pointLights) {
    std::string fragment = std::string("#version 330 core\n") + (pointLights ? "#define POINT_LIGHTS\n" : "") + kLitFragment;
    return std::make_unique<GlProgram>(pointLights ? "lit with point lights" : "lit", kLitVertex, fragment.c_str());
}

// The fog formula's terms for a mode: linear between the distances, or exponential by the density (exp2 scaled).
void SetFog(const GlProgram& program, const RenderSettings& settings) {
    // This is 1 / ln 2, which turns the shader's exp2 into a power of e. Density 0.01 at distance
    // 100 gives exp2(-1.4427), about 0.37, the same as e to the -1.
    constexpr float kLog2e = 1.4426950f;
    // These starting values make the factor 1 at any distance, so without fog the shader's mix
    // returns the surface colour unchanged.
    Vector2 linear(0.f, 1.f), exponential(0.f);
    if (settings.fog && settings.fogMode == FogMode::Linear) {
        // The floor avoids a division by zero when the end isn't beyond the start.
        float span = std::max(settings.fogEndDistance - settings.fogStartDistance, 1e-4f);
        // Start 20 and end 100 give (-0.0125, 1.25): the factor is 1 at distance 20, 0.5 at 60 and
        // 0 at 100, where only fog colour is left.
        linear = Vector2(-1.f / span, settings.fogEndDistance / span);
    } else if (settings.fog && settings.fogMode == FogMode::Exponential) {
        exponential.x = settings.fogDensity * kLog2e;
    } else if (settings.fog && settings.fogMode == FogMode::ExponentialSquared) {
        // The shader multiplies this by the distance squared, so the density is squared here to
        // give e to the -(density * distance) squared.
        exponential.y = settings.fogDensity * settings.fogDensity * kLog2e;
    }
    program.Set("uFogLinear", linear);
    program.Set("uFogExp", exponential);
    program.Set("uFogColor", Rgb(settings.fogColor.Clamped()));
}

// Writes into the vertex array bound at the time and ties it to the bound array buffer, so the
// caller must bind both first. The numbers 0 to 4 are the locations in kLitVertex.
void SetVertexLayout() {
    const GLsizei stride = sizeof(MeshVertex);
    auto at = [](size_t offset) { return reinterpret_cast<void*>(offset); };
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, at(offsetof(MeshVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, at(offsetof(MeshVertex, normal)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, at(offsetof(MeshVertex, uv)));
    glEnableVertexAttribArray(3);
    glVertexAttribPointer(3, 4, GL_FLOAT, GL_FALSE, stride, at(offsetof(MeshVertex, color)));
    glEnableVertexAttribArray(4);
    glVertexAttribPointer(4, 2, GL_FLOAT, GL_FALSE, stride, at(offsetof(MeshVertex, tile)));
}

// The normal and tile are fillers: the sprites, lines and particles built from these vertices are
// drawn with uLit and uTiled off, so the shader doesn't use them.
MeshVertex Vertex(Vector3 p, Vector2 uv, Color c) {
    c = c.Clamped();
    return {{p.x, p.y, p.z}, {0.f, 1.f, 0.f}, {uv.x, uv.y}, {c.r, c.g, c.b, c.a}, {0.f, 0.f}};
}

// The corners must run around the quad in order, as both triangles share the a to c diagonal.
void AddQuad(std::vector<MeshVertex>& out, const MeshVertex& a, const MeshVertex& b, const MeshVertex& c,
             const MeshVertex& d) {
    out.insert(out.end(), {a, b, c, a, c, d});
}

// The inverse transpose keeps normals at right angles to a surface under uneven scale: stretching
// x by 2 turns the normal (1, 1, 0) into (0.5, 1, 0). A model flattened to near zero volume has no
// usable inverse, so its own matrix is used; the shader normalises the result either way.
glm::mat3 NormalMatrix(const Matrix4x4& model) {
    glm::mat3 m(model);
    return std::abs(glm::determinant(m)) > 1e-12f ? glm::inverseTranspose(m) : m;
}

// Where a ray from the rect's centre at this angle (radians, counter-clockwise from +X) leaves the rect.
Vector2 EdgePoint(Rect r, float angle) {
    Vector2 d(std::cos(angle), std::sin(angle));
    float hw = r.width * 0.5f, hh = r.height * 0.5f;
    // The nearer of the two edge lines is the one the ray hits. In a 200 by 100 rect at 45 degrees
    // the side is 141 away and the top 70.7, so it leaves at (50, 50) from the centre. An axis the
    // ray hardly moves along gets a huge distance and can't win.
    float t = std::min(std::abs(d.x) > 1e-6f ? hw / std::abs(d.x) : 1e30f, std::abs(d.y) > 1e-6f ? hh / std::abs(d.y) : 1e30f);
    return r.center() + d * t;
}

// Gives a point inside the rect the texture coordinate at the same relative place, so shapes cut
// from the rect show the matching part of the image. A rect with no width or height takes the uv
// rect's own x or y instead of dividing by zero.
QuadVertex At(Vector2 p, Rect r, Rect uv, Color c) {
    float u = uv.x + (r.width != 0.f ? (p.x - r.x) / r.width : 0.f) * uv.width;
    float v = uv.y + (r.height != 0.f ? (p.y - r.y) / r.height : 0.f) * uv.height;
    return {p.x, p.y, u, v, c.r, c.g, c.b, c.a};
}

// A strip of quads through the points turned toward the eye, width and colour running from start to end.
void AddStrip(std::vector<MeshVertex>& out, const std::vector<Vector3>& points, Vector3 eye, float startWidth,
              float endWidth, Color startColor, Color endColor) {
    if (points.size() < 2) return;
    // The fraction goes by point index, not by length: the second of five points is at 0.25
    // however far it lies from the first.
    auto at = [&](size_t i) { return static_cast<float>(i) / static_cast<float>(points.size() - 1); };
    for (size_t i = 0; i + 1 < points.size(); ++i) {
        Vector3 a = points[i], b = points[i + 1];
        // The cross product is at right angles to both the segment and the line to the eye, which
        // is what turns the strip's flat side to the viewer.
        Vector3 side = glm::cross(b - a, eye - a);
        // Coinciding points, or an eye in line with the segment, leave no sideways direction, and
        // normalising a zero vector would put invalid numbers into the vertices.
        if (glm::length(side) < 1e-6f) continue;
        // Half a unit, because the width is laid off to both sides of the line.
        side = glm::normalize(side) * 0.5f;
        float wa = startWidth + (endWidth - startWidth) * at(i), wb = startWidth + (endWidth - startWidth) * at(i + 1);
        Color ca = Color::Lerp(startColor, endColor, at(i)), cb = Color::Lerp(startColor, endColor, at(i + 1));
        AddQuad(out, Vertex(a - side * wa, {0.f, 0.f}, ca), Vertex(a + side * wa, {0.f, 1.f}, ca),
                Vertex(b + side * wb, {1.f, 1.f}, cb), Vertex(b - side * wb, {1.f, 0.f}, cb));
    }
}

}  // namespace

GlRenderer::GlRenderer()
    : plainLit_(LitProgram(false)),
      pointLit_(LitProgram(true)),
      sky_(std::make_unique<GlProgram>("sky", kSkyVertex, kSkyFragment)),
      batch_(std::make_unique<GlQuadBatch>()),
      textures_(std::make_unique<GlTextureCache>()),
      fonts_(kDefaultFontPath) {
    glGenVertexArrays(1, &dynamicVao_);
    glGenBuffers(1, &dynamicVbo_);
    glBindVertexArray(dynamicVao_);
    glBindBuffer(GL_ARRAY_BUFFER, dynamicVbo_);
    SetVertexLayout();
    glBindVertexArray(0);
    // The sky's vertices come from gl_VertexID alone, but a core profile still needs a vertex
    // array bound to draw, so this one stays empty.
    glGenVertexArrays(1, &skyVao_);
    // Block atlases are pixel art: crisp texels, and no filtering across a tile's edge into the next one.
    glGenSamplers(1, &tileSampler_);
    // A sampler bound to a texture unit overrides the texture's own filtering, so the same texture
    // can still be drawn with its own settings elsewhere.
    glSamplerParameteri(tileSampler_, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glSamplerParameteri(tileSampler_, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
}

GlRenderer::~GlRenderer() { Release(); }

void GlRenderer::Release() {
    // plainLit_ doubles as the sign that the GL objects still exist. It makes a second call
    // harmless, such as the destructor's after an explicit Release(), which must run while the
    // context is still current.
    if (!plainLit_) return;
    for (auto& [key, m] : meshes_) {
        glDeleteBuffers(1, &m.vbo);
        glDeleteBuffers(1, &m.ibo);
        glDeleteVertexArrays(1, &m.vao);
    }
    glDeleteBuffers(1, &dynamicVbo_);
    glDeleteVertexArrays(1, &dynamicVao_);
    glDeleteVertexArrays(1, &skyVao_);
    glDeleteSamplers(1, &tileSampler_);
    meshes_.clear();
    // lit_ only points at one of the two programs reset next, so it is cleared before it can
    // dangle.
    lit_ = nullptr;
    plainLit_.reset();
    pointLit_.reset();
    sky_.reset();
    batch_.reset();
    textures_.reset();
}

// Refreshes the drawable size in real pixels and returns the screen size in the units that rects
// use. DrawCamera, DrawCanvases and GUI read the stored pixel size, so this has to run before
// them.
Vector2 GlRenderer::Viewport() {
    SDL_Window* window = SDL_GL_GetCurrentWindow();
    if (window) SDL_GL_GetDrawableSize(window, &drawableWidth_, &drawableHeight_);
    else drawableWidth_ = Screen::width(), drawableHeight_ = Screen::height();
    // A window can report a size of 0, and DrawCamera divides by the height for its aspect ratio.
    drawableWidth_ = std::max(drawableWidth_, 1);
    drawableHeight_ = std::max(drawableHeight_, 1);
    glViewport(0, 0, drawableWidth_, drawableHeight_);
    return {static_cast<float>(std::max(Screen::width(), 1)), static_cast<float>(std::max(Screen::height(), 1))};
}

void GlRenderer::Render() {
    if (!plainLit_) return;
    Viewport();
    DrawScene();
    DrawCanvases();
    // Runs after the drawing, so no GpuMesh pointer handed out by Upload during this frame is
    // still in use when entries are erased.
    PruneMeshes();
    textures_->Prune();
}

// ---- the world ----

// The frame starts clear; then each enabled camera, in depth order, clears what its flags say and draws its
// layers over the cameras before it (a held weapon's camera clears only depth, so it draws over the world).
void GlRenderer::DrawScene() {
    // glClear obeys the depth mask and the scissor box, so a mask left off or a clip left on would
    // keep part of the old frame.
    glDepthMask(GL_TRUE);
    glDisable(GL_SCISSOR_TEST);
    glClearColor(kNoCameraColour.r, kNoCameraColour.g, kNoCameraColour.b, 1.f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    for (Camera* camera : Camera::allCameras()) DrawCamera(*camera);
}

void GlRenderer::DrawCamera(const Camera& camera) {
    glDepthMask(GL_TRUE);
    Matrix4x4 viewProjection =
        CameraViewProjection(camera, static_cast<float>(drawableWidth_) / static_cast<float>(drawableHeight_));
    // A flag other than these three clears nothing, so that camera is depth tested against what
    // the earlier ones drew.
    if (camera.clearFlags == CameraClearFlags::SolidColor) {
        Color bg = camera.backgroundColor.Clamped();
        glClearColor(bg.r, bg.g, bg.b, 1.f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    } else if (camera.clearFlags == CameraClearFlags::Skybox || camera.clearFlags == CameraClearFlags::Depth) {
        glClear(GL_DEPTH_BUFFER_BIT);  // the sky paints every pixel the solid world leaves
    }
    std::vector<const Light*> points = NearestPointLights(camera);
    // The loop over point lights is paid for only by cameras that have some to show.
    lit_ = points.empty() ? plainLit_.get() : pointLit_.get();
    // The clear has already happened here, so a camera whose program didn't build leaves its
    // cleared background and draws nothing more, the sky included.
    if (!lit_->valid()) return;
    // Uniform writes go to the program in use, so this must come before the first Set and before
    // SetLighting.
    lit_->Use();
    lit_->Set("uViewProjection", viewProjection);
    lit_->Set("uTexture", 0);
    SetLighting(camera, points);
    glEnable(GL_DEPTH_TEST);
    // The sky lies at depth 1, the same value a cleared depth buffer holds, so a strict less-than
    // test would reject it everywhere.
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    DrawMeshes(camera, viewProjection);
    // Sprites, lines and particles blend over the solid world without hiding each other.
    glDisable(GL_CULL_FACE);
    // Only depth writes are off. The test itself stays on, so solid meshes still hide sprites,
    // lines and particles behind them.
    glDepthMask(GL_FALSE);
    // From here on the colours are used as they are, without sun or point lights; fog still
    // applies.
    lit_->Set("uLit", 0);
    DrawSprites(camera);
    DrawLines(camera);
    DrawParticles(camera);
    glDepthMask(GL_TRUE);
    glDisable(GL_DEPTH_TEST);
}

// Drawn after the solid world at the far plane, so only the pixels it left get shaded; as nothing was drawn
// there, the colour needs no clear. In fog the horizon takes the fog's colour, and far blocks melt into the sky.
void GlRenderer::DrawSky(const Matrix4x4& viewProjection, Vector3 eye) {
    if (!sky_->valid()) return;
    const RenderSettings& settings = RenderSettings::Current();
    sky_->Use();
    // The vertex shader uses the inverse to take the screen corners back to world-space points on
    // the far plane.
    sky_->Set("uInverseViewProjection", glm::inverse(viewProjection));
    sky_->Set("uEye", eye);
    sky_->Set("uSkyColor", Rgb(settings.skyColor.Clamped()));
    sky_->Set("uHorizonColor", Rgb((settings.fog ? settings.fogColor : settings.skyHorizonColor).Clamped()));
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glDepthMask(GL_FALSE);
    glBindVertexArray(skyVao_);
    // The three corners (-1, -1), (3, -1) and (-1, 3) make one triangle that covers the whole
    // screen, so there is no diagonal seam as with two.
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glBindVertexArray(0);
    // DrawMeshes goes on with its see-through pass after this, so culling, blending and the lit
    // program are put back. Without the last, DrawMesh would write its uniforms to the sky
    // program.
    glDepthMask(GL_TRUE);
    glEnable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    lit_->Use();
}

// The first enabled directional light (the settings' sun first), else a default sun from above.
void GlRenderer::SetLighting(const Camera& camera, const std::vector<const Light*>& points) {
    RenderSettings& settings = RenderSettings::Current();
    const Light* sun = settings.sun.get();
    // The settings' sun counts only while it is enabled, active in the hierarchy and still
    // directional; otherwise the first directional light in the world takes over.
    if (!sun || !sun->enabled() || !sun->gameObject()->activeInHierarchy() || sun->type != LightType::Directional) {
        sun = nullptr;
        for (Light* light : RenderWorld::Current().Of<Light>())
            if (light->type == LightType::Directional) {
                sun = light;
                break;
            }
    }
    Vector3 direction = sun ? sun->transform()->forward() : glm::normalize(Vector3(-0.3f, -1.f, 0.45f));
    Color colour = sun ? sun->color * sun->intensity : Color(0.7f, 0.67f, 0.6f, 1.f);
    // A direction of no length can't be normalised, so the light then falls straight down.
    lit_->Set("uLightDirection", glm::length(direction) > 1e-6f ? glm::normalize(direction) : Vector3(0.f, -1.f, 0.f));
    lit_->Set("uLightColor", Rgb(colour));
    lit_->Set("uAmbient", Rgb(settings.ambientLight * settings.ambientIntensity));
    // With no point lights the plain program is in use, which has no such uniform, and GL ignores
    // the write.
    lit_->Set("uPointCount", static_cast<int>(points.size()));
    for (size_t i = 0; i < points.size(); ++i) {
        // GL names each array element separately, as in uPointPosition[0], so every light needs
        // its own lookup.
        std::string at = "[" + std::to_string(i) + "]";
        lit_->Set(("uPointPosition" + at).c_str(), points[i]->transform()->position());
        lit_->Set(("uPointColor" + at).c_str(), Rgb(points[i]->color * points[i]->intensity));
        lit_->Set(("uPointRange" + at).c_str(), points[i]->range);
    }
    SetFog(*lit_, settings);
    lit_->Set("uEye", camera.transform()->position());
}

// The point lights nearest the camera, as many as the shader takes.
std::vector<const Light*> GlRenderer::NearestPointLights(const Camera& camera) {
    Vector3 eye = camera.transform()->position();
    std::vector<const Light*> points;
    for (Light* light : RenderWorld::Current().Of<Light>())
        if (light->type == LightType::Point && light->range > 0.f) points.push_back(light);
    auto distance = [&](const Light* l) { return glm::length(l->transform()->position() - eye); };
    // Sorted before the cut, so with six lights in the world the two farthest from the camera are
    // the ones left out.
    std::sort(points.begin(), points.end(), [&](const Light* a, const Light* b) { return distance(a) < distance(b); });
    // The min matters: resizing a shorter list up to the limit would pad it with null lights that
    // SetLighting dereferences.
    points.resize(std::min<size_t>(points.size(), kMaxPointLights));
    return points;
}

// Without a material the surface keeps its default colour and uv settings on a white texture. For
// tiled meshes a 64 by 16 texture gives a tile size of (0.25, 1), so tile 2 covers u from 0.5 to
// 0.75.
GlRenderer::Surface GlRenderer::SurfaceOf(const std::shared_ptr<Material>& material) {
    Surface s;
    s.texture = textures_->white();
    if (!material) return s;
    s.color = material->drawColor();
    s.texture = textures_->Get(material->mainTexture);
    s.uvScale = material->mainTextureScale;
    s.uvOffset = material->mainTextureOffset;
    // An atlas is a row of square tiles.
    if (const auto& t = material->mainTexture; t && t->width() > 0 && t->height() > 0)
        s.tileSize = Vector2(static_cast<float>(t->height()) / static_cast<float>(t->width()), 1.f);
    return s;
}

// Collects the visible meshes once and walks the list twice. DrawMesh skips the items that don't
// belong to the current pass, so each one is drawn in the solid pass or the see-through pass, with
// the sky in between.
void GlRenderer::DrawMeshes(const Camera& camera, const Matrix4x4& viewProjection) {
    struct Item {
        std::shared_ptr<Mesh> mesh;
        const Renderer* renderer;
        float distance;
    };
    std::vector<Item> items;
    RenderWorld& world = RenderWorld::Current();
    for (MeshRenderer* r : world.Of<MeshRenderer>()) {
        auto* filter = r->gameObject()->GetComponent<MeshFilter>();
        if (filter && filter->sharedMesh && camera.Draws(*r->gameObject())) items.push_back({filter->sharedMesh, r, 0.f});
    }
    for (SkinnedMeshRenderer* r : world.Of<SkinnedMeshRenderer>())
        if (r->sharedMesh && camera.Draws(*r->gameObject())) items.push_back({r->sharedMesh, r, 0.f});
    Vector3 eye = camera.transform()->position();
    // Measured to the object's origin, not its nearest face, so the order of large or overlapping
    // objects is only approximate. Solid ones are still right, as the depth test decides them.
    for (Item& item : items) item.distance = glm::length(item.renderer->transform()->position() - eye);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glFrontFace(GL_CW);  // front faces wind clockwise, and the projection keeps screen winding
    lit_->Set("uLit", 1);
    // Solid surfaces near to far, so the depth test skips the shading of what they hide.
    std::stable_sort(items.begin(), items.end(), [](const Item& a, const Item& b) { return a.distance < b.distance; });
    for (const Item& item : items) DrawMesh(item.mesh, *item.renderer, false);
    if (camera.clearFlags == CameraClearFlags::Skybox) DrawSky(viewProjection, eye);
    // See-through surfaces last, far to near, over everything solid and the sky.
    glDepthMask(GL_FALSE);
    // Walking the near to far list backwards gives far to near without a second sort, which
    // blending needs.
    for (auto it = items.rbegin(); it != items.rend(); ++it) DrawMesh(it->mesh, *it->renderer, true);
    glDepthMask(GL_TRUE);
}

void GlRenderer::DrawMesh(const std::shared_ptr<Mesh>& mesh, const Renderer& renderer, bool transparentPass) {
    Surface s = SurfaceOf(renderer.sharedMaterial());
    // The material colour's alpha alone picks the pass: 1 counts as solid and 0.5 as see-through,
    // while the alpha in the texture plays no part. The threshold just under 1 tolerates rounding.
    if ((s.color.a < 0.999f) != transparentPass) return;
    GpuMesh* gpu = Upload(mesh);
    if (!gpu || gpu->indexCount == 0) return;
    Matrix4x4 model = renderer.transform()->localToWorldMatrix();
    lit_->Set("uModel", model);
    lit_->Set("uNormalMatrix", NormalMatrix(model));
    lit_->Set("uColor", s.color.Clamped());
    lit_->Set("uUvScale", s.uvScale);
    lit_->Set("uUvOffset", s.uvOffset);
    lit_->Set("uTiled", gpu->tiled ? 1 : 0);
    lit_->Set("uTileSize", s.tileSize);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, s.texture);
    // It must be unbound again after the draw, or every later texture on unit 0 would lose its own
    // filtering too.
    if (gpu->tiled) glBindSampler(0, tileSampler_);
    glBindVertexArray(gpu->vao);
    // The null pointer means offset 0 in the index buffer, which the vertex array remembers from
    // Upload.
    glDrawElements(GL_TRIANGLES, gpu->indexCount, GL_UNSIGNED_INT, nullptr);
    glBindVertexArray(0);
    if (gpu->tiled) glBindSampler(0, 0);
}

// Returns the cached GPU copy of a mesh, filling it first if it is new or its arrays have changed.
// The pointer belongs to meshes_ and is good until PruneMeshes or Release removes the entry.
GlRenderer::GpuMesh* GlRenderer::Upload(const std::shared_ptr<Mesh>& mesh) {
    GpuMesh& g = meshes_[mesh.get()];
    // Entries are keyed by address, and a new mesh can land where a freed one was, so the weak
    // pointer has to lead back to this very mesh. Changes are noticed by the address and length of
    // the vertex and triangle arrays; their contents are not compared.
    bool same = g.vao && g.mesh.lock() == mesh && g.vertexData == mesh->vertices.data() &&
                g.indexData == mesh->triangles.data() && g.vertexCount == mesh->vertices.size() &&
                g.indexSourceCount == mesh->triangles.size();
    if (same) return &g;
    // The GL names are made once per entry; a mesh that changes later refills the same buffers.
    if (!g.vao) {
        glGenVertexArrays(1, &g.vao);
        glGenBuffers(1, &g.vbo);
        glGenBuffers(1, &g.ibo);
    }
    MeshBuffer buffer = MeshBuffer::From(*mesh);
    glBindVertexArray(g.vao);
    glBindBuffer(GL_ARRAY_BUFFER, g.vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(buffer.vertices.size() * sizeof(MeshVertex)),
                 buffer.vertices.data(), GL_STATIC_DRAW);
    SetVertexLayout();
    // The index buffer binding is part of the vertex array's state, so it must be made while g.vao
    // is bound and stay in place until that is unbound.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, g.ibo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(buffer.indices.size() * sizeof(uint32_t)),
                 buffer.indices.data(), GL_STATIC_DRAW);
    glBindVertexArray(0);
    // Held weakly, so the cache doesn't keep a mesh alive and PruneMeshes can tell when it is
    // gone.
    g.mesh = mesh;
    g.indexCount = static_cast<GLsizei>(buffer.indices.size());
    g.tiled = !mesh->uv2.empty();
    // These describe the mesh's own arrays, not the converted buffer, because the check at the top
    // compares against the mesh.
    g.vertexData = mesh->vertices.data();
    g.indexData = mesh->triangles.data();
    g.vertexCount = mesh->vertices.size();
    g.indexSourceCount = mesh->triangles.size();
    return &g;
}

void GlRenderer::PruneMeshes() {
    for (auto it = meshes_.begin(); it != meshes_.end();) {
        if (it->second.mesh.expired()) {
            glDeleteBuffers(1, &it->second.vbo);
            glDeleteBuffers(1, &it->second.ibo);
            glDeleteVertexArrays(1, &it->second.vao);
            // erase returns the next entry, so the loop steps forward only in the other branch.
            // The GL names have to be deleted first, as they are lost with the entry.
            it = meshes_.erase(it);
        } else {
            ++it;
        }
    }
}

// Draws triangles that are rebuilt every frame, through one shared buffer that each call refills.
// It expects lit_ in use with uLit off, as DrawCamera leaves it, which is why an identity normal
// matrix will do.
void GlRenderer::DrawDynamic(const std::vector<MeshVertex>& vertices, const Matrix4x4& model, const Surface& s) {
    if (vertices.empty()) return;
    lit_->Set("uModel", model);
    lit_->Set("uNormalMatrix", glm::mat3(1.f));
    lit_->Set("uColor", s.color.Clamped());
    lit_->Set("uUvScale", s.uvScale);
    lit_->Set("uUvOffset", s.uvOffset);
    lit_->Set("uTiled", 0);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, s.texture);
    glBindVertexArray(dynamicVao_);
    glBindBuffer(GL_ARRAY_BUFFER, dynamicVbo_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(MeshVertex)), vertices.data(),
                 GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices.size()));
    glBindVertexArray(0);
}

// A sprite lies in the object's XY plane around its pivot, one unit per pixelsPerUnit pixels. Higher sorting
// orders draw later; within one order, far to near.
void GlRenderer::DrawSprites(const Camera& camera) {
    Vector3 eye = camera.transform()->position();
    std::vector<std::pair<const SpriteRenderer*, float>> sprites;
    for (SpriteRenderer* r : RenderWorld::Current().Of<SpriteRenderer>())
        if (r->sprite && camera.Draws(*r->gameObject()))
            sprites.emplace_back(r, glm::length(r->transform()->position() - eye));
    // A sprite of order 1 draws after one of order 0 even when it is farther away. Depth writes
    // are off, so this order alone decides which sprite ends up on top.
    std::stable_sort(sprites.begin(), sprites.end(), [](const auto& a, const auto& b) {
        return a.first->sortingOrder != b.first->sortingOrder ? a.first->sortingOrder < b.first->sortingOrder
                                                              : a.second > b.second;
    });
    for (const auto& [r, distance] : sprites) DrawSprite(*r);
}

void GlRenderer::DrawSprite(const SpriteRenderer& r) {
    const Sprite& sprite = *r.sprite;
    // Without a positive pixelsPerUnit there is no scale to work with, so the sprite becomes one
    // unit square.
    Vector2 size = sprite.pixelsPerUnit > 0.f ? sprite.size() : Vector2(1.f);
    // The pivot is a fraction of the size: (0.5, 0.5) on a 2 by 1 sprite gives corners (-1, -0.5)
    // and (1, 0.5), so the object's origin sits in the middle.
    Vector2 lo = -sprite.pivot * size, hi = lo + size;
    Rect uv(0.f, 0.f, 1.f, 1.f);
    if (sprite.texture && sprite.texture->width() > 0 && sprite.texture->height() > 0) {
        float w = static_cast<float>(sprite.texture->width()), h = static_cast<float>(sprite.texture->height());
        uv = Rect(sprite.rect.x / w, sprite.rect.y / h, sprite.rect.width / w, sprite.rect.height / h);
    }
    // Flipping swaps the texture coordinates and leaves the corners alone, so the sprite keeps its
    // place even with an off-centre pivot.
    float u0 = r.flipX ? uv.xMax() : uv.xMin(), u1 = r.flipX ? uv.xMin() : uv.xMax();
    float v0 = r.flipY ? uv.yMax() : uv.yMin(), v1 = r.flipY ? uv.yMin() : uv.yMax();
    std::vector<MeshVertex> quad;
    AddQuad(quad, Vertex({lo.x, lo.y, 0.f}, {u0, v0}, r.color), Vertex({lo.x, hi.y, 0.f}, {u0, v1}, r.color),
            Vertex({hi.x, hi.y, 0.f}, {u1, v1}, r.color), Vertex({hi.x, lo.y, 0.f}, {u1, v0}, r.color));
    Surface s;
    s.texture = textures_->Get(sprite.texture);
    DrawDynamic(quad, r.transform()->localToWorldMatrix(), s);
}

// Trails start at the object and run back to their oldest point.
void GlRenderer::DrawLines(const Camera& camera) {
    Vector3 eye = camera.transform()->position();
    std::vector<MeshVertex> strips;
    RenderWorld& world = RenderWorld::Current();
    for (LineRenderer* r : world.Of<LineRenderer>()) {
        if (!camera.Draws(*r->gameObject())) continue;
        // A copy, because the local points are turned into world space in place and the loop's
        // closing point is added, neither of which may reach the renderer's own list.
        std::vector<Vector3> points = r->positions;
        if (!r->useWorldSpace)
            for (Vector3& p : points) p = r->transform()->TransformPoint(p);
        if (r->loop && !points.empty()) points.push_back(points.front());
        AddStrip(strips, points, eye, r->startWidth, r->endWidth, r->startColor, r->endColor);
    }
    for (TrailRenderer* r : world.Of<TrailRenderer>()) {
        if (!camera.Draws(*r->gameObject())) continue;
        std::vector<Vector3> points{r->transform()->position()};
        // The highest index follows the object's current position and index 0 comes last, so the
        // start width and colour sit at the object and the end ones at the tail.
        for (int i = r->positionCount() - 1; i >= 0; --i) points.push_back(r->GetPosition(i));
        AddStrip(strips, points, eye, r->startWidth, r->endWidth, r->startColor, r->endColor);
    }
    Surface s;
    s.texture = textures_->white();
    // All strips are already in world space, so they share an identity model matrix and go out in
    // a single draw.
    DrawDynamic(strips, Matrix4x4(1.f), s);
}

void GlRenderer::DrawParticles(const Camera& camera) {
    // Half the camera's right and up axes: a particle of size 2 reaches one unit each way from its
    // position and lies parallel to the screen.
    Vector3 right = camera.transform()->right() * 0.5f, up = camera.transform()->up() * 0.5f;
    std::vector<MeshVertex> quads;
    // Shared by both kinds of particle source. The layer check is made once for the owner, and the
    // quads of all sources are joined into one draw.
    auto add = [&](const Behaviour& owner, const std::vector<Particle>& particles) {
        if (!camera.Draws(*owner.gameObject())) return;
        for (const Particle& p : particles) {
            Vector3 r = right * p.size, u = up * p.size;
            AddQuad(quads, Vertex(p.position - r - u, {0.f, 0.f}, p.color), Vertex(p.position - r + u, {0.f, 1.f}, p.color),
                    Vertex(p.position + r + u, {1.f, 1.f}, p.color), Vertex(p.position + r - u, {1.f, 0.f}, p.color));
        }
    };
    RenderWorld& world = RenderWorld::Current();
    for (ParticleSystem* s : world.Of<ParticleSystem>()) add(*s, s->particles());
    for (ParticleEmitter* e : world.Of<ParticleEmitter>()) add(*e, e->particles());
    Surface s;
    s.texture = textures_->white();
    DrawDynamic(quads, Matrix4x4(1.f), s);
}

// ---- overlay canvases and the immediate-mode GUI ----

void GlRenderer::DrawCanvases() {
    // Rects are in screen units while the clip needs real pixels, so both sizes are passed; the
    // pixel size is the one Viewport() stored at the start of Render.
    batch_->Begin({static_cast<float>(std::max(Screen::width(), 1)), static_cast<float>(std::max(Screen::height(), 1))},
                 drawableWidth_, drawableHeight_);
    for (Canvas* canvas : Canvas::RootCanvasesInDrawOrder()) {
        if (canvas->renderMode != RenderMode::ScreenSpaceOverlay) continue;
        for (const UIDrawItem& item : canvas->DrawList()) DrawItem(item);
    }
    batch_->End();
}

// An outline draws the graphic four more times behind itself, offset diagonally in the effect colour.
void GlRenderer::DrawItem(const UIDrawItem& item) {
    batch_->SetClip(item.clipped, item.clip);
    Canvas* canvas = item.graphic->canvas();
    // Effect distances and font sizes are given in canvas units, and the root canvas's factor
    // turns them into screen units. A graphic without a canvas is drawn at scale 1.
    float scale = canvas && canvas->rootCanvas() ? canvas->rootCanvas()->scaleFactor() : 1.f;
    auto* outline = item.graphic->gameObject()->GetComponent<Outline>();
    if (outline && outline->enabled()) {
        Color c = outline->effectColor.Clamped();
        if (outline->useGraphicAlpha) c.a *= item.color.a;
        Vector2 d = outline->effectDistance * scale;
        // A distance of (1, -1) at scale 2 puts copies at (2, -2), (-2, -2), (2, 2) and (-2, 2).
        // They are drawn with tag colours off, so coloured words in rich text still get an outline
        // in the effect colour.
        for (Vector2 offset : {Vector2(d.x, d.y), Vector2(-d.x, d.y), Vector2(d.x, -d.y), Vector2(-d.x, -d.y)})
            DrawGraphic(*item.graphic, Rect(item.rect.x + offset.x, item.rect.y + offset.y, item.rect.width, item.rect.height),
                        c, scale, false);
    }
    DrawGraphic(*item.graphic, item.rect, item.color, scale, true);
}

void GlRenderer::DrawGraphic(const Graphic& graphic, Rect rect, Color color, float scale, bool tagColours) {
    // The type decides how the graphic is drawn; one that is none of the three adds nothing to the
    // batch.
    if (auto* image = dynamic_cast<const Image*>(&graphic)) {
        DrawImage(*image, rect, color, scale);
    } else if (auto* raw = dynamic_cast<const RawImage*>(&graphic)) {
        batch_->SetTexture(textures_->Get(textures_->Named(raw->texture)), false);
        batch_->Quad(rect, raw->uvRect, color);
    } else if (auto* text = dynamic_cast<const Text*>(&graphic)) {
        // The scale goes into the font size, so glyphs are baked at the size they appear on screen
        // rather than stretched from a smaller one.
        TextStyle style{text->font,
                        static_cast<float>(text->fontSize) * scale,
                        text->alignment,
                        text->horizontalOverflow == Text::HorizontalOverflow::Wrap,
                        text->verticalOverflow == Text::VerticalOverflow::Truncate,
                        text->supportRichText,
                        text->lineSpacing,
                        tagColours};
        DrawText(text->text, style, rect, color);
    }
}

void GlRenderer::DrawImage(const Image& image, Rect rect, Color color, float scale) {
    Rect uv(0.f, 0.f, 1.f, 1.f);
    std::shared_ptr<Texture2D> texture = image.sprite ? image.sprite->texture : nullptr;
    if (texture && texture->width() > 0 && texture->height() > 0) {
        const Rect& s = image.sprite->rect;
        float w = static_cast<float>(texture->width()), h = static_cast<float>(texture->height());
        uv = Rect(s.x / w, s.y / h, s.width / w, s.height / h);
        if (image.preserveAspect && s.width > 0.f && s.height > 0.f && rect.width > 0.f && rect.height > 0.f) {
            // The smaller ratio makes the whole sprite fit: 100 by 50 in a 200 by 200 rect gives
            // min(2, 4) = 2, so it is drawn 200 by 100 around the rect's centre.
            float fit = std::min(rect.width / s.width, rect.height / s.height);
            Vector2 size(s.width * fit, s.height * fit), c = rect.center();
            rect = Rect(c.x - size.x * 0.5f, c.y - size.y * 0.5f, size.x, size.y);
        }
    }
    batch_->SetTexture(textures_->Get(texture), false);
    if (image.type == Image::Type::Filled) return DrawFilled(image, rect, uv, color);
    // DrawSliced reads the texture's size, so a sliced image without a texture falls through to a
    // plain quad.
    if (image.type == Image::Type::Sliced && texture) return DrawSliced(*image.sprite, rect, uv, color, scale);
    batch_->Quad(rect, uv, color);
}

// The sprite's border keeps its size (in canvas units) at the edges; the middle stretches.
void GlRenderer::DrawSliced(const Sprite& sprite, Rect rect, Rect uv, Color color, float scale) {
    Vector4 b = sprite.border;
    float tw = static_cast<float>(sprite.texture->width()), th = static_cast<float>(sprite.texture->height());
    float left = b.x * scale, bottom = b.y * scale, right = b.z * scale, top = b.w * scale;
    // Borders wider than the rect shrink together so the edges still meet.
    float fitX = left + right > rect.width && left + right > 0.f ? rect.width / (left + right) : 1.f;
    // Borders of 10 and 10 in a rect 16 high give 0.8, so each shrinks to 8. The sum is checked
    // for being above 0 first, so a sprite without borders doesn't divide by zero.
    float fitY = bottom + top > rect.height && bottom + top > 0.f ? rect.height / (bottom + top) : 1.f;
    float xs[4] = {rect.xMin(), rect.xMin() + left * fitX, rect.xMax() - right * fitX, rect.xMax()};
    float ys[4] = {rect.yMin(), rect.yMin() + bottom * fitY, rect.yMax() - top * fitY, rect.yMax()};
    // The texture side uses the border in unscaled texels: 8 texels of a 64 wide texture are 0.125
    // however large the corner is on screen.
    float us[4] = {uv.xMin(), uv.xMin() + b.x / tw, uv.xMax() - b.z / tw, uv.xMax()};
    float vs[4] = {uv.yMin(), uv.yMin() + b.y / th, uv.yMax() - b.w / th, uv.yMax()};
    // Nine cells between the four lines each way. Cells with no width or height are skipped, so a
    // sprite without borders comes down to its one middle cell.
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            if (xs[i + 1] > xs[i] && ys[j + 1] > ys[j])
                batch_->Quad(Rect::MinMaxRect(xs[i], ys[j], xs[i + 1], ys[j + 1]),
                             Rect::MinMaxRect(us[i], vs[j], us[i + 1], vs[j + 1]), color);
}

void GlRenderer::DrawFilled(const Image& image, Rect rect, Rect uv, Color color) {
    float f = image.drawFillAmount();
    if (image.fillMethod == Image::FillMethod::Vertical) {
        // The rect and the uv lose the same share, so the image is uncovered rather than squeezed.
        // With a fill of 0.25 and height 100 the cut is 75: origin 0 keeps the bottom 25, another
        // origin moves up by 75 and keeps the top 25.
        float cut = rect.height * (1.f - f), uvCut = uv.height * (1.f - f);
        if (image.fillOrigin == 0) rect.height -= cut, uv.height -= uvCut;
        else rect.y += cut, rect.height -= cut, uv.y += uvCut, uv.height -= uvCut;
        return batch_->Quad(rect, uv, color);
    }
    // Any method that is neither vertical nor radial is filled horizontally, with origin 0 keeping
    // the left side.
    if (image.fillMethod != Image::FillMethod::Radial360) {
        float cut = rect.width * (1.f - f), uvCut = uv.width * (1.f - f);
        if (image.fillOrigin == 0) rect.width -= cut, uv.width -= uvCut;
        else rect.x += cut, rect.width -= cut, uv.x += uvCut, uv.width -= uvCut;
        return batch_->Quad(rect, uv, color);
    }
    // A pie from the origin edge (bottom, right, top, left), split at the corners so each slice meets one edge.
    constexpr float kPi = 3.14159265f;
    // Origins 0 to 3 give -90, 0, 90 and 180 degrees, and values outside that range are clamped to
    // it.
    float start = (std::clamp(image.fillOrigin, 0, 3) - 1) * 0.5f * kPi;
    // Angles grow counter-clockwise because y runs up, so a clockwise fill has a negative sweep; a
    // quarter fill is then -90 degrees.
    float sweep = (image.fillClockwise ? -1.f : 1.f) * f * 2.f * kPi;
    std::vector<float> angles{start};
    float corner = std::atan2(rect.height, rect.width);
    // The sweep can run either way from the start and pass a full turn's worth of angles, so each
    // corner is tried at several equivalent angles.
    for (int turn = -2; turn <= 2; ++turn)
        for (float c : {corner, kPi - corner, kPi + corner, 2.f * kPi - corner}) {
            float a = c + turn * 2.f * kPi;
            // Keeps corners strictly between start and end, in the sweep's direction. A corner
            // exactly on an end would only repeat that end's point.
            if ((a - start) * sweep > 0.f && std::abs(a - start) < std::abs(sweep)) angles.push_back(a);
        }
    angles.push_back(start + sweep);
    // Sorts along the sweep: rising angles for a positive one, falling for a negative one.
    std::sort(angles.begin(), angles.end(), [&](float a, float b) { return (a - b) * sweep < 0.f; });
    QuadVertex centre = At(rect.center(), rect, uv, color);
    // On a square filled a quarter clockwise from the bottom, the angles are -90, -135 and -180
    // degrees, which gives two triangles that together cover the lower left quarter.
    for (size_t i = 0; i + 1 < angles.size(); ++i)
        batch_->Triangle(centre, At(EdgePoint(rect, angles[i]), rect, uv, color),
                        At(EdgePoint(rect, angles[i + 1]), rect, uv, color));
}

void GlRenderer::DrawText(const std::string& text, const TextStyle& style, Rect rect, Color color) {
    if (text.empty()) return;
    // A text without a font passes an empty path, which stands for the default face.
    FontAtlas* atlas = fonts_.Get(style.font ? style.font->path : std::string(), style.pixelSize);
    if (!atlas) return;
    TextLayoutSettings settings{rect, atlas->lineHeight() * style.lineSpacing, atlas->ascent(), style.alignment,
                                style.wrap, style.truncate, style.richText};
    auto glyphs = LayoutText(text, settings, [atlas](char32_t c) { return atlas->Advance(c); });
    // Bake first; if the atlas had to start over, bake once more so every glyph of this text is in it.
    uint64_t generation = atlas->generation();
    for (const LaidGlyph& g : glyphs) atlas->Glyph(g.codepoint);
    // A changed generation means glyphs baked earlier in the first loop may have been thrown out,
    // so places read before this point can't be trusted; the drawing loop asks for each glyph
    // again.
    if (atlas->generation() != generation)
        for (const LaidGlyph& g : glyphs) atlas->Glyph(g.codepoint);
    // Fetched after baking, when the atlas already holds this text's glyphs.
    batch_->SetTexture(textures_->Get(*atlas), true);
    float size = static_cast<float>(atlas->size());
    for (const LaidGlyph& laid : glyphs) {
        AtlasGlyph g = atlas->Glyph(laid.codepoint);
        // Glyphs without pixels, such as a space, only matter for the layout.
        if (g.width <= 0 || g.height <= 0) continue;
        Rect box(std::round(laid.x) + g.left, std::round(laid.y) + g.bottom, static_cast<float>(g.width),
                 static_cast<float>(g.height));
        // The negative height flips the glyph upright, as atlas rows run down and screen y runs
        // up. In a 512 atlas a glyph at row 10 with height 20 has its bottom edge at v 30/512 and
        // its top at 10/512.
        Rect uv(g.x / size, (g.y + g.height) / size, g.width / size, -g.height / size);
        // A tag replaces the text's colour but not its fade: the tag's alpha is multiplied by the
        // text's, so a text at alpha 0.5 fades its coloured words as well.
        batch_->Quad(box, uv, laid.colored && style.tagColours ? Color(laid.color.r, laid.color.g, laid.color.b, laid.color.a * color.a).Clamped()
                                          : color);
    }
}

// The GUI's rects run down from the top left; boxes and buttons without a background texture get a dark panel.
// Texts get a shadow, as canvas texts get their outlines.
void GlRenderer::GUI() {
    auto* gui = Runtime::Current().FindModule<ImmediateGUI>();
    if (!plainLit_ || !gui || gui->drawn().empty()) return;
    // Sizes are refreshed here too, so GUI() doesn't depend on Render() having run first.
    Vector2 screen = Viewport();
    batch_->Begin(screen, drawableWidth_, drawableHeight_);
    for (const GUIDrawCommand& cmd : gui->drawn()) {
        // Turns the top-left origin into the batch's bottom-left one: on a 600 high screen a rect
        // at y 10 with height 30 gets its lower edge at 560.
        Rect rect(cmd.rect.x, screen.y - cmd.rect.y - cmd.rect.height, cmd.rect.width, cmd.rect.height);
        if (cmd.kind == GUIDrawCommand::Kind::Texture) {
            batch_->SetTexture(textures_->Get(textures_->Named(cmd.text)), false);
            batch_->Quad(rect, Rect(0.f, 0.f, 1.f, 1.f), cmd.color);
            continue;
        }
        if (cmd.kind != GUIDrawCommand::Kind::Label) {
            auto background = textures_->Optional(cmd.style.background);
            float shade = cmd.kind == GUIDrawCommand::Kind::Button ? 0.3f : 0.15f;
            // With its own texture the command's tint is used as it is. Without one, a white tint
            // gives a button (0.3, 0.3, 0.3, 0.75) and other panels half that brightness.
            Color panel = background ? cmd.background : cmd.background * Color(shade, shade, shade, 0.75f);
            batch_->SetTexture(textures_->Get(background), false);
            batch_->Quad(rect, Rect(0.f, 0.f, 1.f, 1.f), panel);
        }
        int fontSize = cmd.style.fontSize > 0 ? cmd.style.fontSize : kDefaultGuiFontSize;
        // The last four values are no truncation, rich text on, normal line spacing and tag
        // colours off. Tags are still parsed for the shadow but don't colour it.
        TextStyle style{cmd.style.font, static_cast<float>(fontSize), cmd.style.alignment, cmd.style.wordWrap, false,
                        true, 1.f, false};
        Color colour = (cmd.color * cmd.style.textColor).Clamped();
        // A dark drop shadow keeps HUD words readable over bright sky and dark walls alike.
        DrawText(cmd.text, style, Rect(rect.x + 1.f, rect.y - 1.f, rect.width, rect.height), Color(0.f, 0.f, 0.f, 0.7f * colour.a));
        // Switched on only after the shadow is drawn, so the same style then gives the real text
        // its tagged colours on top.
        style.tagColours = true;
        DrawText(cmd.text, style, rect, colour);
    }
    batch_->End();
}

}  // namespace engine
