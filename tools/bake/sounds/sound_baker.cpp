/*
 * Plans one job for each clip in the XML files of content/sounds. The score is read while
 * planning, so a mistake in the notation shows before anything is played; Perform and the encoding
 * wait for the job.
 */
#include "bake/sounds/sound_baker.h"

#include "bake/sounds/performance.h"

namespace bake {
namespace {

constexpr const char* kPackage = "sounds";

/// Without the line numbers, so that adding one effect doesn't record all those below it again.
Bytes RecipeOf(const Element& element) {
    return ToBytes(Markup::Print(element));
}

void AddClip(Bakery& bakery, const Element& element) {
    const std::string name = element.Get("name");
    const Score score = Score::Read(element);
    bakery.Add({.name = fmt::format("{}/{}", kPackage, name),
                .inputs = {"tools/bake/sounds", "src/engine/audio/audio_clip.cpp", kSoundFont},
                .recipe = RecipeOf(element),
                .run = [=](Output& output) {
                    Waveform waveform;
                    try {
                        waveform = Perform(score);
                    } catch (const Error& error) {
                        // Perform's errors, such as a silent clip, don't say which element they
                        // concern.
                        element.Refuse(error.what());
                    }
                    output.Add<AudioClip>(kPackage, name, AudioClip::Encode(waveform.Seconds()));
                    output.Add(kPackage, name, AudioClip::kSamplesExtension, EncodeOgg(waveform));
                }});
}

}  // namespace

void BakeSounds(Bakery& bakery) {
    for (const Path& file : bakery.Files("content/sounds", ".xml")) {
        bakery.Try([&] {
            const Element root = bakery.markup().Load(file);
            // Each clip has its own Try, so an Error in one score is handled apart from its
            // neighbours.
            for (const Element& clip : root.children) bakery.Try([&] { AddClip(bakery, clip); });
        });
    }
}

}  // namespace bake
