// Between XML and elements.
#include <pugixml.hpp>

#include "bake/markup/markup.h"

namespace bake {
namespace {

// Turns pugixml nodes into elements. lineEnds holds the offset of each newline in ascending order,
// which the binary search in Where relies on. The name is only viewed, so its text must outlive
// the converter.
class Converter {
public:
    Converter(std::string_view xml, std::string_view name) : name(name) {
        for (std::size_t i = 0; i < xml.size(); ++i) {
            if (xml[i] == '\n') lineEnds.push_back(static_cast<std::ptrdiff_t>(i));
        }
    }

    std::string Where(std::ptrdiff_t offset) const {
        return fmt::format("{}:{}", name, std::ranges::lower_bound(lineEnds, offset) - lineEnds.begin() + 1);
    }

    Element Convert(const pugi::xml_node& source) const {
        Element element;
        element.tag = source.name();
        element.where = Where(source.offset_debug());
        for (const pugi::xml_attribute& attribute : source.attributes()) {
            // pugixml accepts a repeated attribute, so it has to be caught here, before a second
            // value joins the first.
            if (element.Has(attribute.name())) element.Refuse(fmt::format("{} is given twice", attribute.name()));
            element.attributes.push_back({attribute.name(), attribute.value()});
        }
        std::string text;
        for (const pugi::xml_node& child : source.children()) {
            if (child.type() == pugi::node_element) {
                element.children.push_back(Convert(child));
            } else {
                // Text on both sides of a child element runs together into one string; where it
                // stood among the children is lost.
                text += child.value();
            }
        }
        element.text = engine::Trim(text);
        return element;
    }

private:
    std::string_view name;
    std::vector<std::ptrdiff_t> lineEnds;
};

std::string Escaped(std::string_view text) {
    std::string escaped;
    for (const char c : text) {
        switch (c) {
            case '&': escaped += "&amp;"; break;
            case '<': escaped += "&lt;"; break;
            case '"': escaped += "&quot;"; break;
            // A parser turns a plain line break inside an attribute into a space, so it is written
            // as a reference to survive Parse.
            case '\n': escaped += "&#10;"; break;
            default: escaped += c;
        }
    }
    return escaped;
}

void PrintInto(const Element& element, std::size_t depth, std::string& out) {
    out.append(depth * 2, ' ').append("<").append(element.tag);
    for (const auto& [name, value] : element.attributes) out += fmt::format(" {}=\"{}\"", name, Escaped(value));
    if (element.children.empty() && element.text.empty()) {
        out += "/>\n";
        return;
    }
    // Text goes ahead of the children, wherever it once stood. The line break and indent that
    // follow it are trimmed again by Convert.
    out.append(">").append(Escaped(element.text));
    if (!element.children.empty()) {
        out += '\n';
        for (const Element& child : element.children) PrintInto(child, depth + 1, out);
        out.append(depth * 2, ' ');
    }
    out += fmt::format("</{}>\n", element.tag);
}

}  // namespace

Element Markup::Parse(std::string_view xml, std::string_view name) {
    const Converter converter(xml, name);
    pugi::xml_document document;
    const pugi::xml_parse_result result = document.load_buffer(xml.data(), xml.size());
    if (!result) engine::Fail("{}: {}", converter.Where(result.offset), result.description());
    return converter.Convert(document.document_element());
}

std::string Markup::Print(const Element& element) {
    std::string out;
    PrintInto(element, 0, out);
    return out;
}

}  // namespace bake
