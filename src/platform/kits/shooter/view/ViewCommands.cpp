/*
 * Answers console queries about the player's view, aim, wind and scope lens by reading the world
 * and replying with a short line of text. registerViewCommands ties each handler to its command
 * name in the shared table. A handler checks its argument count first and then looks up what it
 * needs, keeping nothing between calls. Where something is absent it either replies with a plain
 * value such as none or throws a CommandError.
 */
#include "platform/kits/shooter/view/ViewCommands.h"

#include "platform/console/CommandContext.h"
#include "platform/console/CommandTable.h"
#include "platform/engine/NumberFormat.h"
#include "platform/engine/World.h"
#include "platform/kits/shooter/AimTest.h"
#include "platform/kits/shooter/MouseLook.h"
#include "platform/kits/shooter/ShooterPlayer.h"
#include "platform/kits/shooter/WeaponSet.h"
#include "platform/kits/shooter/ballistics/BulletFlights.h"
#include "platform/kits/shooter/scope/LensArea.h"
#include "platform/kits/shooter/view/PlayerView.h"
#include "platform/render/scene/Camera.h"
#include "platform/ui/RectTransform.h"

namespace rl {

namespace {

// Goes from the player to its weapon set to the look. A null at any step ends in the same
// CommandError, so callers get a reference they need not test.
MouseLook& requireLook(CommandContext& ctx) {
    const ShooterPlayer* player = ctx.world().findComponent<ShooterPlayer>();
    WeaponSet* set = player ? player->weaponSet() : nullptr;
    MouseLook* look = set ? set->mouseLook() : nullptr;
    if (!look) throw CommandError("there is no player view: no active ShooterPlayer with a MouseLook on \"FPS Camera\"");
    return *look;
}

Reply viewMode(CommandContext& ctx, const Tokens& args) {
    ctx.requireArgs(args, 0, 0);
    const Camera* drawing = Camera::main(ctx.world());
    if (!drawing) return Reply::output("none");
    const PlayerView* view = PlayerView::of(ctx.world());
    // The stored mode is reported only if the player view's own camera is the one drawing; with
    // another camera on screen it would describe a picture nobody sees.
    if (view && view->camera() == drawing) return Reply::output(viewModeName(view->mode()));
    // In a level any other camera is the drone's cut shot.
    return Reply::output(ctx.world().findComponent<ShooterPlayer>(true) ? "drone" : "none");
}

Reply viewFov(CommandContext& ctx, const Tokens& args) {
    ctx.requireArgs(args, 0, 0);
    const Camera* drawing = Camera::main(ctx.world());
    if (!drawing) throw CommandError("no camera draws the world");
    return Reply::output(fmt::shortestFloat(drawing->fieldOfView));
}

Reply aimSway(CommandContext& ctx, const Tokens& args) {
    ctx.requireArgs(args, 0, 0);
    return Reply::output(fmt::shortestFloat(requireLook(ctx).aimError()));
}

Reply aimRange(CommandContext& ctx, const Tokens& args) {
    ctx.requireArgs(args, 0, 0);
    const GameObject& head = requireLook(ctx).gameObject();
    // The ray runs from the object that carries the MouseLook along its forward direction. A miss
    // replies none, so a number always means a real hit.
    const auto hit = castAimRay(head.position(), head.forward());
    return Reply::output(hit ? fmt::shortestFloat(hit->distance) : "none");
}

Reply wind(CommandContext& ctx, const Tokens& args) {
    ctx.requireArgs(args, 0, 0);
    const BulletFlights* flights = ctx.world().findComponent<BulletFlights>();
    // Without a BulletFlights a default Wind is used, so the reply has its two numbers, speed then
    // direction, either way.
    const ballistics::Wind w = flights ? flights->wind() : ballistics::Wind{};
    return Reply::output(fmt::shortestFloat(w.speed) + " " + fmt::shortestFloat(w.direction));
}

Reply lens(CommandContext& ctx, const Tokens& args) {
    ctx.requireArgs(args, 0, 0);
    const auto circle = scopeLens(ctx.world());
    if (!circle) return Reply::output("none");
    return Reply::output(fmt::shortestFloat(circle->centre.x) + " " + fmt::shortestFloat(circle->centre.y) + " " +
                         fmt::shortestFloat(circle->radius));
}

// Whether the element's rectangle reaches into the lens: false with the scope down.
Reply lensTouches(CommandContext& ctx, const Tokens& args) {
    ctx.requireArgs(args, 1, 1);
    const GameObject& o = ctx.object(args[0]);
    const auto* rect = o.getComponent<ui::RectTransform>();
    // A laidOutPass of 0 counts as not laid out, so screenRect is not read then. Throwing keeps
    // this case apart from false, which means the rectangle and the lens don't meet.
    if (!rect || rect->laidOutPass == 0) throw CommandError("the object has no laid-out RectTransform");
    const auto circle = scopeLens(ctx.world());
    // The circle is tested first because it is empty when there is no lens to touch.
    return Reply::output(circle && touchesLens(rect->screenRect, *circle) ? "true" : "false");
}

} // namespace

// The commands exist in the console only once this has run. lens.touches is the one entry here
// that takes an argument.
void registerViewCommands() {
    CommandTable& table = CommandTable::shared();
    table.add("view.mode", "view.mode", viewMode);
    table.add("view.fov", "view.fov", viewFov);
    table.add("aim.sway", "aim.sway", aimSway);
    table.add("aim.range", "aim.range", aimRange);
    table.add("wind", "wind", wind);
    table.add("lens", "lens", lens);
    table.add("lens.touches", "lens.touches PATH", lensTouches);
}

} // namespace rl
