// The arguments after "vesk match", one a line, through the command's option parser.
#include "boot/scenes/MatchCommand.h"
#include "fuzz/FuzzSupport.h"

#include <string>
#include <vector>

namespace {

int TestOneInput(const uint8_t* data, size_t size) {
    std::vector<std::string> args(1);
    for (size_t i = 0; i < size; ++i) {
        if (data[i] == '\n') args.emplace_back();
        else args.back() += static_cast<char>(data[i]);
    }
    Match::MatchCommandOptions options;
    Match::MatchCommand::Parse(args, options);
    return 0;
}

const Fuzz::Registration registration{"match_options", nullptr, TestOneInput};

}  // namespace
