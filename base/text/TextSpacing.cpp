/*
 * Cuts a UTF-8 name into characters and, if there are two to four, joins them with spaces.
 */
#include "base/text/TextSpacing.h"

#include <algorithm>
#include <cstddef>
#include <vector>

namespace Text {

std::string SpaceShortName(std::string_view name) {
    // Lengths count characters, not bytes: Korean names are three bytes a syllable.
    std::vector<std::string_view> chars;
    for (std::size_t i = 0; i < name.size();) {
        const unsigned char lead = static_cast<unsigned char>(name[i]);
        // The top bits of the lead byte give the length. A byte that cannot lead counts as one
        // character, so the loop always advances.
        const std::size_t len =
            lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 1;
        chars.push_back(name.substr(i, std::min(len, name.size() - i)));
        i += len;
    }
    std::size_t gap = 0;
    // A name of two Korean syllables grows from 6 to 11 bytes.
    switch (chars.size()) {
        case 2: gap = 5; break;
        case 3: gap = 3; break;
        case 4: gap = 1; break;
        default: return std::string(name);
    }
    std::string out;
    for (std::size_t i = 0; i < chars.size(); ++i) {
        if (i > 0) out.append(gap, ' ');
        out.append(chars[i]);
    }
    return out;
}

}  // namespace Text
