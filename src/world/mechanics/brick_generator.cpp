/*
 * Keeps a row of bricks scrolling through the view, and can turn that row into dominoes and topple
 * them. The slots of bricks serve as a ring: a brick that leaves on the left gives its slot to a
 * new one at the right end, and nowStartIndex counts these replacements so that FromNewest can
 * find the order. For the fall, DominoGenerate must come first, then AddBricksCollision, then
 * DominoFall, since the collision reaches only bricks that exist when it is called.
 */
#include "world/mechanics/brick_generator.h"

#include "base/log.h"
#include "engine/animation/tweens.h"
#include "engine/core/random.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/template.h"
#include "engine/scene/type_info.h"
#include "world/mechanics/scenery_scroll.h"

namespace world {
namespace {

/// A brick is replaced when its middle leaves the view, and needs this long to leave whole.
constexpr float LeavingSeconds = 0.5f;
// How far to the right of the newest brick the trigger is put.
constexpr float TriggerDistance = 3.5f;

}  // namespace

REGISTER_COMPONENT(BrickGenerator);

void BrickGenerator::Describe(TypeInfo<BrickGenerator>& type) {
    using Self = BrickGenerator;
    type.Field("BrickPrefab", &Self::BrickPrefab);
    type.Field("MinWidth", &Self::MinWidth);
    type.Field("MaxWidth", &Self::MaxWidth);
    type.Field("BrickNums", &Self::BrickNums);
    type.Field("BrickMoveSpeed", &Self::BrickMoveSpeed);
    type.Field("DominoMaxHeight", &Self::DominoMaxHeight);
    type.Field("DominoBrickNum", &Self::DominoBrickNum);
    type.Field("DominoMinHeight", &Self::DominoMinHeight);
    type.Field("CanDynamicGenerate", &Self::canDynamicGenerate);
    type.Field("CanMove", &Self::canMove);
    type.Field("FallForce", &Self::FallForce);
    type.Query("DominoFirstBrickPosX", &Self::DominoFirstBrickPosX);
    type.Query("DominoFirstBrickHeight", &Self::DominoFirstBrickHeight);
    type.Operation("DominoGenerate", &Self::DominoGenerate);
    type.Operation("AddBricksCollision", &Self::AddBricksCollision);
    type.Operation("SetTriggerPosX", &Self::SetTriggerPosX);
    type.Operation("DominoFall", &Self::DominoFall);
    type.Operation("ChangeToHardEdge", &Self::ChangeToHardEdge);
}

void BrickGenerator::OnStart() {
    MeasureView();
    // Set once, from the view at the start, though the view's edges are measured again in each
    // frame. A view from -10 to 10 with 5 bricks gives cells 4 wide, and each brick lands at
    // random in its own cell, a margin away from both borders.
    brickRange = (endPoint - startPoint) / std::max(BrickNums, 1);
    for (int i = 0; i < BrickNums; ++i) {
        const float left = startPoint + i * brickRange;
        bricks.push_back(
            MakeBrick(The<Random>().Range(left + Margin(), left + brickRange - Margin())));
    }
}

void BrickGenerator::OnFrame() {
    // Comes before the movement, since the view's left edge decides which bricks have left.
    MeasureView();
    const std::optional<Vec2> scroll = SceneryScroll();
    if (!scroll || !canMove) {
        return;
    }
    for (Ref<Node>& brick : bricks) {
        brick->Translate(*scroll * BrickMoveSpeed);
        if (canDynamicGenerate && brick->Position().x < startPoint) {
            Recycle(brick);
        }
    }
}

void BrickGenerator::MeasureView() {
    const Ref<CamerasController> rig = CamerasController::Instance();
    const float halfWidth = rig->PerformanceSize().x / 2;
    startPoint = rig->GetNode().Position().x - halfWidth;
    endPoint = rig->GetNode().Position().x + halfWidth;
}

Ref<Node> BrickGenerator::MakeBrick(float x, float heightFactor) {
    if (!BrickPrefab) {
        ThrowAbsentReference(typeid(Template));
    }
    return BrickPrefab->Instantiate(GetNode(), [&](Node& brick) {
        // The width replaces the template's own, while the height multiplies it, so a factor of 1
        // keeps the template's height.
        const Vec2 scale{The<Random>().Range(MinWidth, MaxWidth),
                         brick.LocalScale().y * heightFactor};
        brick.SetLayer(GetNode().Layer());
        brick.SetX(x);
        brick.SetLocalScale(scale);
        // Tells the shader the brick's proportions: a scale of 2 by 4 gives 0.5.
        brick.GetComponent<SpriteRenderer>()->OwnMaterial().SetFloat("_Aspect", scale.x / scale.y);
    });
}

// Fills the slot in place, so the loop in OnFrame can go on over the same vector.
void BrickGenerator::Recycle(Ref<Node>& slot) {
    slot->DestroyAfter(LeavingSeconds);
    // Read before nowStartIndex grows, because after that FromNewest(0) means this very slot. With
    // the newest at x = 10 and cells 4 wide, the new brick lands between 14 and 14.4, plus the
    // margin.
    const float nearest = FromNewest(0).Position().x + brickRange + Margin();
    slot = MakeBrick(The<Random>().Range(nearest, nearest + 0.1f * brickRange));
    ++nowStartIndex;
}

Node& BrickGenerator::FromNewest(int steps) const {
    // With 5 bricks and 2 replacements, the newest is in slot (5 + 2 - 1) % 5 = 1 and the oldest,
    // 4 steps back, in slot 2. Dominoes added past BrickNums are outside the ring and are not
    // found here. With no bricks, at() throws.
    return *bricks.at((BrickNums + nowStartIndex - 1 - steps) % std::max(BrickNums, 1));
}

void BrickGenerator::DominoGenerate() {
    // With fewer dominoes than bricks, some bricks would keep their old height.
    if (DominoBrickNum < BrickNums) {
        base::LogError("The nums of dominoes less than bricks num");
        return;
    }
    // The heights fall evenly from the newest brick leftwards: 5 dominoes from 3 down to 1 get 3,
    // 2.5, 2, 1.5 and 1. The larger of the count less one and 1 spares a single domino a division
    // by zero.
    const float step = (DominoMaxHeight - DominoMinHeight) / std::max(DominoBrickNum - 1, 1);
    // Starts at the oldest brick, so that the added dominoes go on to the left of the row.
    float x = FromNewest(BrickNums - 1).Position().x;
    for (int i = 0; i < DominoBrickNum; ++i) {
        const float height = DominoMaxHeight - i * step;
        if (i < BrickNums) {
            Node& brick = FromNewest(i);
            // Multiplies the present height, so a second call would scale the same bricks again.
            brick.SetLocalScale(brick.LocalScale() * Vec2(1, height));
        } else {
            x -= 0.8f * brickRange;
            bricks.push_back(MakeBrick(x, height));
        }
    }
}

float BrickGenerator::DominoFirstBrickHeight() const {
    // The position is the brick's foot, so its top lies the scaled height of the picture above it.
    return FirstDomino().Position().y + FirstDomino().LocalScale().y * PictureHeight;
}

void BrickGenerator::AddBricksCollision() {
    for (const Ref<Node>& brick : bricks) {
        // A trigger only reports contacts, so both changes are needed for bricks that move and
        // knock each other over.
        brick->GetComponent<RigidBody>()->Kind = BodyType::Dynamic;
        brick->GetComponent<BoxCollider>()->IsTrigger = false;
    }
}

void BrickGenerator::DominoFall() {
    const Vec2 top{DominoFirstBrickPosX(), DominoFirstBrickHeight()};
    // Pushing at the top edge tips the brick instead of just sliding it. A force moves only a
    // dynamic body.
    FirstDomino().GetComponent<RigidBody>()->AddForceAt(FallForce, top);
}

void BrickGenerator::SetTriggerPosX(Ref<Node> trigger) {
    Node& newest = FromNewest(0);
    trigger->SetX(newest.Position().x + TriggerDistance);
    // Hung on the brick after it is placed, so that it keeps its distance as the row scrolls.
    trigger->SetParentKeepingPlace(newest);
}

void BrickGenerator::ChangeToHardEdge(float duration) {
    for (const Ref<Node>& brick : bricks) {
        // Reaches the bricks of this moment; one made later starts with the template's edge.
        TweenMaterialFloat(brick->GetComponent<SpriteRenderer>(), "_BlurEdgeSize", 0, duration);
    }
}

}  // namespace world
