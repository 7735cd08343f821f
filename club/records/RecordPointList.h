#pragma once

#include <vector>

// Points bands in insertion order. Bands may overlap: the earliest added wins.
template <class Point, class Number>
class RecordPointList {
public:
    int Count() const { return static_cast<int>(lstPoint.size()); }
    void Add(const Point& point) { lstPoint.push_back(point); }
    void Clear() { lstPoint.clear(); }

    // 0 when no band holds the value.
    int GetPoint(Number value) const {
        for (const Point& p : lstPoint) {
            if (p.IsRange(value)) return p.point;
        }
        return 0;
    }

    std::vector<Point> lstPoint;
};
