#pragma once

#include <cstddef>
#include <span>
#include <string_view>

#include "engine/core/math.h"
#include "engine/render/bitmap.h"

/// Owners of GL objects. Each needs its context to be current from its construction to its end.
namespace tanwick::gl {

/// The name of one GL object, which is deleted with it.
class Object {
public:
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    unsigned Id() const { return id; }

protected:
    Object() = default;
    ~Object() = default;

    unsigned id = 0;
};

class Program : public Object {
public:
    /// The sources are GLSL ES 3.00 without the version and precision lines. Throws with the compiler's message.
    Program(std::string_view vertexSource, std::string_view fragmentSource);
    ~Program();

    void Use() const;
    int Uniform(const char* name) const;
};

class Buffer : public Object {
public:
    enum class Holds { Vertices, Indices };

    explicit Buffer(Holds holds = Holds::Vertices);
    ~Buffer();

    /// An index buffer is bound to the vertex array that is bound.
    void Bind() const;
    /// Binds the buffer and replaces what it holds.
    template <class List>
    void Upload(const List& items) const {
        UploadBytes(std::as_bytes(std::span(items)));
    }

private:
    void UploadBytes(std::span<const std::byte> bytes) const;

    unsigned target;
};

class VertexArray : public Object {
public:
    VertexArray();
    ~VertexArray();

    void Bind() const;
};

/// `UnitByte` reads 0..255 as 0..1.
enum class Scalar { Float, UnitByte };
enum class Step { PerVertex, PerInstance };

/// Feeds a shader input of the bound vertex array from the bound vertex buffer.
void Attribute(unsigned location, int count, Scalar scalar, std::size_t stride, std::size_t offset,
               Step step = Step::PerVertex);

/// Eight bits of red, green, blue and alpha, filtered linearly and clamped at the edges.
class Texture : public Object {
public:
    /// Without pixels its content is undefined.
    explicit Texture(Vec2Int size, const void* rgba = nullptr);
    ~Texture();

    Vec2Int Size() const { return size; }
    void Bind(int unit = 0) const;
    void Write(Vec2Int corner, Vec2Int extent, const void* rgba) const;

private:
    Vec2Int size;
};

/// Something to draw into.
class Framebuffer : public Object {
public:
    enum class Kind { Plain, MultisampledWithDepth };

    Framebuffer(Vec2Int size, Kind kind);
    ~Framebuffer();

    Vec2Int Size() const { return size; }
    /// Sets the viewport too.
    void Bind() const;
    /// Resolves the samples on the way. Framebuffer 0 is the window.
    void CopyTo(unsigned framebuffer) const;
    /// Of a plain one, whose colours are taken to be premultiplied.
    Bitmap Read() const;

private:
    void Attach(unsigned renderbuffer, unsigned format, unsigned attachment, int samples) const;
    void Release();

    Vec2Int size;
    unsigned renderbuffers[2] = {};
};

}  // namespace tanwick::gl
