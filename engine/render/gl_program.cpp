/*
 * Builds a shader program from two GLSL sources and sends uniform values to it. The constructor
 * compiles both stages, links them only if both succeeded, and keeps the program's GL name in id_,
 * which stays 0 after a failure. The Set overloads look up a uniform by name and write to
 * whichever program is in use, so Use() has to come first.
 */
#include "engine/render/gl_program.h"

#include <glm/gtc/type_ptr.hpp>

#include "engine/core/log.h"

namespace engine {
namespace {

// Returns 0 on failure, after deleting the shader object, so the caller can test the result and
// has nothing to free.
GLuint Compile(const char* name, GLenum stage, const char* source) {
    GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok) return shader;
    char log[1024] = {};
    glGetShaderInfoLog(shader, sizeof log, nullptr, log);
    Debug::LogError(std::string("shader ") + name + (stage == GL_VERTEX_SHADER ? " (vertex)" : " (fragment)") +
                    " doesn't compile: " + log);
    glDeleteShader(shader);
    return 0;
}

}  // namespace

GlProgram::GlProgram(const char* name, const char* vertexSource, const char* fragmentSource) {
    GLuint vs = Compile(name, GL_VERTEX_SHADER, vertexSource);
    GLuint fs = Compile(name, GL_FRAGMENT_SHADER, fragmentSource);
    if (vs && fs) {
        id_ = glCreateProgram();
        glAttachShader(id_, vs);
        glAttachShader(id_, fs);
        glLinkProgram(id_);
        GLint ok = 0;
        glGetProgramiv(id_, GL_LINK_STATUS, &ok);
        if (!ok) {
            char log[1024] = {};
            glGetProgramInfoLog(id_, sizeof log, nullptr, log);
            Debug::LogError(std::string("shader ") + name + " doesn't link: " + log);
            glDeleteProgram(id_);
            id_ = 0;
        }
    }
    // A linked program keeps its attached shaders alive until it is deleted itself, so these names
    // can go now whether linking worked or not.
    if (vs) glDeleteShader(vs);
    if (fs) glDeleteShader(fs);
}

GlProgram::~GlProgram() {
    if (id_) glDeleteProgram(id_);
}

// A name the linked program doesn't have gives location -1, which glUniform ignores silently.
void GlProgram::Set(const char* u, int v) const { glUniform1i(Location(u), v); }
void GlProgram::Set(const char* u, float v) const { glUniform1f(Location(u), v); }
void GlProgram::Set(const char* u, Vector2 v) const { glUniform2f(Location(u), v.x, v.y); }
void GlProgram::Set(const char* u, Vector3 v) const { glUniform3f(Location(u), v.x, v.y, v.z); }
void GlProgram::Set(const char* u, Color v) const { glUniform4f(Location(u), v.r, v.g, v.b, v.a); }
void GlProgram::Set(const char* u, const glm::mat3& v) const {
    glUniformMatrix3fv(Location(u), 1, GL_FALSE, glm::value_ptr(v));
}
void GlProgram::Set(const char* u, const Matrix4x4& v) const {
    glUniformMatrix4fv(Location(u), 1, GL_FALSE, glm::value_ptr(v));
}

}  // namespace engine
