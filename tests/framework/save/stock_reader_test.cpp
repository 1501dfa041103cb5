// A save must read with the platform's own reader of the format, which knows none of the game's classes: every record
// becomes a bag of named members. Skipped where that reader isn't installed (packages.txt installs it).
#include <gmock/gmock.h>

#include <cstdio>
#include <ranges>

#include "engine/graph/nrbf.h"
#include "framework/save/encrypt_help.h"
#include "framework/save/serializ_help.h"
#include "support/sample_record.h"
#include "support/temp_folder.h"

namespace framework {
namespace {

// The binder turns each class name into Bag, whose constructor collects the members in order, so
// no class of the game is needed. Names[0] is the root, because its class is bound first. Amount
// follows the way a BigInteger is stored: without _bits the number is _sign itself; otherwise
// _bits holds 32-bit words, lowest first, and _sign gives the sign. The words {0, 1}, for example,
// make 1 << 32, or 4294967296. The test compares the printed lines as text, so the two must change
// together.
constexpr std::string_view kReader = R"(
using System;
using System.Collections.Generic;
using System.IO;
using System.Linq;
using System.Numerics;
using System.Runtime.Serialization;
using System.Runtime.Serialization.Formatters.Binary;

[Serializable]
public class Bag : ISerializable {
    public readonly List<KeyValuePair<string, object>> Members = new List<KeyValuePair<string, object>>();
    protected Bag(SerializationInfo info, StreamingContext context) {
        foreach (SerializationEntry entry in info) Members.Add(new KeyValuePair<string, object>(entry.Name, entry.Value));
    }
    public void GetObjectData(SerializationInfo info, StreamingContext context) {}
    public object this[string name] { get { return Members.First(m => m.Key == name).Value; } }
}

class AnyClass : SerializationBinder {
    public readonly List<string> Names = new List<string>();
    public override Type BindToType(string assemblyName, string typeName) {
        Names.Add(typeName);
        return typeof(Bag);
    }
}

static class ReadSave {
    static object[] Items(object list) { return (object[])((Bag)list)["_items"]; }

    static BigInteger Amount(Bag number) {
        var bits = number["_bits"] as uint[];
        if (bits == null) return (int)number["_sign"];
        BigInteger value = 0;
        for (int i = bits.Length - 1; i >= 0; --i) value = (value << 32) + bits[i];
        return (int)number["_sign"] < 0 ? -value : value;
    }

    static int Main(string[] arguments) {
        byte[] bytes = File.ReadAllBytes(arguments[0]);
        for (int i = 0; i < bytes.Length; ++i) bytes[i] ^= byte.Parse(arguments[1]);
        var binder = new AnyClass();
        var root = (Bag)new BinaryFormatter { Binder = binder }.Deserialize(new MemoryStream(bytes));
        Console.WriteLine("root " + binder.Names[0]);
        Console.WriteLine("fields " + string.Join(" ", root.Members.Select(m => m.Key)));
        Console.WriteLine("nulls " + string.Join(" ", root.Members.Where(m => m.Value == null).Select(m => m.Key)));
        var wallet = (Bag)((Bag)Items(root["itemSerDatas"])[0])["itemProps"];
        foreach (Bag pair in (object[])wallet["KeyValuePairs"]) {
            Console.WriteLine("item " + pair["key"] + " " + Amount((Bag)pair["value"]));
        }
        var rivals = Items(((Bag)root["robotDatas"])["robots"]);
        Console.WriteLine("shared " + ReferenceEquals(rivals[0], rivals[2]) + " " + ReferenceEquals(rivals[0], rivals[3]));
        Console.WriteLine("unnamed " + (((Bag)rivals[1])["name"] == null));
        return 0;
    }
}
)";

// The shell does the lookup and exits with 0 if it finds the program.
bool Has(const char* program) {
    return std::system(fmt::format("command -v {} >/dev/null 2>&1", program).c_str()) == 0;
}

/// Its standard output, line by line; an Error if it fails.
std::vector<std::string> RunCommand(const std::string& command) {
    // Errors go into the same pipe, so a failure can show what the program complained about.
    FILE* pipe = popen((command + " 2>&1").c_str(), "r");
    if (!pipe) Fail("can't run {}", command);
    std::string output;
    // A line longer than the buffer arrives in pieces, which the appending joins again.
    for (char buffer[4096]; std::fgets(buffer, sizeof buffer, pipe);) output += buffer;
    // pclose waits for the program to end and returns its exit status.
    if (pclose(pipe) != 0) Fail("{} failed:\n{}", command, output);
    std::vector<std::string> lines;
    // The line break at the end of the output leaves an empty last string, which the Contains
    // checks pass over.
    for (const auto line : std::views::split(output, '\n')) lines.emplace_back(line.begin(), line.end());
    return lines;
}

TEST(StockReader, FindsEveryFieldInOrderWithSharingNullsAndHugeAmounts) {
    // Both are needed: one compiles the reader, the other runs it.
    if (!Has("mcs") || !Has("mono")) GTEST_SKIP() << "no stock reader installed";
    const TempFolder folder;
    WriteFile(folder.path / "ReadSave.cs", AsBytes(kReader));
    RunCommand(
        fmt::format("mcs -nologo -r:System.Numerics.dll -out:{0}/ReadSave.exe {0}/ReadSave.cs", folder.path.string()));

    const auto record = SampleRecord(4);
    // Places 0 and 2 now share a rival, while 3 keeps its own for comparison.
    record->robotDatas->robots[2] = record->robotDatas->robots[0];
    record->robotDatas->robots[1]->name.reset();
    record->praiseGuideData.reset();
    record->commonDic.reset();
    const Bytes file = SerializHelp::ToFileBytes(*record);
    WriteFile(folder.path / "PlayerData.data", file);

    // The field names as our own decoder sees them, joined the way the reader prints them, so that
    // one comparison covers both names and order.
    Bytes plain = file;
    EncryptHelp::SimpleEncypt(plain, SerializHelp::key);
    const graph::Graph graph = graph::Decode(plain);
    std::string ours = "fields";
    for (const auto& member : graph.At(graph.root).type->members) ours += " " + member.name;

    // The key is passed as a decimal number, and the reader unscrambles the file with it, byte by
    // byte.
    const std::vector<std::string> read = RunCommand(
        fmt::format("mono {0}/ReadSave.exe {0}/PlayerData.data {1}", folder.path.string(), SerializHelp::key));
    EXPECT_THAT(read, testing::Contains("root Orvane.PlayerData"));
    EXPECT_THAT(read, testing::Contains(ours));
    EXPECT_THAT(read, testing::Contains(testing::StartsWith("fields playerOfflineTime gameVersion curChapterID")));
    EXPECT_THAT(read, testing::Contains(testing::EndsWith("onlineTime nextGetAwardTime offlineDic")));
    // Each name has one space before it, so 45 spaces are 45 fields.
    EXPECT_EQ(std::ranges::count(ours, ' '), 45);
    // The whole line must match, so a third null would fail the test.
    EXPECT_THAT(read, testing::Contains("nulls praiseGuideData commonDic"));
    // Too large for 64 bits, so this amount has to come through the words in _bits.
    EXPECT_THAT(read, testing::Contains("item 1 1000000000000000000000000000000"));
    // The lowest int is a special case: its magnitude is one more than an int can hold, so
    // BigInteger keeps it in _bits with a sign of -1.
    EXPECT_THAT(read, testing::Contains("item 2 -2147483648"));
    // The second answer matters too: rivals that weren't shared must stay apart.
    EXPECT_THAT(read, testing::Contains("shared True False"));
    // A missing name must arrive as null, not as an empty string.
    EXPECT_THAT(read, testing::Contains("unnamed True"));
}

}  // namespace
}  // namespace framework
