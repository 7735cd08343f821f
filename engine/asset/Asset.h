#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

namespace Engine {

// What a loaded asset is. Bundles and the built-in folder tell kinds by file extension.
enum class AssetKind {
    Text,
    Bytes,
    Prefab,
    Controller,
    Texture,
    Sprite,
    SpriteAtlas,
    AudioClip,
    Font,
    Shader,
    Material,
    VideoClip,
    Other,
};

const char* AssetKindName(AssetKind kind);
std::optional<AssetKind> AssetKindFromName(std::string_view name);
// Text and Bytes are both text assets, so a request for either finds the other.
bool AssetKindAccepts(AssetKind requested, AssetKind actual);

// Base of every loaded asset. Assets are shared (std::shared_ptr) between the bundle or
// resource cache that loaded them and every holder; unloading a bundle with its objects
// marks them destroyed, since holders cannot be made to let go.
class Asset {
public:
    virtual ~Asset() = default;

    AssetKind kind() const { return kind_; }
    bool isDestroyed() const { return destroyed_; }
    void MarkDestroyed() { destroyed_ = true; }

    // A separate copy named "<name>(Clone)", as instantiating an asset gives.
    virtual std::shared_ptr<Asset> Clone() const = 0;

    std::string name;

protected:
    Asset(AssetKind kind, std::string assetName) : name(std::move(assetName)), kind_(kind) {}
    Asset(const Asset&) = default;
    Asset& operator=(const Asset&) = default;

    template <class Derived>
    std::shared_ptr<Asset> CloneAs() const {
        auto copy = std::make_shared<Derived>(static_cast<const Derived&>(*this));
        copy->name += "(Clone)";
        copy->destroyed_ = false;
        return copy;
    }

private:
    AssetKind kind_;
    bool destroyed_ = false;
};

template <class T>
std::shared_ptr<T> Instantiate(const std::shared_ptr<T>& original) {
    if (!original) return nullptr;
    return std::static_pointer_cast<T>(original->Clone());
}

// The kind a typed load asks for: none for the base class, which takes any kind.
template <class T>
std::optional<AssetKind> KindOf() {
    if constexpr (std::is_same_v<T, Asset>) {
        return std::nullopt;
    } else {
        return T::Kind;
    }
}

template <class T>
bool IsA(const Asset& asset) {
    return dynamic_cast<const T*>(&asset) != nullptr;
}

}  // namespace Engine
