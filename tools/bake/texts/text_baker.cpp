/*
 * Gathers the game's texts and makes one asset of them for each language. ReadTexts comes first:
 * it loads the English lines and gives the markup its text() and english() functions, so it must
 * run before any markup that calls them is loaded. BakeTexts comes last, as it needs the finished
 * texts of the table rows, and also writes a listing of everything.
 */
#include "bake/texts/text_baker.h"

#include "bake/balance/table_baker.h"
#include "engine/assets/library.h"
#include "framework/language/languages.h"

namespace bake {
namespace {

const Path kTextFolder = "content/texts";
constexpr std::string_view kEnglish = "en";

// Folders are named in lower case, so a tag "xx-YY" is read from "xx-yy".
std::string FolderOf(const framework::Language& language) {
    return ToLower(language.tag);
}

std::vector<TextLine> ReadLanguage(Bakery& bakery, std::string_view folder) {
    std::vector<TextLine> lines;
    for (const Path& file : bakery.Files(kTextFolder / folder, ".txt")) {
        bakery.Try([&] {
            std::ranges::move(ParseTexts(ReadTextFile(bakery.Project() / file), file.string()),
                              std::back_inserter(lines));
        });
    }
    return lines;
}

void CheckFolders(Bakery& bakery) {
    for (const Path& file : bakery.Files(kTextFolder, ".txt")) {
        // The first part of the path below content/texts. For a file that lies directly in that
        // folder this is its own name, so it is reported too. Nothing else would notice such
        // files, since ReadLanguage looks only in the folders that it is asked for.
        const std::string folder = file.lexically_relative(kTextFolder).begin()->string();
        if (std::ranges::count(framework::kLanguages, folder, FolderOf) == 0) {
            bakery.Complain(fmt::format("{}: {} is not a language's folder", file.string(), folder));
        }
    }
}

Bytes SheetsJson(const Sheets& sheets) {
    std::vector<std::string> arrays;
    // A copy, because the loop below overwrites the words with their JSON form.
    for (std::vector<std::string> sheet : sheets) {
        for (std::string& words : sheet) words = JsonString(words);
        arrays.push_back(fmt::format("[{}]", fmt::join(sheet, ",")));
    }
    const std::string json = fmt::format("[{}]", fmt::join(arrays, ",\n"));
    return {json.begin(), json.end()};
}

void DefineLookup(Markup& markup, const char* name, const TextSources& texts, std::string (*spell)(const TextLine&)) {
    // Captures a copy of the texts, so the lookups must be defined after the English lines are in.
    // Row texts that BakeTexts adds later go into its own copy.
    markup.DefineFunction(name, [=](const std::vector<std::string>& keys) {
        if (keys.size() != 1) Fail("{}() takes one key", name);
        return spell(texts.Find(keys.front()));
    });
}

}  // namespace

TextSources ReadTexts(Bakery& bakery) {
    CheckFolders(bakery);
    TextSources texts;
    for (const TextLine& line : ReadLanguage(bakery, kEnglish)) bakery.Try([&] { texts.AddEnglish(line); });

    DefineLookup(bakery.markup(), "text", texts,
                 [](const TextLine& line) { return fmt::format("{} {}", line.place->sheet, line.place->index); });
    DefineLookup(bakery.markup(), "english", texts, [](const TextLine& line) { return line.words; });
    return texts;
}

void BakeTexts(Bakery& bakery, TextSources texts, const TableTexts& rowTexts) {
    texts.AddRowTexts(kTableTextSheet, rowTexts.Sheet());
    for (const framework::Language& language : framework::kLanguages) {
        bakery.Try([&] {
            // English passes no translations, since its words are already in the texts.
            const bool isEnglish = FolderOf(language) == kEnglish;
            const Bytes json = SheetsJson(
                texts.Translated(isEnglish ? std::vector<TextLine>() : ReadLanguage(bakery, FolderOf(language))));
            const std::string table(language.table);
            // The finished JSON is both recipe and content, so the job needs no input files and a
            // change to any of its words changes the recipe.
            bakery.Add({.name = table, .recipe = json, .run = [table, json](Output& output) {
                            output.Add<TextAsset>(table, table + ".txt", json);
                        }});
        });
    }
    // Written at once and not by a job, beside the data folder and not in it.
    const std::string listing = texts.Listing();
    WriteFile(bakery.DataFolder().parent_path() / "all-texts.txt", Bytes(listing.begin(), listing.end()));
}

}  // namespace bake
