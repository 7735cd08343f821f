/*
 * Shows one tab's data and passes its click on. Apply keeps a copy of the data and fills the
 * widgets that are bound. OnSelect only reports the stored index; the colour changes when the
 * row's owner calls Select in answer.
 */
#include "ui/scroll/UnitTabUI.h"

#include "engine/asset/Sprite.h"
#include "engine/serialize/ComponentRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/framework/UIUtil.h"

namespace Unit {

void UnitTabUI::Apply(const SetInfo& setInfo) {
    setInfo_ = setInfo;
    UIUtil::SetText(text_Title.get(), setInfo_.title);
    if (Engine::GameObject* noti = go_NotiIcon.get()) noti->SetActive(setInfo_.notiSwitch);
    if (Engine::Image* icon = image_Icon.get()) icon->SetSprite(setInfo_.sprite_Icon);
    // A tab starts in the off colour even if it was highlighted before this Apply.
    Select(false);
}

void UnitTabUI::Select(bool select) {
    if (ColorSetter* setter = colorSetter.get()) setter->SetColor(select ? onColorState : offColorState);
}

void UnitTabUI::OnSelect() {
    if (setInfo_.onSelect) setInfo_.onSelect(setInfo_.index);
}

}  // namespace Unit

namespace {

// Registers the handler by name during static initialisation; the comma expression just gives the
// constant a value.
const bool tabMethods = (Engine::Methods<Unit::UnitTabUI>::Register("OnSelect", &Unit::UnitTabUI::OnSelect), true);

}  // namespace

VESK_COMPONENT(Unit::UnitTabUI, "Unit.UnitTabUI", UIBase) {
    (void)tabMethods;
    f.Field("text_Title", &Unit::UnitTabUI::text_Title);
    f.Field("go_NotiIcon", &Unit::UnitTabUI::go_NotiIcon);
    f.Field("colorSetter", &Unit::UnitTabUI::colorSetter);
    f.Field("offColorState", &Unit::UnitTabUI::offColorState);
    f.Field("onColorState", &Unit::UnitTabUI::onColorState);
    f.Field("image_Icon", &Unit::UnitTabUI::image_Icon);
}
