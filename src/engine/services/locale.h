#pragma once

#include "engine/core/service.h"
#include "engine/host/host.h"

namespace Engine {

/// How the player's device writes numbers, as of the launch. It is for shown texts only: the process's own
/// locale is left alone, so that data, saves and shaders read the same everywhere.
class Locale : public Service<Locale> {
public:
    explicit Locale(const Host& host) : decimalSeparator(host.DecimalSeparator()) {}

    char DecimalSeparator() const { return decimalSeparator; }

private:
    char decimalSeparator;
};

}  // namespace Engine
