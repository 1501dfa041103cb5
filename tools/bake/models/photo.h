// Draws models as the game's camera sees them, with no graphics card: for icons and previews.
#pragma once

#include "bake/models/model.h"
#include "engine/render/camera.h"

namespace bake {

inline constexpr Color kInk = Color::Hex(0x4a3228);

/// What the model covers as the camera sees it, in world units from its origin, y up.
Rect Extent(const Model& model);

class Photo {
public:
    /// The picture of a decal that is no emoji. An empty one leaves the decal out.
    using SpriteSource = std::function<Bitmap(const std::string& spriteName)>;

    /// `center` is the point of the view, as in Extent, that the picture is centred on.
    Photo(int width, int height, Vec2 center, float pixelsPerUnit, const Lighting& lighting = {});

    void Draw(const Model& model, const SpriteSource& sprites = nullptr);
    Bitmap Develop(Color background = {0, 0, 0, 0}) const;

private:
    struct Corner {
        /// In samples from the top left, and the depth.
        Vec3 position;
        /// A colour, or a place in a decal.
        Vec4 value;
    };

    Vec3 Project(const Mat3& view, Vec3 point) const;
    void DrawTriangles(const Model& model, bool solid);
    void DrawDecal(const Mat3& view, const Mesh::Decal& decal, const Bitmap& picture);
    /// `shade` turns a blend of the corners' values into a colour multiplied by its alpha.
    template <class Shade>
    void Fill(const Corner& a, const Corner& b, const Corner& c, bool solid, const Shade& shade);

    glm::ivec2 size;
    Vec2 center;
    float samplesPerUnit;
    Lighting lighting;
    std::vector<Vec4> colors;
    std::vector<float> depths;
};

/// The model filling a square, with a thin ink line round it so that it shows on any card.
Bitmap DrawIcon(const Model& model, int side);

}  // namespace bake
