/*
 * Writes SDK identifiers into two XML files of the Android project, leaving their unrelated
 * content in place. The manifest gets meta-data rows built from KsSDKSettings; the string
 * resources get rows taken from those settings and from google-services.json. Both updates load a
 * whole document, build rows in scratch documents, let SetOrReplace merge them and save once at
 * the end, so a failed load or a missing root element leaves the file as it was. The two updates
 * are independent: the second runs even when the first gives up.
 */
#include "boot/sdk/KsSDKAndroidSettings.h"

#include "boot/sdk/KsSDK.h"
#include "boot/sdk/KsSDKSettings.h"
#include "engine/log/Debug.h"
#include "engine/platform/Paths.h"

#include <nlohmann/json.hpp>
#include <pugixml.hpp>

#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <system_error>

namespace Vesk::Platform {

namespace {

constexpr std::string_view AndroidPrefix = "android";

// The namespace URI bound to the prefix at the node or an ancestor; none when unbound.
std::optional<std::string> NamespaceOf(pugi::xml_node node, std::string_view prefix) {
    // The walk starts at the node itself, so the nearest declaration wins, as XML scoping
    // requires. It ends when parent() yields the null node above the document.
    const std::string attribute = "xmlns:" + std::string(prefix);
    for (; node; node = node.parent()) {
        if (pugi::xml_attribute a = node.attribute(attribute.c_str())) return std::string(a.value());
    }
    return std::nullopt;
}

// The value of the attribute `local` in the namespace (the plain attribute for none), its
// prefixes resolved at `scope`.
std::optional<std::string> AttributeIn(pugi::xml_node node, std::string_view local,
                                       const std::optional<std::string>& uri, pugi::xml_node scope) {
    for (pugi::xml_attribute a : node.attributes()) {
        const std::string_view name = a.name();
        const auto colon = name.find(':');
        // Without a namespace the whole name must match: looking for "name" finds name="x" but
        // passes over android:name="x".
        if (!uri) {
            if (name == local) return std::string(a.value());
            continue;
        }
        if (colon == std::string_view::npos || name.substr(colon + 1) != local) continue;
        const std::string_view prefix = name.substr(0, colon);
        // An attribute such as xmlns:name declares a prefix and would otherwise look like a "name"
        // attribute.
        if (prefix == "xmlns") continue;
        // URIs are compared, not prefixes, so a:name matches too when "a" is bound to the same
        // URI. An unbound prefix yields none and cannot equal the URI.
        if (NamespaceOf(scope, prefix) == uri) return std::string(a.value());
    }
    return std::nullopt;
}

// Two spaces per level, CR LF everywhere, line breaks inside values included.
bool Save(const pugi::xml_document& doc, const std::filesystem::path& path) {
    std::ostringstream out;
    doc.save(out, "  ", pugi::format_indent, pugi::encoding_utf8);
    std::string text;
    for (char c : out.str()) {
        // Dropping any CR before adding one to each LF keeps an existing CR LF from becoming CR CR
        // LF.
        if (c == '\r') continue;
        if (c == '\n') text += '\r';
        text += c;
    }
    // Binary mode stops platforms that translate line ends from adding a second CR. Opening
    // truncates the file, so the old content is gone before the new text is written.
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file << text;
    return static_cast<bool>(file);
}

bool Load(pugi::xml_document& doc, const std::filesystem::path& path) {
    // pugixml's default flags skip the XML declaration and comments; without the two extra flags a
    // load and save would lose them from the file.
    return doc.load_file(path.c_str(), pugi::parse_default | pugi::parse_declaration | pugi::parse_comments);
}

// An unreadable file and an empty one both give an empty text; UpdateGoogleServices stops on
// either.
std::string ReadAll(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) return {};
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// Null and other non-string values turn into an empty text, which later makes the row be skipped.
std::string JsonText(const nlohmann::json& value) { return value.is_string() ? value.get<std::string>() : std::string(); }

// The member at the path of object keys; null when any step is missing.
nlohmann::json At(const nlohmann::json& doc, std::initializer_list<const char*> keys) {
    const nlohmann::json* node = &doc;
    for (const char* key : keys) {
        // The check must precede the lookup: indexing a const JSON object with an absent key is
        // undefined. It also covers a null from an earlier At or First, so calls can be nested
        // without tests between them.
        if (!node->is_object() || !node->contains(key)) return nullptr;
        node = &(*node)[key];
    }
    return *node;
}

// The first element of an array, or the value itself.
nlohmann::json First(const nlohmann::json& value) {
    // An empty array gives null, so a file without clients ends in empty texts, not an
    // out-of-range access.
    if (value.is_array()) return value.empty() ? nlohmann::json() : value[0];
    return value;
}

}  // namespace

// The element may live in another document: it is copied in, and the caller's scratch document can
// go away afterwards. At most one child is replaced; later ones with the same key stay.
void KsSDKAndroidSettings::SetOrReplace(pugi::xml_node parent, pugi::xml_node element) {
    const std::optional<std::string> uri = NamespaceOf(parent, AndroidPrefix);
    // The new element is read as it will stand, under the parent.
    const std::optional<std::string> name = AttributeIn(element, "name", uri, parent);
    for (pugi::xml_node child : parent.children()) {
        if (child.type() != pugi::node_element || std::string_view(child.name()) != element.name()) continue;
        // Two absent names also compare equal, so an element without a name replaces the first
        // sibling of its kind that has none.
        if (AttributeIn(child, "name", uri, child) != name) continue;
        // The old child marks the position and must still exist for the insertion, hence insert
        // first, remove second. The return matters as well, since the loop stands on the node just
        // removed.
        parent.insert_copy_before(element, child);
        parent.remove_child(child);
        return;
    }
    parent.append_copy(element);
}

void KsSDKAndroidSettings::UpdateAndroidSettings() { UpdateAndroidSettings(Engine::Paths::dataPath()); }

void KsSDKAndroidSettings::UpdateAndroidSettings(const std::filesystem::path& assetFolder) {
    const std::filesystem::path manifest = assetFolder / AndroidManifestFile;
    std::error_code ec;
    // The error_code overload keeps a failure from throwing. The code is not read; a folder that
    // could not be made shows up as a failed load.
    std::filesystem::create_directories(manifest.parent_path(), ec);
    UpdateManifest(manifest);
    UpdateGoogleServices(assetFolder / GoogleServicesXmlFile, assetFolder / GoogleServicesJsonFile);
}

void KsSDKAndroidSettings::UpdateManifest(const std::filesystem::path& path) {
    // Both are references into the shared settings, so KsSDKSettings::Unload or Use must not be
    // called while this method runs.
    const std::string& googleGameID = KsSDKSettings::GoogleGameID();
    const std::string& facebookID = KsSDKSettings::FacebookID();
    pugi::xml_document doc;
    if (!Load(doc, path)) {
        Engine::Debug::LogError("Couldn't load " + path.string());
        return;
    }
    // pugixml returns a null node for a child of a null node, so one test covers a missing
    // manifest and a missing application element.
    pugi::xml_node application = doc.child("manifest").child("application");
    if (!application) {
        Engine::Debug::LogError("Error parsing " + path.string());
        return;
    }
    // The rows carry the android attributes only when the document binds the prefix.
    const bool bound = NamespaceOf(application, AndroidPrefix).has_value();
    // These names must agree with the lookup in SetOrReplace, which resolves the same prefix at
    // the same node; otherwise existing rows would not be found and each run would append new
    // ones.
    const std::string nameAttr = bound ? "android:name" : "name";
    const std::string valueAttr = bound ? "android:value" : "value";
    const auto write = [&](std::string_view name, const std::string& value) {
        pugi::xml_document scratch;
        pugi::xml_node row = scratch.append_child("meta-data");
        row.append_attribute(nameAttr.c_str()) = std::string(name).c_str();
        row.append_attribute(valueAttr.c_str()) = value.c_str();
        SetOrReplace(application, row);
    };
    // An empty identifier writes nothing and removes nothing: a row from an earlier run stays.
    if (!googleGameID.empty()) {
        write(GoogleGameIDMetaDataName, "\\u003" + googleGameID);
        write(GoogleAppGameIDMetaDataName, googleGameID);
    }
    // The id 123 is stored as "fb123", which keeps it text; Android reads an all-digit meta-data
    // value as a number.
    if (!facebookID.empty()) write(FacebookIDMetaDataName, "fb" + facebookID);
    write(BuildTypeMetaDataName, std::string(BuildTypeValue));
    if (!Save(doc, path)) Engine::Debug::LogError("Couldn't save " + path.string());
}

void KsSDKAndroidSettings::UpdateGoogleServices(const std::filesystem::path& xmlPath,
                                                const std::filesystem::path& jsonPath) {
    const std::string jsonString = ReadAll(jsonPath);
    if (jsonString.empty()) {
        KsSDK::PushLog("[UpdateGoogleServices] jsonString error : " + jsonString);
        return;
    }
    // With exceptions turned off, malformed text gives a discarded value, which fails the object
    // test below just as an array or a number does.
    const auto json = nlohmann::json::parse(jsonString, nullptr, false);
    if (!json.is_object()) {
        // The text may hold the API key: it is not logged.
        KsSDK::PushLog("[UpdateGoogleServices] jsonString error : not a JSON object");
        return;
    }
    pugi::xml_document doc;
    if (!Load(doc, xmlPath)) {
        KsSDK::PushLog("[UpdateGoogleServices] Couldn't load " + xmlPath.string());
        return;
    }
    pugi::xml_node resources = doc.child("resources");
    if (!resources) {
        KsSDK::PushLog("[UpdateGoogleServices] Error parsing " + xmlPath.string());
        return;
    }
    const nlohmann::json client = First(At(json, {"client"}));
    struct Row {
        const char* name;
        std::string value;
        std::string line;
    };
    // The API key, for example, is read from client[0].api_key[0].current_key. A missing step
    // anywhere on such a path gives an empty value instead of an error.
    const Row rows[] = {
        {"gcm_defaultSenderId", KsSDKSettings::GoogleGameID(), "[UpdateGoogleServices] googleID : "},
        {"project_id", JsonText(At(json, {"project_info", "project_id"})), "[UpdateGoogleServices] projectID : "},
        {"google_api_key", JsonText(At(First(At(client, {"api_key"})), {"current_key"})),
         "[UpdateGoogleServices] googleApiKey : "},
        {"google_app_id", JsonText(At(client, {"client_info", "mobilesdk_app_id"})),
         "[UpdateGoogleServices] googleAppID : "},
    };
    for (const Row& row : rows) {
        // A missing value leaves the string already in the file untouched, so a partial JSON file
        // updates only the rows it supplies.
        if (row.value.empty()) continue;
        // The API key's value is a credential and stays out of the log.
        const bool secret = std::string_view(row.name) == "google_api_key";
        KsSDK::PushLog(secret ? row.line : row.line + row.value);
        pugi::xml_document scratch;
        pugi::xml_node element = scratch.append_child("string");
        element.append_attribute("name") = row.name;
        element.append_attribute("translatable") = "false";
        element.text() = row.value.c_str();
        SetOrReplace(resources, element);
    }
    if (!Save(doc, xmlPath)) KsSDK::PushLog("[UpdateGoogleServices] Couldn't save " + xmlPath.string());
}

}  // namespace Vesk::Platform
