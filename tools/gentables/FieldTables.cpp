#include "tools/gentables/Csv.h"
#include "tools/gentables/Tables.h"

#include <array>
#include <string>
#include <vector>

// Formations, shift rules and run paths in field metres: home plate at the origin, +z toward
// second base, +x toward first base; first base (19.1, 19.4), second (0, 38.5), third (-19.1, 19.4).
namespace GenTables {

namespace {

struct Point {
    float x;
    float z;
};

struct Group {
    int id;
    std::string icon;
    // Pitcher, catcher, 1B, 2B, 3B, shortstop, left, centre and right fielder.
    std::array<Point, 9> spots;
    bool thirdBasemanIn;
};

// The outfield of a deeper park stands farther back.
Point Deeper(Point p, float scale) { return p.z > 45.0f ? Point{p.x * scale, p.z * scale} : p; }

const std::vector<Group>& Groups() {
    static const std::vector<Group> groups = {
        {1, "Formation_Default",
         {{{0, 18.8f}, {0, -1.2f}, {17.5f, 26}, {9, 36}, {-17.5f, 26}, {-9, 36}, {-28, 75}, {0, 88}, {28, 75}}}, false},
        {2, "Formation_InfieldIn",
         {{{0, 18.8f}, {0, -1.2f}, {15.5f, 21}, {6.5f, 29}, {-15.5f, 21}, {-6.5f, 29}, {-27, 72}, {0, 85}, {27, 72}}},
         true},
        {3, "Formation_DoublePlay",
         {{{0, 18.8f}, {0, -1.2f}, {17, 24.5f}, {6, 33.5f}, {-17, 24.5f}, {-6, 33.5f}, {-28, 75}, {0, 88}, {28, 75}}},
         false},
        {4, "Formation_NoDoubles",
         {{{0, 18.8f}, {0, -1.2f}, {18.5f, 22}, {9, 37}, {-18.5f, 22}, {-9, 37}, {-32, 82}, {0, 96}, {32, 82}}}, false},
        {5, "Formation_PullRight",
         {{{0, 18.8f}, {0, -1.2f}, {18.5f, 28}, {13, 34}, {-14, 28}, {4, 37}, {-20, 78}, {8, 88}, {32, 72}}}, false},
        {6, "Formation_PullLeft",
         {{{0, 18.8f}, {0, -1.2f}, {14, 28}, {-4, 37}, {-18.5f, 28}, {-13, 34}, {-32, 72}, {-8, 88}, {20, 78}}}, false},
        {10, "Formation_HomeRun",
         {{{0, 18.8f}, {0, -1.2f}, {17.5f, 26}, {9, 36}, {-17.5f, 26}, {-9, 36}, {-28, 75}, {0, 88}, {28, 75}}}, false},
    };
    return groups;
}

bool DefenseFormation(const std::filesystem::path& folder) {
    struct Stadium {
        int id;
        float depth;
    };
    const Stadium stadiums[] = {{1, 1.0f}, {2, 1.05f}, {220001, 1.0f}};
    Csv csv;
    for (const Stadium& stadium : stadiums) {
        int order = 1;
        for (const Group& group : Groups()) {
            std::vector<std::string> cells = {Num(stadium.id * 100 + group.id), Num(stadium.id), Num(group.id),
                                              Num(1300100 + group.id), group.icon};
            for (const Point& spot : group.spots) {
                const Point p = Deeper(spot, stadium.depth);
                cells.push_back(Num(p.x));
                cells.push_back(Num(p.z));
            }
            cells.push_back(Num(order++));
            // Holding a runner on first; playing in on third.
            cells.insert(cells.end(), {"1", "18", "20.5"});
            cells.insert(cells.end(), {group.thirdBasemanIn ? "1" : "0", "-17", "19.5"});
            csv.Row(cells);
        }
    }
    return csv.Save(folder, "DefenseFormation");
}

bool AutoDefenseFormation(const std::filesystem::path& folder) {
    struct Rule {
        int id;
        int group;
        std::array<int, 10> situation;  // score, inning, outs, strikes and balls, each min and max
        std::array<int, 8> bases;       // empty, 1B, 2B, 3B, 1B2B, 1B3B, 2B3B, full
        std::array<int, 6> runnerSpeeds;
        int hitType;
        std::array<int, 4> hitter;  // speed min and max, power min and max
    };
    const std::array<int, 6> anySpeed = {0, 200, 0, 200, 0, 200};
    const std::vector<Rule> rules = {
        {1, 2, {-1, 1, 7, 12, 0, 1, 0, 2, 0, 3}, {0, 0, 0, 1, 0, 1, 1, 1}, anySpeed, 0, {0, 200, 0, 200}},
        {2, 3, {-99, 99, 1, 12, 0, 1, 0, 2, 0, 3}, {0, 1, 0, 0, 1, 1, 0, 1}, {0, 70, 0, 200, 0, 200}, 0,
         {0, 80, 0, 200}},
        {3, 4, {1, 3, 9, 12, 0, 2, 0, 2, 0, 3}, {1, 1, 1, 1, 1, 1, 1, 1}, anySpeed, 0, {0, 200, 0, 200}},
        {4, 5, {-99, 99, 1, 12, 0, 2, 0, 2, 0, 3}, {1, 0, 0, 0, 0, 0, 0, 0}, anySpeed, 1, {0, 200, 90, 200}},
        {5, 6, {-99, 99, 1, 12, 0, 2, 0, 2, 0, 3}, {1, 0, 0, 0, 0, 0, 0, 0}, anySpeed, 2, {0, 200, 95, 200}},
    };
    Csv csv;
    for (const Rule& rule : rules) {
        std::vector<std::string> cells = {Num(rule.id), Num(rule.group)};
        for (int v : rule.situation) cells.push_back(Num(v));
        for (int v : rule.bases) cells.push_back(Num(v));
        for (int v : rule.runnerSpeeds) cells.push_back(Num(v));
        cells.push_back(Num(rule.hitType));
        for (int v : rule.hitter) cells.push_back(Num(v));
        cells.push_back("1");
        csv.Row(cells);
    }
    return csv.Save(folder, "AutoDefenseFormation");
}

// Every section from each base of origin to home, for the three kinds of path. Only the first
// section of a run past the infield gets a straight lead-in.
bool RunPath(const std::filesystem::path& folder) {
    const Point bases[] = {{0, 0}, {19.1f, 19.4f}, {0, 38.5f}, {-19.1f, 19.4f}, {0, 0}};
    struct Kind {
        float curveAngle[2];
        float curveDist[2];
        float linearAngle[2];
        float linearDist[2];
    };
    const Kind kinds[] = {
        {{8, 14}, {6, 9}, {0, 0}, {0, 0}},
        {{12, 20}, {7, 11}, {15, 25}, {2, 4}},
        {{15, 25}, {8, 12}, {20, 35}, {3, 5}},
    };
    Csv csv;
    for (int type = 0; type < 3; ++type) {
        const Kind& kind = kinds[type];
        for (int stdBase = 0; stdBase <= 3; ++stdBase) {
            for (int section = stdBase; section <= 3; ++section) {
                const Point from = bases[section];
                const Point to = bases[section + 1];
                const bool leadIn = section == stdBase && type > 0;
                const auto lead = [&](const float (&range)[2], int i) { return Num(leadIn ? range[i] : 0.0f); };
                csv.Row({Num(type), Num(stdBase), Num(section), Num(from.x), "0", Num(from.z), Num(to.x), "0",
                         Num(to.z), Num(kind.curveAngle[0]), Num(kind.curveDist[0]), lead(kind.linearAngle, 0),
                         lead(kind.linearDist, 0), Num(kind.curveAngle[1]), Num(kind.curveDist[1]),
                         lead(kind.linearAngle, 1), lead(kind.linearDist, 1)});
            }
        }
    }
    return csv.Save(folder, "RunPathTBL");
}

}  // namespace

bool WriteFieldTables(const std::filesystem::path& folder) {
    return DefenseFormation(folder) && AutoDefenseFormation(folder) && RunPath(folder);
}

}  // namespace GenTables
