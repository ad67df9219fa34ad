#pragma once

#include <string>

#include "engine/core/math.h"

namespace engine {

/// The keys that code asks for by name. The values are their USB usage numbers.
enum class Key {
    A = 4,
    C = 6,
    V = 25,
    X = 27,
    Enter = 40,
    Escape = 41,
    Backspace = 42,
    Tab = 43,
    BackQuote = 53,
    Home = 74,
    Delete = 76,
    End = 77,
    Right = 79,
    Left = 80,
    Down = 81,
    Up = 82,
    KeypadEnter = 88,
};

/// The mouse, with its left button, or a finger did something.
struct PointerInput {
    enum class Kind { Down, Move, Up };
    static constexpr int Mouse = -1;

    Kind kind = Kind::Move;
    /// Mouse, or a number from 0 that a finger keeps while it is down.
    int pointer = Mouse;
    /// In pixels from the screen's lower left.
    Vec2 position{0};
};

/// One step of writing in a text field.
struct TypingInput {
    enum class Kind {
        Text,         // `text` was typed, or committed by the input method
        Composition,  // the input method now shows `text`, not yet committed
        Key,          // `key` went down, or repeats
    };

    Kind kind = Kind::Text;
    std::string text;
    Key key{};
    bool shift = false;
    bool control = false;
};

}  // namespace engine
