/*
 * Plays tweens and the timelines made of them. The Tweener owns the running states and adds each
 * frame's time to them; Seek turns that time into a round and an eased progress, or passes it on
 * to a timeline's items. Insert moves a state out of the Tweener's list into a timeline, which
 * drives it from then on. Tween is a handle whose setters do nothing once the state is gone.
 * Ending a tween just marks it, and Sweep destroys it after the pass.
 */
#include "engine/world/tween.h"

#include "engine/core/clock.h"
#include "engine/world/world.h"

namespace engine {

struct Tween::State : Object {
    struct Item {
        float at;
        std::unique_ptr<State> tween;
    };

    // Zero or fewer loops count as one round, so an endless tween has one round's length here.
    // Delay 0.5, duration 2 and 3 loops make 6.5.
    float Length() const { return delay + duration * static_cast<float>(std::max(loops, 1)); }
    // hasOwner tells a tween whose owner is gone from one that was given none.
    bool IsOver() const { return ended || !target || (hasOwner && !owner); }
    bool Answers(Owner asked) const { return target == asked || targetNode == asked || (hasOwner && owner == asked); }

    /// Shows the state at this many seconds from creation. Time only moves forwards.
    void Seek(float time) {
        // Summed frame times fall a hair short of the round number they stand for.
        constexpr float kSlack = 1e-5f;
        if (IsOver() || time + kSlack < delay) return;
        // Waits for the delay to pass, so that begin can read the values of that moment. It runs
        // once, and the function it returns serves later rounds too.
        if (!std::exchange(started, true)) {
            Call(onStart);
            if (begin && !IsOver()) ended = !Guarded([&] { apply = begin(); });
        }
        const bool finished = loops >= 0 && time + kSlack >= Length();
        const float played = std::max(time - delay, 0.f);
        // With duration 2 and 3 loops, 5 seconds played is round 2 with 1 second in it. At 6 the
        // tween is finished, and stays in round 2 with the full 2 seconds instead of opening a
        // round 3.
        const int round = finished ? std::max(loops, 1) - 1 : duration > 0 ? Saturate<int>(played / duration) : 0;
        const float within = finished ? duration : played - duration * static_cast<float>(round);

        if (begin) {
            const float progress = duration > 0 ? within / duration : 1;
            // Odd rounds of a Yoyo run backwards, so 2 loops end at progress 0. Timelines don't
            // look at loop and play forwards.
            const bool backwards = loop == Loop::Yoyo && round % 2 == 1;
            if (!IsOver() && !Guarded([&] { apply(Eased(ease, backwards ? 1 - progress : progress)); })) ended = true;
        } else {
            SeekItems(round, within);
        }
        if (!IsOver()) Call(onUpdate);
        if (!finished || IsOver()) return;
        // Set before the callback, so that inside it the tween is no longer active and completing
        // it again does nothing.
        ended = completed = true;
        Call(onComplete);
    }

    void SeekItems(int round, float within) {
        // On a new round, plays the items to their end and then reopens them. The exchange has
        // already stored the round, so the inner call goes straight to the loop. Rounds that a
        // long frame skips whole aren't played.
        if (std::exchange(currentRound, round) != round) {
            SeekItems(round, duration);
            Rewind();
        }
        for (std::size_t i = 0; i < items.size() && !IsOver(); ++i) {
            State& item = *items[i].tween;
            // At the end each item gets its own full length, so that rounding can't leave it
            // short.
            item.Seek(within >= duration ? item.Length() : within - items[i].at);
        }
    }

    void Rewind() {
        for (const Item& item : items) {
            // A killed item wasn't completed, so it stays ended in later rounds.
            if (item.tween->completed) item.tween->ended = item.tween->completed = false;
            item.tween->Rewind();
        }
    }

    template <class Visit>
    void ForEach(const Visit& visit) {
        visit(*this);
        for (const Item& item : items) item.tween->ForEach(visit);
    }

    /// By value, since a callback may replace itself.
    static void Call(Action action) {
        if (action) Guarded(action);
    }

    Owner target, targetNode, owner;
    std::function<std::function<void(float)>()> begin;
    std::function<void(float)> apply;
    Action onStart, onUpdate, onComplete;
    std::vector<Item> items;
    float duration = 0, delay = 0, elapsed = 0, lastItemAt = 0;
    int loops = 1, currentRound = 0;
    Loop loop = Loop::Restart;
    Ease ease = kDefaultEase;
    bool hasOwner = false, unscaled = false, paused = false, started = false, ended = false, completed = false;
};

namespace {

using State = Tween::State;

class Tweener : public Object {
public:
    void OnCreate() { OnPhase(Phase::Tweens).Add(this, &Tweener::Advance); }

    State& Add(Owner target) {
        State& state = *running.emplace_back(std::make_unique<State>());
        state.target = target;
        if (const auto component = target.As<Component>()) state.targetNode = component->node;
        return state;
    }

    /// Leaves a gap, since the list may be in the middle of a pass.
    std::unique_ptr<State> Take(const State* state) {
        const auto found = std::find_if(running.rbegin(), running.rend(), [&](auto& s) { return s.get() == state; });
        // A null state would match a gap, hence the check.
        return state && found != running.rend() ? std::move(*found) : nullptr;
    }

    template <class Visit>
    void ForEach(const Visit& visit) {
        for (const auto& state : running) {
            if (state) state->ForEach(visit);
        }
    }

    std::vector<std::unique_ptr<State>> running;

private:
    void Advance() {
        // Tweens that callbacks add wait for the next pass, and indexing survives the vector's
        // growth.
        for (std::size_t i = 0, count = running.size(); i < count; ++i) {
            State* state = running[i].get();
            if (!state || state->paused) continue;
            // An item's time comes from its timeline, so paused and unscaled count for the tweens
            // in this list and not for items.
            state->elapsed += state->unscaled ? Time::RealDelta() : Time::Delta();
            state->Seek(state->elapsed);
        }
        Sweep();
    }

    /// What a callback holds may start or kill tweens as it goes, so they are destroyed outside the list.
    void Sweep() {
        for (auto& state : running) {
            if (state && state->IsOver()) ended.push_back(std::move(state));
        }
        std::erase(running, nullptr);
        ended.clear();
    }

    std::vector<std::unique_ptr<State>> ended;
};

// Having neither length nor items, it completes at its first Seek and runs the action then.
Tween Instant(Owner target, Action action) {
    return Tween(Service<Tweener>().Add(target)).OnComplete(std::move(action));
}

}  // namespace

State* Tween::Find() const {
    return static_cast<State*>(state.Get());
}

Tween Tween::SetEase(Ease ease) const {
    if (state) Find()->ease = ease;
    return *this;
}

// For a timeline's item, set this and the loops before inserting it: Insert works out its length
// and place once.
Tween Tween::SetDelay(float seconds) const {
    if (state) Find()->delay = seconds;
    return *this;
}

Tween Tween::SetLoops(int count, Loop loop) const {
    if (!state) return *this;
    Find()->loops = count;
    Find()->loop = loop;
    return *this;
}

Tween Tween::Unscaled() const {
    if (state) Find()->unscaled = true;
    return *this;
}

Tween Tween::OwnedBy(Owner owner) const {
    if (!state) return *this;
    Find()->owner = owner;
    Find()->hasOwner = true;
    return *this;
}

Tween Tween::OnStart(Action action) const {
    if (state) Find()->onStart = std::move(action);
    return *this;
}

Tween Tween::OnUpdate(Action action) const {
    if (state) Find()->onUpdate = std::move(action);
    return *this;
}

Tween Tween::OnComplete(Action action) const {
    if (state) Find()->onComplete = std::move(action);
    return *this;
}

bool Tween::IsActive() const {
    return state && !Find()->IsOver();
}

void Tween::Kill() const {
    if (state) Find()->ended = true;
}

void Tween::Complete() const {
    // Endless tweens have no end to go to. One not yet started runs onStart and begin on the way.
    if (state && Find()->loops >= 0) Find()->Seek(Find()->Length());
}

void Tween::SetPaused(bool paused) const {
    if (state) Find()->paused = paused;
}

Timeline::Timeline(Owner owner) : Tween(Service<Tweener>().Add(owner)) {}

Timeline Timeline::Insert(float seconds, Tween tween) const {
    State* timeline = Find();
    // From here the timeline owns the tween. One already inside a timeline isn't in the list, so
    // nothing changes.
    std::unique_ptr<State> item = timeline ? Service<Tweener>().Take(tween.Find()) : nullptr;
    if (!item) return *this;
    timeline->lastItemAt = seconds;
    timeline->duration = std::max(timeline->duration, seconds + item->Length());

    // In order of starting, so that after a long frame each still begins from where the one before it ended.
    const auto startOf = [](const State::Item& other) { return other.at + other.tween->delay; };
    const auto place = std::ranges::upper_bound(timeline->items, seconds + item->delay, {}, startOf);
    timeline->items.insert(place, {seconds, std::move(item)});
    return *this;
}

Timeline Timeline::Append(Tween tween) const {
    return state ? Insert(Find()->duration, tween) : *this;
}

// Starts with the last item: Append of 2 seconds, Append of 1, then Join of 3 puts the last two at
// 2, and the timeline lasts 5.
Timeline Timeline::Join(Tween tween) const {
    return state ? Insert(Find()->lastItemAt, tween) : *this;
}

Timeline Timeline::AppendWait(float seconds) const {
    // The exchange yields the old duration, so a Join after this begins together with the wait.
    if (state) Find()->lastItemAt = std::exchange(Find()->duration, Find()->duration + seconds);
    return *this;
}

Timeline Timeline::AppendCall(Action action) const {
    return state ? InsertCall(Find()->duration, std::move(action)) : *this;
}

Timeline Timeline::InsertCall(float seconds, Action action) const {
    return state ? Insert(seconds, Instant(Find()->target, std::move(action))) : *this;
}

void KillTweens(Owner target) {
    auto* tweener = FindService<Tweener>();
    // An empty target is refused, as it could equal the empty targetNode of a tween that isn't on
    // a component.
    if (tweener && target) tweener->ForEach([&](State& state) { state.ended |= state.Answers(target); });
}

void PauseTweens(Owner target, bool paused) {
    Service<Tweener>().ForEach([&](State& state) {
        if (target && state.Answers(target)) state.paused = paused;
    });
}

void CompleteAllTweens() {
    // A completion that always starts another tween would otherwise never let go.
    constexpr std::size_t kMostFollowUps = 1000;
    const auto& running = Service<Tweener>().running;
    // The size is read anew, as completions may add tweens, but the limit is fixed: 20 at the
    // start allow 1020 in all.
    for (std::size_t i = 0, limit = running.size() + kMostFollowUps; i < std::min(running.size(), limit); ++i) {
        Tween(running[i].get()).Complete();
    }
}

void KillAllTweens() {
    Service<Tweener>().ForEach([](State& state) { state.ended = true; });
}

int TweenCount() {
    const auto& running = Service<Tweener>().running;
    return static_cast<int>(std::ranges::count_if(running, [](auto& state) { return state && !state->IsOver(); }));
}

Tween tween::Make(Owner target, float seconds, std::function<std::function<void(float)>()> begin) {
    if (!target) Fail("started a tween on something that is missing or destroyed");
    State& state = Service<Tweener>().Add(target);
    // Negative and NaN become 0, which reaches full progress at the first Seek.
    state.duration = seconds > 0 ? seconds : 0;
    state.begin = std::move(begin);
    return Tween(state);
}

}  // namespace engine
