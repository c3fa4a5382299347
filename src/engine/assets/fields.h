#pragma once

#include <functional>
#include <string_view>
#include <unordered_map>

#include "engine/assets/reader.h"

namespace Engine {

class Lifetime;

/// From each object and component of a copied tree to its copy.
using Remap = std::unordered_map<const Lifetime*, Lifetime*>;

/// How a `T` is stored. A specialisation has `static void Read(const Reader&, T&)` and, when assignment
/// would not do, `static void Copy(const Remap&, T& from, T& to)`. The common ones are in codecs.h.
template <class T>
struct Codec;

template <class T>
void CopyValue(const Remap& remap, T& from, T& to) {
    if constexpr (requires { Codec<T>::Copy(remap, from, to); }) {
        Codec<T>::Copy(remap, from, to);
    } else {
        to = from;
    }
}

/// A type lists its stored fields once, in `Describe(Fields&)`; that list serves loading, checking and
/// copying. It must name the same fields in the same order on every call.
class Fields {
public:
    template <class T>
    void Required(std::string_view name, T& value) {
        Visit(name, &value, kType<T>, true);
    }

    /// Keeps its value when the data leaves it out or gives null.
    template <class T>
    void Optional(std::string_view name, T& value) {
        Visit(name, &value, kType<T>, false);
    }

    /// Stops the launch with `reason` at the line of the field `name` unless `holds`. It is asked once all
    /// assets are loaded, and only when this one loaded cleanly; others may have empty fields.
    virtual void Check(std::string_view /*name*/, std::string_view /*reason*/,
                       const std::function<bool()>& /*holds*/) {}

    struct Type {
        void (*read)(const Reader& reader, void* value);
        void (*copy)(const Remap& remap, void* from, void* to);
    };

protected:
    ~Fields() = default;

    virtual void Visit(std::string_view name, void* value, const Type& type, bool required) = 0;

private:
    template <class T>
    static constexpr Type kType{
        [](const Reader& reader, void* value) { Codec<T>::Read(reader, *static_cast<T*>(value)); },
        [](const Remap& remap, void* from, void* to) {
            CopyValue(remap, *static_cast<T*>(from), *static_cast<T*>(to));
        }};
};

/// Copies the fields that one description declares to those of another of the same type.
void CopyFields(const Remap& remap, const std::function<void(Fields&)>& describeFrom,
                const std::function<void(Fields&)>& describeTo);

}  // namespace Engine
