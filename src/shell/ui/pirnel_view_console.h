#pragma once

#include <deque>
#include <mutex>
#include <optional>
#include <string>

#include "base/log.h"
#include "shell/prelude.h"

namespace engine {
class Text;
}

namespace shell {

/// Shows the log inside the game. Only a developer build has one, and having one unlocks the
/// developer options.
class PirnelViewConsole final : public Component {
public:
    static inline Ref<PirnelViewConsole> Instance;
    static void Describe(TypeInfo<PirnelViewConsole>& type);

    void Toggle();
    /// Towards older lines for a positive number of pages.
    void Scroll(int pages);
    void Clear();

    void OnCreate() override;
    void OnFrame() override;

    Ref<Node> Window;
    Ref<Text> Lines;
    int LinesPerPage = 20;

private:
    void Record(base::LogLevel level, std::string_view text);
    std::string Page();

    /// Workers log too.
    std::mutex linesMutex;
    /// In markup, oldest first.
    std::deque<std::string> lines;
    /// How many of the newest lines lie below the page.
    int scrolled = 0;
    /// Last, so that it has stopped listening before the lines go.
    std::optional<base::LogListener> listener;
};

}  // namespace shell
