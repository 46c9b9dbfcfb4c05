/*
 * Compares each interface-only frame with the remembered one and moves from drawing to capturing
 * to showing as frames repeat. The caller asks plan() first; on Capture it runs beginCapture, its
 * drawing, endCapture and present, and on Copy just present. Two flags carry the state between
 * frames: held_ ties the framebuffer to the remembered batch, shown_ ties the window to the
 * framebuffer.
 */
#include "platform/render/uicache/UiFrameCache.h"

#include <cstring>

#include "platform/engine/Log.h"

namespace rl {

namespace {

template <typename T>
bool sameBytes(const std::vector<T>& a, const std::vector<T>& b) {
    // Empty vectors may have null data, which memcmp must not be given even for zero bytes.
    return a.size() == b.size() && (a.empty() || std::memcmp(a.data(), b.data(), a.size() * sizeof(T)) == 0);
}

// Compared field by field, because a byte comparison would also read any padding in a run.
bool sameRuns(const std::vector<SpriteRun>& a, const std::vector<SpriteRun>& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (a[i].texture.value != b[i].texture.value || a[i].blend != b[i].blend || a[i].glyphs != b[i].glyphs || a[i].firstIndex != b[i].firstIndex ||
            a[i].indexCount != b[i].indexCount) {
            return false;
        }
    }
    return true;
}

} // namespace

UiFrameCache::~UiFrameCache() { release(); }

// Leaves failed_ and the remembered batch alone, so a driver that refused once is not asked again.
void UiFrameCache::release() {
    if (framebuffer_ != 0) glDeleteFramebuffers(1, &framebuffer_);
    if (color_ != 0) glDeleteRenderbuffers(1, &color_);
    framebuffer_ = 0;
    color_ = 0;
    bufferSize_ = glm::ivec2(0);
    held_ = false;
    shown_ = false;
}

UiFrameCache::Plan UiFrameCache::plan(bool interfaceOnly, const SpriteBatch& ui, glm::ivec2 size, glm::vec3 clear,
                                      bool texturesChanged) {
    if (!interfaceOnly) {
        remembered_ = false;
        held_ = false;
        shown_ = false;
        return Plan::Draw;
    }
    // Three equal frames in a row give Draw, Capture, then Shown, or Copy if the window lost its
    // picture in between.
    if (!texturesChanged && remembered_ && sameAsLast(ui, size, clear)) {
        if (held_) return shown_ ? Plan::Shown : Plan::Copy;
        if (!failed_) return Plan::Capture;
        return Plan::Draw;
    }
    remember(ui, size, clear);
    held_ = false;
    shown_ = false;
    return Plan::Draw;
}

bool UiFrameCache::sameAsLast(const SpriteBatch& ui, glm::ivec2 size, glm::vec3 clear) const {
    return size == size_ && clear == clear_ && sameRuns(ui.runs(), runs_) && sameBytes(ui.indices(), indices_) &&
           sameBytes(ui.vertices(), vertices_);
}

void UiFrameCache::remember(const SpriteBatch& ui, glm::ivec2 size, glm::vec3 clear) {
    vertices_ = ui.vertices();
    indices_ = ui.indices();
    runs_ = ui.runs();
    size_ = size;
    clear_ = clear;
    remembered_ = true;
}

bool UiFrameCache::beginCapture(glm::ivec2 size) {
    // bufferSize_ is set only once the framebuffer is complete, so a size that matches means a
    // usable one. A new size goes through release(), which also drops the held picture.
    if (bufferSize_ != size) {
        release();
        glGenFramebuffers(1, &framebuffer_);
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
        glGenRenderbuffers(1, &color_);
        glBindRenderbuffer(GL_RENDERBUFFER, color_);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, size.x, size.y);
        glBindRenderbuffer(GL_RENDERBUFFER, 0);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, color_);
        const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        if (!complete) {
            release();
            failed_ = true;
            logLine("render: no framebuffer to keep the interface in; it is drawn every frame");
            return false;
        }
        bufferSize_ = size;
    }
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    return true;
}

void UiFrameCache::endCapture() {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    held_ = true;
}

// Source and target rectangles are equal, so pixels are copied one to one, and the window's
// framebuffer is left bound for whatever draws next.
void UiFrameCache::present() {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glBlitFramebuffer(0, 0, bufferSize_.x, bufferSize_.y, 0, 0, bufferSize_.x, bufferSize_.y, GL_COLOR_BUFFER_BIT,
                      GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    shown_ = true;
}

void UiFrameCache::bindForReading() const { glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_); }

} // namespace rl
