#pragma once

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/bound_event.h"
#include "engine/tween/tween_animation.h"

namespace Engine {

class Animator;

/// Told when an animator state that lists it is entered and left. A state names it by its object, so give
/// each behaviour an object of its own where there are several.
class StateBehaviour : public Component {
public:
    virtual void OnStateEnter(Animator& /*animator*/) {}
    virtual void OnStateExit(Animator& /*animator*/) {}

    /// What the object of an animator that lists it must carry, said as a reason, such as "needs a body on
    /// the animator's object"; empty when it asks for nothing. Asked at load.
    virtual std::string_view Requirement() const { return {}; }
    /// Whether `animated`, the object of an animator that lists it, meets `Requirement`.
    virtual bool IsMetBy(const SceneObject& /*animated*/) const { return true; }
};

/// A state machine on game time. It enters its first state in its first frame after being enabled, and
/// changes state at most once a frame. Being disabled forgets state and triggers, and tells no behaviour.
///
///     Animator:
///       states:
///         - name: Idle
///           duration: 0.5
///           loop: true
///           events: [{time: 0.25, calls: [{target: ., action: NextSprite}]}]
///           transitions: [{trigger: Die, to: Dying}]
///         - {name: Dying, duration: 0.3, next: Dead, animation: Shrink, behaviours: [Remover]}
///         - {name: Dead}
class Animator final : public Component {
public:
    void Describe(Fields& fields) override;

    /// It stays set until a transition has used it.
    void SetTrigger(std::string_view trigger);
    /// Empty while it is in none.
    std::string_view StateName() const;

private:
    struct Transition {
        void Describe(Fields& fields);

        std::string trigger;
        std::string to;
    };

    struct TimedEvent {
        void Describe(Fields& fields);

        float time = 0;
        BoundEvent<> calls;
    };

    struct State {
        void Describe(Fields& fields);

        std::string name;
        float duration = 0;
        /// Once the duration has passed it goes on to `next`, or else loops, or else stays.
        std::string next;
        bool loop = false;
        Handle<TweenAnimation> animation;
        std::vector<TimedEvent> events;
        std::vector<Transition> transitions;
        std::vector<Handle<StateBehaviour>> behaviours;
    };

    void OnAnimate() override;
    void OnDisable() override;

    const State* FindState(std::string_view name) const;
    bool AllDestinationsExist() const;
    void CheckBehaviours(Fields& fields);
    const State* TakeTriggeredState();
    void Advance(float seconds);
    void RaiseDueEvents(const State& state);
    void SwitchTo(const State& state);
    void BeginPass();

    std::vector<State> states;

    std::set<std::string, std::less<>> triggers;
    const State* current = nullptr;
    float time = 0;
    std::size_t nextEvent = 0;
};

}  // namespace Engine
