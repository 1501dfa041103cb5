// Draws what a painter collected, and keeps the textures that it needs on the graphics card.
#pragma once

#include <unordered_map>

#include "engine/render/gl/gl_objects.h"
#include "engine/render/painter.h"

namespace engine::gl {

class FlatPass {
public:
    FlatPass();
    ~FlatPass();

    void Draw(const Painter& painter, const Mat4& toClip, Color tint);
    /// Frees the copies of textures that no longer exist.
    void Sweep();

private:
    struct Uploaded {
        GLuint id = 0;
        int revision = -1;
        std::weak_ptr<const void> life;
    };

    void BindTexture(const Texture& texture);
    void ReserveQuads(std::size_t count);

    Program program;
    VertexArray buffers;
    std::size_t indexedQuads = 0;
    std::unordered_map<const Texture*, Uploaded> textures;
};

}  // namespace engine::gl
