/*
 * Keeps the latest log lines and shows them in a window, one page at a time. A listener set up at
 * creation passes messages to Record, which colours and stores them, and OnFrame rebuilds the page
 * while the window is open. The stored lines are touched only under linesMutex.
 */
#include "shell/ui/pirnel_view_console.h"

#include "engine/input/input.h"
#include "engine/scene/type_info.h"
#include "engine/ui/text.h"

namespace shell {
namespace {

constexpr size_t LinesKept = 500;

std::string_view ColorOf(base::LogLevel level) {
    if (level >= base::LogLevel::Error) {
        return "#ff7a5c";
    }
    return level == base::LogLevel::Warning ? "#f2c46d" : "#fbf3e6";
}

}  // namespace

REGISTER_COMPONENT(PirnelViewConsole);

void PirnelViewConsole::Describe(TypeInfo<PirnelViewConsole>& type) {
    type.Field("Window", &PirnelViewConsole::Window);
    type.Field("Lines", &PirnelViewConsole::Lines);
    type.Field("LinesPerPage", &PirnelViewConsole::LinesPerPage);
    type.Operation("Toggle", &PirnelViewConsole::Toggle);
    type.Operation("Scroll", &PirnelViewConsole::Scroll);
    type.Operation("Clear", &PirnelViewConsole::Clear);
}

void PirnelViewConsole::Toggle() {
    Window->SetActive(!Window->IsActive());
    scrolled = 0;
}

void PirnelViewConsole::Scroll(int pages) {
    // Counts lines back from the newest, so positive pages lead to older ones. The range is not
    // checked here, since Page clamps it against the line count of that moment.
    scrolled += pages * LinesPerPage;
}

void PirnelViewConsole::Clear() {
    const std::lock_guard lock(linesMutex);
    lines.clear();
}

void PirnelViewConsole::OnCreate() {
    // A second console removes itself before it registers a listener, so the first one stays in
    // charge.
    if (Instance) {
        GetNode().Destroy();
        return;
    }
    Instance = this;
    GetNode().MakePersistent();
    listener.emplace([this](base::LogLevel level, std::string_view text) { Record(level, text); });
}

void PirnelViewConsole::OnFrame() {
    if (The<Input>().WentDown("Console")) {
        Toggle();
    }
    if (Window->IsActive()) {
        Lines->SetText(Page());
    }
}

void PirnelViewConsole::Record(base::LogLevel level, std::string_view text) {
    // Without a line break, find returns npos and the whole text is kept.
    const std::string_view firstLine = text.substr(0, text.find('\n'));
    std::string line = fmt::format("<color={}>{}</color>", ColorOf(level), EscapeMarkup(firstLine));
    const std::lock_guard lock(linesMutex);
    lines.push_back(std::move(line));
    // Each call adds one line, so dropping the oldest one is enough to hold the limit.
    if (lines.size() > LinesKept) {
        lines.pop_front();
    }
}

std::string PirnelViewConsole::Page() {
    const std::lock_guard lock(linesMutex);
    const int count = static_cast<int>(lines.size());
    scrolled = std::clamp(scrolled, 0, std::max(count - LinesPerPage, 0));
    const int end = count - scrolled;
    std::string page;
    for (int i = std::max(end - LinesPerPage, 0); i < end; ++i) {
        page += lines[i] + '\n';
    }
    return page;
}

}  // namespace shell
