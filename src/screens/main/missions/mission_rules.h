// What each kind of mission measures, and how it is put into words.
#pragma once

#include "config/tables/missions.h"

namespace screens {

/// A mission's parameters are a subject and a target, or just one of the two.
enum class NewMissionType {
    NUll = -1,
    /// An item: gained ever, gained during the mission, held.
    Item1,
    Item2,
    Item3,
    /// A building: its level, its food level, built, pieces built, places, stock.
    Build1,
    Build2,
    Build3,
    Build4,
    Build5,
    Build6,
    /// The reception: its level, seats, seconds a number.
    ZDT1,
    ZDT2,
    ZDT3,
    /// The vending machine: a good's stock, a good on sale, its level.
    FBJ1,
    FBJ2,
    FBJ3,
    /// Seconds at the bar.
    Bar,
    /// An area open.
    Area1,
    /// Staff: someone hired, their level, the best level of a role.
    Staff1,
    Staff2,
    Staff3,
    /// A customer met, and a couple.
    CusMap1,
    CusMap2,
    /// An area's output.
    Area2,
};

struct MissionSchedule {
    double current = 0, target = 0;
    bool isMet = false;
};

MissionSchedule MeasureMission(NewMissionType missType, const config::Ints& param);

/// The text reference of a kind's description.
config::Ints GetNewDetailId(int taskType);
std::string GetNewMissionContent(const config::TaskList_Property& row);
std::string AddRichText(std::string_view str, std::string_view colorName);

}  // namespace screens
