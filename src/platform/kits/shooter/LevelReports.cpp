/*
 * Carries the kits' news of a kill or of the player's death to the level's controller, which is
 * looked up again for each report by object name and registered type. The report then picks the
 * operation whose parameter types match its arguments exactly, and either invokes it or starts it
 * as a routine on the controller component. The result tells whether an operation was called; if
 * not, a log line says why. A kill is entered in CombatLog before the lookup, so it is recorded
 * even where no controller exists.
 */
#include "platform/kits/shooter/LevelReports.h"

#include <array>
#include <tuple>

#include "platform/engine/Log.h"
#include "platform/kits/shooter/CombatLog.h"
#include "platform/engine/World.h"
#include "platform/reflect/ComponentType.h"

namespace rl::levelReports {

namespace {

struct Controller {
    const ComponentType* type = nullptr;
    Component* component = nullptr;
};

Controller findController() {
    if (!World::exists()) return {};
    GameObject* object = World::current().find(kControllerObject);
    const ComponentType* type = TypeRegistry::instance().component(kControllerType);
    if (!object || !type) return {};
    for (const auto& c : object->components()) {
        if (!c->destroyPending() && type->isInstance(*c)) return {type, c.get()};
    }
    return {};
}

// Calls the overload whose parameters are exactly the argument types.
template <class... A>
bool call(const Controller& target, std::string_view name, A... args) {
    // Types are compared by the address of their descriptors, so nothing is converted: a float
    // argument fits a float parameter and no other.
    const std::array<const ValueType*, sizeof...(A)> want{&valueTypeOf<A>()...};
    for (const Operation* op : target.type->findOperations(name)) {
        if (op->params.size() != sizeof...(A)) continue;
        bool fits = true;
        for (std::size_t i = 0; i < want.size(); ++i) fits = fits && op->params[i] == want[i];
        if (!fits) continue;
        std::tuple<A...> values{args...};
        // The spare slot keeps the array from having size zero when there are no arguments, as
        // with LevelFaild.
        std::array<void*, sizeof...(A) + 1> pointers{};
        std::size_t i = 0;
        std::apply([&](auto&... v) { ((pointers[i++] = &v), ...); }, values);
        void* self = target.type->self(*target.component);
        if (op->routine) {
            target.component->startRoutine(op->makeRoutine(self, pointers.data()));
        } else {
            op->invoke(self, pointers.data());
        }
        return true;
    }
    return false;
}

void unanswered(const std::string& what) { logLine("kit report not delivered (no GameController): " + what); }

} // namespace

bool enemyDied(const std::string& hitBody, float distance, const std::optional<std::string>& killBy) {
    CombatLog::enemyKilled(hitBody, distance);
    const Controller controller = findController();
    const std::string what = "NPCDie(" + hitBody + ", " + std::to_string(distance) + ", " + killBy.value_or("") + ")";
    if (!controller.component) {
        unanswered(what);
        return false;
    }
    bool delivered = false;
    if (killBy) {
        delivered = call(controller, "NPCDie", hitBody, distance, *killBy);
    } else {
        // The two-argument form goes first and || stops at the first success, so a blast is
        // delivered to one overload even if the level registers both.
        delivered = call(controller, "NPCDie", hitBody, distance) ||
                    call(controller, "NPCDie", hitBody, distance, std::string());
    }
    if (!delivered) logLine("kit report not delivered (GameController has no fitting NPCDie): " + what);
    return delivered;
}

bool playerDied() {
    const Controller controller = findController();
    if (!controller.component) {
        unanswered("LevelFaild()");
        return false;
    }
    if (call(controller, "LevelFaild")) return true;
    logLine("kit report not delivered (GameController has no LevelFaild)");
    return false;
}

} // namespace rl::levelReports
