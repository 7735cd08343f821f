/*
 * Instantiates the frame template for frameType under the box and forwards title, close button
 * state and close listeners to it. Init does the loading; the setters work before it too, where
 * the title id and the close button state are remembered and applied once the frame exists.
 */
#include "ui/message/BoxFrameUI.h"

#include "tables/Utility.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/serialize/ComponentRegistry.h"
#include "engine/ui/RectTransform.h"
#include "ui/framework/UIResc.h"

VESK_REGISTER_ENUM(BoxFrameUI::Type, "BoxFrameUI.Type", {"Full", BoxFrameUI::Type::Full},
                   {"Middle", BoxFrameUI::Type::Middle}, {"Small", BoxFrameUI::Type::Small})

VESK_COMPONENT(BoxFrameUI, "BoxFrameUI", Engine::MonoBehaviour) {
    f.Field("frameType", &BoxFrameUI::frameType);
    f.Field("titleID", &BoxFrameUI::titleID);
    f.Field("onClickClose", &BoxFrameUI::onClickClose);
}

std::string_view BoxFrameUI::TemplateName(Type type) {
    switch (type) {
        case Type::Small:
            return "BoxFrameSmall";
        case Type::Middle:
            return "BoxFrameMiddle";
        // Full lands here, and the empty name makes Init stop before any loading.
        default:
            return {};
    }
}

void BoxFrameUI::Init() {
    // Keeps repeated calls from stacking a second frame; Awake calls Init as well.
    if (frameRc) return;
    const std::string_view name = TemplateName(frameType);
    if (name.empty()) return;
    Engine::GameObject* prefab = UIResc("Common", std::string(name)).GetObject();
    if (!prefab) return;
    Engine::GameObject* copy = Engine::Object::Instantiate(prefab, transform(), true);
    if (!copy) return;
    BoxFrameRC* frame = copy->GetComponent<BoxFrameRC>();
    if (!frame) {
        // Without the component the copy could not be driven, so it is removed; frameRc stays null
        // and a later Init tries again.
        Engine::Object::Destroy(copy);
        return;
    }
    frameRc = frame;
    Engine::Transform* t = copy->transform();
    t->SetAsFirstSibling();  // behind the box's own content
    t->SetLocalScale(Engine::Vector3::one);
    if (auto* rect = dynamic_cast<Engine::RectTransform*>(t)) {
        rect->SetAnchoredPosition(Engine::Vector2::zero);
        rect->SetOffsetMin(Engine::Vector2::zero);
        rect->SetOffsetMax(Engine::Vector2::zero);
    }
    // Handed over at load time, so listeners have to be in onClickClose before Init.
    frame->onClickClose = onClickClose;
    SetTitle(titleID);
    // Applied only if a state was ever set; otherwise the template's own state stands.
    if (closeButton_) frame->SetCloseButton(*closeButton_);
}

void BoxFrameUI::SetTitle(int stringID) {
    titleID = stringID;
    SetTitle(std::string_view(Manage::Utility::GetString(stringID)));
}

// Text given here is not stored: before the frame is loaded it has no effect, and Init shows the
// string of titleID.
void BoxFrameUI::SetTitle(std::string_view title) {
    if (frameRc) frameRc->SetTitle(title);
}

void BoxFrameUI::SetCloseButton(bool active) {
    closeButton_ = active;
    if (frameRc) frameRc->SetCloseButton(active);
}
