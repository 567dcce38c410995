#pragma once
// Fixed-size, zero-filled arrays for the static tables: a read outside the array gives 0 and a
// write outside it is dropped, so short data files can never index past the end.
#include <array>
#include <cstddef>
#include <initializer_list>

namespace tesk {

template <class T, std::size_t N>
class FixedArray {
public:
    FixedArray() = default;
    FixedArray(std::initializer_list<T> values) {
        std::size_t i = 0;
        for (const T& v : values)
            if (i < N) items_[i++] = v;
    }

    static constexpr int size() { return static_cast<int>(N); }
    static constexpr bool inRange(long long i) { return i >= 0 && i < static_cast<long long>(N); }

    T operator[](long long i) const { return inRange(i) ? items_[static_cast<std::size_t>(i)] : T{}; }
    void set(long long i, T value) {
        if (inRange(i)) items_[static_cast<std::size_t>(i)] = value;
    }
    void clear() { items_.fill(T{}); }

    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }
    bool operator==(const FixedArray&) const = default;

private:
    std::array<T, N> items_{};
};

// Rows of numbers, as the parameter files give them.
template <std::size_t Rows, std::size_t Cols>
class FixedTable {
public:
    using Row = FixedArray<int, Cols>;
    static constexpr int rowCount() { return static_cast<int>(Rows); }
    static constexpr int columnCount() { return static_cast<int>(Cols); }

    int at(long long row, long long col) const { return row_(row)[col]; }
    Row operator[](long long row) const { return row_(row); }
    void setRow(long long row, const Row& values) {
        if (inRange(row)) rows_[static_cast<std::size_t>(row)] = values;
    }
    void clear() { rows_.fill(Row{}); }
    bool operator==(const FixedTable&) const = default;

private:
    static constexpr bool inRange(long long row) { return row >= 0 && row < static_cast<long long>(Rows); }
    Row row_(long long row) const { return inRange(row) ? rows_[static_cast<std::size_t>(row)] : Row{}; }
    std::array<Row, Rows> rows_{};
};

}  // namespace tesk
