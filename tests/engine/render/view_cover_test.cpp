/*
 * Adds boxes to a ViewCover for a 200 by 100 view and checks whether together they leave no part
 * of it bare. In the cases with a gap and with a tall and a wide box, the bounds of all boxes span
 * the view, so judging by bounds alone would fail.
 */
#include "engine/render/view_cover.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(ViewCover, TellsFieldsThatMeetAcrossTheViewFromFieldsWithAGap) {
    struct Case {
        const char* what;
        std::vector<Rect> boxes;
        bool covered;
    };
    const Case cases[] = {
        {"one box over all", {{{-5, -5}, {205, 105}}}, true},
        {"halves, upper first", {{{0, 40}, {200, 100}}, {{0, 0}, {200, 40}}}, true},
        {"halves side by side", {{{0, 0}, {120, 100}}, {{120, 0}, {200, 100}}}, true},
        {"halves with a gap", {{{0, 0}, {200, 39}}, {{0, 40}, {200, 100}}}, false},
        {"a box short of the edge", {{{0, 0}, {199, 100}}}, false},
        {"a tall box and a wide one", {{{0, 0}, {100, 100}}, {{0, 0}, {200, 50}}}, false},
        {"nothing", {}, false},
    };
    for (const Case& item : cases) {
        ViewCover cover;
        cover.Reset({200, 100});
        for (const Rect& box : item.boxes)
            cover.Add(box);
        EXPECT_EQ(cover.IsCovered(), item.covered) << item.what;
    }
}

}  // namespace
}  // namespace engine
