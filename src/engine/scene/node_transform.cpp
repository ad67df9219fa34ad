// The half of Node that knows where it is.

#include "engine/core/services.h"
#include "engine/core/time.h"
#include "engine/scene/node.h"

namespace engine {

void Node::SetLocalPosition(Vec2 position) {
    if (position == local.position) {
        return;
    }
    // Must come before the assignment, as it saves the old pose in beforeStep.
    NoteMove();
    local.position = position;
    if (!The<Time>().InPhysicsStep()) {
        beforeStep.position = position;  // put there, not moved there: nothing to glide over
    }
}

void Node::SetLocalRotation(float degrees) {
    if (degrees == local.rotation) {
        return;
    }
    NoteMove();
    local.rotation = degrees;
    if (!The<Time>().InPhysicsStep()) {
        beforeStep.rotation = degrees;
    }
}

void Node::SetLocalScale(Vec2 scale) {
    // Scale has no place in Pose, so a change shows at once and does not glide.
    if (std::exchange(localScale, scale) != scale) {
        InvalidateMatrix();
    }
}

void Node::SetPosition(Vec2 position) {
    SetLocalPosition(parent ? parent->ToLocal(position) : position);
}

float Node::Rotation() const {
    if (parent == nullptr) {
        return WrapAngle(local.rotation);
    }
    // Below a mirror, a turn runs the other way.
    const float sense = parent->Matrix().Determinant() < 0 ? -1 : 1;
    return WrapAngle(parent->Rotation() + sense * local.rotation);
}

void Node::SetRotation(float degrees) {
    if (parent == nullptr) {
        SetLocalRotation(degrees);
        return;
    }
    const float sense = parent->Matrix().Determinant() < 0 ? -1 : 1;
    // The inverse of Rotation(): for 20 below that mirrored parent, -1 * (20 - 30) gives 10 again.
    SetLocalRotation(sense * (degrees - parent->Rotation()));
}

Vec2 Node::Scale() const {
    return parent ? parent->Scale() * localScale : localScale;
}

const Affine& Node::Matrix() const {
    if (matrixIsStale) {
        const Affine own = Affine::From(local.position, local.rotation, localScale);
        // Also freshens the matrices above, so a fresh node has no stale one over it.
        // InvalidateMatrix() relies on that when it stops early.
        matrix = parent ? parent->Matrix() * own : own;
        matrixIsStale = false;
        ++matrixVersion;
    }
    return matrix;
}

uint32_t Node::MatrixVersion() const {
    // The count rises when the matrix is worked out, not when the node moves, so it has to be
    // brought up to date first.
    Matrix();
    return matrixVersion;
}

Affine Node::DrawnMatrix() const {
    const Time& time = The<Time>();
    if (!MovedInLastStep(time.StepCount())) {
        return Matrix();
    }
    // Stays as it is when only a node above moved, and the parent's drawn matrix then carries this
    // one along.
    Pose pose = local;
    if (stepOfLastMove == time.StepCount()) {
        // At a fraction of 0.25, 0.75 of the way back remains: a move from 0 to 8 is drawn at 2.
        const float remaining = 1 - time.StepFraction();
        pose.position = Lerp(local.position, beforeStep.position, remaining);
        pose.rotation += DeltaAngle(local.rotation, beforeStep.rotation) * remaining;
    }
    const Affine own = Affine::From(pose.position, pose.rotation, localScale);
    return parent ? parent->DrawnMatrix() * own : own;
}

void Node::NoteMove() {
    const Time& time = The<Time>();
    // Only the first move in a step saves the pose. Going from 0 to 3 to 5 within one step glides
    // from 0, not from 3.
    if (time.InPhysicsStep() && stepOfLastMove != time.StepCount() && activeInScene) {
        stepOfLastMove = time.StepCount();
        beforeStep = local;
    }
    InvalidateMatrix();
}

void Node::InvalidateMatrix() {
    // Below a stale node all are stale, since working out a matrix works out those above it.
    if (std::exchange(matrixIsStale, true)) {
        return;
    }
    for (const auto& child : children) {
        child->InvalidateMatrix();
    }
}

bool Node::MovedInLastStep(int64_t lastStep) const {
    // Looks upwards too, since a node that kept still is carried by a parent that moved.
    return stepOfLastMove == lastStep || (parent != nullptr && parent->MovedInLastStep(lastStep));
}

}  // namespace engine
