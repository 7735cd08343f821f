/*
 * Converts scalars, enumerations, lists, references and assets between C++ values and JSON for the
 * Read and Write templates, which choose a function by field type. Integers pass through as
 * std::int64_t and reals as double, with the caller's limits handed in so that the cast back to
 * the field's type stays in range. A read that refuses a value returns false, an empty optional or
 * Bad, and the caller then keeps the field as it was. Enumeration names and type labels come from
 * the shared ComponentRegistry, so an enumeration must be registered before its names can be read.
 */
#include "engine/serialize/FieldCodec.h"

#include "engine/asset/Asset.h"
#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/serialize/ComponentRegistry.h"

#include <nlohmann/json.hpp>

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cxxabi.h>

namespace Engine::Codec {

namespace {

void Expected(ReadContext& ctx, std::string_view what, const Json& in) {
    ctx.Error("expected " + std::string(what) + ", got " + Shown(in));
}

// Non-finite numbers have no JSON form; they travel as these texts.
std::optional<double> SpecialReal(const Json& in) {
    if (!in.is_string()) return std::nullopt;
    const std::string& s = in.get_ref<const std::string&>();
    // The spelling has to match WriteSpecialReal exactly; another text, such as "inf", yields
    // nothing here and ReadReal then refuses it as not a number.
    if (s == "Infinity") return HUGE_VAL;
    if (s == "-Infinity") return -HUGE_VAL;
    if (s == "NaN") return std::nan("");
    return std::nullopt;
}

bool WriteSpecialReal(double value, Json& out) {
    if (std::isnan(value)) {
        out = "NaN";
    } else if (std::isinf(value)) {
        out = value > 0 ? "Infinity" : "-Infinity";
    } else {
        return false;
    }
    return true;
}

}  // namespace

std::string Shown(const Json& in) {
    // Replacing bad UTF-8 keeps a value built in code from throwing here.
    std::string text = in.dump(-1, ' ', false, Json::error_handler_t::replace);
    // The limit counts bytes of the JSON text, quotes included: 41 bytes become 37 plus the three
    // dots, so the result never exceeds 40.
    if (text.size() > 40) text = text.substr(0, 37) + "...";
    return text;
}

bool ReadBool(const Json& in, bool& out, ReadContext& ctx) {
    if (in.is_boolean()) {
        out = in.get<bool>();
        return true;
    }
    // 0 and 1 are accepted as integers only; 1.0 is stored as a real and is refused.
    if (in.is_number_integer() && (in.get<std::int64_t>() == 0 || in.get<std::int64_t>() == 1)) {
        out = in.get<std::int64_t>() == 1;
        return true;
    }
    Expected(ctx, "true or false", in);
    return false;
}

bool ReadInteger(const Json& in, std::int64_t min, std::int64_t max, std::int64_t& out, ReadContext& ctx) {
    std::int64_t value = 0;
    // This test must come before is_number_integer, which is also true for unsigned values: a
    // number above the int64 range would otherwise wrap to a negative one.
    if (in.is_number_unsigned()) {
        std::uint64_t u = in.get<std::uint64_t>();
        if (u > static_cast<std::uint64_t>(max)) {
            ctx.Error(Shown(in) + " is out of range");
            return false;
        }
        value = static_cast<std::int64_t>(u);
    } else if (in.is_number_integer()) {
        value = in.get<std::int64_t>();
    } else if (in.is_number_float()) {
        // A whole real counts as an integer, so 3.0 gives 3 while 3.5 is refused. NaN fails the
        // first test because it never equals itself, and infinity fails the bounds, so the cast
        // below is always defined.
        double d = in.get<double>();
        // 2^63 is the first double past the int64 range.
        if (d != std::floor(d) || d < -9223372036854775808.0 || d >= 9223372036854775808.0) {
            Expected(ctx, "an integer", in);
            return false;
        }
        value = static_cast<std::int64_t>(d);
    } else {
        Expected(ctx, "an integer", in);
        return false;
    }
    // Checks the caller's range for all three number forms. With the limits of an 8-bit unsigned
    // field, 0 to 255, -1 and 256.0 both end here.
    if (value < min || value > max) {
        ctx.Error(Shown(in) + " is out of range");
        return false;
    }
    out = value;
    return true;
}

bool ReadReal(const Json& in, double max, double& out, ReadContext& ctx) {
    // The special texts are tried before the limit, so "Infinity" is accepted although it exceeds
    // max; a plain 1e39 in a float field is refused.
    if (std::optional<double> special = SpecialReal(in)) {
        out = *special;
        return true;
    }
    if (!in.is_number()) {
        Expected(ctx, "a number", in);
        return false;
    }
    double value = in.get<double>();
    if (std::fabs(value) > max) {
        ctx.Error(Shown(in) + " is out of range");
        return false;
    }
    out = value;
    return true;
}

bool ReadString(const Json& in, std::string& out, ReadContext& ctx) {
    if (!in.is_string()) {
        Expected(ctx, "a text", in);
        return false;
    }
    out = in.get_ref<const std::string&>();  // into the text's own room, without a copy between
    return true;
}

bool ReadEnum(const Json& in, std::type_index type, std::int64_t min, std::int64_t max, std::int64_t& out,
              ReadContext& ctx) {
    // Anything but a text goes by number, which need not belong to a member. This reads back what
    // WriteEnum emits for a value without a name.
    if (!in.is_string()) return ReadInteger(in, min, max, out, ctx);
    const EnumNames* names = ComponentRegistry::Inst().Enum(type);
    if (!names) {
        ctx.Error("the enumeration " + TypeLabel(type) + " has no member names; got " + Shown(in));
        return false;
    }
    std::optional<std::int64_t> value = names->ValueOf(in.get_ref<const std::string&>());
    if (!value) {
        ctx.Error(names->typeName() + " has no member " + Shown(in));
        return false;
    }
    out = *value;
    return true;
}

void WriteBool(bool value, Json& out) { out = value; }
void WriteInteger(std::int64_t value, Json& out) { out = value; }

void WriteFloat(float value, Json& out) {
    if (WriteSpecialReal(value, out)) return;
    // The shortest decimal that reads back as the same float keeps documents readable
    // ("0.1", not "0.10000000149011612"); the check guards the double rounding.
    char buffer[32];
    // to_chars writes no terminating zero, so the text is cut at `end` before strtod sees it. For
    // 0.1f it yields "0.1", which strtod turns into the double 0.1; that casts back to the same
    // float and is what gets written.
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    double shortest = ec == std::errc() ? std::strtod(std::string(buffer, end).c_str(), nullptr) : value;
    out = static_cast<float>(shortest) == value ? shortest : static_cast<double>(value);
}

void WriteDouble(double value, Json& out) {
    if (!WriteSpecialReal(value, out)) out = value;
}

void WriteString(const std::string& value, Json& out) { out = value; }

void WriteEnum(std::type_index type, std::int64_t value, Json& out) {
    const EnumNames* names = ComponentRegistry::Inst().Enum(type);
    const std::string* name = names ? names->NameOf(value) : nullptr;
    if (name) {
        out = *name;
    } else {
        out = value;
    }
}

void WriteNull(Json& out) { out = nullptr; }

std::optional<size_t> ListSize(const Json& in, ReadContext& ctx) {
    if (!in.is_array()) {
        Expected(ctx, "a list", in);
        return std::nullopt;
    }
    return in.size();
}

// The index must be below the size ListSize returned, since the const operator[] does no bounds
// check.
const Json& ListItem(const Json& in, size_t index) { return in[index]; }

void MakeList(Json& out) { out = Json::array(); }

// The returned reference holds only until the next append, which may move the items. Write
// therefore fills each item, nested lists included, before it asks for another.
Json& AppendItem(Json& list) {
    list.push_back(nullptr);
    return list.back();
}

ReferenceText ClassifyReference(const Json& in, ReadContext& ctx) {
    if (in.is_null()) return ReferenceText::Null;
    // rfind with position 0 tests the start of the text alone, so it works as a prefix check. The
    // path itself is not resolved here; ReadRef defers that.
    if (in.is_string() && in.get_ref<const std::string&>().rfind("path:", 0) == 0) return ReferenceText::Path;
    Expected(ctx, "a reference (\"path:...\" or null)", in);
    return ReferenceText::Bad;
}

// Needs a JSON text, as get_ref throws for other kinds; ReadRef calls it only after
// ClassifyReference answered Path. The result refers into the document and lives no longer than
// it.
const std::string& TextOf(const Json& in) { return in.get_ref<const std::string&>(); }

Object* PickTarget(GameObject* object, Component* component, bool (*fits)(Object*), std::string& problem,
                   std::type_index fieldType) {
    // A named component is matched by itself or through its object, never through its siblings. So
    // a path to a component can fill a Ref<GameObject>, but not a reference to another component
    // type beside it. Without a component, `object` must not be null.
    if (component) {
        if (fits(component)) return component;
        if (fits(component->gameObject())) return component->gameObject();
        problem = "the " + TypeLabel(typeid(*component)) + " is not a " + TypeLabel(fieldType);
        return nullptr;
    }
    if (fits(object)) return object;
    // An object given for a component field stands for its first component of that type.
    for (int i = 0; i < object->componentCount(); ++i) {
        if (fits(object->GetComponentAt(i))) return object->GetComponentAt(i);
    }
    problem = "'" + object->name() + "' has no " + TypeLabel(fieldType);
    return nullptr;
}

void WriteReference(const Object* target, Json& out, WriteContext& ctx) {
    // An empty reference and a target for which the context has no text both become null.
    std::optional<std::string> text = target ? ctx.ReferenceTo(*target) : std::nullopt;
    if (text) {
        out = *text;
    } else {
        out = nullptr;
    }
}

AssetText ReadAsset(const Json& in, std::shared_ptr<Asset>& out, ReadContext& ctx) {
    // `out` is not touched for null; the caller resets its field on AssetText::Null. Whether the
    // asset found has the field's type is also checked there.
    if (in.is_null()) return AssetText::Null;
    if (!in.is_string()) {
        Expected(ctx, "an asset reference (\"asset:Kind/name\" or null)", in);
        return AssetText::Bad;
    }
    out = ctx.ResolveAsset(in.get_ref<const std::string&>());
    return out ? AssetText::Found : AssetText::Bad;
}

void WriteAsset(const Asset* asset, Json& out, WriteContext& ctx) {
    std::optional<std::string> text = asset ? ctx.AssetReference(*asset) : std::nullopt;
    if (text) {
        out = *text;
    } else {
        out = nullptr;
    }
}

std::string TypeLabel(std::type_index type) {
    // The registered names come first, so messages use the same names as the registry; the
    // demangled C++ name serves types it does not know.
    if (const TypeInfo* info = ComponentRegistry::Inst().Find(type)) return info->name;
    if (const EnumNames* names = ComponentRegistry::Inst().Enum(type)) return names->typeName();
    int status = 0;
    char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string label = status == 0 && demangled ? demangled : type.name();
    // __cxa_demangle allocates with malloc, so the buffer is released with free once the label has
    // copied it. On failure the pointer is null, which free ignores.
    std::free(demangled);
    return label;
}

}  // namespace Engine::Codec
