#pragma once

#include <optional>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace engine {

class Data;

/// A node's rectangle, anchored in the nearest rectangle above it, which it fills until told
/// otherwise. Its pivot is the node's origin, so moving the node moves the rectangle.
class Rectangle final : public Component {
public:
    static void Describe(TypeInfo<Rectangle>& type);
    /// The node's rectangle; a node that has none is given one.
    static Rectangle& Of(Node& node);

    /// Two corners, as fractions of the parent's rectangle from its lower left.
    Rect Anchors() const { return anchors; }
    /// Keeps the anchored position and the size offset.
    void SetAnchors(Rect corners);
    void SetAnchor(Vec2 point) { SetAnchors({point, point}); }

    /// A fraction of the rectangle, from its lower left.
    Vec2 Pivot() const { return pivot; }
    void SetPivot(Vec2 fraction);

    /// How far the pivot lies from its place between the anchors.
    Vec2 AnchoredPosition() const;
    void SetAnchoredPosition(Vec2 offset);

    /// How much larger the rectangle is than the span of its anchors.
    Vec2 SizeOffset() const { return sizeOffset; }
    void SetSizeOffset(Vec2 offset);

    Vec2 Size() const;
    float Width() const { return Size().x; }
    float Height() const { return Size().y; }
    /// These keep the anchors and the pivot's place.
    void SetSize(Vec2 size);
    void SetWidth(float width);
    void SetHeight(float height);

    /// From each anchor to the corner that belongs to it. Setting one leaves the other corner.
    Vec2 LowerLeftOffset() const;
    Vec2 UpperRightOffset() const;
    void SetLowerLeftOffset(Vec2 offset) { SetOffsets(offset, UpperRightOffset()); }
    void SetUpperRightOffset(Vec2 offset) { SetOffsets(LowerLeftOffset(), offset); }
    void SetOffsets(Vec2 lowerLeft, Vec2 upperRight);

    /// In the node's own space.
    Rect Area() const;

    /// Puts this node and those below it in their places. Setters and canvases do it themselves.
    void LayOut();

    void OnLoad() override;
    void OnEnable() override { Place(); }

private:
    void ReadAnchor(const Data& data);
    void ReadPivot(Vec2 fraction);
    void ReadSize(Vec2 size);
    void ReadMargins(const Data& data);
    void ChangePivotKeepingMargins(Vec2 fraction);

    Rect AnchoredArea() const;
    void Place();

    Rect anchors{{0, 0}, {1, 1}};
    Vec2 pivot{0.5f};
    Vec2 position{0};
    Vec2 sizeOffset{0};
    /// Where the node was last put. How far it has been moved since adds to `position`.
    Vec2 placedAt{0};

    // What scene data has said, so that the order of its fields does not matter.
    bool isLoaded = false;
    bool hasWrittenAnchor = false;
    bool hasWrittenPivot = false;
    std::optional<Rect> writtenMargins;
};

}  // namespace engine
