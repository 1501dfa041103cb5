// A cleaner: looks after the seats of one dining area, and rests nearby while all are clean.
#pragma once

#include "staff/walker.h"

namespace staff {

enum class CleanerStatus { Move, Work, Leave, Breath };

class Cleaner : public Walker {
public:
    Cleaner() : Walker(1, 0.08f) {}

    void Bind(Fields& fields) override;

    /// Takes its points from the staff's path lines, not from the arguments.
    void InitPosition(Handle<Node> birth, int index) override;
    void ReadyMode();
    /// From the rest point.
    void InitPath(int seat);
    /// From the rest point to the seat.
    float MinDistance(int seat) const;
    void CleanerAccelerateEvent();

    CleanerStatus Status() const { return cleanerStatus; }
    std::string_view Activity() const override;

    /// The dining build whose seats they clean.
    int areaId = 0;

protected:
    void OnUpdate() override;
    void OnDisable() override;
    void SetLine() override;
    void Animate() override;

private:
    float CleaningSeconds() const { return skillParam.at(0); }
    Vec3 WorkPoint(int seat) const { return cleanerWorkLine->Child(seat)->Position(); }
    void SetStatus(CleanerStatus status);
    /// Toward the next waypoint while walking, else the rest facing.
    void SetDirection();
    /// Goes on to that seat, or home for none.
    void WorkStatus(int seat);
    void StartCleaning();
    void Clean();

    int skin = 1;
    /// Which enter path, and which graph of the dining area.
    int birthPoint = 0, navLine = 0;
    Vec2 bubbleOffset{0};
    DefaultDir workDir = DefaultDir::Back;

    CleanerStatus cleanerStatus = CleanerStatus::Breath;
    Handle<Node> EnterPath, cleanerWorkLine;
    customers::WalkGraph nodes;
    int lastIndex = 0;
    float workAccelerate = 1;
};

}  // namespace staff
