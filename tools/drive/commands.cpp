/*
 * Turns one line of text into a call on the driver and one JSON reply. RunCommand wraps the line
 * in Arguments; Run takes its first word, finds the matching row in kCommands and calls the
 * handler there. Handlers take their arguments from the front, in the order they were typed, and
 * add to the reply they share with RunCommand. A failure anywhere on that path is an exception,
 * which RunCommand turns into an error reply.
 */
#include "drive/commands.h"

#include <nlohmann/json.hpp>

#include "drive/arguments.h"
#include "drive/autoplay.h"
#include "drive/game_commands.h"
#include "drive/head_start.h"
#include "drive/monkey.h"
#include "drive/reports.h"
#include "drive/tutorial.h"
#include "economy/purchases/purchases.h"
#include "economy/wallet/item_props_manager.h"
#include "engine/core/parse.h"
#include "framework/language/game_com_setting.h"
#include "framework/language/languages.h"
#include "framework/startup/globe_function.h"

namespace drive {
namespace {

/// What a command works with. It throws an Error to fail, and may add to the reply.
struct Call {
    Driver& driver;
    // A reference to Run's own copy, so what a handler takes is gone when Run looks for leftovers.
    Arguments& arguments;
    Json& reply;
};

struct Command {
    // An empty usage lets a command run with no arguments; any other text makes Run refuse a bare
    // name and quote the text in the error. A command with an optional argument, such as tutorial,
    // therefore leaves it empty.
    std::string_view name, usage;
    void (*run)(Call call);
};

void Tap(Call call) {
    if (call.arguments.IsPoint()) return call.driver.TapAt(call.arguments.Point());
    call.driver.Tap(call.arguments.Rest());
}

void Give(Call call) {
    const int item = Saturate<int>(call.arguments.Number());
    economy::Wallet().AddItem(item, BigInteger::Parse(call.arguments.Word()));
}

void Hold(Call call) {
    // The path has to be taken first, leaving the last word for the duration.
    const std::string path = call.arguments.AllButLast();
    call.driver.Hold(path, call.arguments.Duration());
}

void Drag(Call call) {
    // Read in its own statement because C++ doesn't fix the order in which a call's arguments are
    // evaluated; two reads inside one call could swap the ends.
    const Vec2 from = call.arguments.Point();
    call.driver.Drag(from, call.arguments.Point());
}

void PressKey(Call call) {
    const std::string name = ToLower(call.arguments.Word());
    // Enter stands for "return", which skips the parsing below. "F4" is lowered to "f4" and then
    // parsed as "FourFingers"; other names are parsed as they are, in lower case.
    Key key = Key::Enter;
    if (name != "return") Parse(name == "f4" ? "FourFingers" : name, key);
    call.driver.Press(key);
}

void ChooseLanguage(Call call) {
    using namespace framework;
    const double row = call.arguments.Number();
    // Checked as a double, before the cast, since casting one that doesn't fit an int is
    // undefined. 2.5 fails against its floor of 2, and NaN fails there too, as it equals nothing.
    if (row < 0 || row >= kLanguages.size() || row != std::floor(row)) Fail("there is no language {}", row);
    call.driver.Frame([&] {
        GameComSetting::Instance().ChangeLanguage(LanguageAtRow(static_cast<int>(row)));
        GlobeFunction::Instance().OnLanguageChange.Raise();
    });
}

void ReportSlowest(Call call) {
    // Kept in a variable because taking it resets it: a second call for the CPU time would return
    // zero.
    const Driver::Slowest slowest = call.driver.TakeSlowestUpdate();
    call.reply["updateMaxMs"] = slowest.ms;
    call.reply["updateMaxCpuMs"] = slowest.cpuMs;
}

void PlayTutorialCommand(Call call) {
    if (call.arguments.IsEmpty()) return PlayTutorial(call.driver);
    const int prompts = call.arguments.Integer();
    if (prompts < 0) Fail("a count of prompts can't be negative");
    PlayTutorial(call.driver, prompts);
}

constexpr Command kCommands[] = {
    {"wait", "SECONDS", [](Call call) { call.driver.Wait(call.arguments.Duration()); }},
    {"tap", "PATH, or X Y", Tap},
    {"hold", "PATH SECONDS", Hold},
    {"drag", "X Y X Y", Drag},
    {"zoom", "STEPS", [](Call call) { call.driver.Zoom(call.arguments.Number()); }},
    {"type", "TEXT", [](Call call) { call.driver.Type(call.arguments.Rest()); }},
    {"key", "NAME", PressKey},
    {"away", "MINUTES", [](Call call) { call.driver.Away(call.arguments.Number()); }},
    {"monkey", "SECONDS",
     [](Call call) { call.reply["gestures"] = RunMonkey(call.driver, call.arguments.Duration()); }},
    {"tutorial", "", PlayTutorialCommand},
    {"autoplay", "MINUTES", [](Call call) { Autoplay(call.driver, call.arguments.Number(), call.reply); }},
    {"skip-tutorial", "", [](Call) { SkipTutorial(); }},
    {"fill", "", [](Call) { economy::FillRestaurant(); }},
    {"give", "ITEM AMOUNT", Give},
    {"chapter", "N", [](Call call) { EnterChapter(call.driver, Saturate<int>(call.arguments.Number())); }},
    {"show", "PANEL", [](Call call) { ShowPanel(call.driver, call.arguments.Word()); }},
    {"hide", "PANEL", [](Call call) { HidePanel(call.driver, call.arguments.Word()); }},
    {"language", "INDEX", ChooseLanguage},
    {"shot", "FILE", [](Call call) { call.driver.Shot(call.arguments.Rest()); }},
    {"tree", "", [](Call call) { ReportTree(call.reply); }},
    {"state", "", [](Call call) { ReportState(call.reply); }},
    {"profile", "SECONDS", [](Call call) { ReportProfile(call.driver, call.arguments.Duration(), call.reply); }},
    {"slowest", "", ReportSlowest},
};

void Run(Driver& driver, Arguments arguments, Json& reply) {
    const std::string name = arguments.Word();
    const auto command = std::ranges::find(kCommands, name, &Command::name);
    if (command == std::end(kCommands)) Fail("there is no command \"{}\"", name);
    if (arguments.IsEmpty() && !command->usage.empty()) Fail("{} needs {}", name, command->usage);
    command->run({driver, arguments, reply});
    // This comes after the handler, so a surplus word fails a command that has already acted:
    // "wait 2 5" waits two seconds and then reports the "5".
    if (!arguments.IsEmpty()) Fail("{} has no use for \"{}\"", name, arguments.Rest());
}

}  // namespace

Answer RunCommand(Driver& driver, std::string_view line) {
    Json reply = {{"ok", true}};
    try {
        Run(driver, Arguments(line), reply);
    } catch (const std::exception& error) {
        // Replaces the whole reply, so fields the handler added before it failed are dropped.
        reply = {{"ok", false}, {"error", error.what()}};
    }
    // Bytes that aren't valid UTF-8 are replaced. By default dump would throw on them, out here
    // where nothing catches it. The indent of -1 keeps the answer on one line.
    return {reply["ok"], reply.dump(-1, ' ', false, Json::error_handler_t::replace)};
}

}  // namespace drive
