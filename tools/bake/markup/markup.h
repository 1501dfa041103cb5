// The XML that all content is written in, with its pieces, styles, constants and arithmetic. See docs/content.md.
#pragma once

#include <functional>
#include <map>

#include "engine/core/element.h"

namespace bake {

using engine::Element;

class Markup {
public:
    using Function = std::function<std::string(const std::vector<std::string>& arguments)>;

    /// The root element as written. `name` is how errors call the file.
    static Element Parse(std::string_view xml, std::string_view name);
    /// XML again, for SVG and for saved scenes.
    static std::string Print(const Element& element);

    /// Takes the definitions of a <library> root, for every file to use.
    void Define(const Element& library);
    /// Makes ${name(a, b)} available. A bare word that names no constant arrives as itself.
    void DefineFunction(std::string name, Function function);
    /// An Error if there is none.
    std::string Constant(std::string_view name) const;

    /// With every piece, style, loop, condition and $ expression worked out. Definitions that stand directly in the
    /// root hold for this element only.
    Element Expand(const Element& root) const;

    /// Learns every <library> below the project's content folder.
    void Scan(const std::filesystem::path& project);
    /// The expanded root of a file, given relative to the project. For a library, a <library> with no children.
    Element Load(const std::filesystem::path& file) const;

    struct Definitions {
        std::map<std::string, Element, std::less<>> pieces, styles, constants;
    };

private:
    friend class Expander;

    std::filesystem::path project;
    Definitions shared;
    std::map<std::string, Function, std::less<>> functions;
};

}  // namespace bake
