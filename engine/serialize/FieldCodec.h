#pragma once

#include "engine/object/Object.h"
#include "engine/object/Ref.h"
#include "engine/serialize/MathCodec.h"
#include "engine/serialize/SerializeContext.h"

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <typeindex>
#include <vector>

namespace Engine {

// Value conversions between field types and JSON. The templates here only pick the kind and
// hand the JSON work to the functions of FieldCodec.cpp, so a component's .cpp that registers
// fields compiles without the full JSON header.
//
// A value type of another engine module joins by declaring, in its own namespace,
//   void ReadFieldValue(const Json&, T&, ReadContext&);
//   void WriteFieldValue(const T&, Json&, WriteContext&);
// which are found by argument-dependent lookup; such values are copied by assignment.
namespace Codec {

template <class T>
struct IsList : std::false_type {};
template <class T>
struct IsList<std::vector<T>> : std::true_type {};

template <class T>
struct IsRef : std::false_type {};
template <class T>
struct IsRef<Ref<T>> : std::true_type {
    using Target = T;
};

template <class T>
struct IsShared : std::false_type {};
template <class T>
struct IsShared<std::shared_ptr<T>> : std::true_type {};

template <class T>
concept HasValueCodec = requires(const Json& in, Json& out, T& value, const T& cvalue, ReadContext& r,
                                 WriteContext& w) {
    ReadFieldValue(in, value, r);
    WriteFieldValue(cvalue, out, w);
};

// A short rendering of a value for messages.
std::string Shown(const Json& in);

// Scalars. Each read logs at the context and leaves `out` untouched when the value does not fit.
bool ReadBool(const Json& in, bool& out, ReadContext& ctx);
bool ReadInteger(const Json& in, std::int64_t min, std::int64_t max, std::int64_t& out, ReadContext& ctx);
bool ReadReal(const Json& in, double max, double& out, ReadContext& ctx);
bool ReadString(const Json& in, std::string& out, ReadContext& ctx);
bool ReadEnum(const Json& in, std::type_index type, std::int64_t min, std::int64_t max, std::int64_t& out,
              ReadContext& ctx);
void WriteBool(bool value, Json& out);
void WriteInteger(std::int64_t value, Json& out);
void WriteFloat(float value, Json& out);
void WriteDouble(double value, Json& out);
void WriteString(const std::string& value, Json& out);
void WriteEnum(std::type_index type, std::int64_t value, Json& out);
void WriteNull(Json& out);

// Lists.
std::optional<size_t> ListSize(const Json& in, ReadContext& ctx);
const Json& ListItem(const Json& in, size_t index);
void MakeList(Json& out);
Json& AppendItem(Json& list);

// References: null, "path:..." (deferred) or an error.
enum class ReferenceText { Null, Path, Bad };
ReferenceText ClassifyReference(const Json& in, ReadContext& ctx);
const std::string& TextOf(const Json& in);
// The first of the candidates (the named component and its object, or the object and its
// components) that `fits`; null with `problem` set when none does.
Object* PickTarget(GameObject* object, Component* component, bool (*fits)(Object*), std::string& problem,
                   std::type_index fieldType);
void WriteReference(const Object* target, Json& out, WriteContext& ctx);

// Assets: null or "asset:Kind/name".
enum class AssetText { Null, Found, Bad };
AssetText ReadAsset(const Json& in, std::shared_ptr<Asset>& out, ReadContext& ctx);
void WriteAsset(const Asset* asset, Json& out, WriteContext& ctx);
std::string TypeLabel(std::type_index type);

// Registered plain types (nested structs), through the registry's field lists.
void ReadStruct(const Json& in, std::type_index type, void* object, ReadContext& ctx);
void WriteStruct(std::type_index type, const void* object, Json& out, WriteContext& ctx);
// False when the type is not registered; the caller then copies by assignment.
bool CopyStruct(std::type_index type, const void* source, void* target, CopyContext& ctx);

template <class T>
void Read(const Json& in, T& out, ReadContext& ctx);
template <class T>
void Write(const T& value, Json& out, WriteContext& ctx);
template <class T>
void Copy(const T& source, T& target, CopyContext& ctx);

template <class T>
bool Fits(Object* o) {
    return dynamic_cast<T*>(o) != nullptr;
}

template <class T>
void ReadRef(const Json& in, Ref<T>& out, ReadContext& ctx) {
    switch (ClassifyReference(in, ctx)) {
        case ReferenceText::Null: out.reset(); return;
        case ReferenceText::Bad: return;
        case ReferenceText::Path: break;
    }
    Ref<T>* slot = &out;
    ctx.DeferReference(TextOf(in), [slot](GameObject* object, Component* component) {
        std::string problem;
        Object* target = PickTarget(object, component, &Fits<T>, problem, typeid(T));
        if (target) *slot = Ref<T>(dynamic_cast<T*>(target));
        return problem;
    });
}

template <class T>
void ReadList(const Json& in, std::vector<T>& out, ReadContext& ctx) {
    std::optional<size_t> size = ListSize(in, ctx);
    if (!size) return;
    // Resized in place: deferred references keep pointing at the elements.
    out.clear();
    out.resize(*size);
    for (size_t i = 0; i < *size; ++i) {
        FieldScope scope(ctx, i);
        if constexpr (std::is_same_v<T, bool>) {
            bool item = false;
            Read(ListItem(in, i), item, ctx);
            out[i] = item;
        } else {
            Read(ListItem(in, i), out[i], ctx);
        }
    }
}

template <class T>
void Read(const Json& in, T& out, ReadContext& ctx) {
    if constexpr (std::is_same_v<T, bool>) {
        ReadBool(in, out, ctx);
    } else if constexpr (std::is_enum_v<T>) {
        using U = std::underlying_type_t<T>;
        static_assert(sizeof(U) < 8 || std::is_signed_v<U>, "64-bit unsigned enumerations are not serialized");
        std::int64_t v = 0;
        if (ReadEnum(in, typeid(T), std::numeric_limits<U>::min(), std::numeric_limits<U>::max(), v, ctx)) {
            out = static_cast<T>(v);
        }
    } else if constexpr (std::is_integral_v<T>) {
        static_assert(sizeof(T) < 8 || std::is_signed_v<T>, "64-bit unsigned fields are not serialized");
        std::int64_t v = 0;
        if (ReadInteger(in, std::numeric_limits<T>::min(), std::numeric_limits<T>::max(), v, ctx)) {
            out = static_cast<T>(v);
        }
    } else if constexpr (std::is_floating_point_v<T>) {
        double v = 0;
        if (ReadReal(in, static_cast<double>(std::numeric_limits<T>::max()), v, ctx)) out = static_cast<T>(v);
    } else if constexpr (std::is_same_v<T, std::string>) {
        ReadString(in, out, ctx);
    } else if constexpr (IsList<T>::value) {
        ReadList(in, out, ctx);
    } else if constexpr (IsRef<T>::value) {
        ReadRef(in, out, ctx);
    } else if constexpr (IsShared<T>::value) {
        static_assert(std::is_base_of_v<Asset, typename T::element_type>, "a shared field holds an asset");
        std::shared_ptr<Asset> asset;
        switch (ReadAsset(in, asset, ctx)) {
            case AssetText::Null: out.reset(); break;
            case AssetText::Bad: break;
            case AssetText::Found:
                if (auto typed = std::dynamic_pointer_cast<typename T::element_type>(asset)) {
                    out = std::move(typed);
                } else {
                    ctx.Error("the asset is not a " + TypeLabel(typeid(typename T::element_type)));
                }
                break;
        }
    } else if constexpr (HasValueCodec<T>) {
        ReadFieldValue(in, out, ctx);
    } else {
        static_assert(std::is_class_v<T>, "no serialized form for this field type");
        ReadStruct(in, typeid(T), &out, ctx);
    }
}

template <class T>
void Write(const T& value, Json& out, WriteContext& ctx) {
    if constexpr (std::is_same_v<T, bool>) {
        WriteBool(value, out);
    } else if constexpr (std::is_enum_v<T>) {
        WriteEnum(typeid(T), static_cast<std::int64_t>(value), out);
    } else if constexpr (std::is_integral_v<T>) {
        WriteInteger(static_cast<std::int64_t>(value), out);
    } else if constexpr (std::is_same_v<T, float>) {
        WriteFloat(value, out);
    } else if constexpr (std::is_floating_point_v<T>) {
        WriteDouble(static_cast<double>(value), out);
    } else if constexpr (std::is_same_v<T, std::string>) {
        WriteString(value, out);
    } else if constexpr (IsList<T>::value) {
        MakeList(out);
        for (size_t i = 0; i < value.size(); ++i) {
            FieldScope scope(ctx, i);
            if constexpr (std::is_same_v<T, std::vector<bool>>) {
                Write(static_cast<bool>(value[i]), AppendItem(out), ctx);
            } else {
                Write(value[i], AppendItem(out), ctx);
            }
        }
    } else if constexpr (IsRef<T>::value) {
        WriteReference(value.get(), out, ctx);
    } else if constexpr (IsShared<T>::value) {
        WriteAsset(value.get(), out, ctx);
    } else if constexpr (HasValueCodec<T>) {
        WriteFieldValue(value, out, ctx);
    } else {
        WriteStruct(typeid(T), &value, out, ctx);
    }
}

template <class T>
void Copy(const T& source, T& target, CopyContext& ctx) {
    if constexpr (IsList<T>::value) {
        if constexpr (std::is_same_v<T, std::vector<bool>>) {
            target = source;
        } else {
            target.clear();
            target.resize(source.size());
            for (size_t i = 0; i < source.size(); ++i) {
                FieldScope scope(ctx, i);
                Copy(source[i], target[i], ctx);
            }
        }
    } else if constexpr (IsRef<T>::value) {
        using U = typename IsRef<T>::Target;
        Object* mapped = ctx.Remap(static_cast<Object*>(source.get()));
        target = Ref<U>(dynamic_cast<U*>(mapped));
    } else if constexpr (std::is_class_v<T> && !std::is_same_v<T, std::string> && !IsShared<T>::value &&
                         !HasValueCodec<T>) {
        if (!CopyStruct(typeid(T), &source, &target, ctx)) {
            if constexpr (std::is_copy_assignable_v<T>) target = source;
        }
    } else {
        // Scalars, texts, math values and assets: assets are shared, not duplicated.
        target = source;
    }
}

}  // namespace Codec
}  // namespace Engine
