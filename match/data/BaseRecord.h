#pragma once

namespace Match {

// One side's totals of a match: runs, hits, errors and walks. Shared by the scoreboard, which
// keeps the runs, and the side's team recorder, which adds the rest.
class BaseRecord {
public:
    BaseRecord() = default;
    BaseRecord(int runs, int hits, int balls, int errors) : runs(runs), hits(hits), errors(errors), balls(balls) {}

    // The runs stay.
    void Reset() { hits = errors = balls = 0; }
    void SetRuns(int v) { runs = v; }
    void SetHits(int v) { hits = v; }
    void SetErrors(int v) { errors = v; }
    void SetBalls(int v) { balls = v; }
    void AddRuns(int v) { runs += v; }
    void AddHits(int v) { hits += v; }
    void AddErrors(int v) { errors += v; }
    void AddBalls(int v) { balls += v; }

    int runs = 0;
    int hits = 0;
    int errors = 0;
    int balls = 0;
};

}  // namespace Match
