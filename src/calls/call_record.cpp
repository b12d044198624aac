/*
 * Keeps one record of calls and decides, call by call, where a call goes. recordCall tests for an
 * open frame first, then an open section, then whether the call is a setting; the begin and end
 * functions switch those flags. A setting replaces the earlier one for the same piece of state,
 * while the frame and section lists are emptied when begun and then grow in call order. arrayName
 * and objectName hand out names that start over with the next recorded frame, and recordedCalls
 * copies the lists out in group order.
 */
#include "calls/call_record.h"

#include <algorithm>
#include <map>
#include <string>

namespace {

struct SettingCall {
    CallGroup group;
    std::string piece; // the piece of state it sets
    Call call;
};

struct NamedArray {
    std::string name;
    Argument contents;
};

struct CallRecord {
    std::vector<SettingCall> settings;
    std::vector<Call> projection, cameraAndLight, frame;
    // Settings go under STATE until setSettingsGroup names another group, and again after
    // resetCallRecord.
    CallGroup settingsGroup = CallGroup::STATE;
    bool inSection = false;
    CallGroup section = CallGroup::PROJECTION;
    bool inFrame = false;
    bool frameWanted = false;
    // Outlives endFrameCalls, which clears frameWanted, so it can still be asked between frames.
    bool frameRecorded = false;
    std::vector<NamedArray> arrays;
    std::map<const void*, std::string> objects;
};

CallRecord record;

// Sections are kept for PROJECTION and CAMERA_AND_LIGHT; another group would land in the
// projection list.
std::vector<Call>& sectionCalls(CallGroup group) {
    return group == CallGroup::CAMERA_AND_LIGHT ? record.cameraAndLight : record.projection;
}

// "glHint 3153", "capability 2896", "light 16384 4609": the family and the selecting arguments.
std::string pieceOfState(const Call& call, Setting setting) {
    std::string piece = setting.family;
    for (int i = 0; i < setting.selectingArguments; ++i) {
        piece += ' ' + std::to_string(call.arguments[size_t(i)].value);
    }
    return piece;
}

void recordSetting(Call call, Setting setting) {
    std::string piece = pieceOfState(call, setting);
    // The new call goes to the end rather than into the old one's place: enable blending, set the
    // shade model, disable blending leaves the shade model, then the disable. The match ignores
    // the group, so a piece set under SET_UP and again under STATE is listed under STATE alone.
    std::erase_if(record.settings,
                  [&](const SettingCall& earlier) { return earlier.piece == piece; });
    record.settings.push_back({record.settingsGroup, std::move(piece), std::move(call)});
}

std::vector<Call> settingsOf(CallGroup group) {
    std::vector<Call> calls;
    for (const SettingCall& setting : record.settings) {
        if (setting.group == group) {
            calls.push_back(setting.call);
        }
    }
    return calls;
}

// Arrays and objects draw on one pool of names: in the written program an object is a local of
// display and would hide a file-level array of the same name.
bool nameTaken(const std::string& name) {
    const auto arrayNamed = [&](const NamedArray& array) { return array.name == name; };
    const auto objectNamed = [&](const auto& object) { return object.second == name; };
    return std::any_of(record.arrays.begin(), record.arrays.end(), arrayNamed) ||
           std::any_of(record.objects.begin(), record.objects.end(), objectNamed);
}

// The base itself, or the base numbered from 2 on where that name is taken.
std::string freeName(const char* base) {
    std::string name = base;
    for (int number = 2; nameTaken(name); ++number) {
        name = base + std::to_string(number);
    }
    return name;
}

} // namespace

const char* callGroupHeading(CallGroup group) {
    switch (group) {
    case CallGroup::SET_UP:
        return "Set-up";
    case CallGroup::PROJECTION:
        return "Projection";
    case CallGroup::CAMERA_AND_LIGHT:
        return "Camera and light";
    case CallGroup::STATE:
        return "State";
    case CallGroup::OBJECT:
        return "Object";
    }
    return "";
}

bool recordingCalls() {
    return !record.inFrame || record.frameWanted;
}

void recordCall(Call call, Setting setting) {
    if (record.inFrame) {
        if (record.frameWanted) {
            record.frame.push_back(std::move(call));
        }
    } else if (record.inSection) {
        sectionCalls(record.section).push_back(std::move(call));
    } else if (setting.family != nullptr) {
        recordSetting(std::move(call), setting);
    }
}

void beginFrameCalls(bool wanted) {
    record.inFrame = true;
    record.frameWanted = wanted;
    record.frameRecorded = wanted;
    // An unwanted frame leaves the last recorded frame's calls and names in place;
    // frameCallsRecorded tells the two cases apart.
    if (wanted) {
        record.frame.clear();
        record.arrays.clear();
        record.objects.clear();
    }
}

void endFrameCalls() {
    record.inFrame = false;
    record.frameWanted = false;
}

bool frameCallsRecorded() {
    return record.frameRecorded;
}

void beginCallSection(CallGroup group) {
    record.inSection = true;
    record.section = group;
    sectionCalls(group).clear();
}

void endCallSection() {
    record.inSection = false;
}

void setSettingsGroup(CallGroup group) {
    record.settingsGroup = group;
}

std::vector<RecordedGroup> recordedCalls() {
    return {
        {CallGroup::SET_UP, settingsOf(CallGroup::SET_UP)},
        {CallGroup::PROJECTION, record.projection},
        {CallGroup::CAMERA_AND_LIGHT, record.cameraAndLight},
        {CallGroup::STATE, settingsOf(CallGroup::STATE)},
        {CallGroup::OBJECT, record.frame},
    };
}

std::string arrayName(const char* base, const Argument& array) {
    // The base is not compared: equal contents asked for under another base get the name given
    // first.
    for (const NamedArray& named : record.arrays) {
        if (named.contents.values == array.values && named.contents.shape == array.shape &&
            named.contents.elementType == array.elementType) {
            return named.name;
        }
    }
    std::string name = freeName(base);
    record.arrays.push_back({name, array});
    return name;
}

std::string objectName(const void* object, const char* base) {
    const auto known = record.objects.find(object);
    if (known != record.objects.end()) {
        return known->second;
    }
    // The right side is evaluated first, so the name is picked before the new entry exists.
    return record.objects[object] = freeName(base);
}

void forgetObject(const void* object) {
    record.objects.erase(object);
}

void resetCallRecord() {
    record = CallRecord{};
}
