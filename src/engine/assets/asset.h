#pragma once

#include <string>
#include <string_view>

namespace Engine {

class Fields;

/// Something loaded once at launch and shared. The `AssetLibrary` owns it for the life of the `App`, so
/// everything else refers to it by plain pointer.
class Asset {
public:
    /// The folder below assets/ in which names of this kind are looked up; other kinds hide it.
    static constexpr std::string_view kFolder = "data";

    Asset() = default;
    Asset(const Asset&) = delete;
    Asset& operator=(const Asset&) = delete;
    virtual ~Asset() = default;

    virtual void Describe(Fields& /*fields*/) {}

    /// The name by which data refers to it, such as "enemies/fruit_fly".
    const std::string& Path() const { return path; }
    /// The last part of the path.
    std::string_view Name() const { return std::string_view(path).substr(path.rfind('/') + 1); }

private:
    friend class AssetLibrary;

    std::string path;
};

}  // namespace Engine
