#pragma once

#include "engine/object/Ref.h"
#include "engine/ui/Dropdown.h"
#include "ui/input/DropdownContent.h"

class ColorSetter;

// The program's drop-down: at start it replaces its children with the shared look
// ("Common" / "Base/DropdownContent") and swaps the closed and open backgrounds as its list
// opens and closes. Without a look it neither builds nor destroys a list.
class DropdownEx : public Engine::Dropdown {
public:
    DropdownEx() = default;
    DropdownEx(const DropdownEx& other);
    DropdownEx& operator=(const DropdownEx&) = delete;

    bool isVaild() const { return isVaild_; }
    Engine::GameObject* dropdownList() const { return dropdownList_.get(); }
    void CreateContent();

    void Start() override;
    void OnPointerClick(Engine::PointerEventData& eventData) override;

    Engine::Ref<Engine::GameObject> mBG;
    Engine::Ref<Engine::GameObject> mOpenBG;
    // Kept for the templates; the operations do not read it.
    Engine::Ref<ColorSetter> mTextColor;
    Engine::Ref<DropdownContent> mContent;

protected:
    Engine::GameObject* CreateDropdownList(Engine::GameObject& templateObject) override;
    void DestroyDropdownList(Engine::GameObject& list) override;

private:
    void ShowOpen(bool open);

    Engine::Ref<Engine::GameObject> dropdownList_;
    bool isVaild_ = false;
};
