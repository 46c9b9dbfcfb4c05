#pragma once
// Who wants the player's view, and how: each source (the sights, the scope,
// the bullet camera) files one request with a priority; the highest wins and
// the others wait underneath, so one ending never undoes another.
#include <string>
#include <string_view>
#include <vector>

namespace rl {

enum class ViewMode { Player, Sights, Scope, BulletCam, Drone, None };
const char* viewModeName(ViewMode mode);

struct ViewRequest {
    ViewMode mode = ViewMode::Player;
    int priority = 0;
    float fieldOfView = 0.0f; // vertical degrees; 0: the camera's own
};

namespace viewPriority {
inline constexpr int Sights = 10;
inline constexpr int Scope = 20;
inline constexpr int BulletCam = 30;
} // namespace viewPriority

class ViewStack {
public:
    // Files or replaces `source`'s request.
    void request(std::string_view source, const ViewRequest& r);
    void release(std::string_view source);
    // The winning request (the latest on equal priority); null when none.
    const ViewRequest* top() const;
    bool has(std::string_view source) const;

private:
    struct Entry {
        std::string source;
        ViewRequest request;
        unsigned serial = 0;
    };
    std::vector<Entry> entries_;
    unsigned serial_ = 0;
};

} // namespace rl
