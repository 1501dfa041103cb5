// preview FILE [NAME...] [options]: draws models straight from their source to a PNG. See docs/models.md.
#include <fnmatch.h>

#include "bake/models/model_baker.h"
#include "engine/world/world.h"
#include "preview/contact_sheet.h"

namespace preview {
namespace {

namespace fs = std::filesystem;

constexpr const char* kUsage =
    "usage: preview FILE.xml... [NAME-OR-PATTERN...] -o OUT.png [--columns N] [--width PIXELS] [--turn DEGREES] "
    "[--fit] [--icons] [--night]";
constexpr const char* kStageFile = "content/models/kit/stage.xml";

struct Request {
    std::vector<fs::path> files;
    std::vector<std::string> patterns;
    std::string out, turn;
    bool night = false;
    SheetOptions sheet;
};

// Expects the arguments without the program's name. Options, files and patterns may come in any
// order: a word ending in .xml is a file, and any other that is not an option is a pattern.
Request ReadRequest(std::span<char*> arguments) {
    Request request;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string word = arguments[i];
        // Moves `i` on to the value, so the loop doesn't read it again as a word of its own. An
        // option that comes last has no value and isn't taken, so its dash leads to the usage
        // message below.
        const auto takes = [&](std::string_view option, auto& value) {
            if (word != option || i + 1 == arguments.size()) return false;
            Parse(arguments[++i], value);
            return true;
        };
        // The single `=` is meant: the flag is set only once the word matches, and the assignment
        // then yields true.
        const auto sets = [&](std::string_view option, bool& flag) { return word == option && (flag = true); };
        SheetOptions& sheet = request.sheet;
        if (takes("-o", request.out) || takes("--turn", request.turn) || takes("--columns", sheet.columns) ||
            takes("--width", sheet.width) || sets("--fit", sheet.fitEach) || sets("--icons", sheet.icons) ||
            sets("--night", request.night)) {
            continue;
        }
        if (word.starts_with('-')) Fail("{}", kUsage);
        if (word.ends_with(".xml")) {
            request.files.push_back(fs::absolute(word));
        } else {
            request.patterns.push_back(word);
        }
    }
    constexpr int kLeastCell = 32;
    const SheetOptions& sheet = request.sheet;
    // Columns are checked first, as the next test divides by them. With 1400 pixels, 43 columns
    // leave 32 each and pass, while 44 leave 31 and are refused.
    const bool fits = sheet.columns > 0 && sheet.width / sheet.columns >= kLeastCell && sheet.width <= Bitmap::kMaxSide;
    if (request.files.empty() || request.out.empty() || !fits) Fail("{}", kUsage);
    return request;
}

std::vector<Element> ChosenModels(bake::Bakery& bakery, const Request& request) {
    std::vector<Element> chosen;
    for (const fs::path& file : request.files) {
        for (Element& model : bake::ModelsIn(bakery.markup().Load(fs::proximate(file, bakery.Project())))) {
            // A pattern has to match the whole name, with wildcards as in a shell; fnmatch returns
            // 0 for a match.
            const auto matches = [&](const std::string& pattern) {
                return fnmatch(pattern.c_str(), model.Get("name").c_str(), 0) == 0;
            };
            // One matching pattern is enough, and with no patterns at all every model of the files
            // is kept.
            if (!request.patterns.empty() && std::ranges::none_of(request.patterns, matches)) continue;
            if (!request.turn.empty()) model.Set("turn", request.turn);
            chosen.push_back(std::move(model));
        }
    }
    // DrawContactSheet relies on this, since it can't lay out an empty list.
    if (chosen.empty()) Fail("no model has such a name");
    return chosen;
}

// Expands a throwaway element that carries the style, then reads the lighting from its attributes.
// Whatever the style leaves out keeps the default of Lighting. The values are given by position,
// so they must follow the order of Lighting's members.
Lighting LightingOf(const bake::Markup& markup, std::string_view style) {
    const Element values = markup.Expand(bake::Markup::Parse(fmt::format("<Camera style='{}'/>", style), "preview"));
    const Lighting usual;
    return {values.Get("background", usual.background), values.Get("lightDirection", usual.direction),
            values.Get("lit", usual.lit), values.Get("shaded", usual.shaded), values.Get("flatTint", usual.flatTint)};
}

void Run(Request request) {
    // The path is relative, so finding it shows that the current folder is the project, which the
    // bakery is given next.
    if (!fs::exists(kStageFile)) Fail("run preview from the project's folder");
    // /proc/self/exe links to the running program on Linux, so its folder is found wherever
    // preview is started from.
    bake::Bakery bakery(fs::current_path(), fs::canonical("/proc/self/exe").parent_path());
    request.sheet.lighting = LightingOf(bakery.markup(), request.night ? "night-light" : "day-light");
    const bake::Model stage = bake::BuildModel(bake::ModelsIn(bakery.markup().Load(kStageFile)).at(0));
    // The sheet is drawn and encoded before WriteFile is called, so an exception on the way leaves
    // an earlier picture as it was.
    WriteFile(fs::absolute(request.out),
              EncodePng(DrawContactSheet(ChosenModels(bakery, request), stage, request.sheet)));
}

}  // namespace
}  // namespace preview

int main(int count, char** arguments) {
    int status = 0;
    try {
        preview::Run(preview::ReadRequest({arguments + 1, arguments + count}));
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        status = 1;
    }
    // Reached after success and after a caught error alike, when the bakery and models local to
    // Run are already gone.
    engine::ResetEngine();
    return status;
}
