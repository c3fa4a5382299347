#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/lifetime.h"

namespace Engine {

/// Names one listener of one event.
enum class Subscription : std::uint64_t { None = 0 };

/// Calls its listeners in the order in which they joined. A listener ends with its owner.
/// A raise works on a copy of the list, so handlers may change the list or destroy the event.
template <class... Args>
class Event {
public:
    using Callback = std::function<void(Args...)>;

    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    Subscription Subscribe(const Lifetime& owner, Callback callback) {
        const auto id = Subscription{++lastId};
        Edit().push_back({owner.Id(), id, std::move(callback)});
        return id;
    }

    void Unsubscribe(Subscription id) {
        if (listeners) std::erase_if(Edit(), [&](const Listener& listener) { return listener.id == id; });
    }

    /// Removes every listener of `owner`.
    void Unsubscribe(const Lifetime& owner) {
        if (listeners) std::erase_if(Edit(), [&](const Listener& l) { return l.owner == owner.Id(); });
    }

    void Clear() { listeners.reset(); }

    std::size_t ListenerCount() const {
        std::size_t count = 0;
        if (listeners) {
            for (const Listener& listener : *listeners) count += listener.owner.IsAlive() ? 1 : 0;
        }
        return count;
    }

    void Raise(Args... args) const {
        if (!listeners) return;
        const std::shared_ptr<const List> copy = listeners;
        for (const Listener& listener : *copy) {
            if (listener.owner.IsAlive()) listener.callback(args...);
        }
    }

private:
    struct Listener {
        LifetimeId owner;
        Subscription id;
        Callback callback;
    };
    using List = std::vector<Listener>;

    /// The list is only really copied when it changes during a raise.
    List& Edit() {
        if (!listeners) {
            listeners = std::make_shared<List>();
        } else if (listeners.use_count() > 1) {
            listeners = std::make_shared<List>(*listeners);
        }
        std::erase_if(*listeners, [](const Listener& listener) { return !listener.owner.IsAlive(); });
        return *listeners;
    }

    std::shared_ptr<List> listeners;
    std::uint64_t lastId = 0;
};

}  // namespace Engine
