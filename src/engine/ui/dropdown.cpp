/*
 * Keeps a chosen index within the option texts, and builds the list anew from the Item template
 * whenever it opens. Open creates a child node with a canvas of its own, fills it with a blocker
 * and one entry for each option, places it and selects the chosen entry. A click on an entry
 * closes the list and then goes through SetValue, which raises the events; a click elsewhere or a
 * cancel just closes it. Before OnLoad, SetOptions and SetValue merely store, so they may come in
 * either order.
 */
#include "engine/ui/dropdown.h"

#include "engine/core/screen.h"
#include "engine/scene/template.h"
#include "engine/scene/type_info.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_trigger.h"
#include "engine/ui/image.h"
#include "engine/ui/screen_space.h"
#include "engine/ui/text.h"

namespace engine {

REGISTER_COMPONENT(Dropdown);

void Dropdown::Describe(TypeInfo<Dropdown>& type) {
    type.Base<Selectable>();
    type.Property("Options", &Dropdown::Options, &Dropdown::SetOptions);
    type.Property("Value", &Dropdown::Value, &Dropdown::SetValue);
    type.Field("Caption", &Dropdown::Caption);
    type.Field("Item", &Dropdown::Item);
    type.Field("ListColor", &Dropdown::ListColor);
    type.Field("Columns", &Dropdown::Columns);
    type.Field("OnChanged", &Dropdown::OnChanged);
    type.Query("IsOpen", &Dropdown::IsOpen);
}

void Dropdown::SetOptions(std::vector<std::string> texts) {
    options = std::move(texts);
    if (isLoaded) {
        // The open entries hold indexes into the old options, so they go first. If clamping then
        // changes the value, no event tells of it.
        Close();
        value = Clamped(value);
        ShowCaption();
    }
}

void Dropdown::RemoveOption(int index) {
    if (index < 0 || index >= std::ssize(options)) {
        throw std::out_of_range("the dropdown has no such option");
    }
    Close();
    options.erase(options.begin() + index);
    // With option 3 chosen, removing option 1 gives 2, still the same text. Removing the chosen
    // option itself leaves the index to the one after it, or to the new last one.
    value = Clamped(index < value ? value - 1 : value);
}

void Dropdown::SetValue(int index) {
    if (!isLoaded) {
        value = index;  // the options may be still to come
    } else if (std::exchange(value, Clamped(index)) != Clamped(index)) {
        ShowCaption();
        Changed.Raise(value);
        OnChanged.Invoke();
    }
}

void Dropdown::SetValueQuietly(int index) {
    value = Clamped(index);
    ShowCaption();
}

void Dropdown::Open() {
    if (list || options.empty() || !IsInteractable()) {
        return;
    }
    if (!Item) {
        throw std::logic_error("the dropdown has no Item template");
    }
    list = GetNode().CreateChild("List");
    list->AddComponent<Canvas>().SortingOrder =
        GetNode().GetComponentInParent<Canvas>()->SortingOrder + 1;
    list->AddComponent<Image>().SetColor(ListColor);
    // Comes before the entries, which as later children lie over it and get their clicks first.
    AddBlocker();

    std::vector<Ref<Button>> items;
    for (int i = 0; i < std::ssize(options); ++i) {
        items.push_back(AddItem(i));
    }
    // The keys find the entries by where they lie, within the list's own canvas.
    PlaceList({itemSize.x * static_cast<float>(ColumnCount()),
               itemSize.y * static_cast<float>(RowCount())});
    items[value]->Select();
}

void Dropdown::Close() {
    if (list) {
        Select();
        // Only after the dropdown has been selected, so that the selection does not stay on an
        // entry that is going away.
        list->SetActive(false);
        DropList();
    }
}

void Dropdown::OnLoad() {
    Selectable::OnLoad();
    EnsureHitArea();
    value = Clamped(value);
    ShowCaption();
    isLoaded = true;
}

void Dropdown::OnDisable() {
    Selectable::OnDisable();
    // Not Close, which would select a dropdown that is just being disabled.
    DropList();
}

int Dropdown::ColumnCount() const {
    return std::max(1, Columns);
}

int Dropdown::RowCount() const {
    const int count = static_cast<int>(options.size());
    // Rounds up, so that a last, partly filled column counts: 7 options in 3 columns take (7 + 2)
    // / 3 = 3 rows.
    return (count + ColumnCount() - 1) / ColumnCount();
}

int Dropdown::Clamped(int index) const {
    // The outer max comes last, so that without options the result is 0 and not -1. Whoever
    // indexes by it must still check for an empty list.
    return std::max(0, std::min(index, static_cast<int>(options.size()) - 1));
}

void Dropdown::ShowCaption() {
    if (Caption) {
        Caption->SetText(options.empty() ? "" : Shown(value));
    }
}

std::string Dropdown::Shown(int index) const {
    return ShowOption ? ShowOption(options[index]) : options[index];
}

/// Takes the clicks that miss the entries, wherever on the screen they fall.
void Dropdown::AddBlocker() {
    Node& blocker = list->CreateChild("Blocker");
    Rectangle::Of(blocker).SetSizeOffset(Vec2(100'000));
    // Clear, yet it takes the pointer: a graphic is hit by its Hittable flag, whatever its alpha.
    blocker.AddComponent<Image>().SetColor(Color::Clear());
    blocker.AddComponent<EventTrigger>().Clicked.Add(this, [this] { Close(); });
}

Ref<Button> Dropdown::AddItem(int index) {
    const Ref<Node> item = Item->Instantiate(list);
    item->SetName("Item" + std::to_string(index));
    item->GetComponentInChildren<Text>()->SetText(Shown(index));

    Rectangle& rectangle = Rectangle::Of(*item);
    // Read before the anchors below change it. Open sizes the whole list by the last entry's size.
    itemSize = rectangle.Size();
    const float height = itemSize.y;
    // Fills column by column: with 7 options in 3 columns, and so 3 rows, index 5 lands in column
    // 1, row 2. It spans 1/3 to 2/3 of the list's width and, at a height of 30, lies from 90 to 60
    // below its top.
    const float column = static_cast<float>(index / RowCount());
    const float row = static_cast<float>(index % RowCount());
    const float share = 1.f / static_cast<float>(ColumnCount());
    rectangle.SetAnchors({{column * share, 1}, {(column + 1) * share, 1}});
    rectangle.SetOffsets({0, -height * (row + 1)}, {0, -height * row});

    const Ref<Button> button = item->GetComponent<Button>();
    button->OnClick.Add(this, [this, index] {
        Close();
        ShowCaption();  // it may still name a removed option, whose index this one has taken
        SetValue(index);
    });
    // Cancel goes to the selected node alone, so every entry needs a trigger of its own.
    item->AddComponent<EventTrigger>().Cancelled.Add(this, [this] { Close(); });
    return button;
}

/// Below the dropdown, or with several columns over it from its top edge down; but moved as far as
/// it takes to stay on the screen.
void Dropdown::PlaceList(Vec2 size) {
    const Rect area = Rectangle::Of(GetNode()).Area();
    const Vec2 centre = (area.min + area.max) / 2.f;
    const float width = ColumnCount() > 1 ? size.x : area.Size().x;
    const float top = ColumnCount() > 1 ? area.max.y : area.min.y;
    Vec2 low{centre.x - width / 2, top - size.y};
    const Vec2 screenLow = ScreenToLocal(GetNode(), {0, 0});
    const Vec2 screenHigh = ScreenToLocal(GetNode(), Vec2(The<Screen>().Size()));
    low = glm::max(low, screenLow);
    // The upper limit is applied last and wins: a list too large for the screen keeps its top and
    // right edges on it and runs out at the lower left.
    low = glm::min(low, screenHigh - Vec2{width, size.y});
    Rectangle& rectangle = Rectangle::Of(*list);
    // Offsets count from the control's lower left corner, where both anchors lie. One column 90
    // high under a control whose lower edge is at 400 starts at 310, an offset of -90.
    const Vec2 fromCorner = low - area.min;
    rectangle.SetAnchors({{0, 0}, {0, 0}});
    rectangle.SetOffsets(fromCorner, fromCorner + Vec2{width, size.y});
}

void Dropdown::DropList() {
    // The list is let go before it is destroyed, so the dropdown already counts as closed and a
    // second call does nothing.
    if (const Ref<Node> dropped = std::exchange(list, nullptr)) {
        dropped->Destroy();
    }
}

}  // namespace engine
