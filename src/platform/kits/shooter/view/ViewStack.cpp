/*
 * Keeps one request per named source and picks the winner afresh on each call to top, by priority
 * and then by serial. The entries are not kept sorted, so releasing one leaves the others as they
 * were.
 */
#include "platform/kits/shooter/view/ViewStack.h"

#include <algorithm>

namespace rl {

const char* viewModeName(ViewMode mode) {
    switch (mode) {
    case ViewMode::Player: return "player";
    case ViewMode::Sights: return "sights";
    case ViewMode::Scope: return "scope";
    case ViewMode::BulletCam: return "bulletcam";
    case ViewMode::Drone: return "drone";
    case ViewMode::None: return "none";
    }
    return "none";
}

void ViewStack::request(std::string_view source, const ViewRequest& r) {
    for (Entry& e : entries_) {
        if (e.source == source) {
            // Replacing keeps the old serial, so a source that files again doesn't pass a later
            // one of equal priority. Only a release followed by a new request does that.
            e.request = r;
            return;
        }
    }
    entries_.push_back({std::string(source), r, ++serial_});
}

void ViewStack::release(std::string_view source) {
    std::erase_if(entries_, [&](const Entry& e) { return e.source == source; });
}

bool ViewStack::has(std::string_view source) const {
    return std::any_of(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.source == source; });
}

// The result points into entries_, so a later request or release can leave it dangling.
const ViewRequest* ViewStack::top() const {
    const Entry* best = nullptr;
    for (const Entry& e : entries_) {
        if (!best || e.request.priority > best->request.priority ||
            (e.request.priority == best->request.priority && e.serial > best->serial)) {
            best = &e;
        }
    }
    return best ? &best->request : nullptr;
}

} // namespace rl
