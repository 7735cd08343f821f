#pragma once

#include "appearance/BasicUnitResc.h"
#include "appearance/PartsItemResc.h"
#include "appearance/PartsRTTxResc.h"
#include "match/hub/MatchParts.h"

#include <functional>
#include <memory>
#include <optional>
#include <string_view>

namespace Match {

class DataManager;
class TeamInfo;

// Registers the load steps of the two teams' appearance resources, the dug-out textures and the
// stadium set-up with the current match's loader, and empties the resource caches when the match
// ends. The match manager owns it; the steps refer to it, so it outlives the load.
class RescCaching : public IMatchResources {
public:
    using PartsSources = ResourceCaching::PartsItemResc::ISources;
    using TextSources = ResourceCaching::PartsRTTxResc::ISources;

    // How the per-team source lists are made; the appearance cache's own lists by default.
    struct SourceMakers {
        std::function<std::unique_ptr<PartsSources>(const TeamInfo*)> parts;
        std::function<std::unique_ptr<TextSources>(const TeamInfo*)> names;
        std::function<std::unique_ptr<TextSources>(const TeamInfo*, bool back)> numbers;
    };
    static SourceMakers DefaultSourceMakers();

    // initStadium sets the match's stadium manager up and answers false while the stadium scene
    // is not active yet (the loader tries the step again next frame); without one it only logs.
    explicit RescCaching(std::function<bool()> initStadium = {}, SourceMakers makers = DefaultSourceMakers());
    RescCaching(const RescCaching&) = delete;
    RescCaching& operator=(const RescCaching&) = delete;

    // Nothing without a data manager. Front numbers are not prepared.
    void Initialize(const DataManager* dataMgr) override;
    // Empties the font, model, shader, texture, material and animation caches.
    void Destroy() override;

    // What the registrations hold until the removal step runs.
    const ResourceCaching::BasicUnitResc* basicUnitResc() const { return basicUnitResc_.get(); }
    bool holdsTeams() const { return awayTeamInfo_ || homeTeamInfo_; }

private:
    void RegDefaultResc();
    void RegPartsItems();
    void RegPartsNameRTTx();
    void RegPartsBackNoRTTx();
    void RegPartsFrontNoRTTx();
    void RegStadium();
    void RegRemove();

    // One Player step per two sources of a list, each loading the next two.
    void AddPartsSteps(const PartsSources* sources);
    // Set-up, build steps of two textures each for both teams, removal; nothing when neither
    // team has a text of the kind.
    void AddTextSteps(std::unique_ptr<ResourceCaching::PartsRTTxResc>& builder, std::string_view templateName,
                      const TextSources* away, const TextSources* home);

    std::function<bool()> initStadium_;
    SourceMakers makers_;

    std::shared_ptr<const TeamInfo> awayTeamInfo_;
    std::shared_ptr<const TeamInfo> homeTeamInfo_;
    std::unique_ptr<ResourceCaching::BasicUnitResc> basicUnitResc_;
    std::unique_ptr<ResourceCaching::PartsItemResc> loadPartsItem_;
    std::unique_ptr<PartsSources> awayTeamPartsSRCs_;
    std::unique_ptr<PartsSources> homeTeamPartsSRCs_;
    std::unique_ptr<ResourceCaching::PartsRTTxResc> objNamePartsRTTx_;
    std::unique_ptr<TextSources> awayRTTxNameSRCs_;
    std::unique_ptr<TextSources> homeRTTxNameSRCs_;
    std::unique_ptr<ResourceCaching::PartsRTTxResc> objBackNoPartsRTTx_;
    std::unique_ptr<TextSources> awayRTTxBackNoSRCs_;
    std::unique_ptr<TextSources> homeRTTxBackNoSRCs_;
    std::unique_ptr<ResourceCaching::PartsRTTxResc> objFrontNoPartsRTTx_;
    std::unique_ptr<TextSources> awayRTTxFrontNoSRCs_;
    std::unique_ptr<TextSources> homeRTTxFrontNoSRCs_;
};

}  // namespace Match
