/*
 * Turns the three stored records into bytes and back by way of an nrbf graph. Each Stored
 * specialization gives a type's name in the file and passes its fields, with their names, to a
 * callback. Decoding reads a graph, maps its root to a record and then checks the values; encoding
 * builds a graph, writes it and decodes the result once more. A field that is not listed in
 * Members takes no part in either direction.
 */
#include "shell/files/record_codec.h"

#include <algorithm>
#include <cmath>

#include "shell/files/nrbf/mapping.h"
#include "shell/files/nrbf/reader.h"
#include "shell/files/nrbf/writer.h"

// Files on players' devices depend on every name below.

namespace shell::nrbf {

// `self` is a deduced reference, so one list binds both to a const record that is being encoded
// and to a mutable one that is being filled.
template <>
struct Stored<Chapter> {
    static constexpr std::string_view Name = "Chapter";
    static constexpr bool IsInline = false;

    static void Members(auto& self, auto member) {
        member("chapter", self.chapter);
        member("currentLevel", self.currentLevel);
        member("passedLevel", self.passedLevel);
        member("chapterPassed", self.chapterPassed);
    }
};

// The one type here that is marked inline. It is a field of SaveFile and no root record, so
// EncodeRecord's demand for a reference at the root does not touch it.
template <>
struct Stored<InputSetting> {
    static constexpr std::string_view Name = "InputSetting";
    static constexpr bool IsInline = true;

    static void Members(auto& self, auto member) {
        member("ChangeJump", self.ChangeJump);
        member("LockJoystick", self.LockJoystick);
        member("Joystick", self.Joystick);
        member("JumpButtonPositionX", self.JumpButtonPositionX);
        member("JumpButtonPositionY", self.JumpButtonPositionY);
        member("MoveButtonPositionX", self.MoveButtonPositionX);
        member("MoveButtonPositionY", self.MoveButtonPositionY);
    }
};

template <>
struct Stored<SaveFile> {
    static constexpr std::string_view Name = "SaveFile";
    static constexpr bool IsInline = false;

    static void Members(auto& self, auto member) {
        member("passedChapter", self.passedChapter);
        member("lastPlayChapter", self.lastPlayChapter);
        member("chapters", self.chapters);
        member("fullScreen", self.fullScreen);
        member("BGMVolume", self.BGMVolume);
        member("soundVolume", self.soundVolume);
        member("inputSetting", self.inputSetting);
        member("helped", self.helped);
        member("controlTip", self.controlTip);
    }
};

// An enumeration has no fields to list, so a name is enough. The plus sign is the .NET notation
// for a nested type: LanguageEnum inside LocalizationManager.
template <>
struct Stored<LanguageEnum> {
    static constexpr std::string_view Name = "LocalizationManager+LanguageEnum";
};

template <>
struct Stored<DeviceRelateInfo> {
    static constexpr std::string_view Name = "DeviceRelateInfo";
    static constexpr bool IsInline = false;

    static void Members(auto& self, auto member) {
        member("confirmedPrivacy", self.confirmedPrivacy);
        member("eulaVersion", self.eulaVersion);
        member("policyVersion", self.policyVersion);
        member("language", self.language);
    }
};

template <>
struct Stored<LoginUserInfoBasic> {
    static constexpr std::string_view Name = "LoginUserInfoBasic";
    static constexpr bool IsInline = false;

    static void Members(auto& self, auto member) {
        member("UserID", self.UserID);
        member("UserState", self.UserState);
        member("Certification", self.Certification);
        member("ResCode", self.ResCode);
        member("LastCountTimeUnix", self.LastCountTimeUnix);
        member("LastLoginTimeUnix", self.LastLoginTimeUnix);
        member("TotalAllowedSeconds", self.TotalAllowedSeconds);
        member("TotalOnlineSeconds", self.TotalOnlineSeconds);
        member("DailyOnlineSeconds", self.DailyOnlineSeconds);
    }
};

template <>
struct Stored<AntiAddictionRecords> {
    static constexpr std::string_view Name = "AntiAddictionRecords";
    static constexpr bool IsInline = false;

    static void Members(auto& self, auto member) { member("Records", self.Records); }
};

}  // namespace shell::nrbf

namespace shell {
namespace {

// Both ends count as inside.
bool InRange(int value, int low, int high) {
    return value >= low && value <= high;
}

// Walks the saved chapters and the level-count table side by side. `std::ranges::equal` also fails
// when the lengths differ, so a missing or an extra chapter makes the save unusable, as does an
// entry whose key differs from its own chapter number. For a chapter of 5 levels, currentLevel may
// be 1 to 5 and passedLevel 0 to 5, where 0 means that none is passed.
bool HoldsEveryChapter(const SaveFile& save) {
    const auto matches = [](const auto& stored, const auto& expected) {
        const auto& [key, chapter] = stored;
        const auto& [number, levelCount] = expected;
        return key == number && chapter.chapter == number &&
               InRange(chapter.currentLevel, 1, levelCount) &&
               InRange(chapter.passedLevel, 0, levelCount);
    };
    return std::ranges::equal(save.chapters, Chapter::ChapterLevelCountMap(), matches);
}

// Both chapter numbers may be 0, so with nine chapters they run from 0 to 9. The volumes and
// button positions need only be finite, which rules out NaN and the infinities.
bool IsUsable(const SaveFile& save) {
    const InputSetting& input = save.inputSetting;
    const auto numbers = {save.BGMVolume,
                          save.soundVolume,
                          input.JumpButtonPositionX,
                          input.JumpButtonPositionY,
                          input.MoveButtonPositionX,
                          input.MoveButtonPositionY};
    const auto chapterCount = static_cast<int>(save.chapters.size());
    return HoldsEveryChapter(save) && InRange(save.passedChapter, 0, chapterCount) &&
           InRange(save.lastPlayChapter, 0, chapterCount) &&
           std::ranges::all_of(numbers, [](float number) { return std::isfinite(number); });
}

// Only the language is checked; the version texts and the confirmation may hold anything.
bool IsUsable(const DeviceRelateInfo& info) {
    return IsKnown(info.language);
}

// Accepts any content, but has to exist because DecodeRecord calls IsUsable for each type it is
// instantiated with.
bool IsUsable(const AntiAddictionRecords&) {
    return true;
}

}  // namespace

// The check comes last, on a complete record, so a caller gets either a whole usable record or an
// exception, never a partly filled one.
template <typename Record>
Record DecodeRecord(std::string_view bytes) {
    const nrbf::Graph graph = nrbf::Read(bytes);
    auto record = nrbf::Decode<Record>(graph, graph.root);
    if (!IsUsable(record)) {
        throw nrbf::FormatError("a value is out of range");
    }
    return record;
}

// Because the new bytes are decoded again, this refuses the same values as DecodeRecord: a chapter
// with currentLevel 0 throws here and no bytes are returned.
template <typename Record>
std::string EncodeRecord(const Record& record) {
    nrbf::Graph graph;
    // Encoding fills `graph` and yields the reference to the record's own object. It must become
    // the root before Write, which follows the graph from there.
    graph.root = nrbf::Expect<nrbf::Reference>(nrbf::Encode(graph, record));
    std::string bytes = nrbf::Write(graph);
    // Failing now keeps the last good file; failing at the next start would lose it.
    DecodeRecord<Record>(bytes);
    return bytes;
}

// The templates are defined only in this source file, so other sources can link only against the
// instantiations listed here. A further record type needs both lines, a Stored specialization and
// an IsUsable overload.
template SaveFile DecodeRecord(std::string_view);
template DeviceRelateInfo DecodeRecord(std::string_view);
template AntiAddictionRecords DecodeRecord(std::string_view);
template std::string EncodeRecord(const SaveFile&);
template std::string EncodeRecord(const DeviceRelateInfo&);
template std::string EncodeRecord(const AntiAddictionRecords&);

}  // namespace shell
