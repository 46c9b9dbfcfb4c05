/*
 * Turns reports of the fighting into events on one ring shared by the whole process. Each writer
 * starts from a blank event of its kind, fills in the fields that kind uses and pushes it, while
 * each reader pulls from a serial it keeps itself.
 */
#include "platform/kits/shooter/CombatLog.h"

#include "platform/kits/shooter/SerialRing.h"

namespace rl {

namespace {

SerialRing<CombatEvent, 32>& combatBoard() {
    // Built on first use, so code that runs during static initialisation can already record.
    static SerialRing<CombatEvent, 32> ring;
    return ring;
}

void record(CombatEvent e) { combatBoard().push(std::move(e)); }

// Each event starts from one of a kind, the rest of it at its defaults.
CombatEvent eventOf(CombatEvent::Kind kind) {
    CombatEvent e;
    e.kind = kind;
    return e;
}

} // namespace

void CombatLog::enemyHit() { record(eventOf(CombatEvent::Kind::EnemyHit)); }

void CombatLog::enemyKilled(const std::string& hitBody, float distance) {
    CombatEvent e = eventOf(CombatEvent::Kind::EnemyKilled);
    e.hitBody = hitBody;
    e.distance = distance;
    record(std::move(e));
}

void CombatLog::playerHurt(float amount, std::optional<glm::vec3> from) {
    CombatEvent e = eventOf(CombatEvent::Kind::PlayerHurt);
    e.amount = amount;
    e.from = from;
    record(std::move(e));
}

std::vector<CombatEvent> CombatLog::since(std::uint64_t& lastSerial) {
    std::vector<CombatEvent> out;
    // Copies the events out, so what the caller holds stays valid when later pushes replace
    // entries in the ring.
    combatBoard().since(lastSerial, [&](const CombatEvent& e) { out.push_back(e); });
    return out;
}

std::uint64_t CombatLog::latestSerial() { return combatBoard().latest(); }

} // namespace rl
