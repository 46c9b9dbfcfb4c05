/*
 * Keeps the GPU copies of meshes and textures in two tables and hands out small ids for them.
 * Creating uploads the caller's pixels or vertices and stores the GL names under a new id; drawing
 * code then looks the id up, and an unknown id gives null or 0. Each path that uploads or releases
 * a texture also moves a change counter, by which a kept picture can be judged stale. The GL
 * context has to be current for all of it except the lookups.
 */
#include "platform/render/GlResources.h"

#include <algorithm>
#include <cstddef>
#include <vector>

#include "platform/render/DrawQueue.h"
#include "platform/render/GlShaderSources.h"
#include "platform/render/Image.h"

namespace rl {

// Needs the context still current. The shared instance buffer is left alone: it was passed in, and
// the vertex arrays only refer to it.
GlResources::~GlResources() {
    for (auto& [id, m] : meshes_) {
        glDeleteVertexArrays(1, &m.vertexArray);
        glDeleteBuffers(1, &m.vertexBuffer);
        glDeleteBuffers(1, &m.indexBuffer);
    }
    for (auto& [id, t] : textures_) glDeleteTextures(1, &t);
}

MeshId GlResources::createMesh(const MeshData& data) {
    if (data.vertices.empty() || data.indices.empty()) return {};
    GlMesh m;
    m.indexCount = static_cast<GLsizei>(data.indices.size());
    m.bounds = data.bounds;
    glGenVertexArrays(1, &m.vertexArray);
    glGenBuffers(1, &m.vertexBuffer);
    glGenBuffers(1, &m.indexBuffer);
    glBindVertexArray(m.vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, m.vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.vertices.size() * sizeof(Vertex)),
                 data.vertices.data(), GL_STATIC_DRAW);
    // The index buffer binding is stored in the vertex array, so it has to happen while that array
    // is bound; the GL_ARRAY_BUFFER binding is instead captured by each glVertexAttribPointer
    // call.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m.indexBuffer);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.indices.size() * sizeof(std::uint32_t)),
                 data.indices.data(), GL_STATIC_DRAW);

    using namespace shaders;
    const auto stride = static_cast<GLsizei>(sizeof(Vertex));
    glEnableVertexAttribArray(kPosition);
    glVertexAttribPointer(kPosition, 3, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(Vertex, position)));
    glEnableVertexAttribArray(kNormal);
    glVertexAttribPointer(kNormal, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offsetof(Vertex, normal)));
    glEnableVertexAttribArray(kUv);
    glVertexAttribPointer(kUv, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offsetof(Vertex, uv)));
    glEnableVertexAttribArray(kColor);
    glVertexAttribPointer(kColor, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                          reinterpret_cast<const void*>(offsetof(Vertex, color)));

    // Instance attributes step once per instance; their offsets are set per batch.
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
    // A mat4 attribute takes four consecutive locations, one per column, and the colour follows.
    // For i = 2 that is kInstanceWorld + 2 at byte 32, for i = 4 kInstanceColor at byte 64, so
    // InstanceData must begin with the matrix and then the colour, without gaps.
    for (GLuint i = 0; i < 5; ++i) {
        const GLuint location = i < 4 ? kInstanceWorld + i : GLuint{kInstanceColor};
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location, 4, GL_FLOAT, GL_FALSE, sizeof(InstanceData),
                              reinterpret_cast<const void*>(sizeof(glm::vec4) * i));
        glVertexAttribDivisor(location, 1);
    }
    // Unbound so that a later index buffer binding cannot change this mesh's array.
    glBindVertexArray(0);

    // Meshes and textures draw from the same counter, which starts at 1: a first mesh gets 1 and a
    // texture after it 2. Releasing an id does not give it back for reuse.
    const std::uint32_t id = nextId_++;
    meshes_.emplace(id, m);
    return MeshId{id};
}

void GlResources::releaseMesh(MeshId id) {
    const auto it = meshes_.find(id.value);
    if (it == meshes_.end()) return;
    glDeleteVertexArrays(1, &it->second.vertexArray);
    glDeleteBuffers(1, &it->second.vertexBuffer);
    glDeleteBuffers(1, &it->second.indexBuffer);
    meshes_.erase(it);
}

const GlMesh* GlResources::mesh(MeshId id) const {
    const auto it = meshes_.find(id.value);
    return it == meshes_.end() ? nullptr : &it->second;
}

TextureId GlResources::createAlphaTexture(int width, int height, const std::uint8_t* alpha) {
    if (width <= 0 || height <= 0 || alpha == nullptr) return {};
    const GLuint t = uploadLevelZero(GL_R8, GL_RED, width, height, alpha, GL_CLAMP_TO_EDGE);
    // GL's default minifying filter expects mipmaps; with level 0 alone the texture would be
    // incomplete and sample as black.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    return keepTexture(t);
}

void GlResources::updateAlphaRows(TextureId id, int width, int top, int bottom, const std::uint8_t* alpha) {
    const GLuint t = texture(id);
    if (t == 0 || bottom <= top) return;
    ++textureChanges_;
    glBindTexture(GL_TEXTURE_2D, t);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // GL reads from the pointer's first row, so the pointer is moved to row `top`. With width 256,
    // top 10 and bottom 14, it skips 2560 bytes and sends four rows.
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, top, width, bottom - top, GL_RED, GL_UNSIGNED_BYTE,
                    alpha + static_cast<std::size_t>(top) * width);
}

GLuint GlResources::uploadLevelZero(GLenum internalFormat, GLenum format, int width, int height,
                                    const std::uint8_t* pixels, GLint wrap) {
    ++textureChanges_;
    GLuint t = 0;
    glGenTextures(1, &t);
    glBindTexture(GL_TEXTURE_2D, t);
    // Rows are tightly packed. At the default alignment of 4, a one-channel image 5 pixels wide
    // would be read as if its rows were 8 bytes apart.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(internalFormat), width, height, 0, format, GL_UNSIGNED_BYTE, pixels);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    return t;
}

TextureId GlResources::keepTexture(GLuint texture) {
    const std::uint32_t id = nextId_++;
    textures_.emplace(id, texture);
    return TextureId{id};
}

TextureId GlResources::createTexture(int width, int height, const std::uint8_t* rgba, bool repeat, bool mipmaps) {
    if (width <= 0 || height <= 0 || rgba == nullptr) return {};
    const GLuint t = uploadLevelZero(GL_RGBA8, GL_RGBA, width, height, rgba, repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    if (mipmaps) {
        // Built here rather than by glGenerateMipmap: alpha-aware filtering, the
        // same result on every driver, and no driver-side blit state.
        Image level;
        // On the first pass `level` is still empty, so the caller's size is tested; afterwards the
        // last level made is. The chain must reach 1x1 to be complete: an 8x2 image needs 4x1, 2x1
        // and 1x1, while a 1x1 image adds nothing.
        for (GLint i = 1; i == 1 ? width > 1 || height > 1 : level.width > 1 || level.height > 1; ++i) {
            level = i == 1 ? Image::halfSizeOf(rgba, width, height) : level.halfSize();
            glTexImage2D(GL_TEXTURE_2D, i, GL_RGBA8, level.width, level.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                         level.rgba.data());
        }
        // Nearest-level mipmapping: trilinear blending costs a software
        // rasteriser a second full filter per pixel for little visible gain.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
    } else {
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    }
    return keepTexture(t);
}

void GlResources::releaseTexture(TextureId id) {
    const auto it = textures_.find(id.value);
    if (it == textures_.end()) return;
    ++textureChanges_;
    glDeleteTextures(1, &it->second);
    textures_.erase(it);
}

GLuint GlResources::texture(TextureId id) const {
    const auto it = textures_.find(id.value);
    return it == textures_.end() ? 0 : it->second;
}

} // namespace rl
