/*
 * Places a node from anchors in the rectangle above it, a pivot, an offset and a size offset.
 * Sizes are worked out afresh through the rectangles above, and only the node's position is
 * stored, by Place. A change of anchors, pivot or size goes through LayOut, which places the nodes
 * below as well. The Read methods take scene data and use the flags to give the same result in
 * whatever order the fields come.
 */
#include "engine/ui/rectangle.h"

#include "engine/scene/type_info.h"

namespace engine {
namespace {

constexpr std::string_view AnchorNames =
    "top-left top top-right left centre right bottom-left bottom bottom-right "
    "fill top-edge bottom-edge left-edge right-edge row column";

Rect NamedAnchors(const Data& name) {
    const int index = ReadEnum(AnchorNames, name);
    if (index < 9) {
        // The first nine names form a grid read from the top left, with y pointing up. "right" has
        // index 5, so x is 2 / 2 = 1 and y is 1 - 1 / 2 = 0.5.
        const Vec2 point(index % 3 / 2.f, 1 - index / 3 / 2.f);
        return {point, point};
    }
    // In the order of the names from "fill" on; the two lists must be changed together.
    static const Rect stretched[] = {
        {{0, 0}, {1, 1}}, {{0, 1}, {1, 1}},       {{0, 0}, {1, 0}},      {{0, 0}, {0, 1}},
        {{1, 0}, {1, 1}}, {{0, 0.5f}, {1, 0.5f}}, {{0.5f, 0}, {0.5f, 1}}};
    return stretched[index - 9];
}

}  // namespace

REGISTER_COMPONENT(Rectangle);

void Rectangle::Describe(TypeInfo<Rectangle>& type) {
    type.Setter("Anchor", &Rectangle::ReadAnchor);
    type.Property("Pivot", &Rectangle::Pivot, &Rectangle::ReadPivot);
    type.Property("Position", &Rectangle::AnchoredPosition, &Rectangle::SetAnchoredPosition);
    type.Property("Size", &Rectangle::SizeOffset, &Rectangle::ReadSize);
    type.Setter("Margins", &Rectangle::ReadMargins);
    type.Property("Width", &Rectangle::Width, &Rectangle::SetWidth);
    type.Property("Height", &Rectangle::Height, &Rectangle::SetHeight);
}

Rectangle& Rectangle::Of(Node& node) {
    if (const Ref<Rectangle> found = node.GetComponent<Rectangle>()) {
        return *found;
    }
    Rectangle& added = node.AddComponent<Rectangle>();
    // Nodes below may have been anchored in a rectangle further up, and now belong to this one.
    added.LayOut();
    return added;
}

void Rectangle::SetAnchors(Rect corners) {
    anchors = corners;
    LayOut();
}

void Rectangle::SetPivot(Vec2 fraction) {
    pivot = fraction;
    LayOut();
}

Vec2 Rectangle::AnchoredPosition() const {
    // Counts in whatever has moved the node directly: placed at x 10 with offset 2 and now found
    // at 15, it reports 7.
    return position + (GetNode().LocalPosition() - placedAt);
}

void Rectangle::SetAnchoredPosition(Vec2 offset) {
    position = offset;
    // Forgets any direct movement, which Place would otherwise add to the new offset. Placing this
    // node alone is enough, since the area that others are anchored in does not depend on it.
    placedAt = GetNode().LocalPosition();
    Place();
}

void Rectangle::SetSizeOffset(Vec2 offset) {
    if (std::exchange(sizeOffset, offset) != offset) {
        LayOut();
    }
}

Vec2 Rectangle::Size() const {
    return anchors.min == anchors.max ? sizeOffset : AnchoredArea().Size() + sizeOffset;
}

void Rectangle::SetSize(Vec2 size) {
    // Anchors that span 200 and a wanted size of 150 give an offset of -50.
    SetSizeOffset(size - AnchoredArea().Size());
}

void Rectangle::SetWidth(float width) {
    SetSizeOffset({width - AnchoredArea().Size().x, sizeOffset.y});
}

void Rectangle::SetHeight(float height) {
    SetSizeOffset({sizeOffset.x, height - AnchoredArea().Size().y});
}

Vec2 Rectangle::LowerLeftOffset() const {
    return AnchoredPosition() - sizeOffset * pivot;
}

Vec2 Rectangle::UpperRightOffset() const {
    return AnchoredPosition() + sizeOffset * (1.f - pivot);
}

void Rectangle::SetOffsets(Vec2 lowerLeft, Vec2 upperRight) {
    // The size goes first because the next line uses it. Offsets of 10 and -10 give a size offset
    // of -20 and, with the pivot at 0.5, a position of 0.
    SetSizeOffset(upperRight - lowerLeft);
    SetAnchoredPosition(lowerLeft + sizeOffset * pivot);
}

Rect Rectangle::Area() const {
    const Vec2 size = Size();
    // The pivot lies at the origin: a width of 100 with pivot 0.25 reaches from -25 to 75.
    return {-pivot * size, (1.f - pivot) * size};
}

void Rectangle::LayOut() {
    GetNode().Walk(Search::All, [](Node& node) {
        if (const Ref<Rectangle> rectangle = node.GetComponent<Rectangle>()) {
            rectangle->Place();
        }
        return false;
    });
}

void Rectangle::OnLoad() {
    isLoaded = true;
    // Once loaded, a change of pivot no longer brings the written margins back.
    writtenMargins.reset();
    Place();
}

void Rectangle::ReadAnchor(const Data& data) {
    hasWrittenAnchor = true;
    if (data.IsScalar()) {
        SetAnchors(NamedAnchors(data));
        // A named anchor brings its pivot along, so "top-left" hangs the rectangle by that corner,
        // unless the data has given a pivot of its own.
        if (!hasWrittenPivot) {
            ChangePivotKeepingMargins(anchors.Centre());
        }
    } else if (data.Items().size() == 2) {
        SetAnchor(Read<Vec2>(data));
    } else {
        SetAnchors(Read<Rect>(data));
    }
}

void Rectangle::ReadPivot(Vec2 fraction) {
    hasWrittenPivot = true;
    ChangePivotKeepingMargins(fraction);
}

void Rectangle::ReadSize(Vec2 size) {
    // With the default anchors the size would be added to the parent's. A single point makes it
    // the rectangle's own size, and an anchor read later still replaces it.
    if (!isLoaded && !hasWrittenAnchor) {
        SetAnchor(Vec2(0.5f));
    }
    SetSizeOffset(size);
}

void Rectangle::ReadMargins(const Data& data) {
    const Rect margins =
        data.IsScalar() ? Rect{Read<Vec2>(data), Read<Vec2>(data)} : Read<Rect>(data);
    // Margins count inwards, hence the minus for the upper right corner.
    SetOffsets(margins.min, -margins.max);
    if (!isLoaded) {
        writtenMargins = margins;
    }
}

void Rectangle::ChangePivotKeepingMargins(Vec2 fraction) {
    SetPivot(fraction);
    if (writtenMargins) {
        // The position is measured at the pivot, so a new pivot alone would shift the rectangle.
        // With margins of 10, going from pivot 0.5 to 0 must turn position 0 into 10.
        SetOffsets(writtenMargins->min, -writtenMargins->max);
    }
}

Rect Rectangle::AnchoredArea() const {
    const Ref<Node> above = GetNode().Parent();
    const Ref<Rectangle> parent = above ? above->GetComponentInParent<Rectangle>() : nullptr;
    // With no rectangle above, the anchors span a default Rect.
    const Rect area = parent ? parent->Area() : Rect{};
    return {area.min + area.Size() * anchors.min, area.min + area.Size() * anchors.max};
}

void Rectangle::Place() {
    const Rect anchored = AnchoredArea();
    // Takes in direct movement of the node, and so must run before placedAt is overwritten.
    position = AnchoredPosition();
    placedAt = anchored.min + anchored.Size() * pivot + position;
    GetNode().SetLocalPosition(placedAt);
}

}  // namespace engine
