/*
 * Parse turns text into keys whose progress never falls, and At relies on that order to find the
 * pair around a moment. ToText writes the same form back, with each progress spelled out.
 */
#include "engine/animation/curve.h"

#include "engine/core/error.h"
#include "engine/core/parse.h"

namespace engine {

float Curve::At(float progress, float otherwise) const {
    if (keys.empty()) return otherwise;
    if (!(progress >= keys.front().progress)) return keys.front().value;
    if (progress >= keys.back().progress) return keys.back().value;

    // The checks above leave the progress below the last key's, so the loop ends in time. It steps
    // past keys of equal progress, which lets two of them make a jump and keeps the division below
    // from being by zero.
    const Key* from = keys.data();
    while (from[1].progress <= progress) ++from;
    if (blend == Blend::Step) return from->value;
    const float t = (progress - from->progress) / (from[1].progress - from->progress);
    // Smooth eases in and out: a quarter of the way in time is 0.15625 of the way in value.
    return Lerp(from->value, from[1].value, blend == Blend::Smooth ? t * t * (3 - 2 * t) : t);
}

void Parse(std::string_view text, Curve& curve) {
    curve = {};
    std::vector<std::string_view> words = Words(text);
    if (!words.empty() && (words[0] == "linear" || words[0] == "step")) {
        curve.blend = words[0] == "linear" ? Curve::Blend::Linear : Curve::Blend::Step;
        words.erase(words.begin());
    }
    // Three values land on 0, 0.5 and 1. A lone value counts as two here, which avoids dividing by
    // zero, and sits at 0.
    const float spacing = 1.f / static_cast<float>(std::max<std::size_t>(words.size(), 2) - 1);
    for (std::string_view word : words) {
        Curve::Key key{spacing * static_cast<float>(curve.keys.size())};
        if (const std::size_t colon = word.find(':'); colon != std::string_view::npos) {
            Parse(word.substr(0, colon), key.progress);
            word.remove_prefix(colon + 1);
        }
        Parse(word, key.value);
        if (!curve.keys.empty() && key.progress < curve.keys.back().progress) Fail("\"{}\" goes back in time", text);
        curve.keys.push_back(key);
    }
}

std::string ToText(const Curve& curve) {
    std::string text = curve.blend == Curve::Blend::Linear ? "linear "
                       : curve.blend == Curve::Blend::Step ? "step "
                                                           : "";
    for (const Curve::Key& key : curve.keys) text += fmt::format("{}:{} ", key.progress, key.value);
    return text;
}

}  // namespace engine
