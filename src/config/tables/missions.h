// The mission chain and the tutorial.
#pragma once

#include "config/table.h"

namespace config {

// clang-format off

/// A mission, in chain order. Reward is pairs of item and amount.
#define TaskList_COLUMNS(X) \
    X(int, ID) \
    X(String, beizhu) \
    X(int, TaskType) \
    X(Ints, TaskParam) \
    X(String, DetailText) \
    X(Ints, Reward)
CHAPTER_TABLE(TaskList, ID)

/// The description of one kind of mission.
#define TaskDetail_COLUMNS(X) \
    X(int, ID) \
    X(String, beizhu) \
    X(int, TaskType) \
    X(Ints, ListId)
CHAPTER_TABLE(TaskDetail, ID)

/// A step of the guide ID, in order.
#define GuideStep_COLUMNS(X) \
    X(int, ID) \
    X(String, bz) \
    X(int, step) \
    X(int, expressionIndex) \
    X(String, LightAnchor) \
    X(int, AnchorType) \
    X(int, ShowStep) \
    X(Ints, DialogueTxt) \
    X(int, coverAlpha) \
    X(int, IsShowFinger) \
    X(int, roleIndex)
SINGLE_TABLE(GuideStep, ID)

// clang-format on

}  // namespace config
