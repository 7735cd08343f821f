#pragma once

#include "base/net/MessageBody.h"

#include <array>
#include <tuple>
#include <type_traits>
#include <vector>

// Reads and writes a body's fields in the order they are named: a list as its one-byte count
// and entries, a record by its own Read and Write, every other field as its wire primitive. A
// body whose fields follow one another with nothing between them names them once in its struct
// (VESK_FIELDS), and its Read and Write read and write that list.
namespace Net {

template <class T>
struct IsFieldList : std::false_type {};
template <class T>
struct IsFieldList<std::vector<T>> : std::true_type {};

// A fixed number of entries travels without a count.
template <class T>
struct IsFieldArray : std::false_type {};
template <class T, std::size_t N>
struct IsFieldArray<std::array<T, N>> : std::true_type {};

template <class T>
void ReadField(PacketRead& reader, T& field) {
    if constexpr (IsFieldList<T>::value) {
        field = ReadList<typename T::value_type>(reader);
    } else if constexpr (IsFieldArray<T>::value) {
        for (auto& entry : field) entry = ReadValue<typename T::value_type>(reader);
    } else {
        field = ReadValue<T>(reader);
    }
}

template <class T>
void WriteField(PacketWriter& writer, const T& field) {
    if constexpr (IsFieldList<T>::value) {
        WriteList(writer, field);
    } else if constexpr (IsFieldArray<T>::value) {
        for (const auto& entry : field) WriteValue(writer, entry);
    } else {
        WriteValue(writer, field);
    }
}

// Left to right: a fold over the comma operator keeps the order.
template <class... T>
void ReadFields(PacketRead& reader, T&... fields) {
    (ReadField(reader, fields), ...);
}

template <class... T>
void WriteFields(PacketWriter& writer, const T&... fields) {
    (WriteField(writer, fields), ...);
}

// A VESK_FIELDS list, read or written in its order.
template <class... T>
void ReadTied(PacketRead& reader, std::tuple<T&...> fields) {
    std::apply([&](auto&... field) { ReadFields(reader, field...); }, fields);
}

template <class... T>
void WriteTied(PacketWriter& writer, std::tuple<const T&...> fields) {
    std::apply([&](const auto&... field) { WriteFields(writer, field...); }, fields);
}

}  // namespace Net
