#pragma once
// What a console command answers.
#include <stdexcept>
#include <string>

namespace rl {

struct Reply {
    enum class Kind {
        Output, // printed text (possibly none)
        Error,  // the command could not run; counts as a failure
        Met,    // an expectation held; counts as a pass
        NotMet, // an expectation did not hold; counts as a failure
    };

    Kind kind = Kind::Output;
    std::string text; // the output, the error, or what an expectation got
    std::string want; // what an expectation wanted (empty for plain commands)

    static Reply output(std::string text = {}) { return {Kind::Output, std::move(text), {}}; }
    static Reply error(std::string text, std::string want = {}) { return {Kind::Error, std::move(text), std::move(want)}; }
    static Reply met(std::string got) { return {Kind::Met, std::move(got), {}}; }
    static Reply notMet(std::string got, std::string want) { return {Kind::NotMet, std::move(got), std::move(want)}; }

    bool failed() const { return kind == Kind::Error || kind == Kind::NotMet; }
    bool isCheck() const { return kind == Kind::Met || kind == Kind::NotMet; }
};

// Thrown by command handlers and the helpers they use; the console turns it
// into an error reply for the line.
class CommandError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace rl
