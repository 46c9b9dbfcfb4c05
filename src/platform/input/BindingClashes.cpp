/*
 * Finds inputs that trigger more than one action. It inverts the map from action-to-inputs into
 * input-to-actions, then reports each pair sharing an input unless the pair is listed as
 * exclusive. Clashes come out in order of input name, then action name.
 */
#include "platform/input/BindingClashes.h"

#include <algorithm>
#include <map>

namespace rl {

namespace {

// A pair counts in either order, so callers need to list it only once.
bool mayShare(const ExclusiveActions& exclusive, const std::string& a, const std::string& b) {
    return std::any_of(exclusive.begin(), exclusive.end(), [&](const auto& pair) {
        return (pair.first == a && pair.second == b) || (pair.first == b && pair.second == a);
    });
}

} // namespace

std::vector<BindingClash> bindingClashes(const ActionMap& map, const ExclusiveActions& exclusive) {
    std::map<std::string, std::vector<std::string>> actionsOfInput;
    for (const std::string& action : map.actionNames()) {
        std::vector<std::string> inputs = map.inputsOf(action);
        // Sorted because unique() drops only neighbours; an input bound twice to one action would
        // otherwise clash with itself.
        std::sort(inputs.begin(), inputs.end());
        inputs.erase(std::unique(inputs.begin(), inputs.end()), inputs.end());
        for (auto& input : inputs) actionsOfInput[input].push_back(action);
    }
    std::vector<BindingClash> out;
    for (const auto& [input, actions] : actionsOfInput) {
        for (size_t i = 0; i < actions.size(); ++i) {
            // Starting past i yields each pair once: three actions on one input give three clashes
            // at most.
            for (size_t j = i + 1; j < actions.size(); ++j) {
                if (!mayShare(exclusive, actions[i], actions[j])) out.push_back({input, actions[i], actions[j]});
            }
        }
    }
    return out;
}

std::string describe(const BindingClash& clash) {
    return clash.input + ": " + clash.first + " and " + clash.second;
}

} // namespace rl
