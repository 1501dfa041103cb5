/*
 * Pins down the save format from both sides. Records go through ToFileBytes and FromFileBytes and
 * must come back the same, while files changed by hand or at random must either load or be refused
 * with an Error. The helpers unscramble a file, change the plain stream and scramble it again, so
 * that the damage reaches the decoder. A hash of the sample's plain stream catches changes that a
 * round trip can't see.
 */
#include <gmock/gmock.h>

#include "engine/core/random.h"
#include "engine/graph/nrbf.h"
#include "framework/save/encrypt_help.h"
#include "framework/save/serializ_help.h"
#include "support/sample_record.h"

namespace framework {
namespace {

using SerializHelp::FromFileBytes;
using SerializHelp::ToFileBytes;

// Works in both directions, because a second pass with the same key restores the bytes.
Bytes Scrambled(Bytes bytes) {
    EncryptHelp::SimpleEncypt(bytes, SerializHelp::key);
    return bytes;
}

Bytes SampleStream() {
    return Scrambled(ToFileBytes(*SampleRecord(2)));
}

/// The sample file with the first occurrence of some bytes changed.
Bytes Edited(std::string_view from, std::string_view to) {
    std::string stream(AsText(SampleStream()));
    // Names are stored with their length, so a replacement must be as long as the original, or the
    // reader would stumble for another reason than the tested one.
    return Scrambled(ToBytes(stream.replace(stream.find(from), from.size(), to)));
}

std::string Refusal(const Bytes& file) {
    try {
        FromFileBytes(file);
        return "it loaded";
    } catch (const Error& error) {
        return error.what();
    }
}

TEST(SaveFormat, KeepsValuesOrderSharingAndNulls) {
    const auto saved = SampleRecord(4);
    saved->robotDatas->robots[2] = saved->robotDatas->robots[0];
    saved->robotDatas->robots[1]->name.reset();
    saved->robotDatas->robots[3]->name = "";
    saved->praiseGuideData.reset();
    saved->loveDatas->clear();
    saved->publicizeSerDatas.reset();

    const Bytes file = ToFileBytes(*saved);
    const auto loaded = FromFileBytes(file);
    // Comparing the bytes also covers the fields that have no check of their own below.
    EXPECT_EQ(ToFileBytes(*loaded), file);
    EXPECT_EQ(loaded->itemSerDatas->at(1)->itemProps, saved->itemSerDatas->at(1)->itemProps);
    EXPECT_EQ(loaded->uIComDataSers->at(0)->mDatas.at({22000, 3, 3})->curLevel, 5);
    EXPECT_EQ(loaded->playerOfflineTime, saved->playerOfflineTime);
    EXPECT_EQ(loaded->playerOfflineTime.kind, DateTime::Kind::Local);
    EXPECT_EQ(loaded->language, DeviceLanguage::Thai);
    const auto& rivals = loaded->robotDatas->robots;
    // This compares pointers: a rival listed twice must come back as one object.
    EXPECT_EQ(rivals[0], rivals[2]);
    EXPECT_EQ(rivals[1]->name, std::nullopt);
    EXPECT_EQ(rivals[3]->name, "");
    EXPECT_FALSE(loaded->praiseGuideData || loaded->commonDic || loaded->publicizeSerDatas);
    EXPECT_TRUE(loaded->loveDatas);
}

TEST(SaveFormat, ReadsBackTheLargestAmountThatTheGameCanHold) {
    const auto saved = SampleRecord(1);
    BigInteger& coins = saved->itemSerDatas->at(1)->itemProps[1];
    coins = BigInteger::Parse(std::string(12'000, '7'));
    const auto loaded = FromFileBytes(ToFileBytes(*saved));
    EXPECT_EQ(loaded->itemSerDatas->at(1)->itemProps[1], coins);
    // Proves that 12,000 digits reach the limit; a shorter number would leave it untested.
    EXPECT_EQ(coins.Magnitude().size(), BigInteger::kMostWords);
}

// A change here is a change to every player's files. Fields may be added; none may be renamed or retyped.
TEST(SaveFormat, IsTheOneThatPlayersFilesAreIn) {
    const graph::Graph graph = graph::Decode(SampleStream());
    const graph::Type& root = *graph.At(graph.root).type;
    EXPECT_EQ(root.name, "Orvane.PlayerData");
    EXPECT_EQ(root.members.size(), 45u);

    const auto record = SampleRecord(2);
    // Fixed, so that a new build version doesn't change the hash.
    record->gameVersion = "1.2.0";
    EXPECT_EQ(Md5Text(Scrambled(ToFileBytes(*record))), "c55de550ce80f287bc62615fa9e67426");
}

TEST(SaveFormat, AFieldTheFileLacksIsZeroNotItsDefault) {
    // The leading byte is the stored length, 11, which both names share.
    EXPECT_EQ(FromFileBytes(Edited("\x0bgoodComment", "\x0bsomeOldName"))->commentDatas->at(0)->goodComment, 0);
    EXPECT_FALSE(FromFileBytes(Edited("offlineDic", "oldOffline"))->offlineDic);
}

TEST(SaveFormat, RefusesWhatCannotBePlayed) {
    using testing::HasSubstr;
    // The chapter number follows the version in the stream, so the version's text and a byte of 1
    // find it. The edit turns that byte into 7.
    const std::string chapter = std::string(build::kVersion) + '\1';
    EXPECT_THAT(Refusal(Edited(chapter, std::string(build::kVersion) + '\7')), HasSubstr("no chapter 7"));
    EXPECT_THAT(Refusal(Edited("itemSerDatas", "itemSerDatax")), HasSubstr("no wallet"));
    EXPECT_THAT(Refusal(Edited("playerInfo", "playerInfx")), HasSubstr("PlayerInfo is missing"));
    EXPECT_THAT(Refusal(Edited("Orvane.PlayerData", "Orvane.Intruder__")), HasSubstr("no class"));
    EXPECT_THAT(Refusal(Edited("Orvane.PlayerData", "Orvane.StaffModel")), HasSubstr("expected Orvane.PlayerData"));
    // This stream is already plain, so unscrambling it on loading turns it into noise.
    EXPECT_THAT(Refusal(SampleStream()), HasSubstr("not an object graph"));

    const auto record = SampleRecord(2);
    record->buildSerDatas->at(1)->sBuildCommbo[0].push_back(nullptr);
    EXPECT_THROW(ToFileBytes(*record), Error);
}

TEST(SaveFormat, BoundsLengthsAndDepth) {
    using testing::HasSubstr;
    constexpr std::uint8_t kObjectArray = 16, kNullRun = 14;
    // Writes a header and then arrays that each hold the next one as their first element. The run
    // of nulls fills the innermost.
    const auto nested = [&](int depth, std::uint32_t length) {
        ByteWriter out;
        out.Write(std::uint8_t{0});
        for (const int field : {1, -1, 1, 0}) out.Write(field);
        for (int id = 1; id <= depth; ++id) {
            out.Write(kObjectArray);
            out.Write(id);
            out.Write(length);
        }
        out.Write(kNullRun);
        out.Write(length);
        return Scrambled(out.bytes);
    };
    // A file of 31 bytes claims two billion values, so a length has to be checked before memory is
    // set aside for it.
    EXPECT_THAT(Refusal(nested(1, 2'000'000'000)), HasSubstr("more values"));
    // A reader that recursed through 100,000 levels could run out of stack.
    EXPECT_THAT(Refusal(nested(100'000, 1)), HasSubstr("too deeply"));
}

void Mutate(Bytes& bytes, RandomStream& random) {
    constexpr int kNasty[] = {0, 1, 2, -1, 255, 65'536, INT32_MAX, INT32_MIN};
    const auto anywhere = [&] { return random.HalfOpen(0, static_cast<int>(bytes.size())); };
    int at = anywhere();
    // Most of a file is names; the structure is in the small numbers between them.
    for (int tries = 0; tries < 3 && bytes[at] >= ' '; ++tries) at = anywhere();
    const int from = anywhere();
    // Keeps both ranges inside the file: the one being changed and the one the piece comes from.
    const int length = std::min(random.Closed(1, 40), static_cast<int>(bytes.size()) - std::max(at, from));
    // A copy, because a vector can't insert a range of its own elements into itself.
    const Bytes piece(bytes.begin() + from, bytes.begin() + from + length);
    switch (random.HalfOpen(0, 8)) {
        case 0: bytes[at] ^= 1 << random.HalfOpen(0, 8); break;
        case 1: bytes[at] = random.Closed(0, 17); break;
        case 2: bytes[at] += random.Closed(-2, 2); break;
        case 3: std::memcpy(&bytes[at], &kNasty[random.HalfOpen(0, 8)], std::min(length, 4)); break;
        case 4: std::ranges::copy(piece, bytes.begin() + at); break;
        case 5: bytes.insert(bytes.begin() + at, piece.begin(), piece.end()); break;
        // The byte at the chosen place stays, here and when the end is cut off, so the file never
        // becomes empty and the next mutation has a byte to pick.
        case 6: bytes.erase(bytes.begin() + at + 1, bytes.begin() + at + length); break;
        default: bytes.resize(random.Closed(0, 3) ? bytes.size() : at + 1);
    }
}

void LoadMutations(int seed, int count) {
    const Bytes stream = SampleStream();
    // A fixed seed repeats the same mutations, so a failure can be reproduced by its number.
    RandomStream random(seed);
    int loaded = 0;
    for (int i = 0; i < count; ++i) {
        Bytes mutated = stream;
        for (int left = random.Closed(1, 3); left > 0; --left) Mutate(mutated, random);
        std::shared_ptr<PlayerData> record;
        try {
            // An Error is the one accepted refusal; any other exception leaves this function and
            // fails the test.
            record = FromFileBytes(Scrambled(std::move(mutated)));
        } catch (const Error&) {
            continue;
        }
        ++loaded;
        // A damaged record that loads must also survive the player's next save.
        ASSERT_NO_THROW(FromFileBytes(ToFileBytes(*record))) << "mutation " << i;
    }
    // Otherwise the mutations are too wild, or too mild, to prove much.
    EXPECT_GT(loaded, count / 20);
    // Of 1,000 files, between 51 and 499 must load.
    EXPECT_LT(loaded, count / 2);
}

TEST(SaveFormat, ADamagedFileLoadsOrIsRefused) {
    LoadMutations(0, 1'000);
}

// The range leaves out its end, so seeds 1 to 4 run, 100,000 files in all, and none repeats the
// short test's seed 0.
class LongSaveMutation : public testing::TestWithParam<int> {};
INSTANTIATE_TEST_SUITE_P(Seeds, LongSaveMutation, testing::Range(1, 5));

TEST_P(LongSaveMutation, ADamagedFileLoadsOrIsRefused) {
    LoadMutations(GetParam(), 25'000);
}

}  // namespace
}  // namespace framework
