/*
 * Names the kinds a value can have and pairs each with its text for the engine's enum table.
 */
#pragma once

#include "engine/core/enum_names.h"

namespace Corvane {

enum class ValueType { None, Bool, Int, Float, String };

constexpr auto EnumEntries(ValueType) {
    using enum ValueType;
    return Engine::EnumTable<ValueType>(
        {{"None", None}, {"Bool", Bool}, {"Int", Int}, {"Float", Float}, {"String", String}});
}

}  // namespace Corvane
