#pragma once

#include <algorithm>
#include <functional>
#include <ranges>
#include <vector>

namespace quorin {

/// The first row that passes the test, or null.
template <class Rows, class Test>
auto FirstRow(const Rows& rows, Test test) -> const std::ranges::range_value_t<Rows>* {
    const auto found = std::ranges::find_if(rows, test);
    return found == std::ranges::end(rows) ? nullptr : &*found;
}

/// The last row that passes the test, or null: for lists in which a later row overrides an earlier one.
template <class Rows, class Test>
auto LastRow(const Rows& rows, Test test) {
    return FirstRow(std::ranges::reverse_view(rows), test);
}

/// All rows that pass the test, in their order.
template <class Row, class Test>
std::vector<const Row*> RowsWhere(const std::vector<Row>& rows, Test test) {
    std::vector<const Row*> found;
    for (const Row& row : rows) {
        if (test(row))
            found.push_back(&row);
    }
    return found;
}

/// The greatest number that a row gives, but at least `floor`.
template <class Rows, class Number>
int HighestOf(const Rows& rows, Number number, int floor = 0) {
    for (const auto& row : rows)
        floor = std::max<int>(floor, std::invoke(number, row));
    return floor;
}

} // namespace quorin
