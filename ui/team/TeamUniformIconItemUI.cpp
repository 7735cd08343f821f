/*
 * Draws one uniform icon and reports clicks on it through a callback. Apply stores a pointer to a
 * uniform owned elsewhere and forces a full draw; later Adjust calls compare with the last shown
 * ID and shade and touch the widgets only on a difference. Tick reuses Adjust when a limited
 * uniform runs out.
 */
#include "ui/team/TeamUniformIconItemUI.h"

#include "club/uniform/UniformInfo.h"
#include "club/uniform/UniformSetInfo.h"
#include "engine/object/Methods.h"
#include "engine/serialize/ComponentRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "tables/progression/UniformListTBL.h"
#include "ui/framework/UIUtil.h"

VESK_COMPONENT(TeamUniformIconItemUI, "TeamUniformIconItemUI", UIBase) {
    f.Field("texture_Uniform", &TeamUniformIconItemUI::texture_Uniform);
    f.Field("sprite_Selected", &TeamUniformIconItemUI::sprite_Selected);
}

namespace {

[[maybe_unused]] const bool iconMethods = [] {
    Engine::Methods<TeamUniformIconItemUI>::Register("OnClickItem", &TeamUniformIconItemUI::OnClickItem);
    return true;
}();

}  // namespace

void TeamUniformIconItemUI::Apply(const TeamUniform::UniformInfo* uniInfo) {
    selUniInfo = uniInfo;
    // These values force both the picture and the shade to be set again, even if the new uniform
    // matches the old one.
    shownID_ = 0;
    shownShade_ = -1;
    Adjust();
}

void TeamUniformIconItemUI::Adjust() {
    if (!selUniInfo || !selUniInfo->uniData) return;
    if (shownID_ != selUniInfo->tID()) {
        shownID_ = selUniInfo->tID();
        UIUtil::SetRawImage(texture_Uniform.get(), UIUtil::UniformTextureFolder, selUniInfo->uniData->icon);
    }
    const bool lit = selUniInfo->isUnlimited() || !selUniInfo->isExpire();
    const int shade = lit ? 0 : 1;
    if (shade == shownShade_) return;
    shownShade_ = shade;
    if (lit) UIUtil::SetColor(texture_Uniform.get(), 1.0f, 1.0f, 1.0f, 1.0f);
    else UIUtil::SetColor(texture_Uniform.get(), 0.5f, 0.5f, 0.5f, 0.5f);
}

void TeamUniformIconItemUI::Tick(Engine::DateTime now) {
    // Only a lit icon of an owned, limited uniform can run out. Once Adjust has shaded it,
    // shownShade_ is 1 and later ticks stop here.
    if (shownShade_ != 0 || !selUniInfo || !selUniInfo->uniBase || selUniInfo->isUnlimited()) return;
    // The end moment itself counts as run out: a timer equal to now goes on to Adjust.
    if (selUniInfo->expireTimer() > now) return;
    Adjust();
}

void TeamUniformIconItemUI::SetSelected(const TeamUniform::SetInfo& setInfo) {
    SetSelected(selUniInfo && selUniInfo->tID() == setInfo.selUniformID());
}

void TeamUniformIconItemUI::SetSelected(bool value) { UIUtil::SetActive(sprite_Selected.get(), value); }

void TeamUniformIconItemUI::OnClickItem() {
    if (selUniInfo && onClickEvent) onClickEvent(selUniInfo);
}
