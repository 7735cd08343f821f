/*
 * Gives a drop-down its look from a DropdownContent and keeps two backgrounds in step with the
 * list. CreateContent fills in the template, caption and item text once and then sets isVaild_,
 * which the creation and destruction of lists both check. The created list is remembered so that a
 * click can initialise its scroll arrows.
 */
#include "ui/input/DropdownEx.h"

#include "engine/loop/Application.h"
#include "engine/object/GameObject.h"
#include "engine/serialize/ComponentRegistry.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/framework/UIResc.h"
#include "ui/framework/UIUtil.h"
#include "ui/scroll/UnitScrollArrowUI.h"
#include "ui/toolkit/ColorSetter.h"

// isVaild_ and dropdownList_ are not copied, so the copy runs CreateContent for itself; with
// mContent already set, it keeps its children and builds no new content.
DropdownEx::DropdownEx(const DropdownEx& other)
    : Engine::Dropdown(other), mBG(other.mBG), mOpenBG(other.mOpenBG), mTextColor(other.mTextColor), mContent(other.mContent) {}

void DropdownEx::Start() {
    // Runs before the base Start, so the template and texts are already in place there.
    CreateContent();
    Engine::Dropdown::Start();
}

void DropdownEx::CreateContent() {
    if (!Engine::Application::isPlaying() || isVaild_) return;
    if (!mContent) {
        UIUtil::DestroyChildren(transform());
        mContent = Engine::Ref<DropdownContent>(
            UIBase::MakeUI<DropdownContent>(gameObject(), UIResc("Common", "Base/DropdownContent"), true, false));
    }
    DropdownContent* content = mContent.get();
    if (!content) return;
    mBG = content->BG;
    mOpenBG = content->openBG;
    SetTemplate(content->template_.get());
    SetCaptionText(content->captionText.get());
    SetItemText(content->itemText.get());
    ShowOpen(false);
    // Set only after everything is assigned; an early return above leaves it false, so a later
    // call tries again.
    isVaild_ = true;
}

void DropdownEx::ShowOpen(bool open) {
    UIUtil::SetActive(mBG.get(), !open);
    UIUtil::SetActive(mOpenBG.get(), open);
}

Engine::GameObject* DropdownEx::CreateDropdownList(Engine::GameObject& templateObject) {
    // Covers a list requested before Start has run.
    if (!isVaild_) CreateContent();
    // A drop-down whose look could not be made has lost its own template with its children.
    if (!isVaild_) return nullptr;
    ShowOpen(true);
    Engine::GameObject* list = Engine::Dropdown::CreateDropdownList(templateObject);
    dropdownList_ = Engine::Ref<Engine::GameObject>(list);
    return list;
}

void DropdownEx::DestroyDropdownList(Engine::GameObject& list) {
    if (!isVaild_) return;
    ShowOpen(false);
    Engine::Dropdown::DestroyDropdownList(list);
}

void DropdownEx::OnPointerClick(Engine::PointerEventData& eventData) {
    // The base handling goes first, so that a list it opens is already in dropdownList_ below.
    Engine::Dropdown::OnPointerClick(eventData);
    Engine::GameObject* list = dropdownList_.get();
    if (!list) return;
    if (auto* arrows = list->GetComponentInChildren<Unit::UnitScrollArrowUI>()) arrows->Init();
}

VESK_COMPONENT(DropdownEx, "DropdownEx", Engine::Dropdown) {
    f.Field("mBG", &DropdownEx::mBG);
    f.Field("mOpenBG", &DropdownEx::mOpenBG);
    f.Field("mTextColor", &DropdownEx::mTextColor);
    f.Field("mContent", &DropdownEx::mContent);
}
