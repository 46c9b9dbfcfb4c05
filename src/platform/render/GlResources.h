#pragma once
// The GL renderer's mesh and texture tables, keyed by the ids handed out.
#include <cstdint>
#include <unordered_map>

#include <GLES3/gl3.h>

#include "platform/render/MeshData.h"
#include "platform/render/RenderTypes.h"

namespace rl {

struct GlMesh {
    GLuint vertexArray = 0;
    GLuint vertexBuffer = 0;
    GLuint indexBuffer = 0;
    GLsizei indexCount = 0;
    BoundingSphere bounds;
};

class GlResources {
public:
    // Each mesh's vertex array also reads per-instance data from instanceBuffer.
    explicit GlResources(GLuint instanceBuffer) : instanceBuffer_(instanceBuffer) {}
    ~GlResources();
    GlResources(const GlResources&) = delete;
    GlResources& operator=(const GlResources&) = delete;

    MeshId createMesh(const MeshData& mesh);
    void releaseMesh(MeshId mesh);
    const GlMesh* mesh(MeshId id) const;

    TextureId createTexture(int width, int height, const std::uint8_t* rgba, bool repeat, bool mipmaps);
    void releaseTexture(TextureId texture);
    // One channel (GL_R8, read as .r), no mipmaps, clamped: a glyph atlas.
    TextureId createAlphaTexture(int width, int height, const std::uint8_t* alpha);
    // Replaces rows [top, bottom) of a texture made by createAlphaTexture;
    // `alpha` holds the whole image, `width` bytes a row.
    void updateAlphaRows(TextureId texture, int width, int top, int bottom, const std::uint8_t* alpha);
    GLuint texture(TextureId id) const; // 0 when unknown
    // Counts texture uploads and releases: a drawn picture may look different once it moved.
    std::uint64_t textureChanges() const { return textureChanges_; }

private:
    // A new texture bound with level 0 filled, its wrap and a linear magnification set.
    GLuint uploadLevelZero(GLenum internalFormat, GLenum format, int width, int height, const std::uint8_t* pixels,
                           GLint wrap);
    TextureId keepTexture(GLuint texture);

    std::uint64_t textureChanges_ = 0;
    GLuint instanceBuffer_;
    std::uint32_t nextId_ = 1;
    std::unordered_map<std::uint32_t, GlMesh> meshes_;
    std::unordered_map<std::uint32_t, GLuint> textures_;
};

} // namespace rl
