#pragma once
#include <epoxy/gl.h>

#include <string>

#include "engine/math/color.h"
#include "engine/math/types.h"

namespace engine {

// A linked vertex and fragment shader pair. A compile or link failure is logged once and leaves the program
// empty (valid() false), so drawing with it is skipped instead of crashing.
class GlProgram {
public:
    GlProgram(const char* name, const char* vertexSource, const char* fragmentSource);
    ~GlProgram();
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    bool valid() const { return id_ != 0; }
    void Use() const { glUseProgram(id_); }

    void Set(const char* uniform, int value) const;
    void Set(const char* uniform, float value) const;
    void Set(const char* uniform, Vector2 value) const;
    void Set(const char* uniform, Vector3 value) const;
    void Set(const char* uniform, Color value) const;
    void Set(const char* uniform, const glm::mat3& value) const;
    void Set(const char* uniform, const Matrix4x4& value) const;

private:
    GLint Location(const char* uniform) const { return glGetUniformLocation(id_, uniform); }

    GLuint id_ = 0;
};

}  // namespace engine
