#pragma once

#include <concepts>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/assets/fields.h"
#include "engine/core/color.h"
#include "engine/core/curve.h"
#include "engine/core/enum_names.h"
#include "engine/core/math.h"
#include "engine/core/matrix.h"
#include "engine/core/type_name.h"

namespace Engine {

void ReadPlain(const Reader& reader, bool& value);
void ReadPlain(const Reader& reader, int& value);
void ReadPlain(const Reader& reader, float& value);
void ReadPlain(const Reader& reader, std::string& value);
void ReadPlain(const Reader& reader, Vec2i& value);
void ReadPlain(const Reader& reader, Vec2& value);
/// [x, y, z], or [x, y], which leaves z as it is.
void ReadPlain(const Reader& reader, Vec3& value);
void ReadPlain(const Reader& reader, Vec4& value);
/// [x, y, width, height].
void ReadPlain(const Reader& reader, Rect& value);
void ReadPlain(const Reader& reader, Color& value);
/// Reports a name that matches nothing, with the nearest of those that `isKind` accepts.
Asset* ReadAssetName(const Reader& reader, std::string_view folder, bool (*isKind)(const Asset&));

/// Any type with a `ReadPlain` overload, here or beside the type.
template <class T>
requires requires(const Reader& reader, T& value) {
    ReadPlain(reader, value);
}
struct Codec<T> {
    static void Read(const Reader& reader, T& value) { ReadPlain(reader, value); }
};

template <NamedEnum E>
struct Codec<E> {
    static void Read(const Reader& reader, E& value) {
        const auto text = reader.Text();
        if (!text) return;
        std::string choices;
        for (const auto& entry : EnumEntries(value)) {
            if (entry.name == *text) {
                value = entry.value;
                return;
            }
            choices.append(choices.empty() ? "" : ", ").append(entry.name);
        }
        reader.Fail("expected one of " + choices);
    }
};

/// An asset, by its path.
template <std::derived_from<Asset> T>
struct Codec<T*> {
    static void Read(const Reader& reader, T*& value) {
        Asset* asset = ReadAssetName(
            reader, T::kFolder, [](const Asset& any) { return dynamic_cast<const T*>(&any) != nullptr; });
        value = dynamic_cast<T*>(asset);
        if (asset && !value) reader.Fail('"' + asset->Path() + "\" is not a " + ShortTypeName(typeid(T)));
    }
};

/// A record with a `Describe` of its own. It may also have the hooks `OnBeforeSerialize`, called before
/// its fields are copied out, and `OnAfterDeserialize`, called once they have been filled.
template <class T>
requires requires(T& value, Fields& fields) {
    value.Describe(fields);
}
struct Codec<T> {
    static void Read(const Reader& reader, T& value) {
        reader.Record([&](Fields& fields) { value.Describe(fields); });
        Filled(value);
    }

    static void Copy(const Remap& remap, T& from, T& to) {
        if constexpr (requires { from.OnBeforeSerialize(); }) from.OnBeforeSerialize();
        CopyFields(
            remap, [&](Fields& fields) { from.Describe(fields); },
            [&](Fields& fields) { to.Describe(fields); });
        Filled(to);
    }

private:
    static void Filled(T& value) {
        if constexpr (requires { value.OnAfterDeserialize(); }) value.OnAfterDeserialize();
    }
};

template <class T>
struct Codec<std::optional<T>> {
    static void Read(const Reader& reader, std::optional<T>& value) {
        if (!reader.IsNull()) Codec<T>::Read(reader, value.emplace());
    }

    static void Copy(const Remap& remap, std::optional<T>& from, std::optional<T>& to) {
        to.reset();
        if (from) CopyValue(remap, *from, to.emplace());
    }
};

template <class T>
struct Codec<std::vector<T>> {
    static void Read(const Reader& reader, std::vector<T>& values) {
        const auto elements = reader.Elements();
        values = std::vector<T>(elements.size());
        for (std::size_t i = 0; i < elements.size(); ++i) Codec<T>::Read(elements[i], values[i]);
    }

    static void Copy(const Remap& remap, std::vector<T>& from, std::vector<T>& to) {
        to = std::vector<T>(from.size());
        for (std::size_t i = 0; i < from.size(); ++i) CopyValue(remap, from[i], to[i]);
    }
};

template <class T>
struct Codec<Matrix<T>> {
    static void Read(const Reader& reader, Matrix<T>& matrix) {
        const auto rows = reader.Elements();
        const std::size_t width = rows.empty() ? 0 : rows[0].Node().items.size();
        matrix = Matrix<T>(static_cast<int>(width), static_cast<int>(rows.size()));
        for (int y = 0; y < matrix.Height(); ++y) {
            int x = 0;
            for (const Reader& cell : rows[y].Elements(width)) Codec<T>::Read(cell, matrix(x++, y));
        }
    }
};

template <class T>
struct Codec<Keyframes<T>> {
    static void Read(const Reader& reader, Keyframes<T>& curve) {
        curve.keys.clear();
        for (const Reader& element : reader.Elements()) {
            const auto pair = element.Elements(2);
            if (pair.empty()) continue;
            typename Keyframes<T>::Key key;
            Codec<float>::Read(pair[0], key.time);
            Codec<T>::Read(pair[1], key.value);
            if (!curve.keys.empty() && key.time < curve.keys.back().time) element.Fail("times must rise");
            curve.keys.push_back(key);
        }
    }
};

}  // namespace Engine
