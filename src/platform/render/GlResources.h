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
    // Replaces rows [top, bottom) of a texture made without mipmaps; `rgba`
    // holds the whole image, `width` pixels a row.
    void updateTextureRows(TextureId texture, int width, int top, int bottom, const std::uint8_t* rgba);
    GLuint texture(TextureId id) const; // 0 when unknown
    // Counts texture uploads and releases: a drawn picture may look different once it moved.
    std::uint64_t textureChanges() const { return textureChanges_; }

private:
    std::uint64_t textureChanges_ = 0;
    GLuint instanceBuffer_;
    std::uint32_t nextId_ = 1;
    std::unordered_map<std::uint32_t, GlMesh> meshes_;
    std::unordered_map<std::uint32_t, GLuint> textures_;
};

} // namespace rl
