/*
 * Runs the Android settings writer on copies of a manifest, a resource XML and a JSON file, and
 * compares the written files byte for byte. The ids come from KsSDKSettings, so a test sets them
 * before it calls UpdateAndroidSettings, which reads the JSON before it touches the resource XML.
 * SetUp writes fresh copies for each test, and the tests replace or remove single files to reach
 * the error paths. The last test calls SetOrReplace alone, on a document in memory.
 */
#include "boot/sdk/KsSDKAndroidSettings.h"

#include <pugixml.hpp>
#include "tests/boot/sdk/SdkFixture.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace SdkTest {

namespace ManifestWriterTestLocal {

namespace {

using Vesk::Platform::KsSDKAndroidSettings;
namespace fs = std::filesystem;

const fs::path Fixtures = fs::path(VESK_SOURCE_DIR) / "tests/boot/sdk/fixtures";

// Binary mode keeps the CR LF pairs that the tests compare. A file that cannot be opened gives an
// empty string, so a missing file and an empty one look the same here.
std::string Read(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// Makes missing parent folders and replaces old content. The stream is a temporary, so the file is
// closed on return and can be read or removed at once.
void Write(const fs::path& path, const std::string& text) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

class ManifestWriter : public SdkFixture {
protected:
    void SetUp() override {
        SdkFixture::SetUp();
        assets_ = folder_.path() / "Assets";
        // The writer works in place, so it gets copies; the fixture files in the source tree stay
        // as they are.
        Write(Manifest(), Read(Fixtures / "AndroidManifest.xml"));
        Write(Xml(), Read(Fixtures / "google-services.xml"));
        Write(Json(), Read(Fixtures / "google-services.json"));
    }

    // Replaces the whole settings object, so a value not set here is back at its default.
    static void UseIds(const std::string& googleGameID, const std::string& facebookID) {
        KsSDKSettings settings;
        settings.googleGameID = googleGameID;
        settings.facebookID = facebookID;
        KsSDKSettings::Use(settings);
    }

    fs::path Manifest() const { return assets_ / KsSDKAndroidSettings::AndroidManifestFile; }
    fs::path Xml() const { return assets_ / KsSDKAndroidSettings::GoogleServicesXmlFile; }
    fs::path Json() const { return assets_ / KsSDKAndroidSettings::GoogleServicesJsonFile; }

    fs::path assets_;
};

TEST_F(ManifestWriter, WritesTheRowsInPlaceWithCrLfAndTwoSpaces) {
    UseIds("998877", "5566");
    Engine::LogCapture log;
    KsSDKAndroidSettings::UpdateAndroidSettings(assets_);
    const std::string expected =
        "<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n"
        "<manifest xmlns:android=\"http://schemas.android.com/apk/res/android\" package=\"com.vesk.sample\">\r\n"
        "  <application android:label=\"Sample\">\r\n"
        "    <activity android:name=\"com.vesk.engine.PlayerActivity\" />\r\n"
        "    <meta-data android:name=\"com.facebook.sdk.ApplicationId\" android:value=\"fb5566\" />\r\n"
        "    <meta-data android:name=\"keep.me\" android:value=\"1\" />\r\n"
        "    <meta-data android:name=\"com.google.android.gms.games.APP_ID\" android:value=\"\\u003998877\" />\r\n"
        "    <meta-data android:name=\"com.google.android.gms.appstate.APP_ID\" android:value=\"998877\" />\r\n"
        "    <meta-data android:name=\"BUILD_TYPE\" android:value=\"VeskEngine\" />\r\n"
        "  </application>\r\n"
        "</manifest>\r\n";
    EXPECT_EQ(Read(Manifest()), expected);
    const std::string resources = Read(Xml());
    // The sender id 998877 is the game id from the settings, and the entry named "other" shows
    // that unrelated entries are kept.
    EXPECT_EQ(resources,
              "<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n"
              "<resources>\r\n"
              "  <string name=\"project_id\" translatable=\"false\">vesk-sample</string>\r\n"
              "  <string name=\"other\">stays</string>\r\n"
              "  <string name=\"gcm_defaultSenderId\" translatable=\"false\">998877</string>\r\n"
              "  <string name=\"google_api_key\" translatable=\"false\">AIzaSECRETKEY</string>\r\n"
              "  <string name=\"google_app_id\" translatable=\"false\">1:1234:android:abcd</string>\r\n"
              "</resources>\r\n");
    // The googleApiKey line ends after the colon: the key stands in the XML but is left out of the
    // log.
    EXPECT_EQ(PushLogs(), (Lines{"[UpdateGoogleServices] googleID : 998877", "[UpdateGoogleServices] projectID : vesk-sample",
                                 "[UpdateGoogleServices] googleApiKey : ",
                                 "[UpdateGoogleServices] googleAppID : 1:1234:android:abcd"}));
    for (const auto& e : log.Entries()) EXPECT_EQ(e.message.find("AIzaSECRETKEY"), std::string::npos) << e.message;

    // A second run replaces every row it wrote: the files stay the same.
    KsSDKAndroidSettings::UpdateAndroidSettings(assets_);
    EXPECT_EQ(Read(Manifest()), expected);
    EXPECT_EQ(Read(Xml()), resources);
}

// An empty id skips its rows; it neither writes an empty value nor removes an old row, so fbOLD
// from the fixture survives. BUILD_TYPE needs no id and is still written.
TEST_F(ManifestWriter, EmptyIdsWriteOnlyTheBuildTypeAndNoSenderId) {
    UseIds("", "");
    KsSDKAndroidSettings::UpdateAndroidSettings(assets_);
    const std::string manifest = Read(Manifest());
    EXPECT_EQ(manifest.find("com.google.android.gms"), std::string::npos);
    EXPECT_NE(manifest.find("android:value=\"fbOLD\""), std::string::npos) << "an unwritten row keeps its old value";
    EXPECT_NE(manifest.find("BUILD_TYPE"), std::string::npos);
    EXPECT_EQ(Read(Xml()).find("gcm_defaultSenderId"), std::string::npos);
}

TEST_F(ManifestWriter, AManifestWithoutApplicationIsLeftAsItWas) {
    UseIds("1", "2");
    // The text has plain LF line ends, while the writer saves with CR LF, so even a save without
    // other changes would show up as a difference.
    const std::string original = "<?xml version=\"1.0\"?>\n<manifest>\n  <other />\n</manifest>\n";
    Write(Manifest(), original);
    Engine::LogCapture log;
    KsSDKAndroidSettings::UpdateAndroidSettings(assets_);
    EXPECT_EQ(Read(Manifest()), original);
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "Error parsing " + Manifest().string()));

    // A file that cannot be loaded gives a different message from one that loads but has no
    // application element.
    fs::remove(Manifest());
    KsSDKAndroidSettings::UpdateAndroidSettings(assets_);
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "Couldn't load " + Manifest().string()));
}

TEST_F(ManifestWriter, AnEmptyOrBrokenJsonStopsBeforeTheXml) {
    UseIds("1", "");
    const std::string original = Read(Xml());
    struct Case {
        const char* json;
        const char* line;
    };
    const Case cases[] = {{"", "[UpdateGoogleServices] jsonString error : "},
                          {"{\"project_info\": ", "[UpdateGoogleServices] jsonString error : not a JSON object"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        Write(Json(), c.json);
        // A resource file that cannot load would say so: the stop comes first.
        fs::remove(Xml());
        InProcessSdk::ClearCalls();
        KsSDKAndroidSettings::UpdateAndroidSettings(assets_);
        // The error is the only pushed line: the googleID line of a good run comes after the JSON
        // has been read.
        EXPECT_EQ(PushLogs(), (Lines{c.line}));
        EXPECT_FALSE(fs::exists(Xml()));
        Write(Xml(), original);
    }
}

TEST_F(ManifestWriter, TheManifestFolderIsMadeWhenMissing) {
    // This takes the source files away too, so the call makes the manifest's folder and then
    // reports that it could not load a file.
    fs::remove_all(assets_);
    Engine::LogCapture log;
    KsSDKAndroidSettings::UpdateAndroidSettings(assets_);
    EXPECT_TRUE(fs::is_directory(Manifest().parent_path()));
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "Couldn't load "));
}

TEST_F(ManifestWriter, SetOrReplaceMatchesTheNameByNamespaceNotByPrefix) {
    // The prefixes android and a stand for the same namespace U, and b stands for V. Only
    // a:name="x" on a meta-data element agrees with the new row in element, namespace and value,
    // so that row is replaced at its place; the b:name row, the row without a prefix and the
    // element c stay.
    pugi::xml_document doc;
    doc.load_string(R"(<root xmlns:android="U" xmlns:a="U" xmlns:b="V">)"
                    R"(<meta-data b:name="x"/><meta-data name="x"/><meta-data a:name="x" a:value="old"/><c a:name="x"/></root>)");
    // Owns the memory behind row, which is only a handle, so it has to outlive the call. It
    // declares no namespace; the android prefix gets its meaning from the root element of doc.
    pugi::xml_document scratch;
    pugi::xml_node row = scratch.append_child("meta-data");
    row.append_attribute("android:name") = "x";
    row.append_attribute("android:value") = "new";
    KsSDKAndroidSettings::SetOrReplace(doc.child("root"), row);
    std::ostringstream out;
    // Raw output adds no indentation or line breaks, so the result can be compared as one string.
    doc.save(out, "", pugi::format_raw | pugi::format_no_declaration);
    EXPECT_EQ(out.str(), R"(<root xmlns:android="U" xmlns:a="U" xmlns:b="V">)"
                         R"(<meta-data b:name="x"/><meta-data name="x"/><meta-data android:name="x" android:value="new"/>)"
                         R"(<c a:name="x"/></root>)");
}

}  // namespace

}  // namespace ManifestWriterTestLocal

}  // namespace SdkTest
