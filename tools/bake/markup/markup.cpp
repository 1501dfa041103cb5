/*
 * Turns a written tree of elements into a plain one, with pieces, styles, constants, lets,
 * repeats, slots and includes replaced by what they stand for. Scan() sets the project folder and
 * gathers the definitions of library files, so it comes before Load(). Each expansion has an
 * Expander of its own, which first learns the definitions at the top of the document, then walks
 * the tree and appends finished elements to a list. Names are sought from the nearest Scope
 * outwards, then among the constants.
 */
#include "bake/markup/markup.h"

#include <set>

#include "bake/markup/expression.h"

namespace bake {

using namespace engine;

namespace {

using Table = std::map<std::string, Element, std::less<>>;
using Elements = std::vector<Element>;

// Piece uses, includes, styles and constants count together towards this; plain elements inside
// each other don't.
constexpr int kMaxDepth = 64;

/// False if the element is no definition. A <style> without a name is SVG's own.
bool TryDefine(const Element& element, Markup::Definitions& definitions) {
    Table* table = element.tag == "piece"                          ? &definitions.pieces
                   : element.tag == "constant"                     ? &definitions.constants
                   : element.tag == "style" && element.Has("name") ? &definitions.styles
                                                                   : nullptr;
    if (!table) return false;
    const auto [entry, added] = table->emplace(element.Get(element.tag == "piece" ? "tag" : "name"), element);
    if (!added) element.Refuse(fmt::format("{} is already defined at {}", entry->first, entry->second.where));
    return true;
}

// Must accept the same cases as TryDefine(). Expand() drops whatever is accepted here, so an extra
// case would vanish without being learnt.
bool IsDefinition(const Element& element) {
    return element.tag == "piece" || element.tag == "constant" || (element.tag == "style" && element.Has("name"));
}

}  // namespace

class Expander {
public:
    explicit Expander(const Markup& markup) : markup(markup) {}

    /// The names and slot contents that an element can see.
    struct Scope {
        // Borrowed, like slotted: scopes sit on the stack of the calls that open them and must not
        // be kept.
        const Scope* outer = nullptr;
        std::vector<Element::Attribute> values;
        std::vector<Element>* slotted = nullptr;
    };

    void ExpandRoot(const Element& root, Elements& out) {
        for (const Element& child : root.children) {
            // Learnt before anything is expanded, so a definition may stand below its first use.
            // The key of place, tag and name lets a file be included twice without its definitions
            // being refused as duplicates.
            if (IsDefinition(child) &&
                learnt.insert(child.where + child.Get("tag", "") + child.Get("name", "")).second) {
                TryDefine(child, local);
            }
        }
        Expand(root, Scope(), out);
    }

private:
    // The document's own definitions win over the libraries'. The pointer stays valid while an
    // include adds definitions, since a std::map doesn't move its entries; Use() depends on that.
    const Element* FindIn(Table Markup::Definitions::*table, std::string_view name) const {
        for (const Markup::Definitions* definitions : {&local, &markup.shared}) {
            if (const auto found = (definitions->*table).find(name); found != (definitions->*table).end()) {
                return &found->second;
            }
        }
        return nullptr;
    }

    std::optional<std::string> ValueOf(std::string_view name, const Scope& scope) {
        for (const Scope* level = &scope; level; level = level->outer) {
            const auto found = std::ranges::find(level->values, name, &Element::Attribute::name);
            if (found != level->values.end()) return found->value;
        }
        const Element* constant = FindIn(&Markup::Definitions::constants, name);
        if (!constant) return std::nullopt;
        // Stops a constant that refers to itself. The empty scope below means that it sees other
        // constants, but no names from around its use.
        const Nesting nesting(*this, *constant);
        return Fill(constant->Get("value"), *constant, Scope());
    }

    // Both functions are for immediate use, as the first holds the scope by reference.
    ExpressionNames NamesOf(const Scope& scope) {
        return {[this, &scope](std::string_view name) { return ValueOf(name, scope); },
                [this](std::string_view name, const std::vector<std::string>& arguments) {
                    const auto found = markup.functions.find(name);
                    return found == markup.functions.end() ? std::nullopt : std::optional(found->second(arguments));
                }};
    }

    std::string Fill(const std::string& text, const Element& source, const Scope& scope) {
        if (text.find('$') == text.npos) return text;
        try {
            return Interpolate(text, NamesOf(scope));
        } catch (const Error& error) {
            source.Refuse(error.what());
        }
    }

    bool IsWanted(const Element& source, const Scope& scope) {
        const std::string* condition = source.Find("if");
        if (!condition) return true;
        try {
            // Without "${" the whole attribute is an expression, such as n > 2. With it, the text
            // is filled in and the result tested as it stands, so a comparison belongs inside the
            // braces.
            const bool isFilled = condition->find("${") != condition->npos;
            return IsTrue((isFilled ? Interpolate : Evaluate)(*condition, NamesOf(scope)));
        } catch (const Error& error) {
            source.Refuse(error.what());
        }
    }

    /// The element without its children, with its values worked out and its styles applied.
    Element Head(const Element& source, const Scope& scope) {
        Element head;
        head.tag = source.tag;
        head.where = source.where;
        head.text = Fill(source.text, source, scope);
        for (const auto& [name, value] : source.attributes) {
            if (name != "if") head.attributes.push_back({name, Fill(value, source, scope)});
        }
        // A piece that declares style as a parameter is given the names themselves, to use in its
        // body.
        const Element* piece = FindIn(&Markup::Definitions::pieces, head.tag);
        if (!piece || !piece->Has("style")) ApplyStyles(head);
        return head;
    }

    void ApplyStyles(Element& head) {
        const std::string names = head.Get("style", "");
        // With a colon it is SVG's own inline style.
        if (names.find(':') != names.npos) return;
        head.Erase("style");
        const auto words = Words(names);
        // Backwards, because attributes already present are kept: the element's own win, then
        // those of the last style named. If a and b both set a width, style="a b" takes b's.
        for (auto name = words.rbegin(); name != words.rend(); ++name) {
            const Element* style = FindIn(&Markup::Definitions::styles, *name);
            if (!style) head.Refuse(fmt::format("there is no style {}", *name));
            const Nesting nesting(*this, *style);
            // Head() also applies the styles that this style names. The empty scope leaves it only
            // constants.
            for (auto& [attribute, value] : Head(*style, Scope()).attributes) {
                if (attribute != "name" && !head.Has(attribute)) head.Set(attribute, std::move(value));
            }
        }
    }

    void Expand(const Element& source, const Scope& scope, Elements& out) {
        // The condition comes first, so the values of an unwanted element are never worked out and
        // may use names that don't exist.
        if (IsDefinition(source) || !IsWanted(source, scope)) return;
        // Ahead of Head(), which would fill in all values in the outer scope.
        if (source.tag == "let") return Let(source, scope, out);

        Element head = Head(source, scope);
        if (head.tag == "repeat") return Repeat(head, source, scope, out);
        if (head.tag == "slot") return FillSlot(head, source, scope, out);
        if (head.tag == "include") return Include(head, out);
        // Head() has filled in the attribute by now, so an expression can choose the piece.
        if (head.tag == "use" && head.Has("piece")) {
            head.tag = head.Get("piece");
            head.Erase("piece");
            if (!FindIn(&Markup::Definitions::pieces, head.tag)) head.Refuse("there is no piece " + head.tag);
        }
        // Done in the caller's scope before the piece is entered, so what goes into a slot sees
        // the names where it was written, not the piece's.
        ExpandChildren(source, scope, head.children);
        if (const Element* piece = FindIn(&Markup::Definitions::pieces, head.tag)) return Use(*piece, head, out);
        out.push_back(std::move(head));
    }

    void ExpandChildren(const Element& source, const Scope& scope, Elements& out) {
        for (const Element& child : source.children) Expand(child, scope, out);
    }

    void Let(const Element& source, const Scope& scope, Elements& out) {
        Scope inner{&scope, {}, scope.slotted};
        for (const auto& [name, value] : source.attributes) {
            // Filled in before its own name is added, so a value can use those before it, and
            // x="${x + 1}" builds on the outer x.
            if (name != "if") inner.values.push_back({name, Fill(value, source, inner)});
        }
        ExpandChildren(source, inner, out);
    }

    void Repeat(const Element& head, const Element& source, const Scope& scope, Elements& out) {
        head.AllowOnly({"count", "from", "each", "as", "index"});
        auto items = head.Get("each", std::vector<std::string>());
        // With "each" the count isn't read. A count of 3 from 1 gives the items 1, 2 and 3, while
        // the index starts at 0 regardless.
        for (int i = 0, count = head.Has("each") ? 0 : head.Get<int>("count"); i < count; ++i) {
            items.push_back(std::to_string(head.Get("from", 0) + i));
        }
        for (std::size_t i = 0; i < items.size(); ++i) {
            // Without an index attribute the position is stored under an empty name, which no
            // expression can ask for.
            const Scope inner{
                &scope, {{head.Get("as", "i"), items[i]}, {head.Get("index", ""), std::to_string(i)}}, scope.slotted};
            ExpandChildren(source, inner, out);
        }
    }

    /// A slot's own children stand in when the user gives it nothing.
    void FillSlot(const Element& head, const Element& source, const Scope& scope, Elements& out) {
        if (!scope.slotted) head.Refuse("a slot belongs in a piece");
        const std::size_t first = out.size();
        for (const Element& given : *scope.slotted) {
            if (given.Get("slot", "") != head.Get("name", "")) continue;
            // Copied, not moved, so a slot inside a repeat can be filled on every round.
            out.push_back(given);
            out.back().Erase("slot");
        }
        if (out.size() == first) ExpandChildren(source, scope, out);
        // A slot with a slot attribute of its own hands its content on: the new mark tells the
        // next piece where to put it.
        for (std::size_t i = first; head.Has("slot") && i < out.size(); ++i) out[i].Set("slot", head.Get("slot"));
    }

    void Include(Element& head, Elements& out) {
        const Nesting nesting(*this, head);
        const std::string file = head.Get("file");
        if (!std::filesystem::exists(markup.project / file)) head.Refuse("there is no file " + file);
        const std::size_t first = out.size();
        // The file starts with an empty scope and sees none of the names around the include. Its
        // definitions join the local ones and hold for what is expanded afterwards.
        ExpandRoot(Markup::Parse(ReadTextFile(markup.project / file), file), out);
        head.Erase("file");
        PassOn(head, out, first);
    }

    void Use(const Element& piece, Element& call, Elements& out) {
        const Nesting nesting(*this, call);
        // Without an outer scope the body sees the parameters and constants, but no names from
        // around the call.
        Scope inner{nullptr, {}, &call.children};
        for (const auto& [name, fallback] : piece.attributes) {
            if (name == "tag") continue;
            // "?" stands for no fallback: the value is asked of the call even if it isn't there.
            // Other fallbacks may use the parameters declared before them. Erasing each one leaves
            // on the call only what the piece doesn't declare.
            const bool given = call.Has(name) || fallback == "?";
            inner.values.push_back({name, given ? call.Get(name) : Fill(fallback, call, inner)});
            call.Erase(name);
        }

        const std::size_t first = out.size();
        try {
            ExpandChildren(piece, inner, out);
        } catch (const Error& error) {
            Fail("{}\n  in the <{}> at {}", error.what(), call.tag, call.where);
        }
        for (std::size_t i = first; i < out.size(); ++i) Attribute(out[i], piece, call.where);

        // Has to wait until the body is expanded, as FillSlot() reads these children. The piece is
        // searched as written, so content for a slot that an "if" left out counts as placed.
        // Unplaced children without a slot name remain for PassOn().
        std::erase_if(call.children, [&](const Element& child) {
            const bool placed = HasSlot(piece, child.Get("slot", ""));
            if (!placed && child.Has("slot")) child.Refuse(fmt::format("<{}> has no such slot", call.tag));
            return placed;
        });
        // What the use adds to the piece's first element is the likelier mistake, even in the piece's own file.
        const bool addsAttributes = !call.attributes.empty();
        PassOn(call, out, first);
        if (addsAttributes && first < out.size()) out[first].where = call.where;
    }

    /// Gives what is left of a call to the first element that it produced.
    static void PassOn(Element& call, Elements& out, std::size_t first) {
        // If nothing was produced, the leftovers are dropped.
        if (first == out.size()) return;
        // Replaces what the element already has. Where pieces are nested, the outermost call comes
        // last and so wins.
        for (auto& [name, value] : call.attributes) out[first].Set(name, std::move(value));
        std::ranges::move(call.children, std::back_inserter(out[first].children));
        if (!call.text.empty()) out[first].text = call.text;
    }

    static bool HasSlot(const Element& element, const std::string& name) {
        if (element.tag == "slot" && element.Get("name", "") == name) return true;
        return std::ranges::any_of(element.children, [&](const Element& child) { return HasSlot(child, name); });
    }

    /// A mistake inside a piece from another file is nearly always its user's, so errors point at the use.
    static void Attribute(Element& made, const Element& piece, const std::string& use) {
        // Cut after the last colon: "a.xml:12" gives "a.xml:". Each Use() around an element can
        // move its place once more: a.xml:3 becomes b.xml:7 for a call there, then page.xml:20 if
        // b.xml's piece is used on that page. A use in the piece's own file changes nothing.
        const std::string_view file = std::string_view(piece.where).substr(0, piece.where.rfind(':') + 1);
        if (use.starts_with(file)) return;
        if (made.where.starts_with(file)) made.where = use;
        for (Element& child : made.children) Attribute(child, piece, use);
    }

    struct Nesting {
        Nesting(Expander& expander, const Element& element) : depth(expander.depth) {
            // Checked before counting, because a constructor that throws gets no destructor call
            // to take the level back.
            if (depth == kMaxDepth) element.Refuse(fmt::format("<{}> seems to contain itself", element.tag));
            ++depth;
        }
        ~Nesting() { --depth; }

        int& depth;
    };

    const Markup& markup;
    // From this document and the files it includes.
    Markup::Definitions local;
    std::set<std::string> learnt;
    int depth = 0;
};

void Markup::Define(const Element& library) {
    for (const Element& child : library.children) {
        if (!TryDefine(child, shared)) child.Refuse("a library holds only pieces, styles and constants");
    }
}

// A later function replaces an earlier one of that name. One named like a built-in is never
// reached, since those are tried first.
void Markup::DefineFunction(std::string name, Function function) {
    functions[std::move(name)] = std::move(function);
}

// Expands a made-up element whose text is $name, so a constant built from others is resolved as in
// any document. The name may hold only letters, digits and underscores.
std::string Markup::Constant(std::string_view name) const {
    Element probe;
    probe.where = "the content";
    probe.text = fmt::format("${}", name);
    return Expand(probe).text;
}

Element Markup::Expand(const Element& root) const {
    Elements out;
    Expander(*this).ExpandRoot(root, out);
    // An "if" that fails on the root gives none, and a repeat there can give several.
    if (out.size() != 1) root.Refuse(fmt::format("the root gives {} elements, not one", out.size()));
    return std::move(out.front());
}

void Markup::Scan(const std::filesystem::path& projectFolder) {
    project = projectFolder;
    // Sorted, since directories are listed in no fixed order; of two clashing definitions the same
    // one is then refused on each run.
    std::set<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(project / "content")) {
        if (entry.path().extension() == ".xml") files.insert(entry.path().lexically_relative(project));
    }
    for (const std::filesystem::path& file : files) {
        const std::string xml = ReadTextFile(project / file);
        // Spares parsing files that can't be libraries. The text may also turn up elsewhere in a
        // file, so the root's tag decides.
        if (xml.find("<library") == xml.npos) continue;
        if (const Element root = Parse(xml, file.string()); root.tag == "library") Define(root);
    }
}

Element Markup::Load(const std::filesystem::path& file) const {
    Element root = Parse(ReadTextFile(project / file), file.string());
    // A library has no tree to expand, and its definitions came in through Scan(). The caller gets
    // the bare root and can tell it by its tag.
    if (root.tag != "library") return Expand(root);
    root.children.clear();
    return root;
}

}  // namespace bake
