#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/scene/component.h"

namespace Engine {

/// The component and asset types that data may name.
struct TypeRegistry {
    using AssetFactory = std::unique_ptr<Asset> (*)();

    /// Each under its class name.
    template <class... Types>
    void Add() {
        (AddAs<Types>(ShortTypeName(typeid(Types))), ...);
    }

    template <class T>
    void AddAs(const std::string& name) {
        if (components.contains(name) || assets.contains(name)) throw std::logic_error("two types: " + name);
        if constexpr (std::derived_from<T, Component>) {
            components[name] = &MakeComponent<T>;
        } else {
            assets[name] = []() -> std::unique_ptr<Asset> { return std::make_unique<T>(); };
        }
    }

    std::map<std::string, ComponentFactory, std::less<>> components;
    std::map<std::string, AssetFactory, std::less<>> assets;
};

}  // namespace Engine
