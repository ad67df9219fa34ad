/*
 * Builds a GL program from a shader's fragment source and feeds values to its uniforms. The
 * constructor wraps the source in a shared prelude with one set of compile-time switches, compiles
 * and links it, then lists the uniforms that the driver kept. A program that does not link throws,
 * so an existing object is always usable. Its callers walk that list, look each uniform up by name
 * and set it. Everything here needs the GL context to be current, and Use must come before any
 * Set.
 */
#include "engine/render/gl/program.h"

#include <GLES3/gl3.h>
#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

namespace engine::gl {
namespace {

// GLSL wants the version on the very first line, hence no line break after the opening bracket.
// The tint is multiplied by its alpha at the vertices, so what is interpolated is already
// premultiplied: red 1 at alpha 0.5 arrives as 0.5.
constexpr const char* VertexSource = R"(#version 300 es
layout(location = 0) in vec2 vertexPosition;
layout(location = 1) in vec2 vertexUv;
layout(location = 2) in vec4 vertexColor;
uniform vec4 _ViewAxes;
uniform vec2 _ViewOrigin;
out vec2 uv;
out vec4 tint;
out vec2 position;

void main() {
    uv = vertexUv;
    tint = vec4(vertexColor.rgb * vertexColor.a, vertexColor.a);
    position = vertexPosition;
    gl_Position = vec4(mat2(_ViewAxes) * vertexPosition + _ViewOrigin, 0.0, 1.0);
}
)";

// The shader's own source follows this and must define Shade, which is only declared here. The
// result is premultiplied, so the mask scales all four channels: a cover of 0.25 leaves 0.25 of
// the colour, or 0.75 when inverted is 1. The grain comes after the mask because it weighs its
// speck by the alpha that is left.
constexpr const char* FragmentPrelude = R"(
precision highp float;
precision highp int;
precision highp sampler2D;
in vec2 uv;
in vec4 tint;
in vec2 position;
out vec4 fragmentColor;
uniform sampler2D _MainTex;
// Maps the main texture's coordinates to the part of it that the device keeps.
uniform vec4 _MainTexArea;
uniform sampler2D _MaskTex;
uniform float _MaskInverted;
uniform vec4 _Viewport;
uniform float _Time;

vec4 Premultiplied(vec4 color) { return vec4(color.rgb * color.a, color.a); }
vec2 ViewportUv() { return (gl_FragCoord.xy - _Viewport.xy) / _Viewport.zw; }

vec4 MainTexture(vec2 at) {
#if TEXTURED && SHARPENED
    // The bias picks the sharper of the two nearest mipmap levels.
    return texture(_MainTex, at * _MainTexArea.xy + _MainTexArea.zw, -0.4);
#elif TEXTURED
    // Without levels, a bias would only make a software rasteriser work out which to read.
    return texture(_MainTex, at * _MainTexArea.xy + _MainTexArea.zw);
#else
    return vec4(1.0);
#endif
}

// Unrelated from one cell to the next, from 0 to 1.
float Hash(ivec2 cell) {
    uint bits = uint(cell.x) * 0x9E3779B1u ^ uint(cell.y) * 0x85EBCA6Bu;
    bits = (bits ^ bits >> 15) * 0x2C1B3C6Du;
    return float(int(bits >> 8)) / 16777215.0;
}

#if GRAINED
uniform float _Grain;            // how much of the picture the specks replace
uniform float _GrainSpeckShare;  // 1 where the colour is laid over what is there, 0 where added
uniform float _GrainSpeckScale;  // specks for each pixel, at most 1

// Each layer of a pixel mixes the same speck into its own colour, with its share of the cover. As
// blending is linear, the layers then make the grained picture that a pass over it would make.
vec4 Grained(vec4 color) {
    float speck = Hash(ivec2(gl_FragCoord.xy * _GrainSpeckScale));
    return vec4(mix(color.rgb, vec3(speck * color.a * _GrainSpeckShare), _Grain), color.a);
}
#endif

vec4 Shade();

void main() {
    fragmentColor = Shade();
#if MASKED
    float cover = texelFetch(_MaskTex, ivec2(gl_FragCoord.xy - _Viewport.xy), 0).a;
    fragmentColor *= abs(_MaskInverted - cover);
#endif
#if GRAINED
    fragmentColor = Grained(fragmentColor);
#endif
}
)";

/// Attaches the stage to `program`; returns the complaint if it does not compile.
std::string AttachStage(GLuint program, GLenum kind, const std::string& source) {
    const GLuint stage = glCreateShader(kind);
    const char* text = source.c_str();
    glShaderSource(stage, 1, &text, nullptr);
    glCompileShader(stage);

    GLint compiled = GL_FALSE;
    char complaint[1024] = "";
    glGetShaderiv(stage, GL_COMPILE_STATUS, &compiled);
    // Read only on failure, so an empty result means that the stage compiled.
    if (!compiled)
        glGetShaderInfoLog(stage, sizeof complaint, nullptr, complaint);
    glAttachShader(program, stage);
    // Only marks the stage: GL keeps it while it is attached and frees it along with the program.
    glDeleteShader(stage);
    return complaint;
}

}  // namespace

Program::Program(const std::string& source, Variant variant) : name(glCreateProgram()) {
    // The switches are written as numbers because the prelude tests them with #if. The #line makes
    // the compiler count from the first line of the shader's own source in its complaints.
    const std::string fragmentSource = fmt::format(
        "#version 300 es\n#define TEXTURED {:d}\n#define MASKED {:d}\n#define GRAINED "
        "{:d}\n#define SHARPENED {:d}\n{}#line 1\n{}",
        variant.textured, variant.masked, variant.grained, variant.sharpened, FragmentPrelude,
        source);
    std::string complaint = AttachStage(name, GL_VERTEX_SHADER, VertexSource);
    complaint += AttachStage(name, GL_FRAGMENT_SHADER, fragmentSource);
    glLinkProgram(name);

    GLint linked = GL_FALSE;
    glGetProgramiv(name, GL_LINK_STATUS, &linked);
    // A stage that did not compile makes the link fail too, so this one check covers both.
    if (!linked) {
        char linkerComplaint[1024] = "";
        glGetProgramInfoLog(name, sizeof linkerComplaint, nullptr, linkerComplaint);
        // The destructor does not run when a constructor throws, so the name is freed here.
        glDeleteProgram(name);
        // The compiler's complaint tells the cause; the linker's is used only when both stages
        // compiled.
        if (complaint.empty())
            complaint = linkerComplaint;
        std::ranges::replace(complaint, '\n', ' ');
        throw std::runtime_error(complaint);
    }
    ListUniforms();
}

Program::~Program() {
    glDeleteProgram(name);
}

void Program::Use() const {
    glUseProgram(name);
}

void Program::ListUniforms() {
    GLint count = 0;
    glGetProgramiv(name, GL_ACTIVE_UNIFORMS, &count);
    for (GLint i = 0; i < count; ++i) {
        Uniform& uniform = uniforms.emplace_back();
        char text[128] = "";
        glGetActiveUniform(name, i, sizeof text, nullptr, &uniform.length, &uniform.type, text);
        uniform.location = glGetUniformLocation(name, text);
        uniform.name = text;
        // GL reports an array by its first element, as "name[0]"; materials are asked for the bare
        // name.
        if (uniform.name.ends_with("[0]"))
            uniform.name.resize(uniform.name.size() - 3);
    }
}

bool Program::Uniform::IsTexture() const {
    return type == GL_SAMPLER_2D;
}

// Writes to the program in use, which must be this one. Missing values become 0 and surplus ones
// are dropped: three floats given to a single vec4 leave its last component 0. Types not listed,
// samplers among them, are left untouched.
void Program::Uniform::Set(std::span<const float> values) const {
    std::vector<float> padded(values.begin(), values.end());
    // Four floats an element is enough for the widest type here, so GL never reads past the end.
    padded.resize(4 * length);
    switch (type) {
        case GL_FLOAT:
        case GL_BOOL:
            return glUniform1fv(location, length, padded.data());
        case GL_FLOAT_VEC2:
            return glUniform2fv(location, length, padded.data());
        case GL_FLOAT_VEC3:
            return glUniform3fv(location, length, padded.data());
        case GL_FLOAT_VEC4:
            return glUniform4fv(location, length, padded.data());
        case GL_INT:
            return glUniform1i(location, static_cast<GLint>(padded[0]));
    }
}

}  // namespace engine::gl
