/*
 * Gives DataTable the blend and copy steps for keyed bloom intensities, and can write one row into
 * live settings.
 */
#pragma once

#include "match/presentation/environment/BloomData.h"
#include "match/presentation/environment/DataTable.h"

#include <string>

namespace Engine {
class GameObject;
struct Bloom;
}  // namespace Engine

namespace Vesk::Models::Graphics {

// The keyed rows of BloomData.
class BloomTable : public DataTable<BloomData> {
public:
    void xLerp(BloomData& data, const BloomData& a, const BloomData& b, float t) const override { data.LerpBy(a, b, t); }
    void xCopy(BloomData& data, const BloomData& a) const override { data.CopyBy(a); }

    // The caller supplies the bloom, for example from BloomData::GetBloom; it is not looked up
    // through obj.
    bool Apply(Engine::Bloom* bloom, int setkey) const;

    std::string obj;
};

}  // namespace Vesk::Models::Graphics
