/*
 * Builds a Data tree from yaml-cpp's event stream without a tree in between. Lists and maps that
 * have begun wait on a stack; each finished value goes through Add, which puts it into the
 * innermost open one or makes it the document. Finished values with an anchor are also kept as
 * copies for later aliases. Syntax errors and refused content both leave as DataError with a file
 * and line.
 */
#include <fmt/format.h>
#include <yaml-cpp/eventhandler.h>
#include <yaml-cpp/exceptions.h>
#include <yaml-cpp/parser.h>

#include <fstream>
#include <map>
#include <sstream>

#include "engine/scene/data.h"

namespace engine {

/// Turns the parser's events straight into Data, which is faster than going through its own tree
/// and lets us refuse duplicate keys.
class DataBuilder final : public YAML::EventHandler {
public:
    DataBuilder(std::string fileName, int firstLine)
        : file(std::make_shared<const std::string>(std::move(fileName))), firstLine(firstLine) {}

    Data Build(std::istream& input) {
        try {
            // Reads one document; anything after it is left alone. Input without a document leaves
            // the default null value.
            YAML::Parser(input).HandleNextDocument(*this);
        } catch (const YAML::Exception& error) {
            // A throwaway value at the error's place lends its Fail, so syntax errors read like
            // all others.
            Make(Data::Kind::Null, error.mark).Fail(error.msg);
        }
        return std::move(document);
    }

private:
    /// A list or map whose end has not been read yet.
    struct Open {
        Data data;
        YAML::anchor_t anchor;
        // In a map, the key that was read and still waits for its value; not used in a list.
        std::optional<Data> pendingKey;
    };

    void OnDocumentStart(const YAML::Mark&) override {}
    void OnDocumentEnd() override {}

    void OnNull(const YAML::Mark& mark, YAML::anchor_t anchor) override {
        Add(Make(Data::Kind::Null, mark), anchor);
    }

    void OnAlias(const YAML::Mark& mark, YAML::anchor_t anchor) override {
        const auto found = anchors.find(anchor);
        // An anchor is recorded once its value is complete, so an alias inside the very list or
        // map that it names finds nothing here.
        if (found == anchors.end()) {
            Make(Data::Kind::Null, mark).Fail("a value cannot contain itself");
        }
        Add(found->second, YAML::NullAnchor);
    }

    void OnScalar(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor,
                  const std::string& value) override {
        Data scalar = Make(Data::Kind::Scalar, mark);
        scalar.text = value;
        Add(std::move(scalar), anchor);
    }

    void OnSequenceStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor,
                         YAML::EmitterStyle::value) override {
        open.push_back({Make(Data::Kind::List, mark), anchor});
    }

    void OnMapStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor,
                    YAML::EmitterStyle::value) override {
        open.push_back({Make(Data::Kind::Map, mark), anchor});
    }

    void OnSequenceEnd() override { Close(); }
    void OnMapEnd() override { Close(); }

    Data Make(Data::Kind kind, const YAML::Mark& mark) const {
        Data data;
        data.kind = kind;
        data.file = file;
        data.line = firstLine + mark.line;
        return data;
    }

    void Close() {
        Open closed = std::move(open.back());
        // Popped before Add, which must see the parent on top of the stack and not the closed
        // value itself.
        open.pop_back();
        Add(std::move(closed.data), closed.anchor);
    }

    void Add(Data value, YAML::anchor_t anchor) {
        if (anchor != YAML::NullAnchor) {
            // Copied before the value is moved away below, and before AddEntry gives it a key, so
            // an alias does not bring the first use's key along.
            anchors[anchor] = value;
        }
        if (open.empty()) {
            document = std::move(value);
        } else if (open.back().data.IsList()) {
            open.back().data.children.push_back(std::move(value));
        } else if (!open.back().pendingKey) {
            // Values in a map arrive in turns. For `a: 1`, "a" lands here as the key, and "1" then
            // finds it pending and goes to AddEntry.
            open.back().pendingKey = std::move(value);
        } else {
            AddEntry(open.back(), std::move(value));
        }
    }

    static void AddEntry(Open& map, Data value) {
        // Text() throws for a key that is null, a list or a map.
        value.key = map.pendingKey->Text();
        // The entry takes its key's line, so errors point at the name even if the value starts
        // further down or came from an alias.
        value.line = map.pendingKey->line;
        if (map.data.Find(value.key)) {
            value.Fail("written twice");
        }
        map.data.children.push_back(std::move(value));
        // Makes the next value count as a key again.
        map.pendingKey.reset();
    }

    std::shared_ptr<const std::string> file;
    int firstLine;
    std::vector<Open> open;
    std::map<YAML::anchor_t, Data> anchors;
    Data document;
};

Data Data::Parse(std::string_view yaml, std::string fileName, int firstLine) {
    std::istringstream input{std::string(yaml)};
    return DataBuilder(std::move(fileName), firstLine).Build(input);
}

Data Data::ParseFile(const std::filesystem::path& file, std::string displayName) {
    // The path opens the file, while displayName is what error messages show.
    std::ifstream input(file, std::ios::binary);
    if (!input) {
        throw DataError(fmt::format("{}: cannot be read", displayName));
    }
    return DataBuilder(std::move(displayName), 1).Build(input);
}

}  // namespace engine
