#include "engine/animation/animator.h"

#include <algorithm>
#include <utility>

#include <fmt/core.h>

#include "engine/core/time.h"
#include "engine/core/type_name.h"

namespace Engine {

void Animator::Transition::Describe(Fields& fields) {
    fields.Required("trigger", trigger);
    fields.Required("to", to);
}

void Animator::TimedEvent::Describe(Fields& fields) {
    fields.Required("time", time);
    fields.Required("calls", calls);
}

void Animator::State::Describe(Fields& fields) {
    fields.Required("name", name);
    fields.Optional("duration", duration);
    fields.Optional("next", next);
    fields.Optional("loop", loop);
    fields.Optional("animation", animation);
    fields.Optional("events", events);
    fields.Optional("transitions", transitions);
    fields.Optional("behaviours", behaviours);
    fields.Check("loop", "a looping state needs a duration", [this] { return !loop || duration > 0; });
    fields.Check("events", "times must rise and lie within the duration", [this] {
        const auto earlier = [](const TimedEvent& a, const TimedEvent& b) { return a.time < b.time; };
        return events.empty() ||
               (std::is_sorted(events.begin(), events.end(), earlier) && events.back().time <= duration);
    });
}

void Animator::Describe(Fields& fields) {
    fields.Required("states", states);
    fields.Check("states", "needs at least one state", [this] { return !states.empty(); });
    fields.Check("states", "a transition leads to an unknown state",
                 [this] { return AllDestinationsExist(); });
    CheckBehaviours(fields);
}

void Animator::CheckBehaviours(Fields& fields) {
    // The behaviours are known once the states are read; a copy or a check of others finds none.
    for (const State& state : states) {
        for (const Handle<StateBehaviour>& listed : state.behaviours) {
            if (!listed || listed->Requirement().empty()) continue;
            const StateBehaviour& behaviour = *listed;
            fields.Check("states",
                         fmt::format("{} {}", ShortTypeName(typeid(behaviour)), behaviour.Requirement()),
                         [this, listed] { return !listed || listed->IsMetBy(Object()); });
        }
    }
}

void Animator::SetTrigger(std::string_view trigger) {
    triggers.emplace(trigger);
}

std::string_view Animator::StateName() const {
    return current ? current->name : std::string_view();
}

void Animator::OnAnimate() {
    if (states.empty()) return;
    if (!current) {
        SwitchTo(states.front());
    } else if (const State* triggered = TakeTriggeredState()) {
        SwitchTo(*triggered);
    } else {
        Advance(Time::Delta());
    }
}

void Animator::OnDisable() {
    if (current && current->animation) current->animation->Pause();
    current = nullptr;
    triggers.clear();
}

const Animator::State* Animator::FindState(std::string_view name) const {
    const auto found =
        std::find_if(states.begin(), states.end(), [&](const State& s) { return s.name == name; });
    return found == states.end() ? nullptr : &*found;
}

bool Animator::AllDestinationsExist() const {
    for (const State& state : states) {
        if (!state.next.empty() && !FindState(state.next)) return false;
        for (const Transition& transition : state.transitions) {
            if (!FindState(transition.to)) return false;
        }
    }
    return true;
}

const Animator::State* Animator::TakeTriggeredState() {
    for (const Transition& transition : current->transitions) {
        if (triggers.erase(transition.trigger) > 0) return FindState(transition.to);
    }
    return nullptr;
}

// Any event or behaviour may disable the animator, which clears `current`.

void Animator::Advance(float seconds) {
    const State& state = *current;
    time += seconds;
    RaiseDueEvents(state);
    if (!state.next.empty()) {
        if (current && time >= state.duration) SwitchTo(*FindState(state.next));
        return;
    }
    while (current && state.loop && time >= state.duration) {
        time -= state.duration;
        BeginPass();
    }
}

void Animator::RaiseDueEvents(const State& state) {
    while (current && nextEvent < state.events.size() && state.events[nextEvent].time <= time) {
        state.events[nextEvent++].calls.Raise();
    }
}

void Animator::SwitchTo(const State& state) {
    if (const State* left = current) {
        if (left->animation) left->animation->Pause();
        for (const auto& behaviour : left->behaviours) {
            if (behaviour) behaviour->OnStateExit(*this);
        }
        if (!current) return;
    }
    current = &state;
    time = 0;
    for (const auto& behaviour : state.behaviours) {
        if (behaviour) behaviour->OnStateEnter(*this);
    }
    if (current) BeginPass();
}

void Animator::BeginPass() {
    nextEvent = 0;
    if (current->animation) current->animation->Restart();
    RaiseDueEvents(*current);
}

}  // namespace Engine
