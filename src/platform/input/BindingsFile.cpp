/*
 * Lays the JSON of a bindings file over a copy of the default action map. Both readers get a
 * document from a path or from text and hand it to apply, which walks the root's sections and
 * passes each to the function that understands it. The map travels by value and is returned only
 * at the end, so an error partway discards the half-changed copy.
 */
#include "platform/input/BindingsFile.h"

#include <cctype>
#include <memory>
#include <vector>

#include "platform/reflect/JsonDocument.h"

namespace rl {

namespace {

std::string inputName(const JsonDocument& doc, const Json& value) {
    if (!value.is_string() || value.get<std::string>().empty()) doc.fail(value, "expected an input name such as \"mouse0\" or \"space\"");
    std::string name = value.get<std::string>();
    // The cast to unsigned char matters: tolower is undefined for most negative values, and bytes
    // outside ASCII can be negative in a plain char.
    for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return name;
}

void readActions(const JsonDocument& doc, const Json& actions, ActionMap& map) {
    if (!actions.is_object()) doc.fail(actions, "\"actions\" must map action names to lists of inputs");
    for (auto it = actions.begin(); it != actions.end(); ++it) {
        if (!it.value().is_array()) doc.fail(it.value(), "the inputs of \"" + it.key() + "\" must be a list");
        // The list is complete before rebind is called, so a bad entry fails before its action is
        // touched. An empty list is accepted and passed on as no inputs.
        std::vector<std::string> inputs;
        for (const Json& input : it.value()) inputs.push_back(inputName(doc, input));
        map.rebind(it.key(), std::move(inputs));
    }
}

void readAxes(const JsonDocument& doc, const Json& axes, ActionMap& map) {
    if (!axes.is_object()) doc.fail(axes, "\"axes\" must map axis names to {negative, positive, pad}");
    for (auto it = axes.begin(); it != axes.end(); ++it) {
        const Json& axis = it.value();
        if (!axis.is_object()) doc.fail(axis, "the axis \"" + it.key() + "\" must be {negative, positive, pad}");
        // Fields the file omits stay empty: an axis that gives only "pad" passes empty negative
        // and positive names to bindAxis, not the defaults' ones.
        std::string parts[3];
        const char* names[3] = {"negative", "positive", "pad"};
        for (auto field = axis.begin(); field != axis.end(); ++field) {
            // The index found in names is also the slot in parts: "pad" gives 2. Reaching 3 means
            // the field is unknown and must not be used to index parts.
            int i = 0;
            while (i < 3 && field.key() != names[i]) ++i;
            if (i == 3) doc.fail(field.value(), "an axis has no field \"" + field.key() + "\" (negative, positive, pad)");
            parts[i] = inputName(doc, field.value());
        }
        map.bindAxis(it.key(), parts[0], parts[1], parts[2]);
    }
}

ActionMap apply(const JsonDocument& doc, ActionMap map) {
    const Json& root = doc.root();
    if (!root.is_object()) doc.fail(root, "expected an object with \"actions\" and \"axes\"");
    for (auto it = root.begin(); it != root.end(); ++it) {
        if (it.key() == "actions") {
            readActions(doc, it.value(), map);
        } else if (it.key() == "axes") {
            readAxes(doc, it.value(), map);
        } else {
            doc.fail(it.value(), "no section \"" + it.key() + "\" (actions, axes)");
        }
    }
    return map;
}

} // namespace

ActionMap readBindings(const std::string& path, ActionMap defaults) {
    const std::unique_ptr<JsonDocument> doc = JsonDocument::load(path);
    return apply(*doc, std::move(defaults));
}

ActionMap parseBindings(const std::string& text, const std::string& displayName, ActionMap defaults) {
    const std::unique_ptr<JsonDocument> doc = JsonDocument::parse(text, displayName);
    return apply(*doc, std::move(defaults));
}

ActionMap readBindingsOrDefaults(const std::string& path, const ActionMap& defaults, std::string& problem) {
    // Cleared first, so a message left by an earlier call cannot pass for a failure of this one.
    problem.clear();
    try {
        // readBindings works on its own copy of the defaults, so the handler below can still
        // return them unchanged. Exceptions other than ContentError pass through to the caller.
        return readBindings(path, defaults);
    } catch (const ContentError& e) {
        problem = e.what();
        return defaults;
    }
}

} // namespace rl
