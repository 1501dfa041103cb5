// Something loaded from a package. Assets are shared and read-only, and outlive the package they came from.
#pragma once

#include <memory>
#include <string>

namespace engine {

class Package;

/// A kind of asset derives from this and declares
///     static constexpr const char* kExtension = "mesh";
///     static std::shared_ptr<Mesh> Decode(Bytes bytes, Package& package);  // throws an Error on bad data
/// and `bake` stores each one as the entry "<name>.<extension>".
struct Asset {
    virtual ~Asset() = default;

    std::string name;
    std::string packageName;
};

template <class T>
using AssetRef = std::shared_ptr<const T>;

}  // namespace engine
