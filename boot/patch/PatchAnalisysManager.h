#pragma once

#include "boot/patch/AssetBundlePatchList.h"

#include <cstdint>
#include <initializer_list>
#include <map>
#include <vector>

// The second patch pipeline's entries sorted for one run: those the bundle cache holds, and one
// list per download phase. The entries are copies, so a patch list read later cannot leave a
// list pointing into the old one.
class PatchAnalisysManager {
public:
    using Entries = std::vector<AssetBundlePatchData>;

    PatchAnalisysManager();

    const Entries* essentialResc() const { return List(PatchPhase::Essential); }
    const Entries* baseResc() const { return List(PatchPhase::Base); }
    const Entries* optionalResc() const { return List(PatchPhase::Optional); }
    const Entries& cachedResc() const { return cachedResc_; }

    bool isValidEssentialDownLoad() const { return HasAny(PatchPhase::Essential); }
    bool isValidbaseDownLoad() const { return HasAny(PatchPhase::Base); }
    bool isValidOptionalDownLoad() const { return HasAny(PatchPhase::Optional); }
    // Essential or base bundles wait; optional ones do not count.
    bool isValidDownLoad() const { return isValidEssentialDownLoad() || isValidbaseDownLoad(); }

    void Clear();
    // A version the bundle cache holds wins over the phase; phases outside 1 to 3 are dropped.
    void Add(const AssetBundlePatchData& entry);

    static std::uint32_t GetFlag(std::initializer_list<PatchPhase> phases);
    int GetPatchFileCount(std::initializer_list<PatchPhase> phases) const;
    std::int64_t GetPatchFileSize(std::initializer_list<PatchPhase> phases) const;

private:
    const Entries* List(PatchPhase phase) const;
    bool HasAny(PatchPhase phase) const {
        const Entries* list = List(phase);
        return list && !list->empty();
    }

    std::map<PatchPhase, Entries> resources_;
    Entries cachedResc_;
};
