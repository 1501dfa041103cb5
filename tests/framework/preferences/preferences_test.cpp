/*
 * Saves values, restarts the engine on the same folder and checks what can be read back, including
 * from damaged, oversized or odd files. Restart stands for a new run of the game: only what
 * reached the folder survives it. Other tests fix the cipher's output and the clock that ignores
 * changes of the device's time.
 */
#include <sys/stat.h>

#include "engine/platform/device.h"
#include "engine/platform/unbiased_clock.h"
#include "framework/preferences/c_localize_data.h"
#include "support/engine_test.h"
#include "support/temp_folder.h"

namespace framework {
namespace {

using namespace CLocalizeData;

class PreferenceStore : public EngineTest {
protected:
    PreferenceStore() { Restart(); }
    void Restart() {
        ResetEngine();
        // Set after the reset, so that the new engine finds the files of the run before.
        Device::SetWritableFolder(folder.path);
    }

    TempFolder folder;
};

TEST(Cipher, AgreesWithKnownAnswers) {
    EXPECT_EQ(Md5Text(AsBytes("abc")), "900150983cd24fb0d6963f7d28e17f72");
    // The key's 32 bytes select AES-256, and the four letters are padded to one 16-byte block.
    // Should this result change, values stored earlier could no longer be read.
    EXPECT_EQ(ToBase64(AesEncrypt(AsBytes("soup"), AsBytes(std::string(32, 'k')))), "1PiTwwuXXz8MHZp2zukkRg==");
}

TEST_F(PreferenceStore, ValuesOutliveTheRunUnderHiddenKeys) {
    const DateTime date = DateTime::Of(2027, 3, 14, 15, 9, 26);
    SaveData("flag", true);
    SaveData("count", 4);
    SaveData("count", 5);
    SaveData("rate", 2.f);
    SaveData("name", "小厨");
    SaveData("date", date.AddSeconds(0.5));
    Restart();
    EXPECT_TRUE(LoadData<bool>("flag"));
    // The value was saved as an int, and asking for it as a bool gives false, not the 5 taken as
    // true.
    EXPECT_FALSE(LoadData<bool>("count"));
    EXPECT_EQ(LoadData<float>("rate"), 2.f);
    EXPECT_EQ(LoadData<std::string>("name"), "小厨");
    // Dates are stored to the whole second, so the half second added when saving is gone.
    EXPECT_EQ(LoadData<DateTime>("date"), date);
    EXPECT_EQ(Preferences::GetInt(CEncryptString::Encrypt("Marrowick_count")), 5);
    EXPECT_EQ(CEncryptString::Decrypt(Preferences::GetString(StoredKey("date"))), R"({"data":"03/14/2027 15:09:26"})");
}

TEST_F(PreferenceStore, DamageReadsAsZero) {
    using CEncryptString::Encrypt;
    // Each entry fails one step later or in another way: bad Base64, three bytes that make no
    // cipher block, text that isn't JSON, a number in place of a text, and a text that is no date.
    for (const std::string& stored : {std::string("not base64!"), std::string("===="), std::string("AAAA"),
                                      Encrypt("{"), Encrypt(R"({"data":7})"), Encrypt(R"({"data":"soon"})")}) {
        Preferences::SetString(StoredKey("date"), stored);
        EXPECT_EQ(LoadData<DateTime>("date"), DateTime()) << stored;
    }
    SaveData("count", 5);
    WriteFile(folder.path / "Preferences.json", AsBytes("{\"half"));
    Restart();
    EXPECT_EQ(LoadData<int>("count"), 0);
}

TEST_F(PreferenceStore, AFileTooLargeToBeOursOrNotAFileIsPassedOver) {
    // Twenty megabytes of brackets once took more than a gigabyte to parse.
    WriteFile(folder.path / "Preferences.json", AsBytes(std::string(20 << 20, '[')));
    Restart();
    EXPECT_EQ(LoadData<int>("count"), 0);
    EXPECT_THAT(TakeFaults(), testing::ElementsAre(testing::HasSubstr("too large")));
    std::filesystem::remove(folder.path / "Preferences.json");
    // Opening a pipe that nobody writes to would block the start, so the kind of file has to be
    // checked before it is read.
    ASSERT_EQ(mkfifo((folder.path / "Preferences.json").c_str(), 0600), 0);
    Restart();
    EXPECT_EQ(LoadData<int>("count"), 0);
    EXPECT_THAT(TakeFaults(), testing::ElementsAre(testing::HasSubstr("not a regular file")));
}

// What the game writes, the next start must read, however much a file it was given held.
TEST_F(PreferenceStore, AFileNearTheLimitIsWrittenBackWithinIt) {
    const std::filesystem::path file = folder.path / "Preferences.json";
    SaveData("count", 5);
    std::string text(AsText(ReadFile(file)));
    // Each entry is at most about 110 bytes, so the loop ends below the limit of 65'536 and the
    // resize after it only adds spaces. Inserting two characters before the end keeps the closing
    // brace last.
    for (int stranger = 0; text.size() < (64 << 10) - 200; ++stranger) {
        text.insert(text.size() - 2,
                    fmt::format(",\n \"stranger{}\": \"{}\"", stranger, std::string(stranger % 90, 'x')));
    }
    text.resize((64 << 10) - 1, ' ');
    WriteFile(file, AsBytes(text));
    Restart();
    EXPECT_EQ(LoadData<int>("count"), 5);
    SaveData("date", DateTime::Of(2027, 1, 2));
    // These 300 characters are more than the room left below the limit, yet the file must stay
    // within it and keep the earlier values.
    SaveData("name", std::string(300, 'n'));
    EXPECT_LE(std::filesystem::file_size(file), 64u << 10);
    Restart();
    EXPECT_EQ(LoadData<int>("count"), 5);
    EXPECT_EQ(LoadData<DateTime>("date"), DateTime::Of(2027, 1, 2));
    EXPECT_EQ(LoadData<std::string>("name"), std::string(300, 'n'));
    EXPECT_TRUE(Preferences::HasKey("stranger3"));
    EXPECT_THAT(Faults(), testing::IsEmpty());
}

TEST_F(PreferenceStore, TheGamesClockIgnoresAChangeOfTheDevicesClockEvenBetweenRuns) {
    const char* zone = getenv("TZ");
    // Copied because setenv may invalidate the pointer that getenv returned.
    const std::optional<std::string> usual = zone ? std::optional<std::string>(zone) : std::nullopt;
    const auto setZone = [](const char* name) {
        name ? setenv("TZ", name, true) : unsetenv("TZ");
        tzset();
    };
    setZone("UTC0");
    UnbiasedClock::Start();
    // POSIX zones count westward, so -9 means nine hours ahead of UTC. Local time jumps by 32'400
    // seconds, while the game's clock must carry on from the first run.
    setZone("EAST-9");
    Restart();
    UnbiasedClock::Start();
    EXPECT_NEAR(DateTime::Now().SecondsSince(UnbiasedClock::Now()), 9 * 3600, 5);
    setZone(usual ? usual->c_str() : nullptr);
}

}  // namespace
}  // namespace framework
