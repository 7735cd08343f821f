#pragma once

struct Date {
    int year = 0;
    int month = 0;
    int day = 0;

    bool operator==(const Date&) const = default;
};

struct DateUtility {
    // A number written yyyymmdd; digits after the eighth are ignored, and a number of fewer
    // than eight characters gives all zeros.
    static Date GetDateFromEightDightNumber(int number);
};
