// What the numbers in a GuideStep row mean.
#pragma once

namespace screens {

/// `ID`. Those after kFirstCouple can only start while the opening three are unfinished.
namespace Guide {
enum : int {
    kWelcome,
    kFirstUpgrade,
    kFirstCouple,
    kStars,
    kSecondStall,
    kFood,
    kDish,
    kPower,
    kKitchen,
    kStove,
    kToilet
};
}

/// `AnchorType`. With any other, the step is ended from outside.
namespace GuideAnchor {
inline constexpr int kControl = 0, kBuilding = 1;
}

/// `ShowStep`: the button that ends the step.
namespace GuideControl {
inline constexpr int kAnywhere = 0, kTarget = 1;
}

/// `roleIndex`: who speaks.
namespace GuideRole {
inline constexpr int kNobody = -1, kHost = 0, kUncle = 1, kCaption = 2;
}

}  // namespace screens
