/*
 * Queues the steps that load a match's models, animations, uniform parts, rendered names and
 * numbers, and stadium. Initialize takes both teams and registers everything at once, but the
 * loading itself happens later, when the loader runs the queued functions. Those functions reach
 * the builders and sources through this object's fields, so it must outlive the queue. The last
 * step frees the fields, and the builder steps test for null and then do nothing.
 */
#include "match/setup/RescCaching.h"

#include "base/assets/Resource.h"
#include "club/roster/TeamInfo.h"
#include "match/setup/DataManager.h"
#include "match/setup/RescLoader.h"

namespace Match {

namespace {

constexpr int PerStep = 2;  // parts or textures per step

// A null source counts as zero, so a kind without a maker gets no build steps.
int Count(const auto* sources) { return sources ? sources->count() : 0; }

// Rounds up, so an odd last item still gets a step: 5 items give (5 + 1) / 2 = 3 steps, and 0
// items give 0.
int StepsFor(int count) { return (count + PerStep - 1) / PerStep; }

}  // namespace

RescCaching::SourceMakers RescCaching::DefaultSourceMakers() {
    SourceMakers makers;
    makers.parts = [](const TeamInfo* team) { return std::make_unique<PartsItemTeamSRCs>(team); };
    makers.names = [](const TeamInfo* team) { return std::make_unique<PartsRTTxNameSRCs>(team); };
    makers.numbers = [](const TeamInfo* team, bool back) { return std::make_unique<PartsRTTxNumberSRCs>(team, back); };
    return makers;
}

RescCaching::RescCaching(std::function<bool()> initStadium, SourceMakers makers)
    : initStadium_(std::move(initStadium)), makers_(std::move(makers)) {}

// The teams are taken first because the registrations below build their sources from them.
// RegRemove stays last, since its step frees what the others use.
void RescCaching::Initialize(const DataManager* dataMgr) {
    if (!dataMgr) return;
    // Steps already queued hold this caching's sources; a second set would free them under those steps.
    if (basicUnitResc_) {
        Engine::Debug::LogWarning("[LOAD] the match resources are already registered.");
        return;
    }
    awayTeamInfo_ = dataMgr->teamMgr().awayTeam();
    homeTeamInfo_ = dataMgr->teamMgr().homeTeam();
    RegDefaultResc();
    RegPartsItems();
    RegPartsNameRTTx();
    RegPartsBackNoRTTx();
    RegPartsFrontNoRTTx();
    RegStadium();
    RegRemove();
}

// Empties the shared resource cache; this object's own builders and sources are left to the
// removal step.
void RescCaching::Destroy() {
    Vesk::Models::Resource::cacheMgr().Clear();
}

void RescCaching::RegDefaultResc() {
    basicUnitResc_ = std::make_unique<ResourceCaching::BasicUnitResc>();
    ResourceCaching::BasicUnitResc& basic = *basicUnitResc_;
    basic.AddDefaultModelObject();
    basic.AddDefaultModelAnimation();
    basic.AddBattingAnimation();
    basic.AddPitchingAnimation();
    basic.AddDirectingAnimation();
    basic.AddSpecialAnimation(awayTeamInfo_.get());
    basic.AddSpecialAnimation(homeTeamInfo_.get());
    basic.AddMeshShadowObject();
    basic.AddPowerEffectObject();
    // One step per item counted, each loading a single one. The count is read here, so anything
    // added to the unit after this loop would get no step.
    for (int i = 0; i < basic.count(); ++i) {
        RescLoader::ADD(RescType::Player, [this] {
            if (basicUnitResc_) basicUnitResc_->Load(1);
            return true;
        });
    }
}

// The sources are made now rather than in a step, because their counts decide how many steps to
// queue.
void RescCaching::RegPartsItems() {
    loadPartsItem_ = std::make_unique<ResourceCaching::PartsItemResc>();
    awayTeamPartsSRCs_ = makers_.parts ? makers_.parts(awayTeamInfo_.get()) : nullptr;
    homeTeamPartsSRCs_ = makers_.parts ? makers_.parts(homeTeamInfo_.get()) : nullptr;
    AddPartsSteps(awayTeamPartsSRCs_.get());
    AddPartsSteps(homeTeamPartsSRCs_.get());
}

void RescCaching::AddPartsSteps(const PartsSources* sources) {
    for (int i = 0; i < StepsFor(Count(sources)); ++i) {
        // The lambda holds a plain pointer to sources owned by a field. The removal step frees the
        // sources and loadPartsItem_ together, so the null test also guards that pointer.
        RescLoader::ADD(RescType::Player, [this, sources] {
            // The removal step may have run when a load is broken and restarted.
            if (loadPartsItem_) loadPartsItem_->Load(sources, PerStep);
            return true;
        });
    }
}

void RescCaching::RegPartsNameRTTx() {
    objNamePartsRTTx_ = std::make_unique<ResourceCaching::PartsRTTxResc>();
    awayRTTxNameSRCs_ = makers_.names ? makers_.names(awayTeamInfo_.get()) : nullptr;
    homeRTTxNameSRCs_ = makers_.names ? makers_.names(homeTeamInfo_.get()) : nullptr;
    AddTextSteps(objNamePartsRTTx_, "Quenx3_RTTX_Name", awayRTTxNameSRCs_.get(), homeRTTxNameSRCs_.get());
}

void RescCaching::RegPartsBackNoRTTx() {
    objBackNoPartsRTTx_ = std::make_unique<ResourceCaching::PartsRTTxResc>();
    awayRTTxBackNoSRCs_ = makers_.numbers ? makers_.numbers(awayTeamInfo_.get(), true) : nullptr;
    homeRTTxBackNoSRCs_ = makers_.numbers ? makers_.numbers(homeTeamInfo_.get(), true) : nullptr;
    AddTextSteps(objBackNoPartsRTTx_, "Quenx3_RTTX_NumB", awayRTTxBackNoSRCs_.get(), homeRTTxBackNoSRCs_.get());
}

// A uniform with front numbers has its jersey look them up: without them rendered the front
// stays blank. A team without front numbers gives an empty source and so no step.
void RescCaching::RegPartsFrontNoRTTx() {
    objFrontNoPartsRTTx_ = std::make_unique<ResourceCaching::PartsRTTxResc>();
    awayRTTxFrontNoSRCs_ = makers_.numbers ? makers_.numbers(awayTeamInfo_.get(), false) : nullptr;
    homeRTTxFrontNoSRCs_ = makers_.numbers ? makers_.numbers(homeTeamInfo_.get(), false) : nullptr;
    AddTextSteps(objFrontNoPartsRTTx_, "Quenx3_RTTX_NumF", awayRTTxFrontNoSRCs_.get(), homeRTTxFrontNoSRCs_.get());
}

// Queues one text kind in a fixed order: set up the template, build away, build home, remove. With
// 3 away and 2 home textures that is 1 + 2 + 1 + 1 = 5 steps. With none on either side nothing is
// queued, not even the setup.
void RescCaching::AddTextSteps(std::unique_ptr<ResourceCaching::PartsRTTxResc>& builder, std::string_view templateName,
                               const TextSources* away, const TextSources* home) {
    if (Count(away) + Count(home) == 0) return;
    // The steps reach the builder through its owning field, which the removal step empties.
    std::unique_ptr<ResourceCaching::PartsRTTxResc>* slot = &builder;
    // The steps run after this call has returned, so they capture their own copy of the name
    // instead of the view.
    const std::string name(templateName);
    RescLoader::ADD(RescType::Player, [slot, name] {
        if (*slot) (*slot)->Setup("RenderTexture", name);
        return true;
    });
    for (const TextSources* sources : {away, home}) {
        for (int i = 0; i < StepsFor(Count(sources)); ++i) {
            RescLoader::ADD(RescType::Player, [slot, sources] {
                if (*slot) (*slot)->Build(sources, PerStep);
                return true;
            });
        }
    }
    RescLoader::ADD(RescType::Player, [slot] {
        if (*slot) (*slot)->Remove();
        return true;
    });
}

// The steps read the team fields when they run, so they must be queued ahead of the removal step.
void RescCaching::RegStadium() {
    RescLoader::ADD(RescType::Stadium, [this] {
        ResourceCaching::LoadStadiumTexture(awayTeamInfo_.get());
        return true;
    });
    RescLoader::ADD(RescType::Stadium, [this] {
        ResourceCaching::LoadStadiumTexture(homeTeamInfo_.get());
        return true;
    });
    RescLoader::ADD(RescType::Stadium, [this] {
        // This is the one step here that can report failure; a false from the function goes back
        // to the loader. Without a function the step warns and still succeeds, so the load goes
        // on.
        if (initStadium_) return initStadium_();
        Engine::Debug::LogWarning("[LOAD] the match has no stadium manager to set up.");
        return true;
    });
}

// Releases everything held only for loading. Emptying basicUnitResc_ also reopens Initialize,
// which refuses to register while that field is set.
void RescCaching::RegRemove() {
    RescLoader::ADD(RescType::Match, [this] {
        awayTeamInfo_.reset();
        homeTeamInfo_.reset();
        basicUnitResc_.reset();
        loadPartsItem_.reset();
        awayTeamPartsSRCs_.reset();
        homeTeamPartsSRCs_.reset();
        objNamePartsRTTx_.reset();
        awayRTTxNameSRCs_.reset();
        homeRTTxNameSRCs_.reset();
        objBackNoPartsRTTx_.reset();
        awayRTTxBackNoSRCs_.reset();
        homeRTTxBackNoSRCs_.reset();
        objFrontNoPartsRTTx_.reset();
        awayRTTxFrontNoSRCs_.reset();
        homeRTTxFrontNoSRCs_.reset();
        // The font table is cleared here, after the name and number steps queued earlier.
        Vesk::Models::Resource::FontTable().Clear();
        return true;
    });
}

}  // namespace Match
