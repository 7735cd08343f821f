#pragma once

#include "engine/object/Ref.h"

#include <string>

class UIBase;

namespace Engine {
class GameObject;
}

// Names the template of a screen, box, panel or list item: a folder below "UI" and an asset
// name, or a screen already at hand. A value: the screen part remembered by GetObject belongs
// to the copy that loaded it, so callers that want the cache keep their own copy.
struct UIResc {
    UIResc() = default;
    explicit UIResc(int id) : uiTID(id) {}
    explicit UIResc(std::string name) : uiName(std::move(name)) {}
    UIResc(std::string contents, std::string name) : uiContents(std::move(contents)), uiName(std::move(name)) {}
    UIResc(std::string contents, std::string path, std::string name)
        : uiContents(std::move(contents)), uiPath(std::move(path)), uiName(std::move(name)) {}
    UIResc(std::string contents, std::string name, UIBase* screen)
        : uiContents(std::move(contents)), uiName(std::move(name)), uiBase(screen) {}
    UIResc(std::string contents, std::string path, std::string name, UIBase* screen)
        : uiContents(std::move(contents)), uiPath(std::move(path)), uiName(std::move(name)), uiBase(screen) {}
    explicit UIResc(UIBase* screen) : uiBase(screen) {}

    bool isValid() const;
    // "UI", then "/contents" and "/path" for those that are given.
    std::string getPath() const;

    // The template object itself (not a copy), or none. Remembers the template's screen part.
    Engine::GameObject* GetObject();

    int uiTID = -1;
    std::string uiContents;
    std::string uiPath;
    std::string uiName;
    Engine::Ref<UIBase> uiBase;
};
