// One element of a content file. It remembers where it was written, so that every complaint can say so.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/bytes.h"
#include "engine/core/error.h"
#include "engine/core/parse.h"

namespace engine {

struct Element {
    struct Attribute {
        std::string name, value;
    };

    std::string tag;
    std::vector<Attribute> attributes;
    std::vector<Element> children;
    /// The characters between the tags, trimmed.
    std::string text;
    /// "content/panels/shop.xml:12"
    std::string where;

    /// Null if the attribute is absent.
    const std::string* Find(std::string_view name) const;
    bool Has(std::string_view name) const { return Find(name) != nullptr; }
    void Set(std::string_view name, std::string value);
    void Erase(std::string_view name);

    /// An error if the attribute is absent or malformed.
    template <class T = std::string>
    T Get(std::string_view name) const {
        if (!Has(name)) Refuse(fmt::format("<{}> needs {}=\"...\"", tag, name));
        return Get<T>(name, T{});
    }
    template <class T>
    T Get(std::string_view name, T fallback) const {
        try {
            if (const std::string* value = Find(name)) Parse(*value, fallback);
        } catch (const Error& error) {
            Refuse(fmt::format("{}: {}", name, error.what()));
        }
        return fallback;
    }
    std::string Get(std::string_view name, const char* fallback) const { return Get(name, std::string(fallback)); }

    /// The first child with this tag, or null.
    const Element* Child(std::string_view childTag) const;

    /// Catches misspelt attributes.
    void AllowOnly(std::initializer_list<std::string_view> names) const;
    /// Throws an Error that starts with the file and line.
    [[noreturn]] void Refuse(std::string_view cause) const;

    Bytes Encode() const;
    static Element Decode(ByteSpan bytes);
};

}  // namespace engine
