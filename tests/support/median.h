// The middle of a set of values, which one outlier does not move.
#pragma once

#include <algorithm>
#include <vector>

// Of values that are not empty.
inline double median(std::vector<double> values) {
    std::nth_element(values.begin(), values.begin() + std::ptrdiff_t(values.size() / 2),
                     values.end());
    return values[values.size() / 2];
}
