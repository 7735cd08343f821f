#include "appearance/PartsPrefebTBL.h"

#include "base/text/StringUtil.h"
#include "tables/TableUtil.h"

void PartsPrefeb::updateRescName() {
    const auto segments = Text::Split(prefebFullPath, '/');
    prefabName.reset();
    if (segments.size() >= 2) prefabName = segments.back();
}

void PartsPrefeb::updateRescPath() {
    const size_t slash = prefebFullPath.rfind('/');
    prefabPath = slash == std::string::npos ? std::string() : prefebFullPath.substr(0, slash);
}

std::string PartsPrefebTBL::ToString() const { return Text::Format("PartsPrefebTBL({0})", dicData_.size()); }

bool PartsPrefebTBL::Initialize() { return LoadData("TBL", "PartsPrefeb"); }

void PartsPrefebTBL::Destroy() { dicData_.clear(); }

const PartsPrefeb* PartsPrefebTBL::GetData(int tid) {
    const PartsPrefebTBL& self = Inst();
    return FindRowOrLog(self.dicData_, tid, self, "[TBL] {0} : PartsPrefeb({1}) is not exists!");
}

const OrderedMap<int, PartsPrefeb>& PartsPrefebTBL::GetDicData() { return Inst().dicData_; }

bool PartsPrefebTBL::LoadData(std::string_view path, std::string_view file) {
    return ReadTableRows(path, file, [this](const TableRow& row) {
        PartsPrefeb d;
        d.tID = row.Int(0);
        d.name = row.Text(1);
        d.type = static_cast<partsType>(row.Int(2));
        d.prefebFullPath = row.Text(3);
        d.mIDs = {row.Int(4), row.Int(5)};
        for (int id : d.mIDs) {
            if (id >= 1) ++d.mCount;
        }
        d.updateRescName();
        d.updateRescPath();
        if (dicData_.contains(d.tID)) {
            Engine::Debug::LogWarning(Text::Format("PartsPrefeb : same key {0}", d.tID));
            return;
        }
        const int key = d.tID;
        dicData_.try_emplace(key, std::move(d));
    });
}
