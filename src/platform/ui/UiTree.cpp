/*
 * Lays out the root canvases in one depth-first walk and records each visited element as a node
 * that input and drawing read afterwards. Parents are stored before their children and siblings in
 * order, so a backward scan meets the topmost element first and a climb through parent indices
 * runs towards smaller ones. Rect, screen frame, clip and group state are handed down the walk,
 * while scrolls_ serves as a stack of the scroll views being walked. Layout also writes to the
 * components: RectTransform results, fitted sizes and clamped scroll positions. The next build
 * replaces the nodes.
 */
#include "platform/ui/UiTree.h"

#include <algorithm>

#include "platform/engine/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/InputField.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Slider.h"
#include "platform/ui/SpriteCatalog.h"
#include "platform/ui/Text.h"

namespace rl::ui {

void UiTree::build(const World& world, glm::vec2 screenSize, const FontSet& fonts) {
    nodes_.clear();
    scrolls_.clear();
    lookupBuilt_ = false;
    fonts_ = &fonts;
    screen_ = glm::max(screenSize, glm::vec2(1.0f));
    // Pass numbers start at 1: 0 marks a RectTransform that was never laid out.
    if (++pass_ == 0) pass_ = 1;
    const Rect screenRect{0.0f, 0.0f, screen_.x, screen_.y};
    for (Canvas* canvas : Canvas::rootCanvases(world)) {
        const float scale = canvas->scaleFor(screen_);
        // Layout works in canvas units: a 1920x1080 screen at scale 1.5 gives a canvas of
        // 1280x720.
        const glm::vec2 size = screen_ / scale;
        const Rect canvasRect{0.0f, 0.0f, size.x, size.y};
        Context ctx;
        ctx.clip = screenRect;
        visit(canvas->gameObject(), canvasRect, canvasFrame(scale, screen_.y), ctx, &canvasRect, -1);
    }
}

// ctx comes by value, so what an element changes in it reaches its descendants and not its
// siblings. A rect in `placed`, from the canvas or the parent's layout group, overrides the
// element's own anchors.
void UiTree::visit(GameObject& object, const Rect& parentRect, const ScreenFrame& parentFrame, Context ctx,
                   const Rect* placed, int parent) {
    const UiParts parts = collectParts(object);
    RectTransform* rt = parts.rect;

    // Controls drive their children before anything is measured.
    if (parts.slider) parts.slider->updateVisuals();
    if (parts.input) parts.input->updateVisuals();

    Rect rect = parentRect;
    if (placed) {
        rect = *placed;
    } else if (rt) {
        rect = anchoredRect(parentRect, parts.fitter ? fittedAnchoring(object, parts, parentRect) : rt->anchoring());
        // Clamped before the screen rect is worked out, so the content and everything in it land
        // in the corrected place in this same pass.
        if (!scrolls_.empty() && scrolls_.back().content == &object) clampScrollContent(object, *rt, parentFrame, rect);
    }

    const glm::vec2 pivot = rt ? rt->pivot : glm::vec2(0.5f);
    const glm::vec2 localScale{object.transform().localScale.x, object.transform().localScale.y};
    const ScreenFrame frame = localScale == glm::vec2(1.0f)
                                  ? parentFrame
                                  : parentFrame.scaledAbout(glm::vec2(rect.x, rect.y) + glm::vec2(rect.width, rect.height) * pivot,
                                                            localScale);
    const Rect screen = frame.toScreen(rect);
    if (rt) {
        rt->rect = rect;
        rt->screenRect = screen;
        rt->frame = frame;
        rt->parentScale = parentFrame.scale;
        rt->laidOutPass = pass_;
    }
    if (parts.group) {
        // Nested groups multiply: 0.5 inside 0.5 gives 0.25. The two flags can be switched off on
        // the way down but not on again.
        ctx.alpha *= std::clamp(parts.group->alpha, 0.0f, 1.0f);
        ctx.interactable = ctx.interactable && parts.group->interactable;
        ctx.blocks = ctx.blocks && parts.group->blocksRaycasts;
    }

    const int index = static_cast<int>(nodes_.size());
    // This reference dies when a child's node makes the vector grow, so it is filled in completely
    // before the children are visited.
    UiNode& node = nodes_.emplace_back();
    node.object = &object;
    node.parts = parts;
    node.parent = parent;
    node.rect = rect;
    node.screenRect = screen;
    // Taken before this element's own mask is applied further down: a mask or viewport cuts its
    // descendants, not itself.
    node.clip = ctx.clip;
    node.clipped = ctx.clipped;
    node.pixelScale = frame.scale.y;
    node.alpha = ctx.alpha;
    node.groupInteractable = ctx.interactable;
    node.blocksRaycasts = ctx.blocks;

    // Scroll views: remember the viewport's screen rect for clamping the content below.
    bool isViewport = false;
    if (parts.scroll) {
        const GameObject* content = parts.scroll->content.get();
        const GameObject* viewport = &parts.scroll->viewportObject();
        // The scroll view's own rect stands in until the walk reaches a separate viewport object;
        // the last flag is true at once when there is none.
        scrolls_.push_back({parts.scroll, viewport, content, screen, viewport == &object});
        isViewport = viewport == &object;
    } else if (!scrolls_.empty() && scrolls_.back().viewport == &object) {
        scrolls_.back().viewScreen = screen;
        scrolls_.back().viewKnown = true;
        isViewport = true;
    }
    if (parts.mask || isViewport) {
        ctx.clip = intersection(ctx.clip, screen);
        ctx.clipped = true;
    }

    const std::size_t count = object.childCount();
    if (parts.layout && count > 0) {
        std::vector<glm::vec2> sizes;
        std::vector<const GameObject*> placedChildren;
        childSizes(object, rect, sizes, &placedChildren);
        std::vector<Rect> placedRects;
        parts.layout->place(rect, sizes, placedRects);
        // Children without a RectTransform are missing from both lists. With A, B and C where B
        // has none, A takes rect 0, B matches nothing and gets no placed rect, and C takes rect 1.
        std::size_t next = 0;
        for (std::size_t i = 0; i < count; ++i) {
            GameObject* child = object.child(i);
            if (!child->activeSelf()) continue;
            const bool laidOut = next < placedChildren.size() && placedChildren[next] == child && next < placedRects.size();
            visit(*child, rect, frame, ctx, laidOut ? &placedRects[next] : nullptr, index);
            if (laidOut) ++next;
        }
    } else {
        for (std::size_t i = 0; i < count; ++i) {
            GameObject* child = object.child(i);
            if (child->activeSelf()) visit(*child, rect, frame, ctx, nullptr, index);
        }
    }
    if (parts.scroll) scrolls_.pop_back();
}

void UiTree::clampScrollContent(GameObject& object, RectTransform& rt, const ScreenFrame& parentFrame, Rect& rect) {
    ScrollEntry& entry = scrolls_.back();
    // Content walked before its viewport has no rect to be held against and stays unclamped in
    // this pass.
    if (!entry.viewKnown) return;
    const Rect view = parentFrame.toLayout(entry.viewScreen);
    const glm::vec2 offset = scrollClampOffset(view, rect, entry.scroll->horizontal, entry.scroll->vertical);
    if (offset == glm::vec2(0.0f)) return;
    // Stored in the component so the correction lasts, and in the rect so this pass uses it too.
    rt.anchoredPosition += offset;
    rect.x += offset.x;
    rect.y += offset.y;
    // Reaching an end stops the glide along that axis.
    if (offset.x != 0.0f) entry.scroll->velocity.x = 0.0f;
    if (offset.y != 0.0f) entry.scroll->velocity.y = 0.0f;
}

Anchoring UiTree::fittedAnchoring(GameObject& object, const UiParts& parts, const Rect& parentRect) {
    RectTransform& rt = *parts.rect;
    const ContentSizeFitter& fit = *parts.fitter;
    if (fit.horizontalFit == FitMode::Unconstrained && fit.verticalFit == FitMode::Unconstrained) return rt.anchoring();
    const Rect current = anchoredRect(parentRect, rt.anchoring());
    const glm::vec2 preferred = preferredSize(object, parts, current);
    // Written back, as a fitter drives the element's size.
    if (fit.horizontalFit == FitMode::PreferredSize) {
        rt.sizeDelta.x = sizeDeltaFor(preferred.x, parentRect.width, rt.anchorMin.x, rt.anchorMax.x);
    }
    if (fit.verticalFit == FitMode::PreferredSize) {
        rt.sizeDelta.y = sizeDeltaFor(preferred.y, parentRect.height, rt.anchorMin.y, rt.anchorMax.y);
    }
    return rt.anchoring();
}

glm::vec2 UiTree::preferredSize(GameObject& object, const UiParts& parts, const Rect& current) {
    if (parts.layout) {
        std::vector<glm::vec2> sizes;
        childSizes(object, current, sizes);
        return parts.layout->preferredSize(sizes, current.width);
    }
    if (parts.text) {
        const Font* font = fonts_ ? fonts_->pick(parts.text->bold) : nullptr;
        if (!font) return {0.0f, 0.0f};
        // Fitting the width means one unwrapped line; fitting only the height wraps at the current width.
        const bool fitsWidth = parts.fitter && parts.fitter->horizontalFit == FitMode::PreferredSize;
        const float wrapWidth = parts.text->wrap && !fitsWidth ? current.width : 0.0f;
        const TextMetrics m = parts.text->measure(*font, parts.text->fontSize, wrapWidth);
        return {m.width, m.height};
    }
    if (parts.image) {
        if (const SpriteInfo* info = SpriteCatalog::instance().find(parts.image->sprite)) return info->size;
    }
    // With nothing to measure, or a sprite the catalog does not know, the fitter keeps the size as
    // it is.
    return {current.width, current.height};
}

void UiTree::childSizes(GameObject& object, const Rect& rect, std::vector<glm::vec2>& sizes,
                        std::vector<const GameObject*>* placedChildren) {
    // placedChildren is only appended to, so callers hand in an empty one. It stays in step with
    // sizes, index for index.
    sizes.clear();
    for (std::size_t i = 0; i < object.childCount(); ++i) {
        GameObject* child = object.child(i);
        if (!child->activeSelf()) continue;
        const UiParts cp = collectParts(*child);
        if (!cp.rect) continue;
        // A child's fitter runs before its parent is measured, and through preferredSize this
        // repeats downwards, so nested fitters settle from the inside out.
        const Anchoring a = cp.fitter ? fittedAnchoring(*child, cp, rect) : cp.rect->anchoring();
        const Rect r = anchoredRect(rect, a);
        sizes.emplace_back(r.width, r.height);
        if (placedChildren) placedChildren->push_back(child);
    }
}

int UiTree::indexOf(const GameObject& object) const {
    if (!lookupBuilt_) {
        lookup_.clear();
        for (std::size_t i = 0; i < nodes_.size(); ++i) lookup_.emplace_back(nodes_[i].object, static_cast<int>(i));
        std::sort(lookup_.begin(), lookup_.end());
        lookupBuilt_ = true;
    }
    // Entries sort by address, then index. Since real indices start at 0, a key with -1 lands just
    // before the object's own entry, and on its neighbour or the end when it has no node.
    const auto it = std::lower_bound(lookup_.begin(), lookup_.end(), std::make_pair(&object, -1));
    return it != lookup_.end() && it->first == &object ? it->second : -1;
}

// Alpha plays no part, so a fully transparent target still takes the hit.
int UiTree::raycast(glm::vec2 p) const {
    for (int i = static_cast<int>(nodes_.size()) - 1; i >= 0; --i) {
        const UiNode& n = nodes_[static_cast<std::size_t>(i)];
        if (!n.blocksRaycasts) continue;
        const bool target = (n.parts.image && n.parts.image->raycastTarget) || (n.parts.text && n.parts.text->raycastTarget);
        if (target && contains(n.clip, p) && contains(n.screenRect, p)) return i;
    }
    return -1;
}

int UiTree::selectableAt(int index) const {
    for (int i = index; i >= 0; i = nodes_[static_cast<std::size_t>(i)].parent) {
        if (nodes_[static_cast<std::size_t>(i)].parts.selectable) return i;
    }
    return -1;
}

// The nearest handler wins, so a slider inside a list takes the drag from it.
int UiTree::dragHandlerAt(int index) const {
    for (int i = index; i >= 0; i = nodes_[static_cast<std::size_t>(i)].parent) {
        const UiParts& p = nodes_[static_cast<std::size_t>(i)].parts;
        if (p.slider || p.scroll) return i;
    }
    return -1;
}

int UiTree::touchControlAt(int index) const {
    for (int i = index; i >= 0; i = nodes_[static_cast<std::size_t>(i)].parent) {
        if (nodes_[static_cast<std::size_t>(i)].parts.touch) return i;
    }
    return -1;
}

} // namespace rl::ui
