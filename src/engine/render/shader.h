#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/serial.h"

namespace engine {

struct ResourceFile;

/// The GLSL that colours a pixel; see docs/drawing.md. It is compiled when first drawn with.
/// Always held by a shared_ptr.
class Shader : public std::enable_shared_from_this<Shader> {
public:
    enum class Blend { Normal, Add, Multiply, Replace };

    /// Reads the `#pragma blend` and `#pragma tag` lines; throws if one makes no sense.
    Shader(std::string name, std::string source);

    /// Reads a file with what it includes, which is looked for from the file's folder.
    static std::shared_ptr<Shader> Load(const ResourceFile& file);
    static constexpr std::string_view Extension = ".frag";

    const std::string& Name() const { return name; }
    /// Differs from that of every other shader made in this run.
    std::uint64_t Serial() const { return serial; }
    const std::string& Source() const { return source; }
    Blend Blending() const { return blend; }
    /// The label by which a camera picks what to draw with a replacement shader; empty if unset.
    std::string_view Tag(std::string_view tag) const;

    /// False once the graphics device has failed to compile it.
    bool IsSupported() const { return supported; }
    void MarkUnsupported() const { supported = false; }

private:
    void ReadPragma(const std::string& line);

    std::string name;
    std::uint64_t serial = NewSerial();
    std::string source;
    Blend blend = Blend::Normal;
    std::map<std::string, std::string, std::less<>> tags;
    mutable bool supported = true;
};

}  // namespace engine
