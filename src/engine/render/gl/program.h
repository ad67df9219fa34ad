#pragma once

#include <span>
#include <string>
#include <vector>

namespace engine::gl {

/// A shader, compiled and linked for one way of being used.
class Program {
public:
    /// Leaving out what is not needed matters on a software rasteriser.
    struct Variant {
        bool textured = false;
        bool masked = false;
        bool grained = false;    ///< mixes in its share of the paper grain
        bool sharpened = false;  ///< the main texture has levels, and the sharper one is read

        static constexpr int Count = 16;
        int Index() const { return textured + 2 * masked + 4 * grained + 8 * sharpened; }
    };

    struct Uniform {
        std::string name;
        int location = 0;
        unsigned type = 0;
        int length = 1;  ///< of an array

        bool IsTexture() const;
        /// Missing values are zero; surplus ones are dropped.
        void Set(std::span<const float> values) const;
    };

    /// `source` defines `vec4 Shade()`. Throws the compiler's complaint.
    Program(const std::string& source, Variant variant);
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    void Use() const;
    /// Those that the shader really reads.
    const std::vector<Uniform>& Uniforms() const { return uniforms; }

private:
    void ListUniforms();

    unsigned name = 0;
    std::vector<Uniform> uniforms;
};

}  // namespace engine::gl
