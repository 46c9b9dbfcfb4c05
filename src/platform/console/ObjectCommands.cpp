// Commands about objects: existence, activation, hierarchy, names, selection, placement.
#include <glm/geometric.hpp>

#include "platform/console/BuiltinCommands.h"
#include "platform/console/CommandContext.h"
#include "platform/console/CommandTable.h"
#include "platform/engine/ComponentClass.h"
#include "platform/engine/NumberFormat.h"
#include "platform/engine/World.h"

namespace rl {

namespace {

const char* boolText(bool b) { return b ? "true" : "false"; }

Reply exists(CommandContext& ctx, const Tokens& args) {
    ctx.requireArgs(args, 1, 1);
    // Uses findObject, which can return null, because a missing object is an ordinary answer here.
    // The other commands take a reference from ctx.object and have no such case.
    return Reply::output(boolText(ctx.findObject(args[0]) != nullptr));
}

Reply active(CommandContext& ctx, const Tokens& args) {
    ctx.requireArgs(args, 1, 1);
    return Reply::output(boolText(ctx.object(args[0]).activeSelf()));
}

// Reads activeInHierarchy where `active` reads activeSelf, so the two commands can answer
// differently for the same object.
Reply visible(CommandContext& ctx, const Tokens& args) {
    ctx.requireArgs(args, 1, 1);
    return Reply::output(boolText(ctx.object(args[0]).activeInHierarchy()));
}

Reply activate(CommandContext& ctx, const Tokens& args) {
    ctx.requireArgs(args, 2, 2);
    GameObject& o = ctx.object(args[0]);
    o.setActive(CommandContext::boolArg(args[1]));
    return Reply::output();
}

// Counts direct children only; describeTree goes through the same count and has to recurse to
// reach deeper levels.
Reply children(CommandContext& ctx, const Tokens& args) {
    ctx.requireArgs(args, 1, 1);
    return Reply::output(std::to_string(ctx.object(args[0]).childCount()));
}

Reply name(CommandContext& ctx, const Tokens& args) {
    ctx.requireArgs(args, 1, 1);
    return Reply::output(ctx.object(args[0]).name());
}

// One line per object, indented two blanks a level:
//   Name [inactive] {TypeA, TypeB}
void describeTree(const GameObject& o, int depth, std::string& out) {
    // The newline goes in front of a line once there is text before it, so several roots can share
    // one string and the reply does not end in a blank line.
    if (!out.empty()) out += '\n';
    out.append(2 * depth, ' ');
    out += o.name();
    if (!o.activeSelf()) out += " [inactive]";
    std::string types;
    for (const auto& c : o.components()) {
        // Components waiting for destruction are left out, so an object whose components are all
        // pending shows no braces at all.
        if (c->destroyPending()) continue;
        types += (types.empty() ? "" : ", ") + std::string(c->componentClass().name());
        if (!c->enabled()) types += " (disabled)";
    }
    if (!types.empty()) out += " {" + types + "}";
    // Children follow their parent directly, each one level deeper: a child of a root is indented
    // by 2 blanks, a grandchild by 4.
    for (std::size_t i = 0; i < o.childCount(); ++i) describeTree(*o.child(i), depth + 1, out);
}

Reply tree(CommandContext& ctx, const Tokens& args) {
    ctx.requireArgs(args, 0, 1);
    std::string out;
    // Without a path every root is described in turn into the same string; with one, the chosen
    // object is printed at depth 0 wherever it sits in the hierarchy.
    if (args.empty()) {
        for (const GameObject* root : ctx.world().roots()) describeTree(*root, 0, out);
    } else {
        describeTree(ctx.object(args[0]), 0, out);
    }
    return Reply::output(out);
}

Reply select(CommandContext& ctx, const Tokens& args) {
    ctx.requireArgs(args, 1, 1);
    // The word null clears the selection and is tested first, so it is not looked up as an object
    // path.
    ctx.world().setSelectedObject(args[0].is("null") ? nullptr : &ctx.object(args[0]));
    return Reply::output();
}

std::string vectorText(const glm::vec3& v) {
    return fmt::shortestFloat(v.x) + " " + fmt::shortestFloat(v.y) + " " + fmt::shortestFloat(v.z);
}

// Answers in the order X Y Z, separated by single blanks, which is the order `place` takes its
// coordinates in.
Reply position(CommandContext& ctx, const Tokens& args) {
    ctx.requireArgs(args, 1, 1);
    return Reply::output(vectorText(ctx.object(args[0]).position()));
}

// Moves the object to a world position; bodies and character motors follow their
// object on the next physics sync, so a character is set down there as it stands.
Reply place(CommandContext& ctx, const Tokens& args) {
    ctx.requireArgs(args, 4, 4);
    GameObject& o = ctx.object(args[0]);
    // All three coordinates are read before the object is moved, so an error in the last one
    // leaves it where it was instead of half moved.
    const glm::vec3 to(static_cast<float>(CommandContext::numberArg(args[1], "x")),
                       static_cast<float>(CommandContext::numberArg(args[2], "y")),
                       static_cast<float>(CommandContext::numberArg(args[3], "z")));
    o.setPosition(to);
    return Reply::output();
}

// The straight-line distance between the two positions, height included: (0, 0, 0) and (3, 0, 4)
// are 5 apart.
Reply distance(CommandContext& ctx, const Tokens& args) {
    ctx.requireArgs(args, 2, 2);
    const glm::vec3 a = ctx.object(args[0]).position();
    const glm::vec3 b = ctx.object(args[1]).position();
    return Reply::output(fmt::shortestFloat(glm::distance(a, b)));
}

} // namespace

// Makes the handlers above reachable by name. The usage text is separate from the counts in
// requireArgs, so a new argument has to be added in both.
void addObjectCommands(CommandTable& table) {
    table.add("exists", "exists PATH", exists);
    table.add("active", "active PATH", active);
    table.add("visible", "visible PATH", visible);
    table.add("activate", "activate PATH true|false", activate);
    table.add("children", "children PATH", children);
    table.add("name", "name PATH", name);
    table.add("tree", "tree [PATH]", tree);
    table.add("select", "select PATH", select);
    table.add("position", "position PATH", position);
    table.add("place", "place PATH X Y Z", place);
    table.add("distance", "distance PATH PATH", distance);
}

} // namespace rl
