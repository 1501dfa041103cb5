/*
 * Exercises packages from the outside in: loading and counting references, pooled objects, scenes
 * prepared over several frames, and files that are missing, changed or damaged. Tests write a
 * package into a temporary folder, open it through the asset managers or directly, and may alter
 * the file before or after opening. Failures are observed as empty results with faults, as thrown
 * errors or as the damage on record. Reading a mapping whose file has shrunk is tried in a child
 * process, because its effects reach beyond one test.
 */
#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <csignal>
#include <fstream>

#include "engine/core/random.h"
#include "engine/core/stop.h"
#include "engine/render/mesh.h"
#include "engine/world/registry.h"
#include "engine/world/scenes.h"
#include "framework/assets/asset_mgr.h"
#include "framework/assets/pool_mgr.h"
#include "support/package_test.h"

namespace framework {
namespace {

using Packages = PackageTest;

TEST_F(Packages, CloseWhenTheLastReferenceIsGivenBack) {
    AddPackage("menu", {{"Soup.text", ToBytes("hot")}});
    AssetMgr& assets = AssetMgr::Instance();
    const auto soup = assets.LoadAsset<TextAsset>("Menu", "Soup");
    // Package names are matched without regard to case, so this is a second reference to the same
    // package and the same asset.
    EXPECT_EQ(assets.LoadAsset<TextAsset>("menu", "Soup"), soup);

    LogCapture log;
    // Takes the count from 2 to 1. The next call closes the package, and the one after that finds
    // nothing to give back, which is what gets logged.
    assets.UnloadAsset("MENU");
    EXPECT_EQ(assets.GetAssetBundCache("menu")->refenceCount, 1);
    assets.UnloadAsset("menu");
    EXPECT_THAT(log.lines, testing::IsEmpty());
    assets.UnloadAsset("menu");
    EXPECT_TRUE(log.Contains("找不到ab包:menu的缓存"));
    // The asset is held by its own reference and stays readable after the package has closed.
    EXPECT_EQ(soup->text, "hot");
}

TEST_F(Packages, WhatIsMissingGivesNothingAndAFault) {
    AddPackage("menu", {{"Soup.text", ToBytes("hot")}});
    LogCapture log;
    // Unlike the package's name, the name of the asset has to match in case.
    EXPECT_FALSE(AssetMgr::Instance().LoadAsset<TextAsset>("menu", "soup"));
    EXPECT_FALSE(AssetMgr::Instance().LoadGameobjFromPool("Ghost"));
    // The path climbs out of the folder and back to the same file, yet still gives nothing.
    EXPECT_FALSE(AssetMgr::Instance().LoadTexture("../" + folder.path.filename().string() + "/menu", "Soup"));
    EXPECT_TRUE(log.Contains("加载:menu:soup错误！！"));
    EXPECT_TRUE(log.Contains("加载 ghost 出错！"));
    EXPECT_THAT(TakeFaults(), testing::SizeIs(4));
}

TEST_F(Packages, APooledTemplateOutlivesItsPackageAndReturnsByItself) {
    Components().Add<AutoDespawn>();
    AddTemplate("Coin", "<node name='Coin'><AutoDespawn DespawnTime='2'/></node>");
    const auto coin = AssetMgr::Instance().LoadGameobjFromPool("Coin");
    // With the file gone and the package no longer cached, the later loads can be served only from
    // what the pool holds.
    std::filesystem::remove(folder.path / "coin");
    EXPECT_FALSE(AssetMgr::Instance().GetAssetBundCache("coin"));
    // The second round shows that the two seconds start afresh when the coin is reused.
    for (int use = 0; use < 2; ++use) {
        Wait(1.9f);
        EXPECT_TRUE(coin->IsActive());
        Wait(0.2f);
        EXPECT_FALSE(coin->IsActive());
        EXPECT_EQ(AssetMgr::Instance().LoadGameobjFromPool("Coin"), coin);
    }
}

TEST_F(Packages, ATimedLoadCallsBackOnce) {
    AddPackage("menu", {{"Soup.text", ToBytes("hot")}});
    std::string got;
    for (int ask = 0; ask < 2; ++ask) {
        // Both asks are made before a frame has run, and together they yield one "hot", not two.
        AssetMgr::Instance().LoadAssetAsync<TextAsset>("Menu", "Soup", [&](auto soup) { got += soup->text; });
    }
    EXPECT_EQ(got, "");
    Frames(3);
    EXPECT_EQ(got, "hot");
}

TEST_F(Packages, APreparedSceneWaitsForLeaveAndSparesThePersistent) {
    AddTemplate("Hall", "<node name='Hall'><node name='door'/></node>");
    const auto old = Node::Create(), kept = Node::Create();
    kept->MakePersistent();
    const auto load = Scenes().Prepare("Hall");
    // Has to be set before the next frame, as a scene that is ready is otherwise entered by
    // itself.
    load->allowActivation = false;
    Frames(5);
    EXPECT_TRUE(old);
    load->allowActivation = true;
    Frames(1);
    EXPECT_TRUE(load->isDone && kept && !old);
    // The scene's root is dissolved on entry and its children become roots of the world.
    EXPECT_FALSE(GetWorld().Find("door")->Parent());
}

// A restaurant is too large to read, or even copy, in one frame.
TEST_F(Packages, APreparedSceneIsReadAndCopiedOverManyFrames) {
    std::string hall = "<node name='Hall'>";
    for (int table = 0; table < 2500; ++table) hall += "<node name='table'><BoxCollider size='1 1 1'/></node>";
    AddTemplate("Hall", hall + "</node>");
    const int empty = GetWorld().NodeCount();
    const auto load = Scenes().Prepare("Hall");
    load->allowActivation = false;
    int frames = 0, most = 0;
    // Measures the growth of each frame on its own, since before is taken again after every pass.
    // The template and the copy are both made within this loop.
    for (int before = empty; load->progress < SceneLoad::kReady; before = GetWorld().NodeCount()) {
        ASSERT_LT(++frames, 100);
        Frames(1);
        most = std::max(most, GetWorld().NodeCount() - before);
    }
    // Hall and its tables are 2501 nodes, so a frame that made a whole tree at once would reach
    // that number.
    EXPECT_LT(most, 2501);
    // The template and its copy, which waits asleep.
    EXPECT_EQ(GetWorld().NodeCount() - empty, 2 * 2501);
    // The finished copy exists but is asleep, and searching the world passes over it until the
    // scene is entered.
    EXPECT_FALSE(GetWorld().Find("table"));
    load->allowActivation = true;
    Frames(1);
    EXPECT_TRUE(load->isDone && GetWorld().Find("table"));
    Frames(1);
    // The template and the dissolved root are gone one frame after entry, which leaves just the
    // 2500 tables.
    EXPECT_EQ(GetWorld().NodeCount() - empty, 2500);
}

// A large scene takes more frames to read than a small one, but scenes are still entered in the order asked for.
TEST_F(Packages, ScenesPreparedOneAfterTheOtherAreEnteredInThatOrder) {
    std::string hall = "<node name='Hall'>";
    for (int table = 0; table < 2500; ++table) hall += "<node name='table'/>";
    AddTemplate("Hall", hall + "</node>");
    AddTemplate("Door", "<node name='Door'><node name='door'/></node>");
    const auto first = Scenes().Prepare("Hall");
    // Gives the large scene a head start of one frame, far from enough to finish before the small
    // one is asked for.
    Frames(1);
    const auto second = Scenes().Prepare("Door");
    std::vector<std::string> entered;
    Scenes().onLoaded.Add(&Scenes(), [&](const std::string& name) { entered.push_back(name); });
    // Waits for the second scene, which can't be done before the first if the order holds. The
    // limit keeps a scene that never gets ready from hanging the test.
    for (int frames = 0; !second->isDone; ++frames) {
        ASSERT_LT(frames, 100);
        Frames(1);
    }
    EXPECT_TRUE(first->isDone);
    EXPECT_THAT(entered, testing::ElementsAre("Hall", "Door"));
    EXPECT_EQ(Scenes().Current(), "Door");
    EXPECT_TRUE(GetWorld().Find("door"));
}

TEST_F(Packages, APreparedSceneThatCannotBeReadSaysWhy) {
    AddPackage("hall", {{"Hall.nodes", ToBytes("garbage")}});
    Scenes().Prepare("Hall");
    Frames(3);
    // The failure names the package and the entry, and it is raised as one fault however many
    // frames pass.
    EXPECT_THAT(Scenes().Failure(), testing::HasSubstr("hall/Hall.nodes"));
    EXPECT_EQ(TakeFaults().size(), 1u);
}

// Without one the game would go on short of a staff, a panel or every text, so it stops as for damage found inside.
TEST_F(Packages, OneThatStopsOpeningAfterTheCheckIsDamageFound) {
    const Bytes stall = WritePackage({{"Soup.text", ToBytes("hot")}}, kPrefix);
    using Change = std::function<void(const std::filesystem::path&)>;
    // Each case holds a change made after the check has passed and the message it must lead to.
    const std::tuple<const char*, Change, const char*> cases[] = {
        {"emptied", [](const auto& file) { std::ofstream(file, std::ios::trunc); }, "stall has been changed"},
        {"removed", [](const auto& file) { std::filesystem::remove(file); }, "stall is missing"},
        {"another package",
         [&](const auto& file) {
             WriteFile(file, WritePackage({{"Tea.text", {}}}, kPrefix));
         },
         "stall has been changed"},
        {"garbled at its own size",
         [&](const auto& file) {
             Bytes garbled = stall;
             // The length stays the one in the manifest, so the size can't give the change away
             // and the content has to. Hence "damaged" and not "changed".
             std::fill(garbled.end() - 22, garbled.end(), 0x5a);
             WriteFile(file, garbled);
         },
         "stall is damaged"},
    };
    for (const auto& [change, make, said] : cases) {
        SCOPED_TRACE(change);
        // Clears the damage recorded by the case before, which would otherwise still be there when
        // DamageFound is expected to be empty.
        ResetEngine();
        Assets().Mount(folder.path, kPrefix);
        WriteFile(folder.path / "stall", stall);
        AddPackage("manifest", {{"Packages.text", ToBytes(fmt::format("stall {}", stall.size()))}});
        Assets().CheckPackages("manifest");
        // Shows that the package was sound and opened after the check. Its reference is dropped at
        // the end of the line, so the next Open goes back to the file.
        EXPECT_EQ(Assets().Open("stall")->Load<TextAsset>("Soup")->text, "hot");
        EXPECT_EQ(Package::DamageFound(), "");
        make(folder.path / "stall");
        EXPECT_THAT([&] { Assets().Open("stall"); }, FailsWith(said));
        EXPECT_EQ(Package::DamageFound(), said);
        // The box in the player's language names the file, without the English around it.
        try {
            StopIfFilesFailed();
            // Reached if nothing was thrown, as the damage found must stop the game even though
            // the error from Open was caught.
            ADD_FAILURE() << "the game went on";
        } catch (const StopError& stop) {
            EXPECT_EQ(stop.Why(), Stop::FilesDamaged);
            EXPECT_EQ(stop.Detail(), "stall");
            EXPECT_THAT(stop.what(), testing::HasSubstr(said));
        }
    }
    // One the manifest doesn't list is only missing, as it always was.
    ResetEngine();
    Assets().Mount(folder.path, kPrefix);
    // The last case left this file garbled, so it is written again before the check. The manifest
    // is still in the folder.
    WriteFile(folder.path / "stall", stall);
    Assets().CheckPackages("manifest");
    EXPECT_THAT([&] { Assets().Open("elsewhere"); }, FailsWith("there is no package"));
    EXPECT_EQ(Package::DamageFound(), "");
}

// Fonts are mapped from the package, which is stored as it is after a few bytes of something else.
TEST_F(Packages, AMappedEntryHoldsWhatReadingItGives) {
    std::map<std::string, Bytes> entries;
    // Sizes just below, at and far above a page of 4096 bytes. A mapping has to begin on a page,
    // while entries begin wherever the one before ends, so the start within the page must be
    // worked out.
    for (const int size : {1, 100, 4095, 4096, 70000, 3}) {
        Bytes bytes(size);
        // The sum wraps at 256 and depends on the size, so bytes taken from a neighbouring entry
        // would differ: for size 100, byte 5 is 255 and byte 6 is 30.
        for (int i = 0; i < size; ++i) bytes[i] = static_cast<std::uint8_t>(i * 31 + size);
        entries[fmt::format("e{}.bin", size)] = bytes;
    }
    AddPackage("mapped", entries);
    const auto package = Assets().Open("mapped");
    for (const auto& [name, bytes] : entries) {
        const auto mapped = package->Map(name);
        ASSERT_TRUE(mapped) << name;
        EXPECT_TRUE(std::ranges::equal(mapped->Span(), package->Read(name))) << name;
    }
    // Asking for an entry that doesn't exist is an error, whereas an entry that can't be mapped
    // soundly gives an empty result, as the next test shows.
    EXPECT_THAT([&] { package->Map("missing.bin"); }, FailsWith("has no missing.bin"));
}

// A face is mapped, not read through the archive, so the mapping itself must not trust a damaged or changed file.
TEST_F(Packages, AMappingTakesOnlyTheEntryItselfFromTheFileThatWasOpened) {
    const auto filled = [](std::size_t size, int seed) {
        Bytes bytes(size);
        for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<std::uint8_t>(i * 31 + seed);
        return bytes;
    };
    // Too large to have its checksum compared when mapped.
    const std::map<std::string, Bytes> entries = {{"a.bin", filled(100, 1)}, {"b.bin", filled(3 << 20, 2)}};
    const Bytes written = WritePackage(entries, kPrefix);
    // Gives the offset of the first occurrence, which for a name is in the entry's own header. The
    // offsets come from the unchanged bytes and hold for each case's copy, as a copy starts out
    // identical.
    const auto at = [&](std::string_view text) {
        return static_cast<std::size_t>(std::ranges::search(written, AsBytes(text)).begin() - written.begin());
    };
    using Change = std::function<void(Bytes&)>;
    // Damage is there when the package opens; a change beneath comes after.
    const std::tuple<const char*, const char*, bool, Change> cases[] = {
        {"untouched", "b.bin", false, [](Bytes&) {}},
        {"a byte of a checked entry", "a.bin", false, [&](Bytes& file) { file[at("a.bin") + 50] ^= 1; }},
        {"another name in the entry's own header", "b.bin", false, [&](Bytes& file) { file[at("b.bin")] = 'c'; }},
        {"a longer extra field, which moves the start", "b.bin", false,
         [&](Bytes& file) { file[at("b.bin") - 2] = 16; }},
        {"the file cut short", "b.bin", true, [](Bytes& file) { file.resize(file.size() / 2); }},
        {"another file with the same names", "b.bin", true,
         [&](Bytes& file) {
             // Names and lengths are those of the opened file and just the content of b.bin
             // differs, so comparing the layout would not notice.
             file = WritePackage({{"a.bin", filled(100, 1)}, {"b.bin", filled(3 << 20, 3)}}, kPrefix);
         }},
        {"the same file again", "b.bin", true, [](Bytes&) {}},
    };
    for (const auto& [change, entry, beneath, make] : cases) {
        Bytes file = written;
        make(file);
        // A change beneath is written after opening, so the package knows the old file while the
        // path already leads to the new one.
        WriteFile(folder.path / "mapped", beneath ? written : file);
        const auto package = Assets().Open("mapped");
        if (beneath) WriteFile(folder.path / "mapped", file);
        const auto mapped = package->Map(entry);
        if (std::string_view(change) == "untouched") {
            ASSERT_TRUE(mapped);
            EXPECT_TRUE(std::ranges::equal(mapped->Span(), entries.at(entry)));
        } else {
            // Even identical bytes written again are refused, since what counts is the file that
            // was opened and not what is in it.
            EXPECT_FALSE(mapped) << change;
        }
    }
}

TEST_F(Packages, AMappedFileCutShortBeneathTheGameReadsAsZerosAndSaysSo) {
    Bytes bytes(3 << 20, 7);
    AddPackage("mapped", {{"face.bin", bytes}});
    const auto mapped = Assets().Open("mapped")->Map("face.bin");
    ASSERT_TRUE(mapped);
    // Apart, as what it says lasts for the process.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            const bool before = MappedEntry::ChangedBeneath();
            // As copying another file over it does, in place.
            std::filesystem::resize_file(folder.path / "mapped", 4096);
            const ByteSpan span = mapped->Span();
            std::exit(!before && span.front() == 7 && span.back() == 0 && MappedEntry::ChangedBeneath() ? 0 : 1);
        },
        testing::ExitedWithCode(0), "");

    // Any other bus error still ends the game as it always did; under the address sanitizer, the usual way is its
    // report.
#ifdef __SANITIZE_ADDRESS__
    const auto died = testing::ExitedWithCode(1);
    const char* said = "AddressSanitizer: BUS";
#else
    const auto died = testing::KilledBySignal(SIGBUS);
    const char* said = "";
#endif
    const std::filesystem::path other = folder.path / "other";
    WriteFile(other, Bytes(3 << 20, 7));
    EXPECT_EXIT(
        {
            const int descriptor = ::open(other.c_str(), O_RDONLY);
            const auto* bytes = static_cast<const volatile std::uint8_t*>(
                mmap(nullptr, 3 << 20, PROT_READ, MAP_PRIVATE, descriptor, 0));
            std::filesystem::resize_file(other, 4096);
            std::exit(bytes[(3 << 20) - 1]);
        },
        died, said);
    // A signal sent to the process, with no failed read behind it, must end the game as well.
    EXPECT_EXIT(kill(getpid(), SIGBUS), died, said);
}

TEST_F(Packages, DamageIsAnErrorAndNeverACrash) {
    MeshGeometry triangle{.vertices = std::vector<MeshVertex>(3), .solid = {0, 1, 2}};
    // One entry of each kind that is loaded below, all valid to begin with, so that a refusal
    // later is due to the damage.
    const std::map<std::string, Bytes> sound = {
        {"a.nodes", bake::Markup::Parse("<node name='a'><node pos='1 2'/></node>", "a.xml").Encode()},
        {"a.texture", Texture::Encode(4, 4)},
        {"a.png", EncodePng(Bitmap(4, 4))},
        {"a.sprite", Sprite::Encode("a", {})},
        {"a.mesh", Mesh().Encode()},
        {"a.geometry", triangle.Encode()},
    };
    // Tells whether everything in the package loads. Only Error is caught, so another exception or
    // a crash fails the test.
    const auto loads = [&] {
        try {
            const auto package = Package::Open(folder.path / "a", kPrefix);
            package->LoadAll<Template>();
            // Pixels, like the geometry of a mesh, are asked for explicitly so that their decoding
            // is tested too.
            for (const auto& sprite : package->LoadAll<Sprite>()) sprite->texture->ReadPixels();
            for (const auto& mesh : package->LoadAll<Mesh>()) mesh->Geometry();
            return true;
        } catch (const Error&) {
            return false;
        }
    };
    AddPackage("a", sound);
    // Without this, a package that never loads would pass every check for refusal below.
    ASSERT_TRUE(loads());

    for (const auto& [name, bytes] : sound) {
        auto entries = sound;
        // Half an entry must be refused whatever its kind, although the package around it is
        // intact.
        entries[name].resize(bytes.size() / 2);
        AddPackage("a", entries);
        EXPECT_FALSE(loads()) << name << " cut short";
        for (int attempt = 0; attempt < 40; ++attempt) {
            // The assignment restores the sound bytes first, then one byte picked from them is
            // overwritten, so damage doesn't pile up over the 40 attempts.
            Random::Pick(entries[name] = bytes) = Random::Closed(0, 255);
            AddPackage("a", entries);
            // The result is ignored because a changed byte may be harmless, such as one in a
            // pixel, or may get the value it had. It is enough that nothing but an Error comes
            // out.
            loads();
        }
    }
    const Bytes file = WritePackage(sound, kPrefix);
    // Cuts the file itself at every 41st length from 0 up, always short of the full size, so that
    // each one must be refused.
    for (std::size_t length = 0; length < file.size(); length += 41) {
        WriteFile(folder.path / "a", ByteSpan(file).first(length));
        EXPECT_FALSE(loads()) << length << " bytes";
    }
}

}  // namespace
}  // namespace framework
