/*
 * Answers two console queries about the running sound manager, each taking one bus word and
 * replying with a number as text. An unknown word or an absent manager leaves the handler as a
 * CommandError.
 */
#include "platform/audio/AudioCommands.h"

#include <string>

#include "platform/audio/SoundManager.h"
#include "platform/console/CommandContext.h"
#include "platform/console/CommandTable.h"
#include "platform/reflect/BasicTypes.h"

namespace rl {

namespace {

AudioBus kindArg(const Token& token) {
    if (token.is("music")) return AudioBus::Music;
    if (token.is("sounds")) return AudioBus::Sounds;
    if (token.is("ui")) return AudioBus::Ui;
    throw CommandError("expected music, sounds or ui, got '" + token.text + "'");
}

// Looked up at each call, so the commands can be registered before a manager exists.
SoundManager& runningKit() {
    if (!hasSoundManager()) throw CommandError("no sound manager is running");
    return soundManager();
}

Reply volume(CommandContext& ctx, const Tokens& args) {
    // args[0] is read below without a check of its own, so the count check has to come first.
    ctx.requireArgs(args, 1, 1);
    const AudioBus kind = kindArg(args[0]);
    return Reply::output(printFloat(runningKit().globalVolume(kind)));
}

Reply playing(CommandContext& ctx, const Tokens& args) {
    ctx.requireArgs(args, 1, 1);
    // Parsed before the manager is looked up, so a misspelt kind is reported even when none is
    // running.
    const AudioBus kind = kindArg(args[0]);
    return Reply::output(std::to_string(runningKit().playingCount(kind)));
}

} // namespace

void registerAudioCommands() {
    CommandTable& table = CommandTable::shared();
    table.add("audio.volume", "audio.volume music|sounds|ui", volume);
    table.add("audio.playing", "audio.playing music|sounds|ui", playing);
}

} // namespace rl
