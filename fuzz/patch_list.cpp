// The login road's patch list "patch.json": the remote one as the analysis reads it from the
// server, the local one as the device keeps it (read from its file), each analysed against the
// other kind's sample list over a small device folder of bundle files, as PATCH_ANALISYS does,
// and the local list then updated and written as a verified download does. The first line names
// the kind ("remote", "local").
#include "boot/patch/ABPatch.h"
#include "boot/patch/PatchJson.h"
#include "core/assets/ABConfig.h"
#include "core/assets/ABUtil.h"
#include "engine/asset/Md5.h"
#include "engine/platform/Paths.h"
#include "fuzz/FuzzSupport.h"

#include <array>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace {

const std::array<std::string, 2> Kinds = {"remote", "local"};

std::filesystem::path Device() { return AB::ABConfig::localSavePath() / AB::ABConfig::localSaveFolder; }

PatchData Entry(const std::string& name, const std::string& bytes) {
    return {"bundles", name, Engine::Md5::Hex(bytes), "h2", static_cast<std::int32_t>(bytes.size())};
}

// Two bundles on the device, one of them as the sample lists name it; the other differs.
PatchJson SampleDevice() {
    std::filesystem::remove_all(Device());
    std::filesystem::create_directories(Device());
    const std::string a = "bundle a", b = "bundle b";
    Fuzz::WriteFile(Device() / "a", {reinterpret_cast<const std::uint8_t*>(a.data()), a.size()});
    Fuzz::WriteFile(Device() / "b", {reinterpret_cast<const std::uint8_t*>(b.data()), b.size()});
    return PatchJson{{{Entry("a", a), Entry("b", "another b"), Entry("c", "bundle c")}}};
}

void Initialize() {
    Engine::Paths::SetPersistentDataPath((Fuzz::Scratch() / "persistent").string());
}

int TestOneInput(const uint8_t* data, size_t size) {
    const Fuzz::Split split = Fuzz::SplitKind({data, size}, Kinds);
    const PatchJson sample = SampleDevice();
    std::optional<PatchJson> local;
    PatchJson remote = sample;
    if (split.kind == 0) {
        const auto read = PatchJson::Parse(Fuzz::Text(split.bytes));
        if (!read) return 0;
        remote = *read;
        local = sample;
        AB::ABPatch::WriteLocalList(sample);
    } else {
        Fuzz::WriteFile(AB::ABUtil::LocalPatchListPath(), split.bytes);
        local = AB::ABUtil::LoadJson(AB::ABUtil::LocalPatchListPath());
    }
    const auto patch = std::make_shared<AB::ABPatch>(local, remote);
    if (!patch->Analyse()) return 0;
    for (int i = 0; i < patch->downLoadCount(); ++i) (void)patch->Get(i)->bundleName;
    // A verified download records its entry and rewrites the list.
    if (!patch->localPatchJson) patch->localPatchJson.emplace();
    if (const auto* entries = remote.GetList(); entries && !entries->empty()) patch->localPatchJson->UpdateData(entries->front());
    AB::ABPatch::WriteLocalList(*patch->localPatchJson);
    (void)AB::ABUtil::LoadJson(AB::ABUtil::LocalPatchListPath());
    return 0;
}

const Fuzz::Registration registration{"patch_list", Initialize, TestOneInput};

}  // namespace
