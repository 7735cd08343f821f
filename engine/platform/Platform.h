#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Engine {

// The original engine's platform numbering.
enum class RuntimePlatform {
    OSXEditor = 0,
    OSXPlayer = 1,
    WindowsPlayer = 2,
    WindowsEditor = 7,
    IPhonePlayer = 8,
    Android = 11,
    LinuxPlayer = 13,
    LinuxEditor = 16,
    WebGLPlayer = 17,
};

// The original engine's language numbering ("Hugarian" spelled as it spells it).
enum class SystemLanguage {
    Afrikaans = 0, Arabic = 1, Basque = 2, Belarusian = 3, Bulgarian = 4, Catalan = 5, Chinese = 6,
    Czech = 7, Danish = 8, Dutch = 9, English = 10, Estonian = 11, Faroese = 12, Finnish = 13,
    French = 14, German = 15, Greek = 16, Hebrew = 17, Hugarian = 18, Hungarian = 18, Icelandic = 19,
    Indonesian = 20, Italian = 21, Japanese = 22, Korean = 23, Latvian = 24, Lithuanian = 25,
    Norwegian = 26, Polish = 27, Portuguese = 28, Romanian = 29, Russian = 30, SerboCroatian = 31,
    Slovak = 32, Slovenian = 33, Spanish = 34, Swedish = 35, Thai = 36, Turkish = 37, Ukrainian = 38,
    Vietnamese = 39, ChineseSimplified = 40, ChineseTraditional = 41, Unknown = 42,
};

enum class NetworkReachability {
    NotReachable = 0,
    ReachableViaCarrierDataNetwork = 1,
    ReachableViaLocalAreaNetwork = 2,
};

// Facts about the app and the device. Headless defaults describe this machine; every fact is
// settable so tests can take the phone-only paths. Callable from any thread.
class Platform {
public:
    static RuntimePlatform platform();  // LinuxPlayer unless set
    static void SetPlatform(RuntimePlatform platform);
    static bool isEditor();
    static bool isMobilePlatform();  // Android and iOS

    static std::string version();  // "1.0.0" unless set
    static void SetVersion(std::string version);
    static std::string productName();
    static void SetProductName(std::string name);
    static std::string companyName();
    static void SetCompanyName(std::string name);
    static std::string identifier();
    static void SetIdentifier(std::string identifier);

    // From LANG unless set: "ko_KR.UTF-8" is Korean; an unknown or missing locale is English.
    static SystemLanguage systemLanguage();
    static void SetSystemLanguage(SystemLanguage language);
    static SystemLanguage LanguageFromLocale(std::string_view locale);

    // Stable for this machine: a hash of /etc/machine-id salted with the app's name (so the
    // raw id never leaves the machine), else a random id kept in the persistent data folder.
    static std::string deviceUniqueIdentifier();
    static void SetDeviceUniqueIdentifier(std::string id);
    // Where the machine id is read from (tests point it at a missing file for the fallback).
    static void SetMachineIdFile(std::string path);
    static std::string deviceName();       // the host name
    static void SetDeviceName(std::string name);
    static std::string deviceModel();
    static void SetDeviceModel(std::string model);
    static std::string operatingSystem();  // e.g. "Linux 6.1.0-18-amd64 Debian GNU/Linux 12 (bookworm)"
    static void SetOperatingSystem(std::string text);

    static NetworkReachability internetReachability();  // the local network unless set
    static void SetInternetReachability(NetworkReachability reachability);

    // Recorded only: nothing is launched and no shell ever sees the text.
    static void OpenURL(std::string_view url);
    static std::vector<std::string> openedURLs();
    static void Vibrate();
    static int vibrationCount();

    // Every fact back to its headless default; the records emptied.
    static void Reset();
};

std::string_view ToString(RuntimePlatform platform);
std::string_view ToString(SystemLanguage language);

}  // namespace Engine
