/*
 * Decides whether the client may connect to a match server named by a message. Check runs the
 * tests in order, form of the host, then port, then allow-list, and logs the first one that fails.
 * The list is kept in lower case and shared by all the static methods.
 */
#include "club/season/MatchSvrAddress.h"

#include "base/Format.h"
#include "engine/log/Debug.h"

#include <algorithm>
#include <cctype>

namespace {

std::string Lower(std::string_view text) {
    std::string out(text);
    // The unsigned char parameter matters, since std::tolower is undefined for negative values
    // other than EOF.
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

std::vector<std::string> LoopbackHosts() { return {"127.0.0.1", "localhost"}; }

std::vector<std::string>& Hosts() {
    // Created on first use, so hosts can be added during start-up whatever the order of static
    // initialization.
    static std::vector<std::string> hosts = LoopbackHosts();
    return hosts;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsAlnum(char c) { return IsDigit(c) || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// Four parts of 1 to 3 digits, each 0 to 255.
bool IsIPv4(std::string_view host) {
    int parts = 0;
    std::size_t pos = 0;
    while (true) {
        const std::size_t dot = host.find('.', pos);
        const std::string_view part = host.substr(pos, dot == std::string_view::npos ? host.npos : dot - pos);
        // The three-digit limit keeps value at 999 or less, so the sum below cannot overflow. A
        // trailing dot, as in "1.2.3.4.", leaves an empty last part and is refused.
        if (part.empty() || part.size() > 3 || !std::all_of(part.begin(), part.end(), IsDigit)) return false;
        int value = 0;
        for (char c : part) value = value * 10 + (c - '0');
        if (value > 255) return false;
        ++parts;
        if (dot == std::string_view::npos) break;
        pos = dot + 1;
    }
    return parts == 4;
}

bool AllNumericLabels(std::string_view host) {
    return std::all_of(host.begin(), host.end(), [](char c) { return IsDigit(c) || c == '.'; });
}

}  // namespace

bool MatchSvrAddress::IsWellFormedHost(std::string_view host) {
    if (host.empty() || host.size() > maxHostLength) return false;
    if (AllNumericLabels(host)) return IsIPv4(host);
    std::size_t pos = 0;
    while (true) {
        const std::size_t dot = host.find('.', pos);
        const std::string_view label = host.substr(pos, dot == std::string_view::npos ? host.npos : dot - pos);
        if (label.empty() || label.size() > 63) return false;
        if (label.front() == '-' || label.back() == '-') return false;
        if (!std::all_of(label.begin(), label.end(), [](char c) { return IsAlnum(c) || c == '-'; })) return false;
        if (dot == std::string_view::npos) break;
        pos = dot + 1;
    }
    return true;
}

bool MatchSvrAddress::AddAllowedHost(std::string_view host) {
    if (!IsWellFormedHost(host)) return false;
    // A host already listed, in whatever case, is not stored twice but still returns true: after
    // "game-1", adding "GAME-1" changes nothing.
    if (!IsAllowedHost(host)) Hosts().push_back(Lower(host));
    return true;
}

void MatchSvrAddress::ResetAllowedHosts() { Hosts() = LoopbackHosts(); }

// Returns the live list, so later additions and resets show through the reference.
const std::vector<std::string>& MatchSvrAddress::allowedHosts() { return Hosts(); }

bool MatchSvrAddress::IsAllowedHost(std::string_view host) {
    const std::string key = Lower(host);
    const auto& hosts = Hosts();
    return std::find(hosts.begin(), hosts.end(), key) != hosts.end();
}

bool MatchSvrAddress::Check(std::string_view host, std::uint16_t port) {
    // The text comes from the network: log a bounded, printable copy only.
    std::string shown(host.substr(0, 64));
    for (char& c : shown) {
        if (static_cast<unsigned char>(c) < 0x20 || static_cast<unsigned char>(c) > 0x7e) c = '?';
    }
    const char* reason = nullptr;
    if (!IsWellFormedHost(host)) reason = "malformed host";
    else if (port == 0) reason = "port out of range";
    else if (!IsAllowedHost(host)) reason = "host not allowed";
    if (!reason) return true;
    Engine::Debug::LogError(Text::Format("[SEASON] match server ({0}:{1}) refused: {2}", shown, port, reason));
    return false;
}
