#include "engine/ui/dropdown.h"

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
    type.Field("OnChanged", &Dropdown::OnChanged);
    type.Query("IsOpen", &Dropdown::IsOpen);
}

void Dropdown::SetOptions(std::vector<std::string> texts) {
    options = std::move(texts);
    if (isLoaded) {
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
    AddBlocker();

    const int last = static_cast<int>(options.size()) - 1;
    std::vector<Ref<Button>> items;
    for (int i = 0; i <= last; ++i) {
        items.push_back(AddItem(i));
    }
    for (int i = 0; i <= last; ++i) {
        items[i]->SetNeighbours({items[std::max(i - 1, 0)], items[std::min(i + 1, last)]});
    }
    PlaceList(items.size() * Rectangle::Of(items[0]->GetNode()).Height());
    items[value]->Select();
}

void Dropdown::Close() {
    if (list) {
        Select();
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
    DropList();
}

int Dropdown::Clamped(int index) const {
    return std::max(0, std::min(index, static_cast<int>(options.size()) - 1));
}

void Dropdown::ShowCaption() {
    if (Caption) {
        Caption->SetText(options.empty() ? "" : options[value]);
    }
}

/// Takes the clicks that miss the entries, wherever on the screen they fall.
void Dropdown::AddBlocker() {
    Node& blocker = list->CreateChild("Blocker");
    Rectangle::Of(blocker).SetSizeOffset(Vec2(100'000));
    blocker.AddComponent<Image>().SetColor(Color::Clear());
    blocker.AddComponent<EventTrigger>().Clicked.Add(this, [this] { Close(); });
}

Ref<Button> Dropdown::AddItem(int index) {
    const Ref<Node> item = Item->Instantiate(list);
    item->SetName("Item" + std::to_string(index));
    item->GetComponentInChildren<Text>()->SetText(options[index]);

    Rectangle& rectangle = Rectangle::Of(*item);
    const float height = rectangle.Height();
    rectangle.SetAnchors({{0, 1}, {1, 1}});
    rectangle.SetOffsets({0, -height * (index + 1)}, {0, -height * index});

    const Ref<Button> button = item->GetComponent<Button>();
    button->OnClick.Add(this, [this, index] {
        Close();
        ShowCaption();  // it may still name a removed option, whose index this one has taken
        SetValue(index);
    });
    item->AddComponent<EventTrigger>().Cancelled.Add(this, [this] { Close(); });
    return button;
}

/// Below the dropdown, but lifted as far as it takes to stay on the screen.
void Dropdown::PlaceList(float height) {
    const float bottom = Rectangle::Of(GetNode()).Area().min.y;
    const float screenBottom = ScreenToLocal(GetNode(), {0, 0}).y;
    const float lift = std::max(0.f, screenBottom - (bottom - height));
    Rectangle& rectangle = Rectangle::Of(*list);
    rectangle.SetAnchors({{0, 0}, {1, 0}});
    rectangle.SetOffsets({0, lift - height}, {0, lift});
}

void Dropdown::DropList() {
    if (const Ref<Node> dropped = std::exchange(list, nullptr)) {
        dropped->Destroy();
    }
}

}  // namespace engine
