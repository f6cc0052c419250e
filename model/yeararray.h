#pragma once

// Fixed arrays with the index base the analysis uses: year columns 1..6
// ("Today" is 1), the eight numbered management tasks 1..8, address lines 0..2.
// An index outside the bounds throws RuntimeError(SubscriptOutOfRange), as the
// old run time did; the model's failure handling relies on that.

#include "common/runtimeerror.h"

#include <array>
#include <cstddef>

template <class T, int First, int Last> class IndexedArray
{
    static_assert(Last >= First);

public:
    static constexpr int first = First;
    static constexpr int last = Last;
    static constexpr std::size_t size() { return Last - First + 1; }

    static constexpr bool contains(int index) { return index >= First && index <= Last; }

    T &operator[](int index) { return m_items[offset(index)]; }
    const T &operator[](int index) const { return m_items[offset(index)]; }

    // Every element back to its zero value.
    void clear() { m_items.fill(T{}); }

    auto begin() { return m_items.begin(); }
    auto end() { return m_items.end(); }
    auto begin() const { return m_items.begin(); }
    auto end() const { return m_items.end(); }

    bool operator==(const IndexedArray &) const = default;

private:
    static std::size_t offset(int index)
    {
        if (!contains(index))
            throw RuntimeError(RuntimeError::SubscriptOutOfRange);
        return static_cast<std::size_t>(index - First);
    }

    std::array<T, Last - First + 1> m_items{};
};

// The number of year columns; column 1 is "Today", columns 2..6 the years 1..5.
inline constexpr int MAX_YEARS = 6;
// The numbered management tasks; Desktop (task 9) and Proactive (task 10) follow them.
inline constexpr int NUM_MGMT_TASKS = 8;

template <class T> using YearArray = IndexedArray<T, 1, MAX_YEARS>;

template <class T> using TaskArray = IndexedArray<T, 1, NUM_MGMT_TASKS>;
