/*
 * Makes one bakery job for each typeface and each font listed in the markup. A face's job reads
 * the font file and stores both its encoded description and its raw contents; a font is a list of
 * faces with a language. Files and their elements are taken in order, and a font can use the faces
 * that came before it.
 */
#include "bake/fonts/font_baker.h"

#include "engine/text/font.h"

namespace bake {
namespace {

constexpr const char* kFacePackage = "typefaces";
const Path kOwnSources = "tools/bake/fonts", kFormatSource = "src/engine/text/font.cpp";

void AddFace(Bakery& bakery, const Element& face) {
    face.AllowOnly({"name", "file", "index"});
    const std::string name = face.Get("name");
    const Path file = bakery.Project() / face.Get("file");
    // Checked while reading the markup, so that the complaint names the <face> and no job is
    // added.
    if (!std::filesystem::exists(file)) face.Refuse("there is no font file " + file.string());
    const auto run = [=](Output& output) {
        Bytes contents = ReadFile(file);
        try {
            output.Add<Typeface>(kFacePackage, name, Typeface::Encode(contents, face.Get("index", 0)));
        } catch (const Error& error) {
            // Raises the error again with the element's place in the markup.
            face.Refuse(error.what());
        }
        // Comes after Encode, as the move empties the contents.
        output.Add(kFacePackage, name, Typeface::kFileExtension, std::move(contents));
    };
    // The font file is named as an input as well, since the recipe covers just the element.
    bakery.Add({"typeface " + name, {face.Get("file"), kOwnSources, kFormatSource}, face.Encode(), run});
}

void AddFont(Bakery& bakery, const Element& font, const std::set<std::string>& knownFaces) {
    font.AllowOnly({"name", "faces", "language"});
    std::vector<std::string> faces;
    for (const std::string& face : font.Get<std::vector<std::string>>("faces")) {
        // A misspelled name is caught here, before it is encoded as a reference.
        if (!knownFaces.contains(face)) font.Refuse("no face above is called " + face);
        faces.push_back(fmt::format("{}/{}", kFacePackage, face));
    }
    const std::string name = font.Get("name");
    // Encoded at once, so the same bytes serve as the job's recipe and its result.
    const Bytes encoded = Font::Encode(faces, font.Get("language", ""));
    bakery.Add(
        {"font " + name, {kOwnSources}, encoded, [=](Output& output) { output.Add<Font>(name, name, encoded); }});
}

}  // namespace

void BakeFonts(Bakery& bakery) {
    // Shared by all the files, so a font may use a face from a file read earlier.
    std::set<std::string> faces;
    for (const Path& file : bakery.Files("content/fonts", ".xml")) {
        bakery.Try([&] {
            for (const Element& each : bakery.markup().Load(file).children) {
                if (each.tag == "face") {
                    AddFace(bakery, each);
                    faces.insert(each.Get("name"));
                } else if (each.tag == "font") {
                    AddFont(bakery, each, faces);
                } else {
                    each.Refuse("expected <face> or <font>");
                }
            }
        });
    }
}

}  // namespace bake
