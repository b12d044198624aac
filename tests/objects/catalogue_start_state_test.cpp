// Every object starts from the start-up colour, normal and tracked material, whatever was drawn
// before it: the flat objects lit with the current normal (and, in "Color" mode, with the tracked
// current colour) look the same after every other entry as when they are drawn first.
// Built once per edition; the colour-material edition runs each case in both lighting modes.
#include "objects/object_probes.h"

#include "core/edition.h"
#include "core/viewer_state.h"
#include "input/special_keys.h"

#include <GL/freeglut.h>
#include <string>

namespace {

struct StartStateCase {
    const char* object;
    bool colorMode;
};

std::ostream& operator<<(std::ostream& out, const StartStateCase& c) {
    return out << c.object << (c.colorMode ? " in Color mode" : " in Material mode");
}

std::vector<StartStateCase> casesOfThisEdition() {
    std::vector<StartStateCase> cases;
    for (const char* object : {"Rectangulo", "Plano Movil"}) {
        cases.push_back({object, false});
        if (EDITION.colorMaterialSwitch) {
            cases.push_back({object, true});
        }
    }
    return cases;
}

std::string startStateCaseName(const ::testing::TestParamInfo<StartStateCase>& info) {
    const std::string object =
        info.param.object == std::string("Rectangulo") ? "Rectangle" : "MovingPlane";
    return object + (info.param.colorMode ? "InColorMode" : "InMaterialMode");
}

// Seen from the front the lit rectangle saturates in "Color" mode and hides a wrong tracked
// colour; from eight steps up and 24 to the right the colour shows.
void lookFromAboveAndAside() {
    for (int i = 0; i < 8; ++i) {
        onSpecialKey(GLUT_KEY_UP, 0, 0);
    }
    for (int i = 0; i < 24; ++i) {
        onSpecialKey(GLUT_KEY_RIGHT, 0, 0);
    }
}

Image imageOfEntry(int entry) {
    viewer.currentObject = entry;
    drawSelectedObject();
    return readScreen();
}

const GLfloat WHITE[4] = {1.0f, 1.0f, 1.0f, 1.0f};
const GLfloat STRAY_COLOR[4] = {1.0f, 0.4f, 0.6f, 1.0f};
const GLfloat STRAY_NORMAL[3] = {0.6f, -0.8f, 0.0f};

void strayNormal() {
    glNormal3fv(STRAY_NORMAL);
}

// While colour tracking is on this colour also becomes the material at once.
void strayColor() {
    glColor4fv(STRAY_COLOR);
}

// The material tracked a colour inside an attribute bracket, and the pop gave back the white
// current colour but not the material: the state the cylinder leaves behind on Mesa.
// Mesa pushes the current colour as it was at the last query or vertex, so the white is read
// back before the push.
void strayTrackedColor() {
    GLfloat current[4] = {};
    GLfloat diffuse[4] = {};
    glColor4fv(WHITE);
    glGetFloatv(GL_CURRENT_COLOR, current);
    glPushAttrib(GL_ALL_ATTRIB_BITS);
    glColor4fv(STRAY_COLOR);
    glPopAttrib();
    glGetFloatv(GL_CURRENT_COLOR, current);
    glGetMaterialfv(GL_FRONT, GL_DIFFUSE, diffuse);
    EXPECT_TRUE(colorIs(current, WHITE))
        << "current colour " << current[0] << ", " << current[1] << ", " << current[2];
    EXPECT_TRUE(colorIs(diffuse, STRAY_COLOR))
        << "diffuse " << diffuse[0] << ", " << diffuse[1] << ", " << diffuse[2];
}

struct Stray {
    const char* what;
    void (*set)();
    bool colorModeOnly;   // lit by the materials, an object takes nothing from the current colour
    bool showsOnThePlane; // the plane and its reference cube set colours of their own
};

const Stray STRAYS[] = {
    {"a stray normal", strayNormal, false, true},
    {"a stray current colour", strayColor, true, false},
    {"a stray tracked colour under a white current colour", strayTrackedColor, true, false},
};

class CatalogueStartState : public ViewerTest,
                            public ::testing::WithParamInterface<StartStateCase> {
  protected:
    // Selecting the object first makes the m key's redraw its first draw in the process.
    void SetUp() override {
        ViewerTest::SetUp();
        entry_ = catalogueIndex(GetParam().object);
        ASSERT_GE(entry_, 0);
        viewer.currentObject = entry_;
        if (GetParam().colorMode) {
            pressKey('m');
            ASSERT_TRUE(viewer.colorMaterial);
        }
        lookFromAboveAndAside();
        first_ = imageOfEntry(entry_);
    }

    int entry_ = -1;
    Image first_;
};

} // namespace

TEST_P(CatalogueStartState, LooksTheSameAfterEveryOtherEntry) {
    for (int predecessor = 0; predecessor < EDITION.objectCount; ++predecessor) {
        if (predecessor == entry_) {
            continue;
        }
        SCOPED_TRACE(::testing::Message() << "after " << EDITION.catalogue[predecessor].name);
        imageOfEntry(predecessor);
        EXPECT_TRUE(sameImage(imageOfEntry(entry_), first_));
    }
}

// Each stray, set just before the draw, shows from this view when the routine is called on its
// own; drawn as the catalogue draws it, the object looks as it did first.
TEST_P(CatalogueStartState, LooksTheSameWhateverStrayStateTheDrawFinds) {
    const bool onThePlane = GetParam().object == std::string("Plano Movil");
    for (const Stray& stray : STRAYS) {
        if ((stray.colorModeOnly && !GetParam().colorMode) ||
            (onThePlane && !stray.showsOnThePlane)) {
            continue;
        }
        SCOPED_TRACE(stray.what);
        stray.set();
        EXPECT_FALSE(sameImage(drawCheckingBracket(EDITION.catalogue[entry_].draw), first_))
            << "the stray does not show from this view";
        stray.set();
        EXPECT_TRUE(sameImage(drawCheckingBracket(), first_));
    }
}

INSTANTIATE_TEST_SUITE_P(Catalogue, CatalogueStartState, ::testing::ValuesIn(casesOfThisEdition()),
                         startStateCaseName);
