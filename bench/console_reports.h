// The numbers that a viewer process has reported on its console after a given prefix.
#pragma once

#include "support/x_session.h"

#include <string>
#include <vector>

inline std::vector<double> reportedValues(ViewerProcess& process, const std::string& prefix) {
    std::vector<double> values;
    for (const std::string& line : process.outputLines()) {
        if (line.rfind(prefix, 0) == 0) {
            values.push_back(std::stod(line.substr(prefix.size())));
        }
    }
    return values;
}
