// listen TAPE COMMAND...: what a recording of the game's sound holds, as one line of JSON. See docs/sound.md.
//   length                      its seconds
//   overs                       its samples past full scale: how many, the first, and the peak in dB of full scale;
//                               a 16-bit tape can't hold them, and is refused
//   silences SECONDS [DB]       the stretches quieter than DB (-50) for at least SECONDS
//   starts CLIP FROM TO         where CLIP is heard from its opening, between FROM and TO seconds of the tape
//   where CLIP AT [SECONDS]     which second of CLIP the tape plays at AT, compared over SECONDS (1)
#include <cmath>

#include "engine/core/error.h"
#include "engine/core/parse.h"
#include "listen/tape.h"

namespace listen {
namespace {

/// How much of a clip's opening is looked for.
constexpr double kOpening = 1;

double Number(char** arguments, int count, int index, double otherwise) {
    if (index >= count) return otherwise;
    double value = 0;
    engine::Parse(arguments[index], value);
    return value;
}

std::string Run(int count, char** arguments) {
    const Sound tape = ReadWave(arguments[1]);
    const std::string_view command = arguments[2];
    const auto match = [](const Match& found, std::string_view name) {
        return fmt::format(R"({{"{}":{:.3f},"score":{:.3f}}})", name, found.at, found.score);
    };
    if (command == "length") return fmt::format(R"({{"seconds":{:.3f}}})", tape.Seconds());
    if (command == "overs") {
        const Overs& overs = tape.overs;
        if (!overs.counted) engine::Fail("{} holds 16-bit samples, which can't go past full scale", arguments[1]);
        return fmt::format(R"({{"count":{},"first":{:.3f},"peak":{:.2f}}})", overs.count, overs.first,
                           overs.count == 0 ? 0 : 20 * std::log10(overs.peak));
    }
    if (command == "silences" && count >= 4) {
        std::string list;
        for (const Stretch& quiet : Silences(tape, Number(arguments, count, 3, 0), Number(arguments, count, 4, -50)))
            list += fmt::format("{}[{:.3f},{:.3f}]", list.empty() ? "" : ",", quiet.from, quiet.seconds);
        return fmt::format(R"({{"silences":[{}]}})", list);
    }
    if (command == "starts" && count >= 6) {
        const Sound opening = ReadClip(arguments[3]).Cut(0, kOpening);
        return match(Find(tape, opening, Number(arguments, count, 4, 0), Number(arguments, count, 5, 0)), "at");
    }
    if (command == "where" && count >= 5) {
        const Sound clip = ReadClip(arguments[3]);
        const Sound heard = tape.Cut(Number(arguments, count, 4, 0), Number(arguments, count, 5, 1));
        return match(Find(clip, heard, 0, clip.Seconds()), "clip");
    }
    engine::Fail(
        "usage: listen TAPE length | overs | silences SECONDS [DB] | starts CLIP FROM TO | where CLIP AT [SECONDS]");
}

}  // namespace
}  // namespace listen

int main(int count, char** arguments) {
    try {
        if (count < 3) engine::Fail("usage: listen TAPE COMMAND...");
        fmt::print("{}\n", listen::Run(count, arguments));
    } catch (const std::exception& error) {
        fmt::print(stderr, "listen: {}\n", error.what());
        return 1;
    }
    return 0;
}
