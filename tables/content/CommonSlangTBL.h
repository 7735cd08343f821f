#pragma once

#include "base/ITable.h"
#include "base/Singleton.h"

#include <string>
#include <string_view>
#include <vector>

// A word or fragment that a typed name must not contain.
struct CommonSlangData {
    int TID = 0;
    std::string value;
};

// "CommonSlang" in file order; ids may repeat.
class CommonSlangTBL : public Singleton<CommonSlangTBL>, public ITable {
public:
    std::string ToString() const override;  // "CommonSlangTBL(12)"
    bool Initialize() override;
    void Destroy() override { lst_.clear(); }

    // True when the text holds any row's value (ordinal, letter case counts); an empty value
    // is in every text.
    static bool IsContain(std::string_view text);
    static const std::vector<CommonSlangData>& lst() { return Inst().lst_; }

protected:
    CommonSlangTBL() = default;

private:
    bool LoadData(std::string_view path, std::string_view file);

    std::vector<CommonSlangData> lst_;
};
