// A cook: works at one end of a line, serves at the other, and breaks off to hand goods to the stock workers.
#pragma once

#include <optional>

#include "staff/walker.h"

namespace staff {

class Stock;

enum class CookStatus { Idle, Move, Move_Meal, Work, StartConnect, Connect, EndConnect };

class Cook : public Walker {
public:
    Cook() : Walker(1) {}

    void Bind(Fields& fields) override;

    /// `birth` is the line: its first child is the work place, and its last the serving place.
    void InitPosition(Handle<Node> birth, int index) override;
    virtual void ReadyMode(Handle<Node> points);

    /// Free to go now, and able to see it through.
    virtual bool CanHandOver() const;
    /// Sets off for the worker who has waited longest, if any is waiting.
    void GoToConnect();
    void FinishConnect();
    void ShowCargoTexture(const Stock& stock);

    CookStatus Status() const { return cook; }
    /// The kitchen has what this line needs for the whole round of cooking and serving.
    bool IsNormal() const { return isNormal; }
    std::string_view Activity() const override;

    int lineIndex = 0;

protected:
    void OnStart() override;
    void OnUpdate() override;
    void SetLine() override;
    void Animate() override;

    /// What follows Idle, Move, Work or Move_Meal.
    virtual void NextPhase();
    void SetStatus(CookStatus status);
    /// The kitchen's builds changed.
    void UpdateCook() { JudgeCookStatus(); }
    void JudgeCookStatus();
    /// Counts this frame, and starts again from 0 once the time is up.
    bool TimeIsUp(float seconds);
    static float RandomRest();

    CookStatus cook = CookStatus::Idle;
    Handle<Node> curPath;
    /// How long this spell of work or idling lasts.
    float interval = 5;
    bool isNormal = false;

private:
    /// What a run of hand-overs interrupted.
    struct CookLastStatus {
        CookStatus cook;
        Vec3 pos;
        /// The time that had passed.
        float interval;
    };

    static float connectTime();
    void SpecialStatus();
    void WalkToWorkPlace();
    void StartHandOver();
    Vec3 ConnectPoint() const;
    /// What a run of hand-overs goes back to; every run starts by keeping it.
    const CookLastStatus& Interrupted() const;

    /// Only the view from behind can cook.
    DefaultDir workDir = DefaultDir::Back;
    Handle<Stock> connectStock;
    Handle<Node> connectPoints;
    std::optional<CookLastStatus> cookLastStatus;
    customers::WalkGraph bfs;
};

}  // namespace staff
