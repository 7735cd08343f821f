#pragma once

// Three-way keys for the record comparators: Down puts larger values first, Up smaller ones.
namespace RecordCompare {

template <class T>
int Down(const T& left, const T& right) {
    if (left > right) return -1;
    if (left < right) return 1;
    return 0;
}

template <class T>
int Up(const T& left, const T& right) {
    return Down(right, left);
}

// The tie-break runs only when the first key ties.
template <class T, class TieBreak>
int DownThen(const T& left, const T& right, TieBreak tieBreak) {
    const int first = Down(left, right);
    return first != 0 ? first : tieBreak();
}

template <class T, class TieBreak>
int UpThen(const T& left, const T& right, TieBreak tieBreak) {
    const int first = Up(left, right);
    return first != 0 ? first : tieBreak();
}

}  // namespace RecordCompare
