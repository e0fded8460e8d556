/*
 * Wraps GL objects so that each is created in a constructor and deleted in its destructor. The
 * methods work by binding, and they leave their object bound, so callers have to mind the order of
 * calls: a vertex array before its index buffer, a vertex buffer before `Attribute`. Programs and
 * framebuffers can fail to build; their constructors then delete what they made and throw.
 */
#include "engine/render/gl/objects.h"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <stdexcept>
#include <string>

#include <GLES3/gl3.h>
#include <fmt/core.h>

namespace tanwick::gl {
namespace {

constexpr int kSamples = 4;

/// Answers what the compiler had to say.
std::string AttachShader(GLuint program, GLenum stage, std::string_view source) {
    // GLSL wants the version on the first line, so it goes in front of the caller's source.
    const std::string text = fmt::format("#version 300 es\nprecision highp float;\n{}", source);
    const char* start = text.c_str();
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &start, nullptr);
    glCompileShader(shader);
    // A failed compile is not tested for here. It makes the link fail, and the constructor then
    // throws with this log in its message.
    char message[1024] = "";
    glGetShaderInfoLog(shader, sizeof message, nullptr, message);
    glAttachShader(program, shader);
    // This only marks the shader: GL keeps it while it is attached and frees it along with the
    // program.
    glDeleteShader(shader);
    return message;
}

// Swaps rows from the outside in. Of 5 rows, 0 and 4 change places, then 1 and 3, and row 2 stays.
void TurnUpsideDown(Bitmap& bitmap) {
    const std::ptrdiff_t pitch = bitmap.size.x * 4;
    for (int y = 0; y < bitmap.size.y / 2; ++y) {
        const auto row = bitmap.rgba.begin() + y * pitch;
        std::swap_ranges(row, row + pitch, bitmap.rgba.end() - (y + 1) * pitch);
    }
}

// Undoes premultiplication: a channel of 64 at alpha 128 becomes 64 * 255 / 128 = 127. Alpha 0 is
// skipped because it cannot be divided by, and 255 because nothing would change. The limit of 255
// catches channels that are greater than their alpha.
void DivideByAlpha(Bitmap& bitmap) {
    for (std::size_t pixel = 0; pixel < bitmap.rgba.size(); pixel += 4) {
        const int alpha = bitmap.rgba[pixel + 3];
        if (alpha == 0 || alpha == 255) continue;
        for (std::uint8_t& channel : std::span(&bitmap.rgba[pixel], 3)) channel = std::min(channel * 255 / alpha, 255);
    }
}

}  // namespace

Program::Program(std::string_view vertexSource, std::string_view fragmentSource) {
    id = glCreateProgram();
    std::string messages = AttachShader(id, GL_VERTEX_SHADER, vertexSource);
    messages += AttachShader(id, GL_FRAGMENT_SHADER, fragmentSource);
    glLinkProgram(id);
    GLint linked = GL_FALSE;
    glGetProgramiv(id, GL_LINK_STATUS, &linked);
    if (linked) return;

    char message[1024] = "";
    glGetProgramInfoLog(id, sizeof message, nullptr, message);
    // The destructor does not run for an object whose constructor throws, so the program is
    // deleted here.
    glDeleteProgram(id);
    throw std::runtime_error(fmt::format("Cannot build a shader: {}{}", messages, message));
}

Program::~Program() {
    glDeleteProgram(id);
}

void Program::Use() const {
    glUseProgram(id);
}

int Program::Uniform(const char* name) const {
    return glGetUniformLocation(id, name);
}

Buffer::Buffer(Holds holds) : target(holds == Holds::Vertices ? GL_ARRAY_BUFFER : GL_ELEMENT_ARRAY_BUFFER) {
    glGenBuffers(1, &id);
}

Buffer::~Buffer() {
    glDeleteBuffers(1, &id);
}

void Buffer::Bind() const {
    glBindBuffer(target, id);
}

// Allocates the storage anew at the size of the list, so it may grow or shrink between calls. The
// buffer keeps its name, and vertex arrays that refer to it stay valid.
void Buffer::UploadBytes(std::span<const std::byte> bytes) const {
    Bind();
    glBufferData(target, std::ssize(bytes), bytes.data(), GL_DYNAMIC_DRAW);
}

VertexArray::VertexArray() {
    glGenVertexArrays(1, &id);
}

VertexArray::~VertexArray() {
    glDeleteVertexArrays(1, &id);
}

void VertexArray::Bind() const {
    glBindVertexArray(id);
}

// The vertex array remembers the buffer bound at this moment, so another one may be bound
// afterwards. With `PerInstance` the input moves on once per copy instead of once per vertex.
void Attribute(unsigned location, int count, Scalar scalar, std::size_t stride, std::size_t offset, Step step) {
    const bool bytes = scalar == Scalar::UnitByte;
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(
        location, count, bytes ? GL_UNSIGNED_BYTE : GL_FLOAT, bytes, static_cast<GLsizei>(stride),
        reinterpret_cast<const void*>(offset));  // NOLINT(performance-no-int-to-ptr): GL takes the offset so
    glVertexAttribDivisor(location, step == Step::PerInstance ? 1 : 0);
}

Texture::Texture(Vec2Int size, const void* rgba) : size(size) {
    glGenTextures(1, &id);
    Bind();
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    // The default filter expects mipmaps, and with level 0 alone the texture would be incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

Texture::~Texture() {
    glDeleteTextures(1, &id);
}

void Texture::Bind(int unit) const {
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, id);
}

void Texture::Write(Vec2Int corner, Vec2Int extent, const void* rgba) const {
    Bind();
    glTexSubImage2D(GL_TEXTURE_2D, 0, corner.x, corner.y, extent.x, extent.y, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
}

Framebuffer::Framebuffer(Vec2Int size, Kind kind) : size(size) {
    glGenFramebuffers(1, &id);
    // Both names are made for either kind, so `Release` can delete the two without asking; a plain
    // framebuffer leaves the second without storage.
    glGenRenderbuffers(2, renderbuffers);
    glBindFramebuffer(GL_FRAMEBUFFER, id);
    // Zero samples give ordinary storage, which `Read` depends on: GL refuses to read pixels from
    // a multisampled framebuffer.
    const int samples = kind == Kind::Plain ? 0 : kSamples;
    Attach(renderbuffers[0], GL_RGBA8, GL_COLOR_ATTACHMENT0, samples);
    if (kind != Kind::Plain) Attach(renderbuffers[1], GL_DEPTH_COMPONENT24, GL_DEPTH_ATTACHMENT, samples);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE) return;

    Release();
    throw std::runtime_error(fmt::format("Cannot draw a picture of {}x{} pixels", size.x, size.y));
}

Framebuffer::~Framebuffer() {
    Release();
}

void Framebuffer::Bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, id);
    glViewport(0, 0, size.x, size.y);
}

void Framebuffer::CopyTo(unsigned framebuffer) const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, id);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer);
    // Source and target rectangles are the same, as GL ES demands when it resolves samples. Depth
    // is not copied.
    glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

Bitmap Framebuffer::Read() const {
    Bitmap bitmap{size};
    bitmap.rgba.resize(static_cast<std::size_t>(size.x) * size.y * 4);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, id);
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.rgba.data());
    // GL gives the bottom row first, while the bitmap is to begin with the top one.
    TurnUpsideDown(bitmap);
    DivideByAlpha(bitmap);
    return bitmap;
}

void Framebuffer::Attach(unsigned renderbuffer, unsigned format, unsigned attachment, int samples) const {
    glBindRenderbuffer(GL_RENDERBUFFER, renderbuffer);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, renderbuffer);
}

void Framebuffer::Release() {
    glDeleteFramebuffers(1, &id);
    glDeleteRenderbuffers(2, renderbuffers);
}

}  // namespace tanwick::gl
