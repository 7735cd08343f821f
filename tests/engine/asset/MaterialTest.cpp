/*
 * Checks that materials behave as independent values once copied, however the copy was made, and
 * how properties of different kinds share a name. Seen is a snapshot of what can be read from a
 * material, Authored builds the starting material, and Writes lists single changes. The main test
 * applies each change to one side of a copy and compares snapshots: the written side must differ
 * and the other must not. A new kind of property needs a field in Seen, a value in Read and a case
 * in Writes to be covered.
 */
#include "engine/asset/Material.h"

#include "engine/asset/Texture2D.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace MaterialTestLocal {

namespace {

using Engine::Color;
using Engine::Material;
using Engine::Texture;
using Engine::Vector2;
using Engine::Vector4;

// Everything a reader can see of the properties the cases below touch.
struct Seen {
    float gloss;
    Color tint;
    Vector4 wind;
    // Compared by pointer: two textures with equal pixels count as different, so a copied material
    // has to share the texture object.
    std::shared_ptr<Texture> main;
    Vector2 offset;
    Vector2 scale;
    std::vector<std::string> keywords;
    std::vector<std::string> textures;

    // Compares member by member, so a field added later takes part without further work. Floats
    // must match exactly.
    bool operator==(const Seen&) const = default;
};

// The values fill Seen by position, so their order has to follow its fields.
Seen Read(const Material& m) {
    return {m.GetFloat("_Gloss"),          m.GetColor("_Tint"),          m.GetVector("_Wind"),
            m.GetTexture("_MainTex"),      m.GetTextureOffset("_MainTex"), m.GetTextureScale("_MainTex"),
            m.shaderKeywords(),            m.GetTexturePropertyNames()};
}

std::shared_ptr<Texture> Image(std::string name) { return std::make_shared<Engine::Texture2D>(2, 2, std::move(name)); }

// The texture scale is left unset, so that the scale case starts from the default, and _RIM is
// switched on to give the keyword-off case something to remove.
std::shared_ptr<Material> Authored() {
    auto m = std::make_shared<Material>("Mat_Uniform", "Vesk Shader/Player/Parts");
    m->SetFloat("_Gloss", 0.25f);
    m->SetColor("_Tint", Color(0.1f, 0.2f, 0.3f, 1.0f));
    m->SetVector("_Wind", Vector4(1.0f, 2.0f, 3.0f, 4.0f));
    m->SetTexture("_MainTex", Image("Uniform_A"));
    m->SetTextureOffset("_MainTex", Vector2(0.5f, 0.0f));
    m->EnableKeyword("_RIM");
    return m;
}

struct WriteCase {
    const char* what;
    std::function<void(Material&)> write;
};

// Each write must change something that Read sees on an Authored material, or the check that the
// written copy differs fails. The new slot, for instance, shows up through the list of texture
// names.
const std::vector<WriteCase>& Writes() {
    static const std::vector<WriteCase> cases = {
        {"a float", [](Material& m) { m.SetFloat("_Gloss", 0.75f); }},
        {"a colour", [](Material& m) { m.SetColor("_Tint", Color(1.0f, 0.0f, 0.0f, 1.0f)); }},
        {"a vector", [](Material& m) { m.SetVector("_Wind", Vector4(9.0f, 9.0f, 9.0f, 9.0f)); }},
        {"a texture", [](Material& m) {
             // Static, so that each call sets the same object. The write runs on several materials
             // whose snapshots are compared at the end, and a new texture per call would make them
             // differ.
             static const std::shared_ptr<Texture> other = Image("Uniform_B");
             m.SetTexture("_MainTex", other);
         }},
        {"an offset", [](Material& m) { m.SetTextureOffset("_MainTex", Vector2(0.0f, 0.5f)); }},
        {"a scale", [](Material& m) { m.SetTextureScale("_MainTex", Vector2(2.0f, 2.0f)); }},
        {"a new texture slot", [](Material& m) { m.SetTextureScale("_BumpMap", Vector2(2.0f, 2.0f)); }},
        {"a keyword on", [](Material& m) { m.EnableKeyword("_GLOW"); }},
        {"a keyword off", [](Material& m) { m.DisableKeyword("_RIM"); }},
    };
    return cases;
}

TEST(Material, AWriteToACopyOrItsOriginalReachesOnlyTheOneWritten) {
    for (const WriteCase& c : Writes()) {
        SCOPED_TRACE(c.what);
        const auto original = Authored();
        const Seen before = Read(*original);

        const auto copy = Engine::Instantiate(original);
        c.write(*copy);
        EXPECT_EQ(Read(*original), before);
        EXPECT_NE(Read(*copy), before);

        // The other way: the original written after a copy was made.
        const auto kept = Engine::Instantiate(original);
        // The copy was taken before this write, so it must still show the old state even if the
        // two share storage until one is written.
        c.write(*original);
        EXPECT_EQ(Read(*kept), before);

        // A copy of a copy, and the properties copied from one material to another.
        Material other(std::make_shared<Engine::Shader>("Other"), "Other");
        // Shader and name differ on purpose; Seen holds neither, so only the copied properties are
        // compared.
        other.CopyPropertiesFromMaterial(*kept);
        const auto again = Engine::Instantiate(kept);
        c.write(other);
        EXPECT_EQ(Read(*kept), before);
        EXPECT_EQ(Read(*again), before);
        // Both started from the same state and received the same write, one directly and one after
        // the property copy, so they must agree again.
        EXPECT_EQ(Read(other), Read(*original));
    }
}

TEST(Material, KindsKeepTheirOwnValuesUnderOneName) {
    Material m("M", "S");
    // These fractions are exact in binary, so the comparisons below need no tolerance.
    m.SetColor("_Main", Color(0.5f, 0.25f, 0.125f, 1.0f));
    m.SetFloat("_Main", 3.0f);
    m.SetTexture("_Main", Image("T"));
    EXPECT_EQ(m.GetFloat("_Main"), 3.0f);
    EXPECT_EQ(m.GetColor("_Main"), Color(0.5f, 0.25f, 0.125f, 1.0f));
    // No vector of that name: the colour is read as one.
    EXPECT_EQ(m.GetVector("_Main"), Vector4(0.5f, 0.25f, 0.125f, 1.0f));
    // From here the name has a vector of its own, which wins over the colour for GetVector and
    // leaves the colour as it was.
    m.SetVector("_Main", Vector4(1.0f, 1.0f, 1.0f, 1.0f));
    EXPECT_EQ(m.GetVector("_Main"), Vector4(1.0f, 1.0f, 1.0f, 1.0f));
    EXPECT_EQ(m.GetColor("_Main"), Color(0.5f, 0.25f, 0.125f, 1.0f));
    EXPECT_TRUE(m.HasProperty("_Main"));
    EXPECT_FALSE(m.HasProperty("_Other"));
    // Reading an unset name gives a default: zero for a float, but one for a texture scale.
    EXPECT_EQ(m.GetFloat("_Other"), 0.0f);
    EXPECT_EQ(m.GetTextureScale("_Other"), Vector2(1.0f, 1.0f));
}

TEST(Material, TexturePropertyNamesComeInNameOrderWhateverTheOrderSet) {
    Material m("M", "S");
    // Even a zero offset creates the slot, so setting a default value is enough to make the name
    // appear.
    for (const char* name : {"_SubTex1", "_BumpMap", "_MainTex", "_A", "_SubTex0"}) m.SetTextureOffset(name, {});
    // "_0" would sort before "_A"; its absence from the list shows that float names are kept out.
    m.SetFloat("_0", 1.0f);
    EXPECT_EQ(m.GetTexturePropertyNames(),
              (std::vector<std::string>{"_A", "_BumpMap", "_MainTex", "_SubTex0", "_SubTex1"}));
}

}  // namespace

}  // namespace MaterialTestLocal
