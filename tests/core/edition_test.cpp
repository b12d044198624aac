// What sets the first edition apart: no m key, a menu of 21 entries, its start-up detail.
#include "support/gl_session.h"

#include "core/viewer_state.h"
#include "input/keyboard.h"

using FirstEdition = ViewerTest;

TEST_F(FirstEdition, HasNoColourMaterialKey) {
    ConsoleCapture capture;
    onKey('m', 0, 0);
    onKey('M', 0, 0);
    EXPECT_FALSE(viewer.colorMaterial);
    EXPECT_FALSE(glIsEnabled(GL_COLOR_MATERIAL));
    EXPECT_TRUE(capture.lines().empty());
    EXPECT_EQ(glutSpy.swaps, 2) << "a key without a command still redraws";
}

TEST_F(FirstEdition, HasTwentyOneMenuEntriesAndStartsAtDetailSixteen) {
    EXPECT_EQ(menuEntriesAdded().size(), 21u);
    EXPECT_EQ(viewer.detailLevel, 16);
}
