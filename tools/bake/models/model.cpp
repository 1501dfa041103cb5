/*
 * Turns a model element and everything below it into one mesh with decals, in a single walk down
 * the tree. Each element yields one Context for each of its copies, with matrix, color and flags;
 * its shape is made anew for each of them, and its children are then added inside it. The
 * triangles share one vertex list. Two boxes grow alongside: reach takes in vertices and decals
 * alike, bounds only the shapes that count for clicks.
 */
#include "bake/models/model.h"

#include <glm/gtc/matrix_transform.hpp>

#include "bake/models/primitives.h"

namespace bake {
namespace {

constexpr std::string_view kCommonAttributes = "pos rot scale color fade glow facets billboard row step around mirror";
constexpr float kUsualTurn = 45;
constexpr int kMostCopies = 1000;

/// What an element takes from the groups around it.
struct Context {
    Mat4 matrix{1};
    Color color;
    bool glows = false, isFaceted = false, isBillboard = false;
};

// A misspelt attribute would otherwise go unnoticed, since Get falls back on its default. Only
// whole words match.
void CheckAttributes(const Element& element, std::string_view own) {
    const auto lists = [](std::string_view names, std::string_view name) {
        return std::ranges::count(Words(names), name) > 0;
    };
    for (const auto& [name, value] : element.attributes) {
        if (lists(kCommonAttributes, name) || lists(own, name)) continue;
        element.Refuse(
            fmt::format("<{}> has no attribute {}; it takes {} {}", element.tag, name, own, kCommonAttributes));
    }
}

// 0 is allowed and makes no copies, so the element vanishes with everything inside it.
int CountOf(const Element& element, std::string_view attribute) {
    const int count = element.Get(attribute, 1);
    if (count < 0 || count > kMostCopies)
        element.Refuse(fmt::format("{} must be from 0 to {}", attribute, kMostCopies));
    return count;
}

/// Where the element stands in its parent: once, or for each copy that it asks for.
std::vector<Mat4> PlacesOf(const Element& element) {
    const Vec3 scale = element.Get("scale", Vec3(1));
    if (scale.x * scale.y * scale.z == 0) element.Refuse("scale takes one number or three, and none may be 0");
    // As on a node, a single number turns about z.
    const bool isRoll = Words(element.Get("rot", "")).size() == 1;
    // A single number fills all three axes, so x and y are zeroed again: 30 becomes 0 0 30.
    // Without rot there are no words, and the angles stay 0.
    const Vec3 angles = element.Get("rot", Vec3(0)) * Vec3(!isRoll, !isRoll, 1);
    const Mat4 pose = glm::scale(Mat4(RotationFromEuler(angles)), scale);

    const int row = CountOf(element, "row"), around = CountOf(element, "around");
    // The row is centered on pos: three copies with a step of 2 stand at -2, 0 and 2 from it. A
    // row can't do without its step, which has no default.
    const Vec3 position = element.Get("pos", Vec3(0)), step = element.Has("row") ? element.Get<Vec3>("step") : Vec3(0);
    std::vector<Mat4> places;
    for (int turn = 0; turn < around; ++turn) {
        // Turns about the parent's y axis and carries pos along, so the copies stand in a ring.
        const Mat4 spin(RotationFromEuler({0, 360.f * turn / around, 0}));
        for (int i = 0; i < row; ++i)
            places.push_back(glm::translate(spin, position + step * (i - (row - 1) / 2.f)) * pose);
    }
    for (const std::string& axis : element.Get("mirror", std::vector<std::string>())) {
        if (axis != "x" && axis != "z") element.Refuse("mirror takes x, z or both");
        const Mat4 flip = glm::scale(Mat4(1), axis == "x" ? Vec3(-1, 1, 1) : Vec3(1, 1, -1));
        // Each axis doubles all the places so far, so x and z together make four of one. The count
        // is taken first, since the list grows inside the loop.
        for (std::size_t i = 0, count = places.size(); i < count; ++i) places.push_back(flip * places[i]);
    }
    return places;
}

void Fade(Shape& shape, Color bottom) {
    const auto heightOf = [](const Shape::Vertex& vertex) { return vertex.position.y; };
    const auto [lowest, highest] = std::ranges::minmax(shape.vertices, {}, heightOf);
    // Keeps a flat shape from dividing by 0; all of it takes the bottom color.
    const float height = std::max(highest.position.y - lowest.position.y, 1e-5f);
    for (Shape::Vertex& vertex : shape.vertices) {
        vertex.color = Lerp(bottom, vertex.color, (vertex.position.y - lowest.position.y) / height);
    }
}

void Include(std::optional<Bounds>& bounds, Vec3 point) {
    bounds = bounds ? bounds->Union({point, point}) : Bounds{point, point};
}

class Builder {
public:
    explicit Builder(LightEffects lightEffects) : lightEffects(lightEffects) {}

    Model Build(const Element& root) {
        CheckAttributes(root, "name icon turn");
        // Must be known before the first context is made, since Billboard turns by it.
        model.turn = root.Get("turn", kUsualTurn);
        for (const Context& context : ContextsOf(root, Context())) AddChildren(root, context);
        if (!reach) root.Refuse("the model is empty");
        // A model of nothing but lights, billboards and decals has no bounds of its own and falls
        // back on its whole reach.
        model.mesh.bounds = bounds.value_or(*reach);
        model.mesh.reach = *reach;
        return std::move(model);
    }

private:
    /// Faces the camera yet stands upright, as the figures do, so that it doesn't lean into the wall behind it.
    Mat4 Billboard(const Mat4& place) const {
        const Mat3 view = RotationFromEuler({kCameraPitch, -model.turn, 0});
        // The upright axis is lengthened by 1 / cos 30, about 1.15, so that the tilted camera sees
        // it at full height.
        const Mat3 axes(view[0], Vec3(0, 1 / view[1].y, 0), view[2]);
        // Keeps one even scale of the same volume, so 1 by 2 by 4 becomes 2 all round. Rotation
        // and mirroring are dropped; the position stays.
        Mat4 matrix(axes * std::cbrt(std::abs(glm::determinant(Mat3(place)))));
        matrix[3] = place[3];
        return matrix;
    }

    std::vector<Context> ContextsOf(const Element& element, const Context& outer) const {
        const auto colors = element.Get("color", std::vector{outer.color});
        if (colors.empty()) element.Refuse("color is empty");
        std::vector<Context> contexts;
        for (const Mat4& place : PlacesOf(element)) {
            const Mat4 matrix = outer.matrix * place;
            const bool facesCamera = element.Get("billboard", element.tag == "halo");
            // Copies take the colors in turn: five copies with two colors get the first, second,
            // first, second, first. The size is read before the new context goes in, so it is the
            // number of this copy.
            contexts.push_back({facesCamera ? Billboard(matrix) : matrix, colors[contexts.size() % colors.size()],
                                element.Get("glow", outer.glows), element.Get("facets", outer.isFaceted),
                                facesCamera || outer.isBillboard});
        }
        return contexts;
    }

    void AddChildren(const Element& parent, const Context& context) {
        for (const Element& child : parent.children) Add(child, context);
    }

    void Add(const Element& element, const Context& outer) {
        const Primitive* primitive = FindPrimitive(element.tag);
        const bool isDecal = element.tag == "decal";
        if (!primitive && !isDecal && element.tag != "group") {
            element.Refuse(fmt::format("<{}> is neither a primitive nor a piece", element.tag));
        }
        CheckAttributes(element, primitive ? primitive->attributes : isDecal ? "emoji sprite size tint" : "");
        for (const Context& context : ContextsOf(element, outer)) {
            if (primitive) AddPrimitive(*primitive, element, context);
            if (isDecal) AddDecal(element, context);
            // Holds for primitives and decals as well as groups, so a shape can carry others that
            // move, turn and repeat with it.
            AddChildren(element, context);
        }
    }

    void AddPrimitive(const Primitive& primitive, const Element& element, const Context& context) {
        const bool isLight = primitive.kind == Primitive::Kind::Light;
        if (isLight && lightEffects == LightEffects::LeftOut) return;
        Shape shape;
        try {
            shape = primitive.make(element, context.color);
        } catch (const Error& error) {
            // An error that already begins with the file and line goes on unchanged; to one that a
            // maker raised without them, Refuse adds them.
            if (std::string_view(error.what()).starts_with(element.where)) throw;
            element.Refuse(error.what());
        }
        if (shape.indices.empty()) element.Refuse(fmt::format("this <{}> has no surface", element.tag));
        // Fade runs before Place, so it follows the shape's own height however the element is
        // turned.
        if (element.Has("fade")) Fade(shape, element.Get<Color>("fade"));
        if (context.isFaceted) shape.Facet();
        shape.Place(context.matrix);
        AddShape(shape, isLight || context.glows);
        // A billboard may be pushed far towards the camera, which would stretch the click box.
        if (isLight || context.isBillboard) return;
        for (const Shape::Vertex& vertex : shape.vertices) Include(bounds, vertex.position);
    }

    void AddShape(Shape& shape, bool isUnlit) {
        MeshGeometry& geometry = model.geometry;
        // One translucent vertex sends the whole shape to the blended list.
        const bool isBlended = std::ranges::any_of(shape.vertices, [](const auto& each) { return each.color.a < 1; });
        // Shapes repeat vertices along their seams, and some end up in no triangle; the game needn't carry those.
        std::vector<std::optional<std::uint32_t>> kept(shape.vertices.size());
        for (std::size_t i = 0; i < shape.indices.size(); i += 3) {
            const std::span corners(&shape.indices[i], 3);
            const auto &a = shape.vertices[corners[0]], &b = shape.vertices[corners[1]],
                       &c = shape.vertices[corners[2]];
            const Vec3 front = glm::cross(b.position - a.position, c.position - a.position);
            // Makes the order of the corners agree with the normals, since a mirrored matrix
            // reverses it and Photo drops triangles by this order. The swap changes shape.indices
            // itself, as corners is only a view.
            if (glm::dot(front, a.normal + b.normal + c.normal) < 0) std::swap(corners[1], corners[2]);
            for (const std::uint32_t corner : corners) {
                std::optional<std::uint32_t>& index = kept[corner];
                if (!index) index = AddVertex(shape.vertices[corner], isUnlit);
                (isBlended ? geometry.blended : geometry.solid).push_back(*index);
            }
        }
    }

    std::uint32_t AddVertex(const Shape::Vertex& vertex, bool isUnlit) {
        // A zero normal marks the vertex as unlit. Others are packed into signed bytes, where 1
        // becomes 127.
        const glm::i8vec3 normal(isUnlit ? Vec3(0) : glm::round(vertex.normal * 127.f));
        model.geometry.vertices.push_back(
            {vertex.position, {normal.x, normal.y, normal.z, 0}, Color32::From(vertex.color)});
        Include(reach, vertex.position);
        return static_cast<std::uint32_t>(model.geometry.vertices.size() - 1);
    }

    void AddDecal(const Element& element, const Context& context) {
        if (element.Has("emoji") == element.Has("sprite")) element.Refuse("a decal shows either an emoji or a sprite");
        const Vec2 half = element.Get<Vec2>("size") / 2.f;
        // A mirrored copy still reads the right way round.
        const float right = glm::determinant(Mat3(context.matrix)) < 0 ? -half.x : half.x;
        // The corners run from bottom left to top left, top right and bottom right, the order in
        // which Photo::DrawDecal lays the picture on them.
        Mesh::Decal decal{
            element.Has("emoji") ? fmt::format("{}/{}", kEmojiPackage, element.Get("emoji")) : element.Get("sprite"),
            {Vec3(-right, -half.y, 0), Vec3(-right, half.y, 0), Vec3(right, half.y, 0), Vec3(right, -half.y, 0)},
            element.Get("tint", Color())};
        for (Vec3& corner : decal.corners) {
            corner = Transform(context.matrix, corner);
            Include(reach, corner);
        }
        model.mesh.decals.push_back(std::move(decal));
    }

    LightEffects lightEffects;
    Model model;
    std::optional<Bounds> bounds, reach;
};

}  // namespace

Model BuildModel(const Element& model, LightEffects lightEffects) {
    return Builder(lightEffects).Build(model);
}

std::string EmojiOf(const Mesh::Decal& decal) {
    const std::string prefix = fmt::format("{}/", kEmojiPackage);
    return decal.spriteName.starts_with(prefix) ? decal.spriteName.substr(prefix.size()) : "";
}

}  // namespace bake
