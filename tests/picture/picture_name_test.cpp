// The names of saved pictures: program, object as a file name may hold it, local time.
#include "picture/picture_name.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

struct NameCase {
    const char* object;
    std::time_t when;
    const char* expected;
};

// 1798103105 is 2026-12-24 09:05:05 UTC.
const NameCase NAME_CASES[] = {
    {"Teapot", 1798103105, "vistal-Teapot-20261224-090505"},
    {"Plano Movil", 1798103105, "vistal-Plano_Movil-20261224-090505"},
    {"../a/b.c", 0, "vistal-___a_b_c-19700101-000000"},
    {"Añil", 59, "vistal-A__il-19700101-000059"},
};

} // namespace

TEST(PictureName, IsProgramObjectAndLocalTimeWithOnlySafeCharacters) {
    setenv("TZ", "UTC0", 1);
    tzset();
    for (const NameCase& c : NAME_CASES) {
        EXPECT_EQ(pictureBaseName("vistal", c.object, c.when), c.expected) << c.object;
    }
    setenv("TZ", "BRT+3", 1); // three hours behind UTC
    tzset();
    EXPECT_EQ(pictureBaseName("vistal_colormat", "Teapot", 1798103105),
              "vistal_colormat-Teapot-20261224-060505");
    unsetenv("TZ");
    tzset();
}
