/*
 * Gathers 2D triangles on the CPU and sends them to GL in one draw call per run of equal texture
 * and clip. Begin sets the blend state and projection, Quad and Triangle append vertices, and
 * SetTexture and SetClip flush what is pending before they change state. End flushes the rest, so
 * vertices added after the last change appear only once End runs. Depth testing is off, so later
 * shapes cover earlier ones.
 */
#include "engine/render/gl_quad_batch.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <glm/gtc/matrix_transform.hpp>

namespace engine {
namespace {

const char* kVertex = R"(#version 330 core
layout(location = 0) in vec2 aPos;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform mat4 uProjection;
out vec2 vUv;
out vec4 vColor;
void main() {
    vUv = aUv;
    vColor = aColor;
    gl_Position = uProjection * vec4(aPos, 0.0, 1.0);
}
)";

// With uAlphaOnly the red channel is coverage: a vertex alpha of 0.5 over coverage 0.5 gives 0.25,
// and the rgb stays the vertex's own.
const char* kFragment = R"(#version 330 core
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
uniform int uAlphaOnly;
out vec4 fragColor;
void main() {
    vec4 t = texture(uTexture, vUv);
    fragColor = uAlphaOnly == 1 ? vec4(vColor.rgb, vColor.a * t.r) : vColor * t;
}
)";

}  // namespace

GlQuadBatch::GlQuadBatch() : program_("2D", kVertex, kFragment) {
    glGenVertexArrays(1, &vao_);
    glGenBuffers(1, &vbo_);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    // The vertex array records these pointers together with the buffer bound now, so vbo_ must be
    // bound first and Flush only has to bind vao_.
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(QuadVertex), reinterpret_cast<void*>(offsetof(QuadVertex, x)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(QuadVertex), reinterpret_cast<void*>(offsetof(QuadVertex, u)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, sizeof(QuadVertex), reinterpret_cast<void*>(offsetof(QuadVertex, r)));
    glBindVertexArray(0);
}

GlQuadBatch::~GlQuadBatch() {
    glDeleteBuffers(1, &vbo_);
    glDeleteVertexArrays(1, &vao_);
}

void GlQuadBatch::Begin(Vector2 screen, int drawableWidth, int drawableHeight) {
    screen_ = screen;
    drawableWidth_ = drawableWidth;
    drawableHeight_ = drawableHeight;
    clipped_ = false;
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_SCISSOR_TEST);
    if (!program_.valid()) return;
    program_.Use();
    // Maps screen units to clip space with y up: on an 800 by 600 screen (0, 0) goes to (-1, -1)
    // and (800, 600) to (1, 1).
    program_.Set("uProjection", glm::ortho(0.f, screen.x, 0.f, screen.y, -1.f, 1.f));
    program_.Set("uTexture", 0);
}

void GlQuadBatch::End() {
    Flush();
    glDisable(GL_SCISSOR_TEST);
}

void GlQuadBatch::SetTexture(GLuint texture, bool alphaOnly) {
    if (texture == texture_ && alphaOnly == alphaOnly_) return;
    // Flush draws with the stored texture, so it must run before the new one replaces it.
    Flush();
    texture_ = texture;
    alphaOnly_ = alphaOnly;
}

void GlQuadBatch::SetClip(bool clipped, Rect clip) {
    // While clipping stays off the rect doesn't matter, so a different one doesn't break the
    // batch.
    if (clipped == clipped_ && (!clipped || clip == clip_)) return;
    Flush();
    clipped_ = clipped;
    clip_ = clip;
}

void GlQuadBatch::Quad(Rect r, Rect uv, Color c) {
    QuadVertex a{r.xMin(), r.yMin(), uv.xMin(), uv.yMin(), c.r, c.g, c.b, c.a};
    QuadVertex b{r.xMax(), r.yMin(), uv.xMax(), uv.yMin(), c.r, c.g, c.b, c.a};
    QuadVertex d{r.xMax(), r.yMax(), uv.xMax(), uv.yMax(), c.r, c.g, c.b, c.a};
    QuadVertex e{r.xMin(), r.yMax(), uv.xMin(), uv.yMax(), c.r, c.g, c.b, c.a};
    Triangle(a, b, d);
    Triangle(a, d, e);
}

void GlQuadBatch::Triangle(const QuadVertex& a, const QuadVertex& b, const QuadVertex& c) {
    vertices_.insert(vertices_.end(), {a, b, c});
}

void GlQuadBatch::Flush() {
    if (vertices_.empty()) return;
    if (program_.valid() && texture_) {
        if (clipped_) {
            // Clip rects are in screen units; the scissor box is in drawable pixels.
            float sx = static_cast<float>(drawableWidth_) / screen_.x, sy = static_cast<float>(drawableHeight_) / screen_.y;
            glEnable(GL_SCISSOR_TEST);
            // With 800 units over 1600 pixels the factor is 2, so x 10.3 becomes pixel 20.
            // Negative sizes are raised to 0 because glScissor rejects them.
            glScissor(static_cast<GLint>(std::floor(clip_.x * sx)), static_cast<GLint>(std::floor(clip_.y * sy)),
                      static_cast<GLsizei>(std::ceil(std::max(clip_.width, 0.f) * sx)),
                      static_cast<GLsizei>(std::ceil(std::max(clip_.height, 0.f) * sy)));
        } else {
            glDisable(GL_SCISSOR_TEST);
        }
        program_.Use();
        program_.Set("uAlphaOnly", alphaOnly_ ? 1 : 0);
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, texture_);
        glBindVertexArray(vao_);
        glBindBuffer(GL_ARRAY_BUFFER, vbo_);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(QuadVertex)), vertices_.data(),
                     GL_STREAM_DRAW);
        glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices_.size()));
        glBindVertexArray(0);
    }
    // Cleared even when nothing could be drawn, so these vertices don't end up under the next
    // texture.
    vertices_.clear();
}

}  // namespace engine
