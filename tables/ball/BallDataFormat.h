#pragma once

#include "tables/ball/BallData.h"

#include <string>
#include <string_view>
#include <vector>

// The text form of pitch records, one value per line: a version, the record count, then per
// record its id, name, point count, the full-movement points, the no-movement points (x, y, z
// lines each) and the five times and speeds. The table and the editing tool share it.
class BallDataFormat {
public:
    // Appends the records of `text` in file order. With `validate`, a record with fewer than
    // three points, a speed or speed ratio not above zero is left out with a "[TBL]" line naming
    // `source` (the editing tool keeps unfinished records). Text that breaks the layout stops the
    // read there with a "[TBL]" line, keeping the records before it. False when anything was
    // left out or the layout broke.
    static bool Read(std::string_view text, std::string_view source, std::vector<BallData>& out, bool validate);
    // Version "1", then every record; numbers in their shortest round-trip form. Line breaks in
    // a name become spaces, so the name stays one line.
    static std::string Write(const std::vector<BallData>& records);
    // Why a record cannot be flown, or empty when it can.
    static std::string Invalid(const BallData& record);
};
