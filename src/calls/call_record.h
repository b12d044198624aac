// The record of the calls that make the picture, as the calls panel lists them and Ctrl+E writes
// them out. The recorded GL calls (calls/recorded_gl.h) put each call here as they make it.
//
// What a frame shows depends on more than the frame's own calls: on the state set at start-up,
// by the view and by the keys. So the record keeps, besides the last recorded frame, every call
// made outside a frame: a call that sets one piece of state (a capability, the shade model, a
// light's colour) replaces the last call that set the same piece, and the view's calls are kept as
// its latest applyView made them. Replayed in order, the record sets the state the frame is drawn
// in.
#pragma once

#include "calls/call.h"

#include <vector>

// The headings under which the record lists its calls, in the order they are made.
enum class CallGroup { SET_UP, PROJECTION, CAMERA_AND_LIGHT, STATE, OBJECT };

struct RecordedGroup {
    CallGroup group;
    std::vector<Call> calls;
};

// "Set-up", "Projection", "Camera and light", "State", "Object".
const char* callGroupHeading(CallGroup group);

// The calls that set a piece of state: the family of functions that set it (glEnable and
// glDisable are one) and how many leading arguments say which piece it is.
struct Setting {
    const char* family;
    int selectingArguments;
};
// A call that changes no setting of its own: recorded in a frame or a section, in the order made,
// and nowhere else.
constexpr Setting NOT_A_SETTING = {nullptr, 0};

// Recording a frame costs time: the frame's calls are recorded only while something asks for
// them. The calls outside a frame are always recorded; there are few.
bool recordingCalls();
void recordCall(Call call, Setting setting);

// A frame's calls, from its clear to its last object call; `wanted` says whether to record them.
void beginFrameCalls(bool wanted);
void endFrameCalls();
// Whether the frame last drawn was recorded.
bool frameCallsRecorded();

// Calls that make a group afresh, such as the view's: between these the group's calls are
// replaced by those made now, in the order made.
void beginCallSection(CallGroup group);
void endCallSection();

// The group of the settings made outside frames and sections: the start-up's, then the keys'.
void setSettingsGroup(CallGroup group);

// The record in the order of its groups, each group's calls in the order made.
std::vector<RecordedGroup> recordedCalls();

// The names of the arrays and GLU objects of the frame being recorded, given in the order they
// first appear: the same contents keep the same name.
std::string arrayName(const char* base, const Argument& array);
std::string objectName(const void* object, const char* base);
void forgetObject(const void* object);

// The record as the program starts it, for tests that start one case after another.
void resetCallRecord();
