// The one record of settings and interaction state that every callback and object reads.
#pragma once

#include <GL/gl.h>
#include <numbers>

constexpr int FRAME_RATE_COUNT = 12;
extern const int FRAME_INTERVALS_MS[FRAME_RATE_COUNT];
constexpr double PI = std::numbers::pi;
constexpr double DEG_PER_RAD = 180.0 / PI;
// The turn of one frame of the automatic spin, and of one Left or Right key.
constexpr float SPIN_STEP_DEG = 1.0f;
constexpr float START_ZOOM = 100.0f; // pixels per scene unit in the target plane
// A held key repeats about 30 times a second and each `+` draws a frame at once. At this level
// the slowest frame, the finger's with lines, antialiasing and transparency on, took about 20 ms
// on llvmpipe (the frame benchmark measures it), so a held `+` builds no backlog.
constexpr int MAX_DETAIL_LEVEL = 40;

// The drag button while no drag is under way.
constexpr int NO_DRAG = -1;

// Whether frames are drawn into the window: not while it has no area, nor while it is larger than
// the GL can draw and has been asked to shrink.
enum class WindowState { DRAWN, NO_AREA, SHRINKING };

struct ViewerState {
    // Window and frame loop
    int windowWidth = 480;
    int windowHeight = 360;
    WindowState windowState = WindowState::DRAWN;
    int frameRateIndex = 4; // into FRAME_INTERVALS_MS
    bool autoSpin = false;
    bool objectAnimating = false; // the object drawn last needs the idle callback
    bool infoOutput = true;

    // Camera and projection
    bool perspective = true;
    float zoom = START_ZOOM; // kept within MIN_ZOOM and MAX_ZOOM (input/zoom.h)
    float eye[3] = {0.0f, 0.0f, 5.0f};
    float target[3] = {0.0f, 0.0f, 0.0f};
    float up[3] = {0.0f, 1.0f, 0.0f};
    float nearPlane = 2.0f;
    float farPlane = 8.0f;
    float spinAngle = 0.0f; // degrees about the world y axis
    float lightPosition[4] = {2.0f, 1.0f, 5.0f, 1.0f};
    bool lightFixedToCamera = true;

    // Rendering switches and selection
    bool smoothShading = true;
    bool antialiasing = false;
    bool transparency = false;
    bool scissorTest = false;
    bool filledFaces = true;
    bool showLines = false;
    bool colorMaterial = false; // colour-tracked lighting, in editions that offer it
    bool showOverlay = false;   // the state and the keys drawn over the object
    bool showCalls = false;     // the OpenGL calls of the frame drawn beside the object
    int detailLevel;            // 1 to MAX_DETAIL_LEVEL; the default is the edition's
    int currentObject = 0;

    // Start-up colours and sizes
    float clearColor[3] = {0.9f, 0.9f, 0.9f};
    float lightAmbient[4];
    float lightDiffuse[4] = {0.7f, 0.7f, 0.7f, 1.0f};
    float lightSpecular[4];
    float lineWidth = 1.0f;
    float pointSize = 5.0f;

    // Input bookkeeping
    short modifiers = 0; // last glutGetModifiers answer, compared as a whole
    int dragButton = NO_DRAG;
    int dragStartX = 0;
    int dragStartY = 0;
    float dragStartPitch = 0.0f;  // radians
    float dragStartRadius = 0.0f; // eye-to-target distance in the y-z plane
    float dragStartSpin = 0.0f;
    float dragStartZoom = 0.0f;
    bool dragSnapshotIsZoom = false; // which of the two the drag fields above hold
    bool autoSpinBeforeDrag = false;
    bool menuInUse = false;       // the pop-up menu is open: keys go to the window behind it
    unsigned int inputEvents = 0; // keys, buttons, drags and resizes handled, counted

    ViewerState();
};

extern ViewerState viewer;

// The time between two paced frames, in milliseconds.
int frameIntervalMs();

// Whether anything moves by itself, which the idle callback runs for: the spin, or an object
// that animates itself.
bool somethingMoves();
