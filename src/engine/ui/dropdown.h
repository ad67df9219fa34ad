#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/resources.h"
#include "engine/scene/scene_event.h"
#include "engine/ui/selectable.h"

namespace engine {

class Button;
class Template;
class Text;

/// A control that opens a list to choose one of its options from. While it is open, the entries
/// are the nodes "List/Item0", "List/Item1" ... below it. A list of one column hangs below the
/// control; one of several, filled column by column, lies over it from its top edge down.
class Dropdown : public Selectable, public ClickHandler {
public:
    static void Describe(TypeInfo<Dropdown>& type);

    const std::vector<std::string>& Options() const { return options; }
    void SetOptions(std::vector<std::string> texts);
    /// Closes the list. The caption stays as it is, and no event is raised.
    void RemoveOption(int index);
    /// The index of the chosen option.
    int Value() const { return value; }
    /// Kept within the options. A change raises both events.
    void SetValue(int index);
    /// Raises no event.
    void SetValueQuietly(int index);

    bool IsOpen() const { return static_cast<bool>(list); }
    void Open();
    void Close();

    void OnLoad() override;
    void OnDisable() override;
    void OnPointerClick(const PointerEvent&) override { Open(); }
    void OnSubmit() override { Open(); }

    /// Shows the chosen option.
    Ref<Text> Caption;
    /// One entry of the list: a Button with a Rectangle of the entry's height, and a Text in it.
    Asset<Template> Item;
    Color ListColor = Color::Black();
    int Columns = 1;
    /// How an option is worded in the caption and the list, when not as it stands.
    std::function<std::string(const std::string&)> ShowOption;
    Event<int> Changed;
    SceneEvent OnChanged;

private:
    int ColumnCount() const;
    int RowCount() const;
    int Clamped(int index) const;
    void ShowCaption();
    std::string Shown(int index) const;
    void AddBlocker();
    Ref<Button> AddItem(int index);
    void PlaceList(Vec2 size);
    void DropList();

    std::vector<std::string> options;
    int value = 0;
    bool isLoaded = false;
    Ref<Node> list;
    Vec2 itemSize{0};
};

}  // namespace engine
