#pragma once

#include "views/misc/battle/result_table.h"

namespace velor {

class ArenaBracket;

/// The arena's bracket: a row for each stage, with the teams that have reached it.
class TkRankView30 : public ResultTable {
public:
    TkRankView30(ActionDelegate& owner, bool ended);

private:
    void addLines();
    void addStage(const ArenaBracket& bracket, int stage);
};

}  // namespace velor
