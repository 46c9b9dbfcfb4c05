// The GL renderer's drawing passes; endFrame runs them: opaque world, sky, transparent
// world, particles (softened at High), UI.
#include <algorithm>

#include <glm/geometric.hpp>
#include <glm/gtc/type_ptr.hpp>
#include <glm/matrix.hpp>

#include "platform/render/GlRenderer.h"
#include "platform/engine/Log.h"
#include "platform/render/GlShaderSources.h"
#include "platform/render/sky/SkyClouds.h"
#include "platform/render/sky/SkyGrid.h"

namespace rl {
namespace {

// A colour scaled so its brightest channel is 1: sky colours tint the ambient
// light without changing its strength.
glm::vec3 tintOf(const glm::vec3& c) {
    // The 1e-3 floor keeps black from dividing by zero. The default ground (0.34, 0.32, 0.29)
    // becomes about (1, 0.94, 0.85).
    const float peak = std::max({c.r, c.g, c.b, 1e-3f});
    return c / peak;
}

// Flips the direction of travel into a unit vector pointing at the light. A zero vector cannot be
// normalised, so it counts as light from straight overhead.
glm::vec3 towardsLight(const glm::vec3& lightDirection) {
    const float length = glm::length(lightDirection);
    return length > 0.0f ? -lightDirection / length : glm::vec3(0.0f, 1.0f, 0.0f);
}

} // namespace

// Runs after the opaque world so that its depth can hide covered sky, and before the transparent
// world so that those surfaces blend over the sky.
void GlRenderer::drawSky() {
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    // The sky reads depth without writing it, which leaves the opaque depth intact for the
    // transparent surfaces and particles that follow.
    glDepthMask(GL_FALSE);
    // Clouds per pixel at High; the plain sky when that program is missing.
    const GlShader* detailed = qualityProfile(frameQuality_).cloudsPerPixel ? detailedSkyShader_.get() : nullptr;
    const GlShader* skyShader = detailed ? detailed : skyShader_.get();
    // With neither program available the clear to the fog colour stays as the background.
    if (!skyShader) return;
    skyShader->use();
    // Inverting the combined matrix gives the way back from clip space to world space, from which
    // a view direction can be found.
    const glm::mat4 inverse = glm::inverse(settings_.projection * settings_.view);
    const SkyGradient& sky = settings_.sky;
    glUniformMatrix4fv(skyShader->uniform("u_inverseViewProjection"), 1, GL_FALSE, glm::value_ptr(inverse));
    glUniform3fv(skyShader->uniform("u_zenith"), 1, glm::value_ptr(sky.zenith));
    glUniform3fv(skyShader->uniform("u_horizon"), 1, glm::value_ptr(sky.horizon));
    glUniform3fv(skyShader->uniform("u_ground"), 1, glm::value_ptr(sky.ground));
    const glm::vec3 toSun = towardsLight(settings_.lightDirection);
    glUniform3fv(skyShader->uniform("u_toSun"), 1, glm::value_ptr(toSun));
    glUniform3fv(skyShader->uniform("u_sunColor"), 1, glm::value_ptr(settings_.lightColor));
    glUniform3fv(skyShader->uniform("u_cloudColor"), 1, glm::value_ptr(sky.cloudColor));
    glUniform1f(skyShader->uniform("u_haze"), std::clamp(sky.haze, 0.0f, 1.0f));
    const SkyClouds clouds = skyClouds(sky.cloudCover, settings_.time);
    glUniform2f(skyShader->uniform("u_cloudShape"), clouds.threshold, clouds.drift);
    glBindVertexArray(skyArray_);
    // The null pointer is offset zero in the index buffer recorded in skyArray_. The 16-bit index
    // type has to match the uint16_t grid uploaded in initialise.
    glDrawElements(GL_TRIANGLES, sky::kIndexCount, GL_UNSIGNED_SHORT, nullptr);
    glBindVertexArray(0); // nothing else may rebind the grid's indices
    ++current_.drawCalls;
    current_.triangles += sky::kIndexCount / 3;
}

// One upload serves the whole frame: the shadow, opaque, water and transparent draws each read
// their own range through firstInstance. It has to follow queue_.build() and come before the first
// of those draws. Replacing the whole store lets the driver hand out fresh memory instead of
// waiting for draws still reading the old one.
void GlRenderer::uploadInstances() {
    const std::vector<InstanceData>& instances = queue_.instances();
    if (instances.empty()) return;
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instances.size() * sizeof(InstanceData)),
                 instances.data(), GL_STREAM_DRAW);
}

// Returns true when this frame has a shadow map to sample, and endFrame picks the shadowed world
// program on that answer. That is why the shadowed world program is checked here too: a map
// without it would be drawn for nothing, and endFrame would be left with a null program.
bool GlRenderer::drawShadowMap() {
    const QualityProfile profile = qualityProfile(frameQuality_);
    if (!profile.sunShadows || queue_.opaqueBatches().empty() || shadowMapFailed_) return false;
    const GlShader* shadowShader = shadowShader_.get();
    if (!shadowShader || !shadowedWorldShader_.get()) return false;
    if (!shadowMap_ || shadowMap_->size() != profile.shadowMapSize) {
        shadowMap_ = GlShadowMap::create(profile.shadowMapSize);
        if (!shadowMap_) {
            // Remembered so that later frames return early instead of retrying the allocation and
            // logging the same line again.
            shadowMapFailed_ = true;
            logLine("render: no depth framebuffer for sun shadows; drawing without them");
            return false;
        }
    }
    // Kept in a member because bindWorldPass must look the map up with the same matrix that drew
    // it.
    sunShadow_ = fitSunShadow(settings_.view, settings_.projection, settings_.lightDirection, profile.shadowDistance,
                              profile.shadowMapSize);
    shadowMap_->beginPass();
    shadowShader->use();
    glUniformMatrix4fv(shadowShader->uniform("u_lightViewProjection"), 1, GL_FALSE,
                       glm::value_ptr(sunShadow_.viewProjection));
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_BLEND);
    // Both faces cast: open shapes (planes, terrain) have only one.
    glDisable(GL_CULL_FACE);
    glEnable(GL_POLYGON_OFFSET_FILL);
    // Pushes the stored depth away from the light by 1.5 times the polygon's slope plus 3 of the
    // smallest depth steps. Without it, lit surfaces would shadow themselves in stripes through
    // rounding.
    glPolygonOffset(1.5f, 3.0f);
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
    for (const DrawBatch& batch : queue_.opaqueBatches()) {
        const GlMesh* mesh = resources_->mesh(batch.mesh);
        // Unlit materials are left out along with those that opt out of casting; a batch whose
        // mesh is gone is skipped.
        if (mesh == nullptr || !batch.material.lit || !batch.material.castsShadow) continue;
        bindInstances(batch, *mesh);
        glDrawElementsInstanced(GL_TRIANGLES, mesh->indexCount, GL_UNSIGNED_INT, nullptr,
                                static_cast<GLsizei>(batch.instanceCount));
        ++current_.drawCalls;
        ++current_.shadowCasters;
        // A mesh of 36 indices drawn 10 times adds 120. The cast comes before the multiplication
        // so that large batches are counted in 64 bits.
        current_.triangles += static_cast<std::int64_t>(mesh->indexCount / 3) * batch.instanceCount;
    }
    glDisable(GL_POLYGON_OFFSET_FILL);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    return true;
}

// OpenGL ES 3.0 has no base-instance draw, so the start of the batch is put into the attribute
// pointers instead, and each draw has to set them again. The caller must have instanceBuffer_
// bound to GL_ARRAY_BUFFER, because glVertexAttribPointer records whichever buffer is bound there.
void GlRenderer::bindInstances(const DrawBatch& batch, const GlMesh& mesh) const {
    glBindVertexArray(mesh.vertexArray);
    const std::size_t offset = static_cast<std::size_t>(batch.firstInstance) * sizeof(InstanceData);
    for (GLuint i = 0; i < 5; ++i) {
        // Four attributes carry the columns of the world matrix and the fifth the colour. Column 2
        // starts 32 bytes into the batch's first record, the colour 64.
        const GLuint location = i < 4 ? shaders::kInstanceWorld + i : GLuint{shaders::kInstanceColor};
        glVertexAttribPointer(location, 4, GL_FLOAT, GL_FALSE, sizeof(InstanceData),
                              reinterpret_cast<const void*>(offset + sizeof(glm::vec4) * i));
    }
}

// Sets the uniforms and state shared by a whole world pass, leaving the per-material values to
// drawBatches. activeWorld_ must not be null. Uniforms belong to a program, so this runs again
// whenever drawWater swaps the program.
void GlRenderer::bindWorldPass(bool blended) {
    const GlShader& world = *activeWorld_;
    world.use();
    const glm::mat4 viewProjection = settings_.projection * settings_.view;
    // The inverse of the view matrix places the camera in the world, so its last column is the
    // camera position.
    const glm::vec3 camera = glm::vec3(glm::inverse(settings_.view)[3]);
    const FogSettings& fog = settings_.fog;
    // The mode travels as a float because it shares one vec4 with the distances; the default fog
    // uploads (1, 60, 400, 0.01).
    const float fogMode = fog.mode == FogMode::None ? 0.0f : fog.mode == FogMode::Linear ? 1.0f : 2.0f;
    const glm::vec3 toLight = towardsLight(settings_.lightDirection);
    // Halfway between the default horizon and zenith lies (0.47, 0.62, 0.85), which becomes about
    // (0.55, 0.73, 1).
    const glm::vec3 skyTint = tintOf(glm::mix(settings_.sky.horizon, settings_.sky.zenith, 0.5f));
    // The brightest ground channel ends at 0.55 against 1 for the sky, so ambient light from below
    // is weaker.
    const glm::vec3 groundTint = tintOf(settings_.sky.ground) * 0.55f;
    glUniformMatrix4fv(world.uniform("u_viewProjection"), 1, GL_FALSE, glm::value_ptr(viewProjection));
    glUniform3fv(world.uniform("u_toLight"), 1, glm::value_ptr(toLight));
    glUniform3fv(world.uniform("u_lightColor"), 1, glm::value_ptr(settings_.lightColor));
    glUniform3fv(world.uniform("u_ambient"), 1, glm::value_ptr(settings_.ambientColor));
    glUniform3fv(world.uniform("u_skyTint"), 1, glm::value_ptr(skyTint));
    glUniform3fv(world.uniform("u_groundTint"), 1, glm::value_ptr(groundTint));
    glUniform3fv(world.uniform("u_cameraPosition"), 1, glm::value_ptr(camera));
    glUniform3fv(world.uniform("u_fogColor"), 1, glm::value_ptr(fog.color));
    glUniform4f(world.uniform("u_fog"), fogMode, fog.start, fog.end, fog.density);
    glUniform1i(world.uniform("u_texture"), 0);
    // shadowedFrame_ is set from the result of drawShadowMap, so inside this branch shadowMap_
    // exists and sunShadow_ belongs to this frame.
    if (shadowedFrame_) {
        glUniformMatrix4fv(world.uniform("u_shadowViewProjection"), 1, GL_FALSE,
                           glm::value_ptr(sunShadow_.viewProjection));
        // Tied to texelWorld so that a coarser map gets a larger offset: a value of 0.04 gives
        // 0.06.
        glUniform1f(world.uniform("u_shadowNormalOffset"), sunShadow_.texelWorld * 1.5f);
        glUniform1f(world.uniform("u_shadowTexel"), 1.0f / static_cast<float>(shadowMap_->size()));
        glUniform1i(world.uniform("u_shadowMap"), 1);
        glActiveTexture(GL_TEXTURE1);
        glBindTexture(GL_TEXTURE_2D, shadowMap_->texture());
    }
    // drawBatches binds textures without choosing a unit. Left on unit 1, the first material would
    // replace the shadow map.
    glActiveTexture(GL_TEXTURE0);

    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    if (blended) {
        glEnable(GL_BLEND);
        // Alpha has its own factors so that an opaque target stays opaque: 0.5 over 1 gives 0.5 +
        // 0.5 = 1, where the colour factors would give 0.25 + 0.5 = 0.75.
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        // Transparent surfaces test against the opaque depth but do not write theirs, or a near
        // one drawn first would cut out those behind it.
        glDepthMask(GL_FALSE);
    } else {
        glDisable(GL_BLEND);
        glDepthMask(GL_TRUE);
    }
}

// Draws the opaque batches that have waves, which the preceding drawBatches call passed over. It
// swaps activeWorld_ for the water program so that bindWorldPass and drawBatches work unchanged,
// then puts the old one back for the transparent pass.
void GlRenderer::drawWater() {
    const auto isWater = [](const DrawBatch& b) { return b.material.waves > 0.0f; };
    const std::vector<DrawBatch>& batches = queue_.opaqueBatches();
    if (std::none_of(batches.begin(), batches.end(), isWater)) return;
    const GlShader* world = activeWorld_;
    // The variant has to match shadowedFrame_, since bindWorldPass sends the shadow uniforms on
    // the same flag.
    const GlShader* water = shadowedFrame_ ? shadowedWaterShader_.get() : waterShader_.get();
    // Without its program, water draws as a plain surface.
    if (water) activeWorld_ = water;
    bindWorldPass(false);
    glUniform1f(activeWorld_->uniform("u_time"), settings_.time);
    glUniform3fv(activeWorld_->uniform("u_skyZenith"), 1, glm::value_ptr(settings_.sky.zenith));
    glUniform3fv(activeWorld_->uniform("u_skyHorizon"), 1, glm::value_ptr(settings_.sky.horizon));
    drawBatches(batches, true);
    activeWorld_ = world;
}

// Draws one batch after another in the given order, with the program and state left by
// bindWorldPass. Uniform locations are looked up once, before the loop, because the program does
// not change inside it.
void GlRenderer::drawBatches(const std::vector<DrawBatch>& batches, bool water) {
    const GLint uvScale = activeWorld_->uniform("u_uvScale");
    const GLint waves = water ? activeWorld_->uniform("u_waves") : -1;
    const GLint lit = activeWorld_->uniform("u_lit");
    const GLint rim = activeWorld_->uniform("u_rim");
    const GLint shine = activeWorld_->uniform("u_shine");
    const GLuint white = resources_->texture(whiteTexture_);
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
    for (const DrawBatch& batch : batches) {
        const GlMesh* mesh = resources_->mesh(batch.mesh);
        // The water flag splits a list in two without overlap: a batch with waves of 0.2 is
        // skipped when water is false and drawn when it is true.
        if (mesh == nullptr || (batch.material.waves > 0.0f) != water) continue;
        bindInstances(batch, *mesh);
        if (water) glUniform1f(waves, batch.material.waves);
        glBindTexture(GL_TEXTURE_2D, textureOr(batch.material.texture, white));
        glUniform2fv(uvScale, 1, glm::value_ptr(batch.material.uvScale));
        glUniform1i(lit, batch.material.lit ? 1 : 0);
        glUniform1f(rim, batch.material.rim);
        glUniform1f(shine, batch.material.shine);
        glDrawElementsInstanced(GL_TRIANGLES, mesh->indexCount, GL_UNSIGNED_INT, nullptr,
                                static_cast<GLsizei>(batch.instanceCount));
        ++current_.drawCalls;
        ++current_.instanceBatches;
        current_.triangles += static_cast<std::int64_t>(mesh->indexCount / 3) * batch.instanceCount;
    }
}

// Uploads the whole batch, then issues one draw per run in the stored order, which decides what
// blends over what. Empty batches return before any state is touched. A given program replaces
// both the sprite and the glyph program for every run.
void GlRenderer::drawSprites(const SpriteBatch& batch, const glm::mat4& matrix, GLuint defaultTexture,
                             bool depthTested, const GlShader* program) {
    if (batch.empty()) return;
    glBindVertexArray(spriteArray_);
    glBindBuffer(GL_ARRAY_BUFFER, spriteVertices_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(batch.vertices().size() * sizeof(SpriteVertex)),
                 batch.vertices().data(), GL_STREAM_DRAW);
    // No bind is needed here: the index buffer binding is part of spriteArray_, while
    // GL_ARRAY_BUFFER is not and had to be bound above.
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(batch.indices().size() * sizeof(std::uint32_t)),
                 batch.indices().data(), GL_STREAM_DRAW);
    const GlShader& shader = program ? *program : *spriteShader_;
    const GlShader* bound = nullptr;
    const auto bind = [&](const GlShader& s) {
        // Consecutive runs with the same program skip the switch. The matrix is sent again after a
        // switch because each program holds its own uniforms.
        if (bound == &s) return;
        bound = &s;
        s.use();
        glUniformMatrix4fv(s.uniform("u_matrix"), 1, GL_FALSE, glm::value_ptr(matrix));
        glUniform1i(s.uniform("u_texture"), 0);
    };
    bind(shader);
    glActiveTexture(GL_TEXTURE0);
    glDisable(GL_CULL_FACE);
    glDepthMask(GL_FALSE);
    glEnable(GL_BLEND);
    // Particles hide behind world geometry; UI lies over everything.
    if (depthTested) glEnable(GL_DEPTH_TEST);
    else glDisable(GL_DEPTH_TEST);
    for (const SpriteRun& run : batch.runs()) {
        if (run.indexCount == 0) continue;
        bind(run.glyphs && !program ? *glyphShader_ : shader);
        // Additive runs add light and leave the target's alpha alone: a colour of 0.4 at alpha 0.5
        // over 0.3 gives 0.2 + 0.3 = 0.5.
        if (run.blend == ParticleBlend::Additive) glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
        else glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        glBindTexture(GL_TEXTURE_2D, textureOr(run.texture, defaultTexture));
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(run.indexCount), GL_UNSIGNED_INT,
                       reinterpret_cast<const void*>(static_cast<std::size_t>(run.firstIndex) * sizeof(std::uint32_t)));
        ++current_.drawCalls;
        current_.triangles += run.indexCount / 3;
    }
    // An index buffer bound later would otherwise be recorded in spriteArray_.
    glBindVertexArray(0);
}

// Returns the offscreen target for this frame, or null to draw particles straight into the window
// with hard edges. endFrame asks before drawing the world, because the world has to go into the
// same target for its depth to be readable later.
const GlSceneTarget* GlRenderer::softParticleTarget(const glm::ivec2& size) {
    if (!qualityProfile(frameQuality_).softParticles || particles_.empty() || sceneTargetFailed_) return nullptr;
    if (!softParticleShader_.get()) return nullptr;
    if (!sceneTarget_ || sceneTarget_->size() != size) {
        sceneTarget_.reset(); // the old size's buffers go before the new ones are made
        sceneTarget_ = GlSceneTarget::create(size);
        if (!sceneTarget_) {
            // Set once creation fails, so the frames after it take the hard-edged path without
            // another attempt or log line.
            sceneTargetFailed_ = true;
            logLine("render: no offscreen framebuffer for soft particles; drawing them hard-edged");
            return nullptr;
        }
    }
    return sceneTarget_.get();
}

// Expects the world to be finished in the target already, and leaves its result there for endFrame
// to present.
void GlRenderer::drawSoftParticles(const GlSceneTarget& target) {
    const GlShader& program = *softParticleShader_.get();
    target.bindParticles();
    program.use();
    glUniform1i(program.uniform("u_sceneDepth"), 1);
    // These two entries are enough to undo the depth projection: the distance is the second
    // divided by (ndc depth + the first). With near 0.1 and far 1000, depth -1 gives -0.2 / (-1 -
    // 1) = 0.1, the near plane.
    glUniform2f(program.uniform("u_depthTerms"), settings_.projection[2][2], settings_.projection[3][2]);
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, target.depthTexture());
    // The fade hides what is behind the world: the depth is read, not tested.
    drawSprites(particleBatch_, settings_.projection * settings_.view, resources_->texture(particleTexture_), false,
                &program);
    // Unbound, so the next frame's world pass never has it both attached and bound.
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, 0);
    glActiveTexture(GL_TEXTURE0);
}

} // namespace rl
