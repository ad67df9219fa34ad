/*
 * Turns the data of one property into keys whose times rise. Data that is no map becomes a single
 * key at 0, a map with Frames becomes evenly spaced flip-book keys, and any other map is read as
 * times with values. Names and times cut out of a text are made into Data again with ParseHere, so
 * they are read like values written out in full. KeyFrames::Read refuses a result without keys,
 * which its users count on.
 */
#include "engine/animation/key_frames.h"

#include <fmt/format.h>

#include "engine/animation/timed_events.h"
#include "engine/scene/value.h"

namespace engine {
namespace {

constexpr float DefaultFrameRate = 12;
constexpr int MostFrames = 1000;

/// Spells out "Sprite/Walk_01..12", which may count down. Any other name stands for itself.
void AddFrames(const Data& item, std::vector<Data>& frames) {
    const std::string& text = item.Text();
    const size_t dots = text.rfind("..");
    // Without dots, or with nothing before them, there is no range to spell out.
    if (dots == text.npos || dots == 0) {
        frames.push_back(item);
        return;
    }
    // Where the first number begins: 12 in "Sprite/Walk_01..12". If everything before the dots is
    // digits, npos + 1 wraps to 0, the start of the text.
    const size_t digits = text.find_last_not_of("0123456789", dots - 1) + 1;
    const std::string firstText = text.substr(digits, dots - digits);
    const std::string lastText = text.substr(dots + 2);
    // Held in 64 bits, so that the difference of two ints cannot overflow.
    const int64_t first = Read<int>(item.ParseHere(firstText));
    const int64_t last = Read<int>(item.ParseHere(lastText));
    // Both ends count, so 0..999 is the longest range, with 1000 frames.
    if (std::abs(last - first) >= MostFrames) {
        item.Fail("too many frames");
    }
    // The shorter spelling sets the padding: "08..12" gives 08, 09, 10, while "8..12" and "12..8"
    // are not padded.
    const size_t width = std::min(firstText.size(), lastText.size());
    const int step = last < first ? -1 : 1;
    for (int64_t number = first; number != last + step; number += step) {
        frames.push_back(
            item.ParseHere(fmt::format("{}{:0{}}", text.substr(0, digits), number, width)));
    }
}

KeyFrames ReadFlipBook(const Data& data) {
    std::vector<Data> frames;
    float rate = DefaultFrameRate;
    for (const Data& entry : data.Entries()) {
        if (entry.Key() == "Rate") {
            rate = entry.Number();
        } else if (entry.Key() != "Frames") {
            entry.Fail("a flip-book has only Frames and Rate");
        }
    }
    if (rate <= 0) {
        // The rate divides below, so neither 0 nor a negative one may pass.
        data.Fail("the rate must be above 0");
    }
    for (const Data& item : data.At("Frames").OneOrMany()) {
        AddFrames(item, frames);
    }

    // Six frames at a rate of 12 last 0.5 seconds, with the last key at 5/12, so each frame is
    // shown equally long.
    KeyFrames book{.length = frames.size() / rate};
    for (const Data& frame : frames) {
        book.keys.push_back({book.keys.size() / rate, Ease::Linear, frame});
    }
    return book;
}

/// The entry's key is "TIME" or "TIME EASE".
KeyFrames::Key ReadKey(const Data& entry, Ease usualEase) {
    const std::string& text = entry.Key();
    const size_t space = text.find(' ');
    // Without a space, substr(0, npos) takes the whole key as the time.
    return {ReadSeconds(entry.ParseHere(text.substr(0, space))),
            space == text.npos ? usualEase : Read<Ease>(entry.ParseHere(text.substr(space + 1))),
            entry};
}

KeyFrames ReadTimedValues(const Data& data) {
    // Looked up before the loop, so that it also holds for keys written ahead of it. An ease in a
    // key's own name goes before it.
    const Data* ease = data.Find("Ease");
    KeyFrames timed;
    for (const Data& entry : data.Entries()) {
        if (&entry == ease) {
            continue;
        }
        KeyFrames::Key key = ReadKey(entry, ease ? Read<Ease>(*ease) : Ease::Linear);
        // Equal times are refused too: KeyedProperty::NumbersAt divides by the time between
        // neighbouring keys.
        if (!timed.keys.empty() && key.time <= timed.length) {
            entry.Fail("the times of keys must rise");
        }
        timed.length = key.time;
        timed.keys.push_back(std::move(key));
    }
    return timed;
}

}  // namespace

KeyFrames KeyFrames::Read(const Data& data) {
    if (!data.IsMap()) {
        return {{{0, Ease::Linear, data}}};
    }
    KeyFrames read = data.Find("Frames") ? ReadFlipBook(data) : ReadTimedValues(data);
    if (read.keys.empty()) {
        data.Fail("there are no keys");
    }
    return read;
}

}  // namespace engine
