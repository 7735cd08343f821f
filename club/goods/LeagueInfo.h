#pragma once

// A league contract: the games left on it and whether it was broken. Kept ready; no flow fills it.
class LeagueInfo {
public:
    LeagueInfo() = default;
    LeagueInfo(int reaminContract, int isBreak) : reaminContract(reaminContract), isBreak(isBreak) {}

    void Clear() {
        reaminContract = 0;
        isBreak = 0;
    }

    int reaminContract = 0;
    int isBreak = 0;
};
