#pragma once

#include <stdexcept>

namespace Engine {

/// The base of an engine system. `App` owns the one instance; everyone else reaches it through `Get`.
template <class T>
class Service {
public:
    Service(const Service&) = delete;
    Service& operator=(const Service&) = delete;

    static T& Get() {
        if (!instance) throw std::logic_error("an engine service was used without an App");
        return static_cast<T&>(*instance);
    }

protected:
    Service() {
        if (instance) throw std::logic_error("only one App can exist at a time");
        instance = this;
    }
    ~Service() { instance = nullptr; }

private:
    static inline Service* instance = nullptr;
};

}  // namespace Engine
