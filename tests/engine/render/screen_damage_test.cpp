/*
 * Feeds ScreenDamage two frames, piece by piece, and checks the rectangle it reports as changed. A
 * frame is a Begin with the whole picture, an Add for each piece from back to front, and a Finish
 * that compares with the frame before. An empty optional means that nothing has to be drawn again.
 * State is carried from frame to frame in the object, so a test that needs a clean start makes a
 * new one.
 */
#include "engine/render/screen_damage.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

using Piece = ScreenDamage::Piece;

const Rect Whole{{0, 0}, {200, 100}};

TEST(ScreenDamage, FindsWhereTheSecondOfTwoFramesDiffers) {
    const Piece back{Whole, 1};
    const Piece left{{{10, 10}, {30, 20}}, 2};
    const Piece right{{{150, 60}, {170.5f, 80}}, 3};
    const Piece leftMoved{{{12, 10}, {32, 20}}, 4};
    const Piece offScreen{{{300, 300}, {310, 310}}, 5};
    const Piece sun{{{50, 10}, {150, 90}}, 6};
    const Piece sunGrown{{{40, 0}, {160, 95}}, 7};
    // The third value is the area in which a piece hides what lies under it; the pieces above
    // leave it out and hide nothing.
    const Piece ground{{{0, 0}, {200, 40}}, 8, Rect{{0, 0}, {200, 40}}};
    const Piece groundLower{{{0, 0}, {200, 30}}, 9, Rect{{0, 0}, {200, 30}}};
    struct Case {
        const char* what;
        std::vector<Piece> first;
        std::vector<Piece> second;
        std::optional<Rect> changed;
    };
    // The result is one rectangle around all changes, old places and new: left moving from 10..30
    // to 12..32 gives 10..32. It is widened to whole pixels, 170.5 to 171, and cut to the picture.
    // Under a ground that stays, the part below y = 40 is hidden and drops out; once the ground
    // itself changes, its old area of 200 x 40 joins in.
    const Case cases[] = {
        {"the same", {back, left, right}, {back, left, right}, std::nullopt},
        {"a piece moved", {back, left, right}, {back, leftMoved, right}, Rect{{10, 10}, {32, 20}}},
        {"a piece gone, in whole pixels",
         {back, left, right},
         {back, left},
         Rect{{150, 60}, {171, 80}}},
        {"a piece come", {back, left}, {back, left, right}, Rect{{150, 60}, {171, 80}}},
        {"one moved and one come",
         {back, left},
         {back, leftMoved, right},
         Rect{{10, 10}, {171, 80}}},
        {"two that stay change places", {back, left, right}, {back, right, left}, Whole},
        {"a change off the picture", {back, left}, {back, left, offScreen}, std::nullopt},
        {"the same piece twice, once gone",
         {back, left, left},
         {back, left},
         Rect{{10, 10}, {30, 20}}},
        {"a piece grown under a ground that stays",
         {back, sun, ground},
         {back, sunGrown, ground},
         Rect{{40, 40}, {160, 95}}},
        {"a piece grown over a ground",
         {back, ground, sun},
         {back, ground, sunGrown},
         Rect{{40, 0}, {160, 95}}},
        {"a piece grown under a ground that moved",
         {back, sun, ground},
         {back, sunGrown, groundLower},
         Rect{{0, 0}, {200, 95}}},
    };
    for (const Case& item : cases) {
        // A new object for each case, or the first frame would be compared with the last one of
        // the case before.
        ScreenDamage damage;
        damage.Begin(Whole);
        for (const Piece& piece : item.first)
            damage.Add(piece);
        EXPECT_EQ(damage.Finish(), Whole) << item.what << ": a first frame is drawn whole";

        damage.Begin(Whole);
        for (const Piece& piece : item.second)
            damage.Add(piece);
        EXPECT_EQ(damage.Finish(), item.changed) << item.what;
    }
}

TEST(ScreenDamage, DrawsWholeAFrameAfterItForgetsOrOnAnotherSize) {
    const Piece back{Whole, 1};
    ScreenDamage damage;
    const auto frame = [&](const Rect& whole) {
        damage.Begin(whole);
        damage.Add(back);
        return damage.Finish();
    };
    // The first frame is whole anyway; it is here to give the next one something to compare with.
    frame(Whole);
    EXPECT_EQ(frame(Whole), std::nullopt);
    damage.Forget();
    EXPECT_EQ(frame(Whole), Whole);
    const Rect larger{{0, 0}, {400, 200}};
    // The piece is the same as before, so the new size alone asks for a whole frame, and the size
    // is then remembered.
    EXPECT_EQ(frame(larger), larger);
    EXPECT_EQ(frame(larger), std::nullopt);
}

}  // namespace
}  // namespace engine
