/*
 * Checks patch list entries and what is built on them without any server: values derived from an
 * entry, lookups in a list, reading a list from JSON, size texts, the bundle cache and the sorting
 * by phase. Plain tests work on entries made in memory by one helper. The cache tests run on a
 * persistent folder of their own and call ReadyCache before they store anything. What they store
 * under a url and hash then decides how later calls treat an entry.
 */
#include "boot/patch/AssetBundlePatchList.h"
#include "boot/patch/AssetDownloader.h"
#include "boot/patch/CachingUtility.h"
#include "boot/patch/PatchAnalisysManager.h"
#include "engine/asset/Caching.h"
#include "engine/log/Debug.h"

#include "tests/boot/PersistentFolder.h"

#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <vector>

namespace PatchEntriesTestLocal {

namespace {

using Engine::Hash128;

// Two different hashes of 32 lower-case hex digits, so an entry found by one cannot be mistaken
// for the other.
constexpr const char* HashA = "0123456789abcdef0123456789abcdef";
constexpr const char* HashB = "fedcba9876543210fedcba9876543210";

// Gives each entry the same crc, 7, and by default the same hash; a test that looks entries up by
// either must make them differ itself. The url ends in the name, so different names also get
// different cache keys.
AssetBundlePatchData Entry(const std::string& name, int phase, int bytes, const char* hash = HashA) {
    AssetBundlePatchData data;
    data.url = "http://127.0.0.1/AOS/" + name;
    data.name = name;
    data.phase = phase;
    data.bytes = bytes;
    data.fileHash = hash;
    data.crc = 7;
    return data;
}

TEST(PatchEntryTest, DerivedValuesFollowTheFields) {
    struct Case {
        const char* name;
        const char* fileName;
    };
    // Only a plain name gets the .abf ending. An empty name, one with a slash and the parent
    // folder each give an empty file name, so callers can tell that there is no file to touch.
    const Case cases[] = {{"ui_uiatlas", "ui_uiatlas.abf"}, {"", ""}, {"../up", ""}, {"a/b", ""}, {"..", ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AssetBundlePatchData data;
        data.name = c.name;
        EXPECT_EQ(data.fileName(), c.fileName);
    }
    AssetBundlePatchData data = Entry("tbl", 3, 10);
    data.obsolete = 1;
    data.dependencies = {"ui"};
    EXPECT_EQ(data.hash(), *Hash128::Parse(HashA));
    EXPECT_TRUE(data.isObsolete());
    // Phase 3 is the optional one; the number in the entry maps straight to the enum value.
    EXPECT_EQ(data.downLoadPhase(), PatchPhase::Optional);
    EXPECT_TRUE(data.onDependencie());
    // Text that is no hash gives an invalid hash instead of an error, so a caller has to ask
    // isValid before using it as a key.
    data.fileHash = "not a hash";
    EXPECT_FALSE(data.hash().isValid());
    EXPECT_FALSE(AssetBundlePatchData().isObsolete());
    EXPECT_FALSE(AssetBundlePatchData().onDependencie());
}

TEST(PatchEntryTest, LookupsByNameChecksumAndHash) {
    AssetBundlePatchList list;
    list.patchList = {Entry("ui", 1, 1, HashA), Entry("tbl", 2, 2, HashB)};
    // 4000000000 is above 2147483647, the largest signed 32-bit value, so the lookup finds it only
    // if the text is read as an unsigned number.
    list.patchList[1].crc = 4000000000u;
    EXPECT_EQ(list.Get(1)->name, "tbl");
    EXPECT_EQ(list.Get(2), nullptr);
    EXPECT_EQ(list.Get(-1), nullptr);
    EXPECT_EQ(list.Get2Name("tbl"), &list.patchList[1]);
    EXPECT_EQ(list.Get2Name("TBL"), nullptr);
    EXPECT_EQ(list.Get2CRC("4000000000"), &list.patchList[1]);
    EXPECT_EQ(list.Get2CRC("7"), &list.patchList[0]);
    // The text must be decimal digits alone. The first entry has crc 7, so a lenient reader that
    // skips the blank in the last text would wrongly return that entry.
    for (const char* bad : {"", "-7", "0x7", " 7"}) EXPECT_EQ(list.Get2CRC(bad), nullptr) << bad;
    // Hash lookup ignores letter case, unlike the name lookup above, but needs the full length: a
    // prefix finds nothing.
    EXPECT_EQ(list.Get2Hash("FEDCBA9876543210FEDCBA9876543210"), &list.patchList[1]);
    EXPECT_EQ(list.Get2Hash("fedcba"), nullptr);
}

// A number the entry's field cannot hold refuses the list: a float converted to an integer out of
// its range was undefined behaviour, and an integer out of range wrapped to another checksum.
TEST(PatchEntryTest, ANumberItsFieldCannotHoldRefusesTheList) {
    // Puts the given fields into a list of one entry, so each call tests only those fields.
    const auto read = [](const std::string& fields) {
        return AssetDownloader::ReadPatchList(R"([{"name":"ui",)" + fields + "}]");
    };
    // The largest values that fit: 4294967295 for the unsigned crc and 2147483647 for the signed
    // byte count. A negative phase is read as it stands.
    const auto list = read(R"("crc":4294967295,"bytes":2147483647,"phase":-1,"obsolete":1)");
    ASSERT_TRUE(list);
    EXPECT_EQ((*list)[0].crc, 4294967295u);
    EXPECT_EQ((*list)[0].bytes, 2147483647);
    EXPECT_EQ((*list)[0].phase, -1);
    EXPECT_TRUE((*list)[0].isObsolete());
    // A whole real is the number it names; null leaves the field as it was.
    const auto whole = read(R"("crc":3e3,"phase":1.0,"bytes":null)");
    ASSERT_TRUE(whole);
    EXPECT_EQ((*whole)[0].crc, 3000u);
    EXPECT_EQ((*whole)[0].phase, 1);
    EXPECT_EQ((*whole)[0].bytes, 0);

    Engine::LogCapture log;
    // Values just past a limit, such as 4294967296 for crc and 2147483648 for bytes, stand beside
    // fractions, a negative checksum, a number given as a string and numbers far out of range.
    const char* const bads[] = {R"("crc":-314159.653)", R"("crc":7.5)",      R"("crc":-1)",
                                R"("crc":4294967296)",  R"("bytes":2147483648)", R"("bytes":1e12)",
                                R"("phase":1.5)",       R"("phase":"1")",       R"("obsolete":999999999999999999990)",
                                R"("obsolete":2147483648)"};
    for (const char* bad : bads) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(read(bad));
    }
    // Each refused list logs exactly one error: ten texts, ten errors.
    EXPECT_EQ(log.Count(Engine::LogType::Error), std::size(bads));
    EXPECT_TRUE(log.Contains("[AssetDownloader] patch list not read : "));
}

TEST(PatchEntryTest, SizeTexts) {
    struct Case {
        std::int64_t bytes;
        const char* text;
    };
    // The unit changes above 1000 and not at 1024: 1000 stays in bytes, while 1001 / 1024 gives
    // 0.98KB. 1024000 / 1024 is exactly 1000, so it stays in KB and shows the thousands separator.
    // 2199023255552 is 2048 GB, past the largest unit, and falls back to plain bytes.
    const Case cases[] = {
        {0, "0bytes"},           {1000, "1000bytes"},        {1001, "0.98KB"},
        {2048, "2.00KB"},        {1024000, "1,000.00KB"},    {1048576, "1.00MB"},
        {1100000000, "1.02GB"},  {2199023255552, "2199023255552bytes"},
    };
    for (const Case& c : cases) EXPECT_EQ(CachingUtility::GetDataSize(c.bytes), c.text) << c.bytes;
    // 5 + 2000000000 + 2000000000 passes the 32-bit signed limit, so the sum has to be kept in 64
    // bits although each entry holds an int.
    EXPECT_EQ(CachingUtility::GetDownLoadDataSize({Entry("a", 1, 5), Entry("b", 1, 2000000000), Entry("c", 1, 2000000000)}),
              4000000005LL);
    EXPECT_EQ(CachingUtility::GetDownLoadDataSize({}), 0);
}

class PatchCacheTest : public PersistentFolder {};

TEST_F(PatchCacheTest, DeletingCachedVersionsLeavesTheFolderElseAlone) {
    ASSERT_TRUE(CachingUtility::ReadyCache());
    EXPECT_EQ(Engine::Caching::cacheFolder(), persistent());
    const AssetBundlePatchData ui = Entry("ui", 1, 3), tbl = Entry("tbl", 1, 3, HashB);
    const std::vector<std::uint8_t> bytes{1, 2, 3};
    // The cache is keyed by url and hash together, the same pair IsVersionCached is asked with
    // below.
    ASSERT_TRUE(Engine::Caching::Store(ui.url, ui.hash(), bytes));
    ASSERT_TRUE(Engine::Caching::Store(tbl.url, tbl.hash(), bytes));
    { std::ofstream(persistent() / "settings.json") << "{}"; }

    CachingUtility::DeleteCache(&ui);
    EXPECT_FALSE(Engine::Caching::IsVersionCached(ui.url, ui.hash()));
    EXPECT_TRUE(Engine::Caching::IsVersionCached(tbl.url, tbl.hash()));
    CachingUtility::DeleteCache(&ui);  // its version folder is gone: nothing to do
    CachingUtility::DeleteCache(nullptr);

    Engine::LogCapture log;
    // A copy of a cached entry whose name points to the parent folder. Deletion must refuse it and
    // log an error, as following the name would leave the bundle's own folder.
    AssetBundlePatchData escape = tbl;
    escape.name = "..";
    CachingUtility::DeleteCache(&escape);
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "not a plain bundle name"));
    EXPECT_TRUE(std::filesystem::exists(persistent()));

    // Removes the cached bundles only; a settings file lying in the same folder has to survive.
    CachingUtility::DeleteAllCache();
    EXPECT_FALSE(Engine::Caching::IsVersionCached(tbl.url, tbl.hash()));
    EXPECT_TRUE(std::filesystem::exists(persistent() / "settings.json"));
}

TEST_F(PatchCacheTest, PhaseListsSortByCacheThenPhase) {
    ASSERT_TRUE(CachingUtility::ReadyCache());
    // Stored before it is added below, because Add looks in the cache to choose between the cached
    // list and the list of the entry's phase.
    const AssetBundlePatchData cached = Entry("cached", 3, 100, HashB);
    ASSERT_TRUE(Engine::Caching::Store(cached.url, cached.hash(), std::vector<std::uint8_t>{1}));

    PatchAnalisysManager lists;
    lists.Add(Entry("e1", 1, 10));
    lists.Add(Entry("e2", 1, 20));
    lists.Add(Entry("b1", 2, 300));
    // Phases 0 and 4 are the ends of the enum. Their entries turn up in no count or size below,
    // even when those phases are asked for.
    lists.Add(Entry("zero", 0, 5));
    lists.Add(Entry("max", 4, 5));
    lists.Add(Entry("o1", 3, 4000));
    lists.Add(cached);

    ASSERT_EQ(lists.cachedResc().size(), 1u);
    EXPECT_EQ(lists.cachedResc()[0].name, "cached");
    EXPECT_EQ(PatchAnalisysManager::GetFlag({}), 0u);
    // Each phase sets the bit of its number: 1 and 3 give binary 1010. Phase 33 wraps at 32 bits
    // and sets bit 1.
    EXPECT_EQ(PatchAnalisysManager::GetFlag({PatchPhase::Essential, PatchPhase::Optional}), 0b1010u);
    EXPECT_EQ(PatchAnalisysManager::GetFlag({static_cast<PatchPhase>(33)}), 0b10u);

    struct Case {
        std::initializer_list<PatchPhase> phases;
        int count;
        std::int64_t size;
    };
    // Essential is 10 + 20 = 30 bytes; adding optional gives 4030, and adding base 4330. The
    // cached entry is of phase 3, yet its 100 bytes are missing from the sums since it needs no
    // download.
    const Case cases[] = {
        {{}, 0, 0},
        {{PatchPhase::Essential}, 2, 30},
        {{PatchPhase::Essential, PatchPhase::Optional}, 3, 4030},
        {{PatchPhase::Essential, PatchPhase::Base, PatchPhase::Optional}, 4, 4330},
        {{PatchPhase::None, PatchPhase::Max}, 0, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(lists.GetPatchFileCount(c.phases), c.count);
        EXPECT_EQ(lists.GetPatchFileSize(c.phases), c.size);
    }
    EXPECT_TRUE(lists.isValidDownLoad());

    lists.Clear();
    EXPECT_TRUE(lists.cachedResc().empty());
    // With only an optional entry waiting, isValidDownLoad is false: it answers for the essential
    // and base phases and leaves the optional one to its own method.
    lists.Add(Entry("o1", 3, 4000));
    EXPECT_TRUE(lists.isValidOptionalDownLoad());
    EXPECT_FALSE(lists.isValidDownLoad());
    EXPECT_FALSE(lists.isValidEssentialDownLoad());
    EXPECT_FALSE(lists.isValidbaseDownLoad());
}

}  // namespace

}  // namespace PatchEntriesTestLocal
