/*
 * Prepares the stage the scroll tests share: SetUp adds an event system and a canvas that the
 * tests hang their views under, and ChildNames reads back the order of a view's children. A
 * derived SetUp has to call this one first, since `canvas` is null until then.
 */
#pragma once

#include "engine/log/Debug.h"
#include "engine/loop/Application.h"
#include "engine/object/GameObject.h"
#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/StandaloneInputModule.h"
#include "tests/engine/ui/UiFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ScrollTest {

// An empty engine with an 800 x 600 screen, an event system and an overlay canvas.
class ScrollFixture : public UiTest::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        MakeEventSystem();
        canvas = Ui("Canvas");
        canvas->gameObject()->AddComponent<Engine::Canvas>();
        canvas->gameObject()->AddComponent<Engine::GraphicRaycaster>();
    }

    // Recycling views reorder their children, so comparing names in sibling order shows which one
    // moved where.
    static std::vector<std::string> ChildNames(const Engine::Transform* t) {
        std::vector<std::string> names;
        for (int i = 0; i < t->childCount(); ++i) names.push_back(t->GetChild(i)->name());
        return names;
    }

    Engine::RectTransform* canvas = nullptr;
};

}  // namespace ScrollTest
