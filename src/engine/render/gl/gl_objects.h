// Small owners for OpenGL's names.
#pragma once

#include <epoxy/gl.h>

#include <cstddef>

#include <string>

namespace engine::gl {

class Program {
public:
    Program(const std::string& vertexSource, const std::string& fragmentSource);
    ~Program() { glDeleteProgram(id); }
    Program(const Program&) = delete;

    void Use() const { glUseProgram(id); }
    GLint Uniform(const char* name) const { return glGetUniformLocation(id, name); }

private:
    GLuint id;
};

/// A vertex buffer and an index buffer with their layout.
class VertexArray {
public:
    VertexArray();
    ~VertexArray();
    VertexArray(const VertexArray&) = delete;

    void Bind() const;
    /// Describes the next attribute of the bound array. `normalized` maps integers to 0..1 or -1..1.
    void Attribute(int count, GLenum type, bool normalized, std::size_t stride, std::size_t offset);

private:
    GLuint array = 0, buffers[2] = {};
    GLuint attributeCount = 0;
};

class Framebuffer {
public:
    /// With more than 0 samples it also has depth.
    Framebuffer(int width, int height, int samples);
    ~Framebuffer();
    Framebuffer(const Framebuffer&) = delete;

    GLuint id = 0;

private:
    GLuint buffers[2] = {};
};

/// GL takes an offset into the bound buffer in place of a pointer.
inline const void* BufferOffset(std::size_t bytes) {
    return reinterpret_cast<const void*>(bytes);  // NOLINT(performance-no-int-to-ptr): it is no address
}

}  // namespace engine::gl
