/*
 * Holds the facts the game asks about its device and application in one locked state that tests
 * can override. Machine facts and the language start empty, are read on the first request and then
 * kept until a setter or Reset changes them. The device id comes from a hash of the machine id, or
 * from a random id stored in the persistent folder. Opened URLs and vibrations are recorded
 * instead of being carried out.
 */
#include "engine/platform/Platform.h"

#include "engine/asset/Guid.h"
#include "engine/log/Debug.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/Paths.h"

#include <openssl/evp.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <optional>
#include <utility>

namespace Engine {

namespace {

constexpr const char* DefaultMachineIdFile = "/etc/machine-id";
constexpr const char* DeviceIdFile = "device_id";

// An empty optional means the fact has not been worked out yet. An empty text given to a setter is
// a real value and stops the machine from being read. The initial values here are repeated in
// Reset, so the two must change together.
struct PlatformState {
    std::recursive_mutex mutex;  // a log listener may ask for a fact while one is worked out
    RuntimePlatform platform = RuntimePlatform::LinuxPlayer;
    std::string version = "1.0.0";
    std::string productName = "vesk";
    std::string companyName = "Vesk";
    std::string identifier = "com.vesk.client";
    std::optional<SystemLanguage> language;
    std::optional<std::string> deviceId;
    std::string machineIdFile = DefaultMachineIdFile;
    std::optional<std::string> deviceName;
    std::optional<std::string> deviceModel;
    std::optional<std::string> operatingSystem;
    NetworkReachability reachability = NetworkReachability::ReachableViaLocalAreaNetwork;
    std::vector<std::string> openedURLs;
    int vibrations = 0;
};

// Built on first use, so it is ready even for callers that run during static initialisation.
PlatformState& Facts() {
    static PlatformState state;
    return state;
}

// Strips white space from both ends: " ab \n" becomes "ab". For text that is all white space the
// first erase already leaves nothing, and the second then works on an empty range.
std::string Trim(std::string text) {
    // The unsigned char parameter matters: passing a negative char to isspace is undefined, and
    // UTF-8 bytes above 0x7F are negative where char is signed.
    auto space = [](unsigned char c) { return std::isspace(c) != 0; };
    text.erase(text.begin(), std::find_if_not(text.begin(), text.end(), space));
    text.erase(std::find_if_not(text.rbegin(), text.rend(), space).base(), text.end());
    return text;
}

// A failed read and a blank file both give empty text, which callers take as a missing value and
// replace with their fallback.
std::string ReadTrimmed(const std::string& path) {
    AtomicFile::ReadResult read = AtomicFile::Read(path);
    return read.status == AtomicFile::ReadStatus::Ok ? Trim(std::move(read.bytes)) : std::string();
}

bool IsHex(std::string_view text) {
    // The empty case is tested separately because all_of is true for an empty range.
    return !text.empty() && std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isxdigit(c) != 0; });
}

std::string HexOf(const unsigned char* bytes, size_t count) {
    static constexpr char Digits[] = "0123456789abcdef";
    std::string hex;
    for (size_t i = 0; i < count; ++i) {
        // High half first: the byte 0xA7 gives "a", then "7".
        hex += Digits[bytes[i] >> 4];
        hex += Digits[bytes[i] & 0xF];
    }
    return hex;
}

// 40 hex digits of SHA-256 over the salted machine id; empty when hashing fails.
std::string HashMachineId(const std::string& machineId) {
    // Changing this prefix would change the id of every device whose id is derived from its
    // machine id.
    const std::string salted = "vesk-device:" + machineId;
    std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
    unsigned int length = 0;
    if (EVP_Digest(salted.data(), salted.size(), digest.data(), &length, EVP_sha256(), nullptr) != 1) return {};
    // SHA-256 yields 32 bytes; the first 20 are kept, which gives the 40 digits.
    return HexOf(digest.data(), std::min<size_t>(length, 20));
}

// Returns the id saved by an earlier run, or makes and saves a new one. It runs under the platform
// lock and takes the Paths lock inside it, so code holding the Paths lock must not wait for a
// platform fact.
std::string StoredDeviceId() {
    const std::filesystem::path file = std::filesystem::path(Paths::persistentDataPath()) / DeviceIdFile;
    const std::string stored = ReadTrimmed(file.string());
    // Anything but exactly 32 hex digits is replaced. An absent or blank file is replaced
    // silently, other content with a warning.
    if (stored.size() == 32 && IsHex(stored)) return stored;
    if (!stored.empty()) Debug::LogWarning("[Platform] " + file.string() + " holds no device id; making a new one");

    std::string id = Guid::NewGuid().ToString();
    // The check above accepts hex digits alone, so the dashes have to go before the id is saved.
    id.erase(std::remove(id.begin(), id.end(), '-'), id.end());
    // The line break is trimmed again on reading, so it does not count towards the 32 digits. Mode
    // 0600 keeps the file to its owner.
    AtomicFile::Write(file, id + "\n", 0600);
    return id;
}

std::string MakeDeviceId(const std::string& machineIdFile) {
    const std::string machineId = ReadTrimmed(machineIdFile);
    // A missing file gives empty text and a machine id not yet set up may hold a word such as
    // "uninitialized"; neither is hex, so both lead to the stored id. Hashed ids have 40 digits
    // and stored ones 32, which tells the two sources apart.
    if (IsHex(machineId)) {
        if (std::string hashed = HashMachineId(machineId); !hashed.empty()) return hashed;
    }
    return StoredDeviceId();
}

std::string HostName() {
    // The buffer is zeroed and its last byte is withheld from gethostname, so the name stays
    // terminated even if it is cut short.
    char name[256] = {};
    if (gethostname(name, sizeof name - 1) != 0 || name[0] == '\0') return "localhost";
    return name;
}

// The product name comes from the firmware tables the kernel exposes; where that file is absent or
// blank, the model is "PC".
std::string Model() {
    const std::string product = ReadTrimmed("/sys/devices/virtual/dmi/id/product_name");
    return product.empty() ? "PC" : product;
}

// Joins the kernel name and release with the distribution's display name. Each missing piece falls
// back to what has been gathered so far, down to plain "Linux".
std::string OsText() {
    std::string text = "Linux";
    utsname info{};
    if (uname(&info) == 0) text = std::string(info.sysname) + " " + info.release;
    AtomicFile::ReadResult release = AtomicFile::Read("/etc/os-release");
    if (release.status != AtomicFile::ReadStatus::Ok) return text;
    const std::string key = "PRETTY_NAME=";
    const size_t at = release.bytes.find(key);
    // The key must start a line, so a longer key that merely ends in the same letters is not taken
    // for it.
    if (at == std::string::npos || (at != 0 && release.bytes[at - 1] != '\n')) return text;
    // For NAME="X", a line break and PRETTY_NAME="Foo 1", the key is at 9 and the next line break
    // at 28, so 28 - 9 - 12 = 7 characters are taken, quotes included. Without a final line break
    // the length is huge and substr stops at the end of the text.
    std::string pretty = release.bytes.substr(at + key.size(), release.bytes.find('\n', at) - at - key.size());
    pretty.erase(std::remove(pretty.begin(), pretty.end(), '"'), pretty.end());
    return pretty.empty() ? text : text + " " + pretty;
}

struct LocaleLanguage {
    std::string_view code;
    SystemLanguage language;
};

// Codes are compared with lower-cased input, so they must be lower case here. Several codes may
// share a language: "iw" and "in" are the older codes for Hebrew and Indonesian beside "he" and
// "id".
constexpr LocaleLanguage LocaleLanguages[] = {
    {"af", SystemLanguage::Afrikaans},  {"ar", SystemLanguage::Arabic},     {"eu", SystemLanguage::Basque},
    {"be", SystemLanguage::Belarusian}, {"bg", SystemLanguage::Bulgarian},  {"ca", SystemLanguage::Catalan},
    {"zh", SystemLanguage::Chinese},    {"cs", SystemLanguage::Czech},      {"da", SystemLanguage::Danish},
    {"nl", SystemLanguage::Dutch},      {"en", SystemLanguage::English},    {"et", SystemLanguage::Estonian},
    {"fo", SystemLanguage::Faroese},    {"fi", SystemLanguage::Finnish},    {"fr", SystemLanguage::French},
    {"de", SystemLanguage::German},     {"el", SystemLanguage::Greek},      {"he", SystemLanguage::Hebrew},
    {"iw", SystemLanguage::Hebrew},     {"hu", SystemLanguage::Hugarian},   {"is", SystemLanguage::Icelandic},
    {"id", SystemLanguage::Indonesian}, {"in", SystemLanguage::Indonesian}, {"it", SystemLanguage::Italian},
    {"ja", SystemLanguage::Japanese},   {"ko", SystemLanguage::Korean},     {"lv", SystemLanguage::Latvian},
    {"lt", SystemLanguage::Lithuanian}, {"nb", SystemLanguage::Norwegian},  {"nn", SystemLanguage::Norwegian},
    {"no", SystemLanguage::Norwegian},  {"pl", SystemLanguage::Polish},     {"pt", SystemLanguage::Portuguese},
    {"ro", SystemLanguage::Romanian},   {"ru", SystemLanguage::Russian},    {"sr", SystemLanguage::SerboCroatian},
    {"hr", SystemLanguage::SerboCroatian}, {"sk", SystemLanguage::Slovak},  {"sl", SystemLanguage::Slovenian},
    {"es", SystemLanguage::Spanish},    {"sv", SystemLanguage::Swedish},    {"th", SystemLanguage::Thai},
    {"tr", SystemLanguage::Turkish},    {"uk", SystemLanguage::Ukrainian},  {"vi", SystemLanguage::Vietnamese},
    {"bs", SystemLanguage::SerboCroatian}, {"sh", SystemLanguage::SerboCroatian},
};

std::string Lower(std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

}  // namespace

RuntimePlatform Platform::platform() {
    std::lock_guard lock(Facts().mutex);
    return Facts().platform;
}

void Platform::SetPlatform(RuntimePlatform platform) {
    std::lock_guard lock(Facts().mutex);
    Facts().platform = platform;
}

bool Platform::isEditor() {
    // The value is read once under the lock, so the three comparisons see the same platform even
    // if another thread changes it.
    const RuntimePlatform p = platform();
    return p == RuntimePlatform::OSXEditor || p == RuntimePlatform::WindowsEditor || p == RuntimePlatform::LinuxEditor;
}

bool Platform::isMobilePlatform() {
    const RuntimePlatform p = platform();
    return p == RuntimePlatform::Android || p == RuntimePlatform::IPhonePlayer;
}

// Defines a getter and setter pair for a plain text member. The getter returns a copy made while
// the lock is held, so a later setter cannot alter what the caller has.
#define ENGINE_PLATFORM_TEXT_FACT(Getter, Setter, member)    \
    std::string Platform::Getter() {                         \
        std::lock_guard lock(Facts().mutex);                 \
        return Facts().member;                               \
    }                                                        \
    void Platform::Setter(std::string value) {               \
        std::lock_guard lock(Facts().mutex);                 \
        Facts().member = std::move(value);                   \
    }

ENGINE_PLATFORM_TEXT_FACT(version, SetVersion, version)
ENGINE_PLATFORM_TEXT_FACT(productName, SetProductName, productName)
ENGINE_PLATFORM_TEXT_FACT(companyName, SetCompanyName, companyName)
ENGINE_PLATFORM_TEXT_FACT(identifier, SetIdentifier, identifier)

#undef ENGINE_PLATFORM_TEXT_FACT

// Facts read from the machine once, on first use.
#define ENGINE_PLATFORM_MACHINE_FACT(Getter, Setter, member, reader) \
    std::string Platform::Getter() {                                 \
        std::lock_guard lock(Facts().mutex);                         \
        if (!Facts().member) Facts().member = reader;                \
        return *Facts().member;                                      \
    }                                                                \
    void Platform::Setter(std::string value) {                       \
        std::lock_guard lock(Facts().mutex);                         \
        Facts().member = std::move(value);                           \
    }

ENGINE_PLATFORM_MACHINE_FACT(deviceUniqueIdentifier, SetDeviceUniqueIdentifier, deviceId,
                             MakeDeviceId(Facts().machineIdFile))
ENGINE_PLATFORM_MACHINE_FACT(deviceName, SetDeviceName, deviceName, HostName())
ENGINE_PLATFORM_MACHINE_FACT(deviceModel, SetDeviceModel, deviceModel, Model())
ENGINE_PLATFORM_MACHINE_FACT(operatingSystem, SetOperatingSystem, operatingSystem, OsText())

#undef ENGINE_PLATFORM_MACHINE_FACT

void Platform::SetMachineIdFile(std::string path) {
    std::lock_guard lock(Facts().mutex);
    Facts().machineIdFile = std::move(path);
    // The cached id came from the previous file, so it is dropped and derived again on the next
    // request. An id given through SetDeviceUniqueIdentifier is dropped too.
    Facts().deviceId.reset();
}

// Reads LANG on the first call and keeps the result, so later changes to the variable go unseen
// until Reset. An unset variable leads to English.
SystemLanguage Platform::systemLanguage() {
    std::lock_guard lock(Facts().mutex);
    if (!Facts().language) {
        const char* lang = std::getenv("LANG");
        Facts().language = LanguageFromLocale(lang != nullptr ? lang : "");
    }
    return *Facts().language;
}

void Platform::SetSystemLanguage(SystemLanguage language) {
    std::lock_guard lock(Facts().mutex);
    Facts().language = language;
}

// Maps a locale name to a language: "pt_BR.UTF-8" is cut at the underscore and "pt" gives
// Portuguese. "C.UTF-8" becomes "c", which matches no entry and gives English, so the result is
// never Unknown.
SystemLanguage Platform::LanguageFromLocale(std::string_view locale) {
    // "ll_CC.encoding@modifier": the language, then the country for the two Chinese scripts.
    const size_t languageEnd = locale.find_first_of("_-.@");
    const std::string language = Lower(locale.substr(0, languageEnd));
    if (language == "zh") {
        // For "zh_TW.UTF-8" this takes "tw". A bare "zh" has no separator, and npos + 1 would wrap
        // to 0 and read the language again as the country, hence the test. With a separator at the
        // very end, substr starts at the text's length, which is allowed and gives empty text.
        const std::string rest = languageEnd == std::string_view::npos ? "" : Lower(locale.substr(languageEnd + 1, 2));
        if (rest == "cn" || rest == "sg") return SystemLanguage::ChineseSimplified;
        if (rest == "tw" || rest == "hk" || rest == "mo") return SystemLanguage::ChineseTraditional;
        return SystemLanguage::Chinese;
    }
    for (const LocaleLanguage& entry : LocaleLanguages) {
        if (entry.code == language) return entry.language;
    }
    return SystemLanguage::English;
}

NetworkReachability Platform::internetReachability() {
    std::lock_guard lock(Facts().mutex);
    return Facts().reachability;
}

void Platform::SetInternetReachability(NetworkReachability reachability) {
    std::lock_guard lock(Facts().mutex);
    Facts().reachability = reachability;
}

void Platform::OpenURL(std::string_view url) {
    {
        // The inner block releases the lock before the URL is logged, so log listeners run without
        // this function holding it.
        std::lock_guard lock(Facts().mutex);
        Facts().openedURLs.emplace_back(url);
    }
    Debug::Log("[Platform] OpenURL " + std::string(url));
}

std::vector<std::string> Platform::openedURLs() {
    std::lock_guard lock(Facts().mutex);
    return Facts().openedURLs;
}

void Platform::Vibrate() {
    std::lock_guard lock(Facts().mutex);
    ++Facts().vibrations;
}

int Platform::vibrationCount() {
    std::lock_guard lock(Facts().mutex);
    return Facts().vibrations;
}

// Puts back the starting values and forgets the cached facts, so the next getters read the machine
// and LANG again. The device id file stays on disk, so a stored id comes back unchanged.
void Platform::Reset() {
    PlatformState& s = Facts();
    std::lock_guard lock(s.mutex);
    s.platform = RuntimePlatform::LinuxPlayer;
    s.version = "1.0.0";
    s.productName = "vesk";
    s.companyName = "Vesk";
    s.identifier = "com.vesk.client";
    s.language.reset();
    s.deviceId.reset();
    s.machineIdFile = DefaultMachineIdFile;
    s.deviceName.reset();
    s.deviceModel.reset();
    s.operatingSystem.reset();
    s.reachability = NetworkReachability::ReachableViaLocalAreaNetwork;
    s.openedURLs.clear();
    s.vibrations = 0;
}

std::string_view ToString(RuntimePlatform platform) {
    switch (platform) {
        case RuntimePlatform::OSXEditor: return "OSXEditor";
        case RuntimePlatform::OSXPlayer: return "OSXPlayer";
        case RuntimePlatform::WindowsPlayer: return "WindowsPlayer";
        case RuntimePlatform::WindowsEditor: return "WindowsEditor";
        case RuntimePlatform::IPhonePlayer: return "IPhonePlayer";
        case RuntimePlatform::Android: return "Android";
        case RuntimePlatform::LinuxPlayer: return "LinuxPlayer";
        case RuntimePlatform::LinuxEditor: return "LinuxEditor";
        case RuntimePlatform::WebGLPlayer: return "WebGLPlayer";
    }
    // Reached for a value that matches no enumerator, such as one cast from an integer.
    return "Unknown";
}

std::string_view ToString(SystemLanguage language) {
    // Indexed by the enum's numeric value, so the order must follow SystemLanguage exactly: index
    // 0 is Afrikaans and 42 is Unknown. A language added to the enum needs its name at the same
    // position.
    static constexpr std::array<std::string_view, 43> Names = {
        "Afrikaans", "Arabic",    "Basque",     "Belarusian", "Bulgarian", "Catalan",   "Chinese",
        "Czech",     "Danish",    "Dutch",      "English",    "Estonian",  "Faroese",   "Finnish",
        "French",    "German",    "Greek",      "Hebrew",     "Hugarian",  "Icelandic", "Indonesian",
        "Italian",   "Japanese",  "Korean",     "Latvian",    "Lithuanian", "Norwegian", "Polish",
        "Portuguese", "Romanian", "Russian",    "SerboCroatian", "Slovak", "Slovenian", "Spanish",
        "Swedish",   "Thai",      "Turkish",    "Ukrainian",  "Vietnamese", "ChineseSimplified",
        "ChineseTraditional", "Unknown"};
    // A negative value would convert to a very large size_t, so the single upper bound check
    // covers both ends.
    const auto index = static_cast<size_t>(language);
    return index < Names.size() ? Names[index] : "Unknown";
}

}  // namespace Engine
