/*
 * Queues one bake job for each model and one for all emoji, then hands back the names of the
 * sprites that the models make and need. BakeModels reads the files and the generated roots, notes
 * their icons, emoji and sprites, and passes each model to AddModel; drawing and encoding happen
 * inside the jobs. CheckModels takes the returned names later and looks up each sprite.
 */
#include "bake/models/model_baker.h"

#include "bake/images/atlas.h"
#include "bake/images/raster.h"
#include "bake/models/photo.h"
#include "engine/assets/library.h"

namespace bake {
namespace {

constexpr int kEmojiPixels = 120, kIconPixels = 192;
constexpr float kIconUnits = 128;

std::vector<Path> BakerSources() {
    return {"tools/bake/models", "tools/bake/images", "src/engine/render/mesh.cpp", "src/engine/render/camera.h"};
}

// Visits the element and everything below it. emplace keeps the first place when a name returns,
// so errors point to its first use.
void NoteSprites(const Element& element, BakedModels& baked) {
    for (const std::string& icon : element.Get("icon", std::vector<std::string>())) baked.icons.insert(ToLower(icon));
    if (element.Has("emoji")) baked.emoji.emplace(element.Get("emoji"), element.where);
    if (element.Has("sprite")) baked.sprites.emplace(element.Get("sprite"), element.where);
    for (const Element& child : element.children) NoteSprites(child, baked);
}

/// Without its line numbers, so that an edit higher up in the file doesn't bake it again.
Element Unplaced(Element element) {
    element.where.clear();
    for (Element& child : element.children) child = Unplaced(std::move(child));
    return element;
}

void AddIcon(const Element& source, Output& output) {
    const Bitmap icon = DrawIcon(BuildModel(source, LightEffects::LeftOut), kIconPixels);
    for (const std::string& reference : source.Get<std::vector<std::string>>("icon")) {
        // Splits at the first slash: props/lamp/red goes to package props under the name lamp/red.
        const std::size_t slash = reference.find('/');
        if (slash == reference.npos) source.Refuse("icon takes package/name");
        const std::string name = reference.substr(slash + 1);
        // All references share the one picture drawn above. Its 192 pixels at a size of 128 leave
        // 1.5 pixels for each unit.
        AddAtlas(output, reference.substr(0, slash), name, {{name, icon, {.size = Vec2(kIconUnits)}}});
    }
}

void AddModel(Bakery& bakery, const std::string& package, Element source) {
    const std::string name = source.Get("name");
    // Encoded before source moves into the job below, which holds its own copies of all it needs.
    Bytes recipe = Unplaced(source).Encode();
    bakery.Add(
        {package + "/" + name, BakerSources(), std::move(recipe), [=, source = std::move(source)](Output& output) {
             const Model model = BuildModel(source);
             output.Add<Mesh>(package, name, model.mesh.Encode());
             output.Add(package, name, Mesh::kGeometryExtension, model.geometry.Encode());
             if (!source.Get("icon", "").empty()) AddIcon(source, output);
         }});
}

void AddEmoji(Bakery& bakery, const std::map<std::string, std::string>& uses) {
    ByteWriter recipe;
    // The recipe leaves out where an emoji was used, so moving a line doesn't change it. The map
    // is sorted, so the order of the files doesn't matter either.
    for (const auto& [emoji, where] : uses) recipe.WriteString(emoji);
    bakery.Add({"the models' emoji", BakerSources(), recipe.bytes, [uses](Output& output) {
                    std::vector<Picture> pictures;
                    for (const auto& [emoji, where] : uses) {
                        try {
                            pictures.push_back({emoji, RenderEmoji(emoji, kEmojiPixels), {.size = Vec2(kEmojiPixels)}});
                        } catch (const Error& error) {
                            Fail("{}: {}", where, error.what());
                        }
                    }
                    AddAtlas(output, kEmojiPackage, "page", std::move(pictures));
                }});
}

}  // namespace

std::vector<Element> ModelsIn(Element root) {
    if (root.tag != "models" && root.tag != "library")
        root.Refuse("a file of models starts with <models> or <library>");
    for (const Element& child : root.children) {
        if (child.tag != "model") child.Refuse(fmt::format("<{}> must stand inside a <model>", child.tag));
    }
    return std::move(root.children);
}

BakedModels BakeModels(Bakery& bakery, const std::vector<Element>& generated) {
    BakedModels baked;
    const auto add = [&](Element root) {
        const std::string package = root.tag == "models" ? root.Get("package") : "";
        // Must come first, since ModelsIn moves the children out of root.
        NoteSprites(root, baked);
        for (Element& model : ModelsIn(std::move(root))) AddModel(bakery, package, std::move(model));
    };
    for (const Path& file : bakery.Files("content/models", ".xml")) {
        // Each file has a Try of its own, which keeps an error in one apart from the rest.
        bakery.Try([&] { add(bakery.markup().Load(file)); });
    }
    for (const Element& root : generated) bakery.Try([&] { add(root); });
    // Waits until the files and generated roots have been read, since its job copies the map of
    // emoji.
    AddEmoji(bakery, baked.emoji);
    return baked;
}

void CheckModels(Bakery& bakery, const BakedModels& models) {
    // Goes on after a missing sprite, so that one run can name them all.
    for (const auto& [sprite, where] : models.sprites) {
        try {
            LoadAsset<Sprite>(sprite);
        } catch (const Error& error) {
            bakery.Complain(fmt::format("{}: {}", where, error.what()));
        }
    }
}

}  // namespace bake
