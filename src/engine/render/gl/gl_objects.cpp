/*
 * Creates and frees the GL objects that drawing needs. VertexArray and Framebuffer leave what they
 * made bound, so attributes can be described or drawing can start right after construction.
 * Program and Framebuffer end in an Error if the driver refuses them.
 */
#include "engine/render/gl/gl_objects.h"

#include "engine/core/error.h"

namespace engine::gl {

Program::Program(const std::string& vertexSource, const std::string& fragmentSource) : id(glCreateProgram()) {
    std::string problems;
    char log[2048] = "";
    for (const auto& [stage, body] :
         {std::pair(GL_VERTEX_SHADER, vertexSource), {GL_FRAGMENT_SHADER, fragmentSource}}) {
        // GLSL wants the version line before everything else, so it is put in front here and the
        // bodies must not bring their own.
        const char* sources[] = {"#version 300 es\nprecision highp float;\n", body.c_str()};
        const GLuint shader = glCreateShader(stage);
        glShaderSource(shader, 2, sources, nullptr);
        glCompileShader(shader);
        glGetShaderInfoLog(shader, sizeof log, nullptr, log);
        problems += log;
        glAttachShader(id, shader);
        // An attached shader lives on until its program is deleted, so its name can be given up at
        // once.
        glDeleteShader(shader);
    }
    glLinkProgram(id);
    GLint linked = 0;
    glGetProgramiv(id, GL_LINK_STATUS, &linked);
    glGetProgramInfoLog(id, sizeof log, nullptr, log);
    // A shader that didn't compile also fails the link, so this one check covers both stages.
    if (!linked) Fail("the graphics driver refused a shader: {}{}", problems, log);
}

VertexArray::VertexArray() {
    glGenVertexArrays(1, &array);
    glGenBuffers(2, buffers);
    Bind();
    // The array remembers its index buffer, so this must come after Bind.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers[1]);
}

VertexArray::~VertexArray() {
    glDeleteVertexArrays(1, &array);
    glDeleteBuffers(2, buffers);
}

void VertexArray::Bind() const {
    glBindVertexArray(array);
    // The array doesn't remember this binding, and uploads go to whichever buffer is bound.
    glBindBuffer(GL_ARRAY_BUFFER, buffers[0]);
}

void VertexArray::Attribute(int count, GLenum type, bool normalized, std::size_t stride, std::size_t offset) {
    glEnableVertexAttribArray(attributeCount);
    // The count serves as the location, so the calls must follow the order of the shader's layout.
    glVertexAttribPointer(attributeCount++, count, type, normalized, static_cast<GLsizei>(stride),
                          BufferOffset(offset));
}

Framebuffer::Framebuffer(int width, int height, int samples) {
    glGenFramebuffers(1, &id);
    glBindFramebuffer(GL_FRAMEBUFFER, id);
    glGenRenderbuffers(2, buffers);
    const auto attach = [&](GLuint buffer, GLenum format, GLenum attachment) {
        glBindRenderbuffer(GL_RENDERBUFFER, buffer);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, width, height);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
    };
    attach(buffers[0], GL_RGBA8, GL_COLOR_ATTACHMENT0);
    // Without samples the second renderbuffer stays a bare name with no storage.
    if (samples > 0) attach(buffers[1], GL_DEPTH_COMPONENT24, GL_DEPTH_ATTACHMENT);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        Fail("the graphics driver can't draw a picture of {} by {}", width, height);
    }
}

Framebuffer::~Framebuffer() {
    glDeleteFramebuffers(1, &id);
    glDeleteRenderbuffers(2, buffers);
}

}  // namespace engine::gl
