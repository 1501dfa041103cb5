// drive --data-dir DIR < commands: plays the game without a window. See docs/driver.md.
#include <iostream>

#include <CLI/CLI.hpp>

#include "drive/commands.h"
#include "engine/core/parse.h"

namespace drive {
namespace {

DateTime ParseClock(const std::string& text) {
    int year, month, day, hour, minute, second, length = 0;
    // %n stores the number of characters read, and is reached only if all six fields matched.
    // Until then length stays 0 and the other variables, which may be unset, aren't read.
    // "2026-01-05T09:00:00" gives 19, where the string must end, so trailing text is refused.
    std::sscanf(text.c_str(), "%4d-%2d-%2dT%2d:%2d:%2d%n", &year, &month, &day, &hour, &minute, &second, &length);
    if (length == 0 || text[length] != '\0') Fail("\"{}\" is not a time like 2026-01-05T09:00:00", text);
    return DateTime::Of(year, month, day, hour, minute, second);
}

bool RunAll(const app::GameOptions& options) {
    Driver driver(options);
    // A failed command doesn't stop the run. It is remembered for the exit code: 0 if all
    // succeeded, 1 if one failed, 2 if an exception reached main.
    bool allOk = true;
    for (std::string line; std::getline(std::cin, line);) {
        if (Trim(line).empty()) continue;
        const Answer answer = RunCommand(driver, line);
        allOk &= answer.ok;
        // Whoever drives it waits for each answer.
        std::cout << answer.json << '\n' << std::flush;
    }
    driver.Quit();
    return allOk;
}

}  // namespace
}  // namespace drive

int main(int count, char** arguments) try {
    app::GameOptions options;
    std::string clock, size;
    CLI::App parser("Plays Second Helping without a window: a command a line in, a line of JSON out.");
    parser.add_option("--data-dir", options.dataDir, "The folder for saves")->required();
    parser.add_option("--seed", options.seed, "Of the game's random draws")->capture_default_str();
    parser.add_option("--clock", clock, "The local time at launch")->default_str("2026-01-05T09:00:00");
    parser.add_option("--size", size, "Of the screen")->default_str("720x1280");
    parser.add_option("--locale", options.locale, "The device's language")->capture_default_str();
    parser.add_flag("--developer", options.developer, "Switch on the developer tools");
    parser.add_option("--scene", options.scene, "Start in this scene");
    // On bad options or a request for help this macro returns from main itself.
    CLI11_PARSE(parser, count, arguments);
    // default_str only sets the text shown in the help. Without the option the string stays empty,
    // and the value already in GameOptions stands.
    if (!clock.empty()) options.clock = drive::ParseClock(clock);
    if (!size.empty()) options.size = app::ParseSize(size);
    return drive::RunAll(options) ? 0 : 1;
} catch (const std::exception& error) {
    fmt::print(stderr, "drive: {}.\n", error.what());
    return 2;
}
