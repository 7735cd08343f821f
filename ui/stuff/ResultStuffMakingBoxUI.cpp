/*
 * Shows a newly made piece and refuses to close until BlockSeconds have passed. Apply fills the
 * labels, hides them, sets up the view and starts a coroutine; when the wait ends, the coroutine
 * clears isBlocked and reveals name, stats and close text. Closing hides the box and then runs the
 * refresh and finish callbacks carried in makingResult, at most once for each result.
 */
#include "ui/stuff/ResultStuffMakingBoxUI.h"

#include "club/stuff/StuffBase.h"
#include "club/stuff/StuffUtility.h"
#include "engine/log/Debug.h"
#include "engine/object/Methods.h"
#include "engine/serialize/ComponentRegistry.h"
#include "engine/task/Wait.h"
#include "tables/Utility.h"
#include "tables/progression/StuffListTBL.h"
#include "ui/framework/MainUI.h"
#include "ui/framework/UIUtil.h"
#include "ui/stuff/StuffViewUI.h"
#include "ui/toolkit/UILabel.h"

VESK_COMPONENT(ResultStuffMakingBoxUI, "ResultStuffMakingBoxUI", UIBase) {
    f.Field("label_Title", &ResultStuffMakingBoxUI::label_Title);
    f.Field("label_Name", &ResultStuffMakingBoxUI::label_Name);
    f.Field("label_Stat", &ResultStuffMakingBoxUI::label_Stat);
    f.Field("label_Close", &ResultStuffMakingBoxUI::label_Close);
    f.Field("stuffViewUI", &ResultStuffMakingBoxUI::stuffViewUI);
}

namespace {

constexpr int ResultTitleString = 1050635;
constexpr int CloseString = 1050633;
constexpr int NameString = 1050634;

[[maybe_unused]] const bool resultMethods = [] {
    Engine::Methods<ResultStuffMakingBoxUI>::Register("OnClickClose", &ResultStuffMakingBoxUI::OnClickClose);
    return true;
}();

}  // namespace

// On false the result has been dropped and neither refresh nor finish has run, so the caller must
// carry on by itself.
bool ResultStuffMakingBoxUI::Open(StuffMakingResult result) {
    auto* box = MainUI::ActiveUI<ResultStuffMakingBoxUI>(eUIRootType::Camera, UI::ResultStuffMakingBoxUI,
                                                         UIResc("StuffManagerBoxUI", "ResultStuffMakingBoxUI"), Depth, true, false);
    if (!box) return false;
    box->Apply(std::move(result));
    return true;
}

void ResultStuffMakingBoxUI::Init() {
    UIUtil::SetText(label_Title.get(), ResultTitleString);
    UIUtil::SetText(label_Close.get(), CloseString);
    if (stuffViewUI) stuffViewUI->Init();
}

void ResultStuffMakingBoxUI::Apply(StuffMakingResult result) {
    makingResult = std::move(result);
    isBlocked = true;
    const StuffBase* stuff = makingResult.stuffBase.get();
    const StuffData* row = stuff ? stuff->stuffData() : nullptr;
    // The box still opens without a piece: the grade is then None and the name "-". A piece
    // without a design row keeps its grade but also shows "-".
    UIUtil::SetText(label_Name.get(), NameString, Manage::StuffUtility::GetStuffGradeString(stuff ? stuff->stuffGrade() : StuffGrade::None),
                    row ? Manage::Utility::GetString(row->nameStr) : std::string("-"));
    const std::vector<AddStatData>* stats = stuff ? stuff->lstAddStat() : nullptr;
    UIUtil::SetText(label_Stat.get(), stats ? Manage::StuffUtility::GetStuffAddStat(*stats) : std::string());
    ShowLabels(false);
    if (StuffViewUI* view = stuffViewUI.get()) {
        if (makingResult.makeLoader) view->SetLoader(makingResult.makeLoader);
        if (stuff) view->Apply(stuff->stuffID());
    }
    // A wait left from an earlier result would release this one too soon: started one second
    // before, it would end after 0.5 seconds instead of 1.5.
    StopCoroutine(unblock_);
    unblock_ = StartCoroutine(Unblock());
}

void ResultStuffMakingBoxUI::ShowLabels(bool show) {
    UIUtil::SetActive(label_Name.get(), show);
    UIUtil::SetActive(label_Stat.get(), show);
    UIUtil::SetActive(label_Close.get(), show);
}

Engine::Task ResultStuffMakingBoxUI::Unblock() {
    co_await Engine::WaitForSeconds(BlockSeconds);
    isBlocked = false;
    ShowLabels(true);
}

void ResultStuffMakingBoxUI::OnClickClose() {
    if (isBlocked) return;
    // Hidden before the callbacks run, so that if finish leads to another Open, this close does
    // not hide the new result.
    SetActive(false);
    // Taken first: the finish may release the effect, and with it what the callbacks capture.
    const StuffMakingResult result = std::move(makingResult);
    // A moved-from std::function has an unspecified value, so the member is reset; a second close
    // then finds no callbacks to run.
    makingResult = {};
    if (result.refresh) result.refresh();
    if (result.finish) result.finish();
}

// Goes through OnClickClose and so respects the block. It returns true even while the box stays
// open.
bool ResultStuffMakingBoxUI::Shuts() {
    OnClickClose();
    return true;
}
