/*
 * Renders a draw list into off-screen framebuffers, then shows or reads back the result. The world
 * goes into a multisampled target, which is resolved into a plain one that receives the interface.
 * Present and Capture both use that finished frame, so either can be repeated without rendering
 * again. GL state such as the depth mask and bound framebuffer carries over between steps, so
 * their order matters.
 */
#include "engine/render/gl/gl_backend.h"

#include "engine/render/gl/flat_pass.h"
#include "engine/render/gl/mesh_pass.h"

namespace engine {
namespace {

constexpr int kSamples = 4;

Mat4 PixelsToClip(Vec2 screenSize) {
    Mat4 matrix(1);
    matrix[0][0] = 2 / screenSize.x;
    matrix[1][1] = 2 / screenSize.y;
    // Flattens depth. For a screen 400 wide, x 0 lands on -1 and x 400 on 1.
    matrix[2][2] = 0;
    matrix[3] = {-1, -1, 0, 1};
    return matrix;
}

void Clear(Color color, GLbitfield buffers) {
    // glClear obeys the depth mask, which the flat pass leaves off.
    glDepthMask(true);
    glClearColor(color.r, color.g, color.b, 1);
    glClear(buffers);
}

}  // namespace

struct GlBackend::Passes {
    /// Only the world has hard edges to smooth; the interface is drawn over it once it is resolved.
    struct Targets {
        Targets(int width, int height) : world(width, height, kSamples), frame(width, height, 0) {}
        gl::Framebuffer world, frame;
    };

    Targets& Resize(int newWidth, int newHeight) {
        // The targets are rebuilt only when the size changes, since that means new graphics
        // memory.
        if (!targets || newWidth != width || newHeight != height) {
            width = newWidth;
            height = newHeight;
            targets.emplace(width, height);
        }
        return *targets;
    }

    void Copy(GLuint from, GLuint to, int left, int bottom) const {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, from);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to);
        // Both rectangles have the same size, as resolving a multisampled source requires.
        glBlitFramebuffer(0, 0, width, height, left, bottom, left + width, bottom + height, GL_COLOR_BUFFER_BIT,
                          GL_NEAREST);
    }

    gl::MeshPass meshes;
    gl::FlatPass flats;
    /// None before the first frame.
    std::optional<Targets> targets;
    int width = 0, height = 0;
};

GlBackend::GlBackend() : passes(std::make_unique<Passes>()) {}

GlBackend::~GlBackend() = default;

void GlBackend::Render(const DrawList& list) {
    const Passes::Targets& targets =
        passes->Resize(static_cast<int>(list.screenSize.x), static_cast<int>(list.screenSize.y));
    passes->flats.Sweep();
    passes->meshes.Prepare(list);

    glBindFramebuffer(GL_FRAMEBUFFER, targets.world.id);
    glViewport(0, 0, passes->width, passes->height);
    Clear(list.lighting.background, GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    // Suits colours already multiplied by alpha. An alpha of 0 simply adds.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    passes->meshes.Draw(list, false);
    // Comes between the two mesh passes, with the depth test on, so that meshes already drawn can
    // hide flats.
    passes->flats.Draw(list.flats, list.viewProjection, list.lighting.flatTint);
    passes->meshes.Draw(list, true);
    glDisable(GL_DEPTH_TEST);

    // Also leaves the plain frame bound for drawing, which is where the interface then goes.
    passes->Copy(targets.world.id, targets.frame.id, 0, 0);
    passes->flats.Draw(list.interface, PixelsToClip(list.screenSize), Color());
}

void GlBackend::Present(int left, int bottom, Color surround) {
    // Framebuffer 0 is the window's own. The whole of it is cleared, so the margins around the
    // view get the surround colour.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    Clear(surround, GL_COLOR_BUFFER_BIT);
    if (const auto& targets = passes->targets) passes->Copy(targets->frame.id, 0, left, bottom);
}

Bitmap GlBackend::Capture() {
    // Empty before the first frame, when both sides are still 0.
    Bitmap picture(passes->width, passes->height);
    const auto& targets = passes->targets;
    if (!targets) return picture;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, targets->frame.id);
    glReadPixels(0, 0, picture.width, picture.height, GL_RGBA, GL_UNSIGNED_BYTE, picture.pixels.data());
    // GL returns the bottom row first, but a Bitmap starts at the top. With 5 rows, 0 swaps with 4
    // and 1 with 3, and the middle one stays.
    for (int y = 0; y < picture.height / 2; ++y) {
        std::swap_ranges(&picture.At(0, y), &picture.At(0, y) + picture.width, &picture.At(0, picture.height - 1 - y));
    }
    // Makes the picture opaque, whatever alpha blending left in the frame.
    for (Color32& pixel : picture.pixels) pixel.a = 255;
    return picture;
}

}  // namespace engine
