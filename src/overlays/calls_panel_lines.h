// What the calls panel says: the record of the calls that make the frame (calls/call_record.h),
// under the headings of its groups, as C. Only to fit the screen is anything shortened: a glBegin
// block after its first vertex, with the count of the rest, and a large array to its name and
// shape.
#pragma once

#include "calls/call_record.h"

#include <string>
#include <vector>

struct CallsPanelLine {
    std::string text;
    CallGroup group;
    bool heading;
    bool changed;              // not among the lines shown before the latest input
    bool continuation = false; // the rest of a call too wide for one line
    bool operator==(const CallsPanelLine&) const = default;
};

// The panel's lines for the frame just recorded. The lines that differ from those shown before the
// latest input are marked as changed.
std::vector<CallsPanelLine> callsPanelLines();

// Every recorded call as the panel writes it with nothing shortened, every array's values
// included, each line with its group and without the headings.
std::vector<CallsPanelLine> unshortenedCallLines();

// The panel was not shown: the next lines it shows mark nothing as changed.
void forgetCallsPanelLines();
