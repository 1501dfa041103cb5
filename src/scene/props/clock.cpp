/*
 * Passes values on to widgets that content may leave out, so callers use the methods whose widget
 * is bound.
 */
#include "scene/props/clock.h"

#include "engine/text/text.h"
#include "engine/ui/image.h"
#include "engine/world/fields.h"
#include "framework/widgets/switch.h"

namespace scene {

void Clock::Bind(Fields& fields) {
    BIND_OPTIONAL(sw, ring, text);
}

void Clock::Percent(float per) {
    ring->SetFill(per);
}

void Clock::SetIson(bool ison) {
    sw->SwitchBG(ison);
}

void Clock::Progress(float per, int maxNum) {
    // 12.346 becomes 1235 hundredths and shows as 12.35.
    text->SetText(fmt::format("{}/{}", RoundHalfEven(per * 100.0) / 100.0, maxNum));
}

}  // namespace scene
