// Bakes content/models: meshes, their icons, and the emoji on their signs and plates.
#pragma once

#include "bake/bakery.h"

namespace bake {

/// The <model> elements of a file's expanded root; none for a library.
std::vector<Element> ModelsIn(Element root);

struct BakedModels {
    /// "package/name" of each sprite drawn from a model, in lower case.
    std::set<std::string> icons;
    /// What the decals show, and where each was first asked for.
    std::map<std::string, std::string> emoji, sprites;
};

/// `generated` are further <models> roots.
BakedModels BakeModels(Bakery& bakery, const std::vector<Element>& generated = {});
/// Complains of decals whose sprites are missing from the finished packages.
void CheckModels(Bakery& bakery, const BakedModels& models);

}  // namespace bake
