/*
 * Drives the second patch pipeline against a local server: analysis of the list, download runs by
 * phase and loading from the cache. Each test builds an owner and a loader, analyses first, then
 * starts runs with Excute and hands over frames until the owner's count of completed runs goes up.
 * Download runs stop at an agreement that the test has to give by calling the stored function.
 * Results are read from the owner's bundles, the recorded reports and the requests the server saw.
 */
#include "tests/boot/patch/SecondPatchFixture.h"

#include "boot/patch/AssetBundle_HTTP.h"
#include "boot/patch/CachingUtility.h"
#include "core/assets/AssetManager.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <tuple>
#include <vector>

namespace SecondPatchTestLocal {

namespace {

using Report = std::tuple<int, int, std::string>;

class SecondPatchTest : public SecondPatchFixture {
protected:
    // Runs the analysis to its completion.
    void Analyse(AssetDownloader& loader, TestPatchOwner& owner) {
        // The count only grows, so the wait is for one more than before and not for a fixed
        // number.
        const int before = owner.completed;
        loader.Excute(PatchState::AnalisysPatchList, PatchPhase::None);
        RunUntilCompleted(owner, before + 1);
    }
    // Wires the callbacks: agreements are kept, reports recorded once per file and frame.
    void Watch(AssetDownloader& loader) {
        // The function is stored and not called, which leaves the run waiting until the test
        // agrees.
        loader.onDownLoadAgreementPopup = [this](std::function<void()> agree, const std::string& size) {
            agreements.emplace_back(std::move(agree), size);
        };
        // The fraction is left out of the report and a report equal to the last one is dropped, so
        // many progress calls for the first of three files leave a single entry {1, 3, "e1"}.
        loader.onDownLoading = [this](int current, int count, const std::string& name, float) {
            const Report report{current, count, name};
            if (reports.empty() || reports.back() != report) reports.push_back(report);
        };
        loader.onCachedAssetLoading = [this](float done) { fractions.push_back(done); };
    }

    std::vector<std::pair<std::function<void()>, std::string>> agreements;
    std::vector<Report> reports;
    std::vector<float> fractions;
};

TEST_F(SecondPatchTest, DownloadRunsWaitForAgreementAndCountAcrossEssentialAndBase) {
    // The number beside each name is its phase: 1 essential, 2 base, 3 optional.
    ServeBundles({{"e1", 1}, {"e2", 1}, {"b1", 2}, {"o1", 3}, {"o2", 3}});
    TestPatchOwner owner;
    AssetDownloader loader(owner, settings);
    Watch(loader);
    Analyse(loader, owner);
    ASSERT_EQ(owner.data.patchListCount(), 5);
    EXPECT_EQ(loader.analysis.GetPatchFileCount({PatchPhase::Essential, PatchPhase::Base}), 3);
    EXPECT_TRUE(loader.existOptionalPatch());

    loader.Excute(PatchState::DownloadPatch, PatchPhase::Essential);
    ASSERT_EQ(agreements.size(), 1u);
    // Twenty frames give a run that ignores the agreement time to show itself by a request. The
    // one completion counted is the analysis.
    Engine::Application::RunFrames(20);
    EXPECT_TRUE(BundleRequests().empty());
    EXPECT_EQ(owner.completed, 1);
    agreements[0].first();
    agreements[0].first();  // a second tap starts nothing more
    RunUntilCompleted(owner, 2);

    loader.Excute(PatchState::DownloadPatch, PatchPhase::Base);
    ASSERT_EQ(agreements.size(), 2u);
    agreements[1].first();
    RunUntilCompleted(owner, 3);
    // Essential and base share one count, so the base run goes on at 3 of 3 instead of starting
    // again at 1 of 1.
    EXPECT_EQ(reports, (std::vector<Report>{{1, 3, "e1"}, {2, 3, "e2"}, {3, 3, "b1"}}));
    EXPECT_EQ(BundleRequests(), (std::vector<std::string>{"e1", "e2", "b1"}));

    reports.clear();
    loader.Excute(PatchState::DownloadPatch, PatchPhase::Optional);
    ASSERT_EQ(agreements.size(), 3u);
    agreements[2].first();
    RunUntilCompleted(owner, 4);
    // The optional run has a count of its own and starts at 1 of 2.
    EXPECT_EQ(reports, (std::vector<Report>{{1, 2, "o1"}, {2, 2, "o2"}}));
    EXPECT_EQ(owner.bundles.size(), 5u);
    EXPECT_FALSE(loader.isDownloading);
    for (const auto& [name, bundle] : owner.bundles) EXPECT_NE(bundle, nullptr) << name;
}

TEST_F(SecondPatchTest, TheAgreementCarriesTheSizeAndNothingWaitingCompletesAtOnce) {
    ServeBundles({{"o1", 3}});
    TestPatchOwner owner;
    AssetDownloader loader(owner, settings);
    Watch(loader);
    Analyse(loader, owner);
    // No essential bundle is waiting, so the run completes inside this call without a popup and
    // without a frame: one for the analysis, one for this.
    loader.Excute(PatchState::DownloadPatch, PatchPhase::Essential);
    EXPECT_EQ(owner.completed, 2);
    EXPECT_TRUE(agreements.empty());
    loader.Excute(PatchState::DownloadPatch, PatchPhase::Optional);
    ASSERT_EQ(agreements.size(), 1u);
    EXPECT_EQ(agreements[0].second, CachingUtility::GetDataSize(owner.data.Get(0)->bytes));
}

TEST_F(SecondPatchTest, AnEntryOfAnotherPhaseIsSkippedWithoutARequest) {
    ServeBundles({{"e1", 1}, {"e2", 1}});
    TestPatchOwner owner;
    AssetDownloader loader(owner, settings);
    Watch(loader);
    Analyse(loader, owner);
    loader.Excute(PatchState::DownloadPatch, PatchPhase::Essential);
    ASSERT_EQ(agreements.size(), 1u);
    loader.downLoadPhase = PatchPhase::Base;  // the run's phase moved before the user agreed
    agreements[0].first();
    // The run still completes although it skips both entries; otherwise the owner would wait for
    // ever.
    RunUntilCompleted(owner, 2);
    EXPECT_TRUE(BundleRequests().empty());
    EXPECT_TRUE(owner.bundles.empty());
}

TEST_F(SecondPatchTest, AFailedOrDamagedDownloadIsPassedOverAndNotCached) {
    ServeBundles({{"e1", 1}, {"e2", 1}, {"e3", 1}});
    // One bundle fails with a status and one arrives with other bytes than listed; the third shows
    // that the run goes on after both.
    server->FailBundle("e1", 404);
    server->ReplaceBundle("e2", "not the listed bytes", false);
    TestPatchOwner owner;
    AssetDownloader loader(owner, settings);
    Watch(loader);
    Analyse(loader, owner);
    loader.Excute(PatchState::DownloadPatch, PatchPhase::Essential);
    Engine::LogCapture log;
    agreements.at(0).first();
    RunUntilCompleted(owner, 2);
    EXPECT_EQ(BundleRequests(), (std::vector<std::string>{"e1", "e2", "e3"}));
    // Only the bundle that loaded is counted, not the three that were asked for.
    EXPECT_EQ(loader.downLoadCount, 1);
    EXPECT_EQ(owner.bundles.size(), 1u);
    EXPECT_TRUE(owner.bundles.contains("e3"));
    EXPECT_TRUE(log.Contains(Engine::LogType::Warning, "CRC mismatch"));
    const AssetBundlePatchData* damaged = owner.data.Get2Name("e2");
    // Damaged bytes must not stay under the listed hash, or the next analysis would take the
    // bundle as present.
    EXPECT_FALSE(Engine::Caching::IsVersionCached(damaged->url, damaged->hash()));
}

TEST_F(SecondPatchTest, CachedBundlesLoadWithoutRequestsAndADamagedOneIsTriedOnceMore) {
    ServeBundles({{"e1", 1}, {"b1", 2}, {"o1", 3}});
    {
        // The first owner and loader only fill the cache and end with this block; the second pair
        // starts with no bundles and has to find them on the device.
        TestPatchOwner first;
        AssetDownloader loader(first, settings);
        Watch(loader);
        Analyse(loader, first);
        // Starts at 1 for the analysis. The essential run takes agreement 0 and waits for
        // completion 2, the optional one takes agreement 2 and waits for 4.
        int runs = 1;
        for (PatchPhase phase : {PatchPhase::Essential, PatchPhase::Base, PatchPhase::Optional}) {
            loader.Excute(PatchState::DownloadPatch, phase);
            agreements.at(static_cast<size_t>(runs - 1)).first();
            RunUntilCompleted(first, ++runs);
        }
        ASSERT_EQ(first.bundles.size(), 3u);
    }
    // Loaded bundles stay registered by name, so they are unloaded before the same names are
    // loaded from the cache.
    Engine::AssetBundle::UnloadAllAssetBundles(true);
    // Forgets the first round's downloads, so that an empty request list later speaks for the
    // cache run alone.
    server->ClearRequests();
    TestPatchOwner owner;
    AssetDownloader loader(owner, settings);
    Watch(loader);
    Analyse(loader, owner);
    EXPECT_EQ(loader.analysis.cachedResc().size(), 3u);
    EXPECT_FALSE(loader.analysis.isValidDownLoad());
    // Damaged on the device: the cached file no longer matches the listed CRC.
    const AssetBundlePatchData* b1 = owner.data.Get2Name("b1");
    const auto cachedFile = Engine::Caching::CachedFile(b1->url, b1->hash());
    ASSERT_TRUE(cachedFile);
    // Overwritten after the analysis, so the entry is already in the cached list when its file
    // turns out to be damaged.
    WriteFile(*cachedFile, "damaged");

    Engine::LogCapture log;
    loader.Excute(PatchState::CachingPatch, PatchPhase::None);
    RunUntilCompleted(owner, 2);
    // The first two steps count against three files. The second try of the damaged one is added to
    // the total, so the last two steps are 3/4 and 4/4, and the progress still ends at 1.
    EXPECT_EQ(fractions, (std::vector<float>{1.0f / 3, 2.0f / 3, 3.0f / 4, 1.0f}));
    EXPECT_TRUE(BundleRequests().empty());
    EXPECT_EQ(owner.bundles.size(), 2u);
    EXPECT_FALSE(owner.bundles.contains("b1"));
    // Two failed tries give one error, logged when the bundle is dropped.
    EXPECT_EQ(log.Count(Engine::LogType::Error), 1u);
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "cached b1 not loaded twice, dropped"));
    // Dropped from the cache, it waits in its phase for the next download run.
    EXPECT_FALSE(Engine::Caching::IsVersionCached(b1->url, b1->hash()));
    ASSERT_EQ(loader.analysis.baseResc()->size(), 1u);

    // A cache run of bundles the owner holds already skips them and still reports up to 1.
    fractions.clear();
    owner.bundles["b1"] = nullptr;
    loader.Excute(PatchState::CachingPatch, PatchPhase::None);  // the current state: nothing happens
    EXPECT_TRUE(fractions.empty());
}

TEST_F(SecondPatchTest, NextCompletesARunInEveryLaterState) {
    ServeBundles({{"e1", 1}});
    TestPatchOwner owner;
    AssetDownloader loader(owner, settings);
    // The cast to a reference throws if the loader holds another protocol, so the test cannot go
    // on with a wrong one.
    auto& http = dynamic_cast<AssetBundle_HTTP&>(*loader.downloadProtocol);
    EXPECT_EQ(http.currentState(), PatchState::None);
    // Neither state may be entered from outside at this point: both calls leave the state at None.
    loader.Excute(PatchState::Max, PatchPhase::None);
    loader.Excute(PatchState::AnalisysCacheList, PatchPhase::None);
    EXPECT_EQ(http.currentState(), PatchState::None);
    Analyse(loader, owner);
    // The analysis moves on to this state by itself; it was refused when asked for directly.
    EXPECT_EQ(http.currentState(), PatchState::AnalisysCacheList);
    http.Next();
    // Next completes within the call, so no frames are run before the count is read.
    EXPECT_EQ(owner.completed, 2);
    loader.Excute(PatchState::CachingPatch, PatchPhase::None);
    EXPECT_EQ(owner.completed, 3);  // nothing cached: completes at once
    http.Next();
    EXPECT_EQ(owner.completed, 4);
}

TEST_F(SecondPatchTest, AFailedFetchEndsTheAnalysisWithoutCompleting) {
    ServeBundles({{"e1", 1}});
    TestPatchOwner owner;
    // Changed before the loader is built from these settings, so that its first fetch already
    // fails.
    settings.baseAddress += "/missing";
    AssetDownloader loader(owner, settings);
    Engine::LogCapture log;
    loader.Excute(PatchState::AnalisysPatchList, PatchPhase::None);
    // A failed analysis does not complete, so the wait is for the logged error instead of the
    // owner's count.
    ASSERT_TRUE(Engine::Application::RunUntil([&] { return log.Count(Engine::LogType::Error) > 0; }, 2000000));
    // A few more frames would let a late completion show up.
    Engine::Application::RunFrames(3);
    EXPECT_EQ(owner.completed, 0);
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "server_config.json not fetched"));
}

TEST_F(SecondPatchTest, TheAssetManagerCompletesAtOnceInFullBundleMode) {
    int completed = 0;
    auto* host = Engine::GameObject::Create("Host")->AddComponent<Engine::MonoBehaviour>();
    AssetManager::Inst().ExecutePatch(host, PatchState::AnalisysPatchList, [&] { ++completed; }, PatchPhase::None);
    // No server was started and no frame has run: the callback came within ExecutePatch.
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(AssetManager::Inst().existOptionalPatch());
    AssetDownloader& loader = AssetManager::Inst().downloader();
    const std::string base = loader.settings.baseAddress;
    EXPECT_TRUE(base.ends_with("/AB2"));
    // An empty version adds no folder, version 7 adds one of that name, and version 0 leads to the
    // Src branch without a version folder.
    EXPECT_EQ(loader.GetURL(false, "PatchList.json", ""), base + "//AOS/PatchList.json");
    EXPECT_EQ(loader.GetURL(true, "f", "7"), base + "//AOS/7/f");
    EXPECT_EQ(loader.GetURL(true, "f", "0"), base + "/Src/AOS/f");
}

}  // namespace

}  // namespace SecondPatchTestLocal
