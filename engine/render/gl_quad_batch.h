#pragma once
#include <epoxy/gl.h>

#include <vector>

#include "engine/math/color.h"
#include "engine/math/rect.h"
#include "engine/render/gl_program.h"

namespace engine {

// A 2D vertex in screen pixels (origin bottom left).
struct QuadVertex {
    float x, y, u, v;
    float r, g, b, a;
};

// Collects screen-space triangles with one texture and clip at a time and draws them in as few calls as it can.
// An alpha-only texture (a glyph atlas) tints its coverage with the vertex colour.
class GlQuadBatch {
public:
    GlQuadBatch();
    ~GlQuadBatch();
    GlQuadBatch(const GlQuadBatch&) = delete;
    GlQuadBatch& operator=(const GlQuadBatch&) = delete;

    // Screen size in the units the rects use; the drawable in real pixels (they differ on high-density displays).
    void Begin(Vector2 screen, int drawableWidth, int drawableHeight);
    void End();

    void SetTexture(GLuint texture, bool alphaOnly);
    void SetClip(bool clipped, Rect clip);
    void Quad(Rect rect, Rect uv, Color color);
    void Triangle(const QuadVertex& a, const QuadVertex& b, const QuadVertex& c);

private:
    void Flush();

    GlProgram program_;
    GLuint vao_ = 0, vbo_ = 0;
    std::vector<QuadVertex> vertices_;
    GLuint texture_ = 0;
    bool alphaOnly_ = false;
    bool clipped_ = false;
    Rect clip_;
    Vector2 screen_{1.f};
    int drawableWidth_ = 1, drawableHeight_ = 1;
};

}  // namespace engine
