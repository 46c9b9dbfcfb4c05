#pragma once
// The in-game drop-down console (backquote): the automation console's
// commands typed in a window, with their answers above the input line.
#include <deque>
#include <string>
#include <vector>

namespace rl {
class Console;
class Renderer;
}

namespace rl::app {

class ConsoleOverlay {
public:
    explicit ConsoleOverlay(Console& console) : console_(console) {}

    bool open() const { return open_; }
    void toggle() { open_ = !open_; }
    void keyDown(const std::string& key);
    void textInput(const std::string& utf8);
    // Runs one typed line now (between frames, as the console requires).
    void runPending();
    void draw(Renderer& renderer) const;
    const std::deque<std::string>& lines() const { return lines_; }

private:
    void print(std::string line);

    Console& console_;
    bool open_ = false;
    std::string input_;
    std::string pending_;
    std::vector<std::string> history_;
    std::size_t historyAt_ = 0;
    std::deque<std::string> lines_;
};

} // namespace rl::app
