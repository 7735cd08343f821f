#pragma once

#include "base/ITable.h"
#include "base/Singleton.h"
#include "tables/presentation/CommentarySituation.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

// One situation's chain: its priority and up to ten groups in play order, 0 in empty slots.
struct CommentatorData {
    static constexpr int commentatorListMax = 10;

    CommentarySituation Type = CommentarySituation::None;
    int Priority = 0;
    std::array<int, commentatorListMax> CommentatorList{};
};

// The design table "Commentator": the chain of groups of each situation, rows in file order.
class CommentatorTBL : public Singleton<CommentatorTBL>, public ITable {
public:
    std::string ToString() const override;  // "CommentatorTBL(12)"
    bool Initialize() override;             // false when the file is missing
    void Destroy() override { lstData.clear(); }

    // A malformed cell throws TableLoadError and ends the load.
    bool LoadData(std::string_view path, std::string_view file);

    // The first row of the situation, in file order; null when none.
    const CommentatorData* TryGetValue(CommentarySituation situation) const;
    // As TryGetValue on the table, with the miss logged.
    static const CommentatorData* GetCommentatorData(CommentarySituation situation);

protected:
    CommentatorTBL() = default;

private:
    std::vector<CommentatorData> lstData;
};
