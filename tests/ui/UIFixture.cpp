#include "UIFixture.h"

#include "engine/serialize/ComponentRegistry.h"

// The probe screens, so that test templates can carry them.
VESK_COMPONENT(UITest::ProbeUI, "UITest.ProbeUI", UIBase) {
    f.Field("handlesBack", &UITest::ProbeUI::handlesBack);
}
VESK_COMPONENT(UITest::OtherUI, "UITest.OtherUI", UIBase) {}
