/*
 * Feeds raw touch, key and text events to the input queue and checks what the game sees frame by
 * frame, then checks the view's rectangle, locale names and line breaks of the stop box. Posted
 * events wait until a frame takes them up, and events that would hide one another are spread over
 * several frames. So the number of frames stepped between posting and reading is part of what
 * these tests check.
 */
#include "engine/platform/input.h"

#include "engine/platform/device.h"
#include "engine/platform/window.h"
#include "support/engine_test.h"

namespace engine {
namespace {

using PlatformTest = EngineTest;

TEST_F(PlatformTest, ClicksThatArriveInOneSlowFrameAreAllSeen) {
    for (const float x : {10, 20}) {
        Input::PostTouchDown(0, {x, 0});
        Input::PostTouchUp(0, {x + 1, 0});
    }
    std::string seen;
    // Four events need four frames, and the fifth shows that nothing is reported twice. The press
    // at 10 and the release at 11 each keep their own position, which one shared frame couldn't
    // show.
    for (int frame = 0; frame < 5; ++frame) {
        Frames(1);
        if (Input::PointerPressed()) seen += fmt::format("down{} ", Input::PointerPosition().x);
        if (Input::PointerReleased()) seen += fmt::format("up{} ", Input::PointerPosition().x);
    }
    EXPECT_EQ(seen, "down10 up11 down20 up21 ");
    EXPECT_EQ(Input::TouchCount(), 0);
}

// As when the window never saw the mouse's release: the touch ends where it was, and is no tap.
TEST_F(PlatformTest, ACancelledTouchEndsWithoutAReleaseAndTheNextPressLands) {
    Input::PostTouchDown(0, {10, 10});
    Input::PostTouchMove(0, {20, 10});
    Input::PostTouchCancel(0);
    // Arrives after the cancel, so it belongs to no touch: the position below stays at 20 rather
    // than 90.
    Input::PostTouchMove(0, {90, 90});
    Input::PostTouchDown(0, {50, 50});
    Frames(1);
    // The first frame shows the press and this one the cancel. The second press waits for the
    // frame after, though it has the same finger id.
    Frames(1);
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_TRUE(Input::Touches()[0].cancelled);
    EXPECT_TRUE(Input::PointerCancelled());
    EXPECT_FALSE(Input::PointerReleased());
    EXPECT_FALSE(Input::PointerHeld());
    EXPECT_EQ(Input::PointerPosition(), Vec2(20, 10));
    Frames(1);
    EXPECT_TRUE(Input::PointerPressed());
    EXPECT_FALSE(Input::PointerCancelled());
    EXPECT_EQ(Input::PointerPosition(), Vec2(50, 50));
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_FALSE(Input::Touches()[0].cancelled);
}

TEST_F(PlatformTest, ASecondFingerNeverBecomesThePointer) {
    Input::PostTouchDown(7, {1, 1});
    Input::PostTouchDown(8, {2, 2});
    // Finger 8 is still down and counted, but the pointer stays released where finger 7 left it,
    // not at 3.
    Input::PostTouchUp(7, {1, 1});
    Input::PostTouchMove(8, {3, 3});
    Frames(3);
    EXPECT_EQ(Input::TouchCount(), 1);
    EXPECT_FALSE(Input::PointerHeld());
    EXPECT_EQ(Input::PointerPosition(), Vec2(1));
}

TEST_F(PlatformTest, TypingKeepsItsOrder) {
    Input::PostText("né");
    Input::PostKeyDown(Key::Backspace);
    Input::PostText("ü");
    // Text typed after a key waits for the next frame. Delivered together, the Backspace could no
    // longer be placed between the two texts.
    Frames(1);
    EXPECT_EQ(Input::TypedText(), "né");
    EXPECT_THAT(Input::KeyStrokes(), testing::ElementsAre(Key::Backspace));
    Frames(1);
    EXPECT_EQ(Input::TypedText(), "ü");
}

TEST_F(PlatformTest, TheViewStaysPortraitAndCentred) {
    // A wide window gets a 9:16 view: 768 * 9 / 16 = 432, with (1366 - 432) / 2 = 467 on each
    // side. A very tall one is cut at 7:3: 270 * 7 / 3 = 630, with 185 above and below. Shapes in
    // between are filled whole.
    const struct {
        glm::ivec2 window, corner, size;
    } cases[] = {{{720, 1280}, {0, 0}, {720, 1280}},
                 {{1366, 768}, {467, 0}, {432, 768}},
                 {{540, 1170}, {0, 0}, {540, 1170}},
                 {{270, 1000}, {0, 185}, {270, 630}}};
    for (const auto& [window, corner, size] : cases) {
        EXPECT_EQ(View::Within(window).corner, corner) << window.x;
        EXPECT_EQ(View::Within(window).size, size) << window.x;
    }
}

TEST_F(PlatformTest, LocalesLoseTheirEncoding) {
    // The encoding after the dot goes, a hyphen becomes an underscore, and of a list the first
    // entry counts. C names no language, so it falls back to en_US.
    for (const auto& [given, locale] : {std::pair{"zh_TW.UTF-8", "zh_TW"},
                                        {"pt-BR", "pt_BR"},
                                        {"hi:en", "hi"},
                                        {"C.UTF-8", "en_US"},
                                        {"", "en_US"}}) {
        Device::SetLocale(given);
        EXPECT_EQ(Device::Locale(), locale);
    }
}

// The box that stops the game keeps each line as given, so the lines must fit and break where their language may.
TEST_F(PlatformTest, TheStopBoxBreaksLinesWhereTheirLanguageMay) {
    const struct {
        std::string text;
        // Counted in columns, where a wide character takes two. In the Japanese case 24 columns
        // would hold one more な on the first line, but the next line would then begin with a small
        // っ, so な moves down too.
        int most;
        std::vector<std::string> lines;
    } cases[] = {
        {"The game is already running with its saves in /home/ana/saves.",
         30,
         {"The game is already running", "with its saves in /home/ana/", "saves."}},
        {"short", 30, {"short"}},
        // Wide characters count twice, and no line starts with a closing mark or the prolonged sound.
        {"ゲームのファイルがなくなったか、壊れています。もう一度インストールしてください。",
         24,
         {"ゲームのファイルがなく", "なったか、壊れています。", "もう一度インストールして", "ください。"}},
        {"游戏已在运行，存档位于 /x。请先关闭那个游戏，再重新启动。",
         20,
         {"游戏已在运行，存档位", "于 /x。请先关闭那个", "游戏，再重新启动。"}},
        // A word wider than a line keeps its line rather than being cut.
        {"in abcdefghijklmnopqrstuvwxyz now", 20, {"in", "abcdefghijklmnopqrstuvwxyz", "now"}},
    };
    for (const auto& [text, most, lines] : cases) {
        SCOPED_TRACE(text);
        EXPECT_EQ(BreakForBox(text, most), fmt::format("{}", fmt::join(lines, "\n")));
    }
}

}  // namespace
}  // namespace engine
