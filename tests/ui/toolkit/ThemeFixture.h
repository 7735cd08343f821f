#pragma once

#include "../UIFixture.h"
#include "core/assets/AssetLoader.h"
#include "engine/asset/TextAsset.h"
#include "tables/content/ContentsColorTBL.h"
#include "ui/toolkit/ColorRegister.h"

#include <memory>
#include <string>

namespace UITest {

// A UI test with a colour theme loaded from a small contents colour table; the theme and the
// table are emptied before and after each test.
class ThemeFixture : public UIFixture {
protected:
    void SetUp() override {
        UIFixture::SetUp();
        ColorRegister::Destroy();
        ContentsColorTBL::Inst().Destroy();
    }
    void TearDown() override {
        ColorRegister::Destroy();
        ContentsColorTBL::Inst().Destroy();
        UIFixture::TearDown();
    }

    // Loads the table from the text and starts the theme from it.
    static void LoadTheme(const std::string& csv) {
        AssetLoader::resc().AddResc("TBL/ContentsColor", std::make_shared<Engine::TextAsset>("ContentsColor", csv));
        ASSERT_TRUE(ContentsColorTBL::Inst().Initialize());
        ColorRegister::Initialize();
    }
    // Colour 1 red, 2 green, 3 blue, 4 grey (0.5).
    static void LoadBasicTheme() {
        LoadTheme("1,red,1,0,0\n2,green,0,1,0\n3,blue,0,0,1\n4,grey,0.5,0.5,0.5\n");
    }
};

}  // namespace UITest
