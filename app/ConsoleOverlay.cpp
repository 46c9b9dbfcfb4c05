/*
 * Keeps a typed line, its history and a capped list of output lines, and draws them as a panel.
 * Enter only parks the line in pending_; runPending() later executes it through the console and
 * prints the answer. That split keeps commands out of the event handling that delivers the keys.
 */
#include "ConsoleOverlay.h"

#include <glm/vec4.hpp>

#include "platform/console/Console.h"
#include "platform/render/Renderer.h"
#include "platform/ui/FontSet.h"

namespace rl::app {

namespace {
constexpr std::size_t kMaxLines = 200;
constexpr float kLineHeight = 26.0f;
constexpr float kTextSize = 20.0f;
}

void ConsoleOverlay::print(std::string line) {
    lines_.push_back(std::move(line));
    while (lines_.size() > kMaxLines) lines_.pop_front();
}

void ConsoleOverlay::keyDown(const std::string& key) {
    if (key == "return" || key == "keypad enter") {
        if (!input_.empty()) {
            pending_ = input_;
            history_.push_back(input_);
            // One past the newest entry, meaning no history line is shown. With two entries it is
            // 2: up shows entry 1, then 0, and down past entry 1 gives an empty line again.
            historyAt_ = history_.size();
            input_.clear();
        }
    } else if (key == "backspace") {
        // Remove one UTF-8 character, not one byte.
        while (!input_.empty()) {
            const unsigned char c = static_cast<unsigned char>(input_.back());
            input_.pop_back();
            // Bytes of the form 10xxxxxx continue a character, so popping goes on until its first
            // byte is gone. For C3 A9 it drops A9, then C3, and stops.
            if ((c & 0xC0) != 0x80) break;
        }
    } else if (key == "up" && historyAt_ > 0) {
        input_ = history_[--historyAt_];
    } else if (key == "down" && historyAt_ < history_.size()) {
        ++historyAt_;
        input_ = historyAt_ < history_.size() ? history_[historyAt_] : std::string();
    } else if (key == "escape") {
        open_ = false;
    }
}

void ConsoleOverlay::textInput(const std::string& utf8) {
    if (utf8 == "`") return; // the toggle key itself
    input_ += utf8;
}

void ConsoleOverlay::runPending() {
    if (pending_.empty()) return;
    // Taken out and cleared before the command runs, so a line entered meanwhile is not wiped.
    const std::string line = std::move(pending_);
    pending_.clear();
    print("> " + line);
    const LineResult result = console_.runLine(line, "console");
    if (!result.text.empty()) print(result.ok ? result.text : "error: " + result.text);
}

void ConsoleOverlay::draw(Renderer& renderer) const {
    if (!open_) return;
    const Font* font = ui::FontSet::standard().regular();
    if (!font) return;
    // The panel covers the top 40 % of the last frame's viewport.
    const float width = 4096.0f;
    const float height = 12 * kLineHeight + 20.0f;
    renderer.drawQuad({0, 0, width, height}, {0, 0, 1, 1}, TextureId{}, glm::vec4(0.04f, 0.05f, 0.07f, 0.86f));
    renderer.drawQuad({0, height - 2, width, 2}, {0, 0, 1, 1}, TextureId{}, glm::vec4(0.95f, 0.65f, 0.2f, 1.0f));
    // Newest line first, going up from just above the input line. The height is 332, so y runs
    // from 272 down to 12 in steps of 26: eleven lines at most.
    float y = height - 2 * kLineHeight - 8.0f;
    for (auto it = lines_.rbegin(); it != lines_.rend() && y > 0.0f; ++it, y -= kLineHeight) {
        renderer.drawText(*font, *it, {16.0f, y}, kTextSize, glm::vec4(0.85f, 0.88f, 0.92f, 1.0f), TextBox{});
    }
    renderer.drawText(*font, "> " + input_ + "_", {16.0f, height - kLineHeight - 6.0f}, kTextSize,
                      glm::vec4(1.0f, 0.85f, 0.45f, 1.0f), TextBox{});
}

} // namespace rl::app
