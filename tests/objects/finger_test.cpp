// The animated finger: its passes, its pose on the first draw, the phase that advances on every
// draw and repeats after 36, the idle loop that keeps it moving, and its quadric object.
#include "objects/glu_spy.h"
#include "objects/object_probes.h"

#include "core/viewer_state.h"
#include "frame/pacing.h"
#include "input/keyboard.h"
#include "objects/catalogue.h"
#include "objects/objects.h"

#include <algorithm>
#include <cmath>

namespace {

const double TEN_DEGREES = std::acos(-1.0) / 18.0;

void expectAngles(const double actual[3], const std::vector<double>& expected) {
    for (int k = 0; k < 3; ++k) {
        EXPECT_NEAR(actual[k], expected[k], 1e-9) << "joint " << k;
    }
}

} // namespace

using Finger = ViewerTest;

TEST_F(Finger, EachPassDrawsOnlyItsOwnPartAndTheFingerAlwaysMoves) {
    selectObject("Dedo");
    for (const PassCase& passes : PASS_CASES) {
        SCOPED_TRACE(passes);
        const double phaseBefore = objectState.fingerPhase;
        viewer.objectAnimating = false;
        const Image image = drawWithPasses(passes);
        const int lit = countPixels(image, isFrontMaterial);
        const int lines = countPixels(image, isLineColor);
        EXPECT_EQ(lit > 3000, passes.filledFaces) << lit << " lit pixels";
        EXPECT_EQ(lines > 300, passes.showLines) << lines << " line pixels";
        if (!passes.filledFaces) {
            EXPECT_EQ(countDrawn(image), lines);
        }
        EXPECT_NEAR(objectState.fingerPhase - phaseBefore, TEN_DEGREES, 1e-12);
        EXPECT_TRUE(viewer.objectAnimating);
    }
}

// The fixture puts the phase back where the program starts it: 0, where the first finger's sine
// is 0 and the second's -1.
TEST_F(Finger, TheFirstDrawHasTheStartingPose) {
    ASSERT_EQ(objectState.fingerPhase, 0.0);
    const FingerPose pose = fingerPose(objectState.fingerPhase);
    expectAngles(pose.first, {-45.0, 15.0, 22.5});
    expectAngles(pose.second, {-75.5, 10.0, 0.0});

    // The first finger bends within the plane of the origin, base to tip at 45, 30 and 7.5 degrees
    // above the horizontal over 0.69, 0.46 and 0.35 units: its tip joint, of radius 0.23, is
    // centred 1.23 right and 0.77 up. The second, 0.525 further away, rises at 75.5, 65.5 and
    // 65.5 degrees to a tip centred 1.40 up.
    selectObject("Dedo");
    const Image image = drawCheckingBracket();
    std::vector<int> rowEnds;
    for (int y = 0; y < image.height; ++y) {
        rowEnds.push_back(drawnSpanOfRow(image, y).last);
    }
    const auto rightmost = std::max_element(rowEnds.begin(), rowEnds.end());
    // The polygonal tip can touch its rightmost column over a few rows: take their middle.
    const auto pastRightmost =
        std::find_if(rightmost, rowEnds.end(), [&](int end) { return end != *rightmost; });
    const double rowOfRightmost =
        ((rightmost - rowEnds.begin()) + (pastRightmost - rowEnds.begin()) - 1) / 2.0;
    EXPECT_NEAR(*rightmost, CENTRE_X + 146, 2);
    EXPECT_NEAR(rowOfRightmost, CENTRE_Y + 77, 4);
    int top = 0;
    for (int x = 0; x < image.width; ++x) {
        top = std::max(top, drawnSpanOfColumn(image, x).last);
    }
    EXPECT_NEAR(top, CENTRE_Y + 148, 3);
    EXPECT_TRUE(isBackground(image.at(CENTRE_X + 25, CENTRE_Y - 25))) << "nothing bends down";
}

TEST_F(Finger, ThePoseAndThePictureRepeatAfterThirtySixDraws) {
    selectObject("Dedo");
    const Image first = drawCheckingBracket();
    const Image second = drawCheckingBracket();
    EXPECT_GT(countDifferent(first, second), 200) << "the finger moves from one draw to the next";
    for (int draw = 2; draw < 36; ++draw) {
        drawCurrentObject();
    }
    EXPECT_NEAR(objectState.fingerPhase, 36 * TEN_DEGREES, 1e-9);
    const FingerPose start = fingerPose(0.0);
    const FingerPose now = fingerPose(objectState.fingerPhase);
    for (int k = 0; k < 3; ++k) {
        EXPECT_NEAR(now.first[k], start.first[k], 1e-9);
        EXPECT_NEAR(now.second[k], start.second[k], 1e-9);
    }
    EXPECT_LE(countDifferent(drawCheckingBracket(), first), 20);
}

// Stepping onto the finger draws it once, in the redraw that follows the key.
TEST_F(Finger, SteppingOntoTheFingerStartsTheIdleLoopAndSteppingAwayStopsIt) {
    selectObject("ColorCube");
    ConsoleCapture capture;
    onKey('c', 0, 0);
    EXPECT_EQ(capture.lines(), std::vector<std::string>{"Dedo"});
    EXPECT_EQ(glutSpy.idle, &onIdle);
    EXPECT_NEAR(objectState.fingerPhase, TEN_DEGREES, 1e-12);

    onKey('c', 0, 0);
    EXPECT_EQ(glutSpy.idle, nullptr);
    onKey('C', 0, 0);
    EXPECT_EQ(glutSpy.idle, &onIdle);
    onKey('C', 0, 0);
    EXPECT_EQ(glutSpy.idle, nullptr);
    EXPECT_NEAR(objectState.fingerPhase, 2 * TEN_DEGREES, 1e-12) << "not drawn while away";

    viewer.autoSpin = true;
    onKey('c', 0, 0);
    onKey('c', 0, 0);
    EXPECT_EQ(glutSpy.idle, &onIdle) << "the spin keeps it";
}

TEST_F(Finger, IdleFramesKeepItMoving) {
    selectObject("Dedo");
    viewer.frameRateIndex = 0; // 1 ms, unpaced: every idle call draws
    for (int frame = 1; frame <= 3; ++frame) {
        onIdle();
        EXPECT_NEAR(objectState.fingerPhase, frame * TEN_DEGREES, 1e-12);
    }
}

TEST_F(Finger, DetailOneDrawsNothingAndBreaksNothing) {
    selectObject("Dedo");
    viewer.showLines = true;
    viewer.detailLevel = 1;
    EXPECT_EQ(countDrawn(drawCheckingBracket()), 0);
    EXPECT_TRUE(viewer.objectAnimating);
    viewer.detailLevel = 3;
    EXPECT_GT(countDrawn(drawCheckingBracket()), 1000);
}

TEST_F(Finger, OneQuadricObjectServesBothFingersAndBothPasses) {
    selectObject("Dedo");
    for (const PassCase& passes : PASS_CASES) {
        SCOPED_TRACE(passes);
        expectTheDrawOwnsOneObject(quadricSpy, passes);
    }
}

TEST_F(Finger, WithoutAQuadricObjectTheFingerStillMovesAndTheNextDrawShowsIt) {
    selectObject("Dedo");
    quadricSpy.refusalsToCome = 1;
    const int deletedBefore = quadricSpy.deleted;
    EXPECT_EQ(countDrawn(drawCheckingBracket()), 0);
    EXPECT_EQ(quadricSpy.deleted, deletedBefore) << "nothing to delete";
    EXPECT_NEAR(objectState.fingerPhase, TEN_DEGREES, 1e-12);
    EXPECT_TRUE(viewer.objectAnimating);
    EXPECT_GT(countDrawn(drawCheckingBracket()), 3000);
    EXPECT_EQ(quadricSpy.deleted, deletedBefore + 1);
}
