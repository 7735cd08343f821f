/*
 * Builds the addresses of the remote configuration files and turns the text of the common one into
 * a CFG::CommonData. The common file comes first: its address needs nothing but the environment
 * and Config, and the names found in it feed the other four address functions. Those functions
 * escape the name they get but do not judge it, so IsSafeName is a separate call for the caller to
 * make first.
 */
#include "boot/login/ConfigFiles.h"

#include "base/EnumNames.h"
#include "base/Format.h"
#include "base/settings/Config.h"
#include "boot/login/Request.h"
#include "boot/service/ServiceKit.h"
#include "core/assets/ABUtil.h"
#include "engine/log/Debug.h"
#include "engine/serialize/JsonInt.h"

#include <nlohmann/json.hpp>

namespace {

std::string Segment(std::string_view name) { return www::Request::EscapeSegment(name); }

}  // namespace

std::string ConfigFiles::CommonUri() {
    const service::IEnvironment& env = ServiceKit::getEnv();
    return Text::Format("{0}/{1}/{2}/{3}.{4}", Config::svrName, Segment(env.VersionNameShort()),
                        EnumName(env.MarketCode()), Config::name, Config::extName);
}

std::string ConfigFiles::ServerListUri(std::string_view name) {
    return Text::Format("{0}/server/{1}.{2}", Config::svrName, Segment(name), Config::extName);
}

std::string ConfigFiles::WhiteListUri(std::string_view name) {
    return Text::Format("{0}/whitelist/{1}.{2}", Config::svrName, Segment(name), Config::extName);
}

std::string ConfigFiles::MarketUri(std::string_view name) {
    return Text::Format("{0}/market/{1}.{2}", Config::svrName, Segment(name), Config::extName);
}

// The version is part of the path but the market is not, so all markets of one version share a
// notice: with version 1.2 and name "a" the path under svrName is 1.2/a plus the extension.
std::string ConfigFiles::MaintanceUri(std::string_view name) {
    return Text::Format("{0}/{1}/{2}.{3}", Config::svrName, Segment(ServiceKit::getEnv().VersionNameShort()),
                        Segment(name), Config::extName);
}

bool ConfigFiles::IsSafeName(std::string_view name) { return AB::ABUtil::IsPlainFileName(name); }

std::optional<CFG::CommonData> ConfigFiles::ParseCommon(std::string_view json) {
    try {
        const nlohmann::json doc = nlohmann::json::parse(json);
        // A top-level array, number or null is valid JSON, so it is turned into the same exception
        // type as a syntax error and ends in the one catch below.
        if (!doc.is_object()) throw nlohmann::json::type_error::create(302, "not an object", nullptr);
        CFG::CommonData data;
        data.svrJsonName = doc.value("svrJsonName", std::string());
        data.whitelistJsonName = doc.value("whitelistJsonName", std::string());
        data.marketJsonName = doc.value("marketJsonName", std::string());
        data.maintanceJsonName = doc.value("maintanceJsonName", std::string());
        // value() falls back only for a missing key. A key of the wrong type, such as the text
        // "yes" here, throws and rejects the whole record.
        data.maintance = doc.value("maintance", false);
        // The cast checks no range; Login_Service::Enter deals with a number that matches no
        // enumerator.
        data.service = static_cast<CFG::CommonData::Service>(Engine::JsonInt(doc, "service", 0));
        data.platform = doc.value("platform", std::string());
        data.patchMode = doc.value("patchMode", false);
        data.connectTimeout = Engine::JsonInt(doc, "connectTimeout", CFG::CommonData::DefaultConnectTimeout);
        // Both ends are allowed: 1 and 60 stay, while 0 or 75 is replaced by the default. A bad
        // time-out alone does not reject the record.
        if (data.connectTimeout < 1 || data.connectTimeout > 60) {
            Engine::Debug::LogWarning(Text::Format("[CONFIG] connectTimeout {0} is not 1 to 60 seconds; {1} taken",
                                                   data.connectTimeout, CFG::CommonData::DefaultConnectTimeout));
            data.connectTimeout = CFG::CommonData::DefaultConnectTimeout;
        }
        return data;
    } catch (const nlohmann::json::exception& e) {
        Engine::Debug::LogError(std::string("[CONFIG] config file unreadable: ") + e.what());
        return std::nullopt;
    }
}
