/*
 * Turns one line of text into an action on the running game. RunCommand looks up the first word in
 * a constant table and hands the remaining words to that row's function, which reads its arguments
 * and acts, or throws a CommandError with the reason. Commands that imitate a player feed events
 * to Input and then run frames through Deliver until the game has taken them, so that the next
 * command sees their effect. The help text is made from the same table.
 */
#include "commands.h"

#include "platform/audio/audio.h"
#include "platform/engine.h"
#include "platform/input/input.h"
#include "platform/render/bitmap.h"
#include "platform/render/window.h"
#include "platform/scene/world.h"
#include "platform/storage/preferences.h"
#include "platform/ui/image.h"
#include "race_commands.h"
#include "sight.h"

#include <fmt/format.h>

#include <algorithm>
#include <fstream>

namespace strivane {
namespace {

constexpr double kDefaultLimitSeconds = 60;
constexpr int kDragFrames = 12;

/// Runs frames until the game has seen all that was fed to it.
void Deliver(Stepper& stepper) {
    // The loop below has no time limit of its own, so a game that took no input while paused would
    // hold it for ever. After `pause`, commands that feed input fail here until `resume`.
    if (Engine::Get().IsPaused()) {
        throw CommandError("the game is paused");
    }
    do {
        stepper.Step();
    } while (!Input::Get().IsDrained() && !Engine::Get().IsQuitRequested());
}

// Takes the error from AimAt as the answer: a target that is missing, covered or disabled is just
// not tappable yet, and `until` goes on waiting.
bool CanTap(const Target& target) try {
    AimAt(target);
    return true;
} catch (const CommandError&) {
    return false;
}

void Wait(Words& words, Stepper& stepper) {
    const double seconds = words.Number("the time");
    words.ExpectEnd();
    stepper.Wait(seconds);
}

void Until(Words& words, Stepper& stepper) {
    const std::string kind = words.Word("what to wait for");
    const Target target = words.NextTarget();
    const double limit = words.NumberOr(kDefaultLimitSeconds, "the limit");
    words.ExpectEnd();
    // The conditions refer to this call's locals and look at the game anew on each test, so a
    // target that appears or vanishes while frames run is noticed. For `scene` and `audible` only
    // the target's name counts, not whether it was given as a text.
    const std::map<std::string, std::function<bool()>> conditions{
        {"scene", [&] { return World::SceneName() == target.name; }},
        {"visible", [&] { return !FindVisible(target).empty(); }},
        {"gone", [&] { return FindVisible(target).empty(); }},
        {"tappable", [&] { return CanTap(target); }},
        {"audible", [&] { return std::ranges::count(Audio::Get().AudibleClips(), target.name) > 0; }},
    };
    if (!conditions.contains(kind)) {
        throw CommandError(fmt::format("'{}' is not scene, visible, gone, tappable or audible", kind));
    }
    if (!stepper.StepUntil(conditions.at(kind), limit)) {
        throw CommandError(
            fmt::format("not {} {} within {} s; the scene is {}", kind, target.Written(), limit, World::SceneName()));
    }
}

void Tap(Words& words, Stepper& stepper) {
    // Throws before anything is pressed if no match can be reached. The press and the release are
    // both fed before the first frame runs.
    const Vec2 point = AimAt(words.NextTarget());
    words.ExpectEnd();
    Input::Get().Press(point);
    Input::Get().Release(point);
    Deliver(stepper);
}

void Drag(Words& words, Stepper& stepper) {
    const Vec2 from = AimAt(words.NextTarget());
    // The end need only be visible, while the start must be open to touch. Both points are fixed
    // before the press, so a target that moves along with the drag does not bend the path.
    const Vec2 to = MiddleOf(words.NextTarget());
    words.ExpectEnd();
    Input::Get().Press(from);
    for (int frame = 1; frame <= kDragFrames; ++frame) {
        // The first move goes 1/12 of the way, the sixth half, and the twelfth lands on the end.
        // Each is delivered by itself, so the game sees a moving finger and not one jump. Without
        // the cast, integer division would give 0 until the last frame.
        Input::Get().Move(Lerp(from, to, static_cast<float>(frame) / kDragFrames));
        Deliver(stepper);
    }
    Input::Get().Release(to);
    Deliver(stepper);
}

void Swipe(Words& words, Stepper& stepper) {
    static const std::map<std::string, SwipeDirection> kDirections{{"left", SwipeDirection::Left},
                                                                   {"right", SwipeDirection::Right},
                                                                   {"up", SwipeDirection::Up},
                                                                   {"down", SwipeDirection::Down}};
    const auto direction = kDirections.find(words.Word("the direction"));
    if (direction == kDirections.end()) {
        throw CommandError("the direction is left, right, up or down");
    }
    words.ExpectEnd();
    Input::Get().Swipe(direction->second);
    Deliver(stepper);
}

// Serves both `type` and `erase`; the latter passes 1000 backspace characters instead of a text.
void TypeIntoField(std::string_view text, Stepper& stepper) {
    if (!Input::IsTyping()) {
        throw CommandError("no field has the keyboard; tap one first");
    }
    Input::Get().Type(text);
    Deliver(stepper);
}

void Back(Words&, Stepper& stepper) {
    Input::Get().ReleaseBack();
    Deliver(stepper);
}

void Shot(Words& words, Stepper&) {
    const std::string path = words.Rest();
    // Tested before the stream is opened, so that no empty file is left behind when there is no
    // window.
    if (!Window::Exists()) {
        throw CommandError("nothing is drawn with --no-render");
    }
    // A failed open, write or flush leaves the stream in a failed state, so one test covers all
    // three. The flush has to be part of it: a full disk may show only when the buffer is written
    // out, and the destructor would swallow that error.
    if (!(std::ofstream(path, std::ios::binary) << Engine::Get().Screenshot().EncodePng() << std::flush)) {
        throw CommandError(fmt::format("'{}' cannot be written", path));
    }
}

void ListScreen(Words&, Stepper&) {
    fmt::print("{}\n", World::SceneName());
    for (const std::string& line : DescribeScreen()) {
        fmt::print("{}\n", line);
    }
}

void ListTappable(Words&, Stepper&) {
    for (const std::string& line : DescribeTappable()) {
        fmt::print("{}\n", line);
    }
}

void PrintClock(Words&, Stepper& stepper) {
    fmt::print("{:.2f}\n", stepper.Played());
}

void ListSounds(Words&, Stepper&) {
    for (const std::string& clip : Audio::Get().AudibleClips()) {
        fmt::print("{}\n", clip);
    }
}

void CheckLayout(Words&, Stepper&) {
    if (const std::vector<std::string> faults = FindLayoutFaults(); !faults.empty()) {
        // Joined into one message, so that the answer to the command stays on a single line.
        throw CommandError(fmt::to_string(fmt::join(faults, "; ")));
    }
}

void Pref(Words& words, Stepper&) {
    const std::string key = words.Word("the key");
    const auto value = Preferences::Get().Show(key);
    if (!value) {
        throw CommandError(fmt::format("nothing is stored under {}", key));
    }
    fmt::print("{}\n", *value);
}

void Where(Words& words, Stepper&) {
    const std::string name = words.NextTarget().name;
    const Object* object = World::Find(name);
    if (object == nullptr) {
        throw CommandError(fmt::format("there is no active object {}", name));
    }
    const Vec3 position = object->Position();
    fmt::print("{:.3f} {:.3f} {:.3f}\n", position.x, position.y, position.z);
}

void PrintPicture(Words& words, Stepper&) {
    const Target target = words.NextTarget();
    words.ExpectEnd();
    const std::vector<Object*> found = FindVisible(target);
    // FindVisible puts the frontmost match first, and only that one is asked for its image.
    const ui::Image* image = found.empty() ? nullptr : found.front()->Get<ui::Image>();
    if (image == nullptr) {
        throw CommandError(fmt::format("{} is no picture on show", target.Written()));
    }
    fmt::print("{}\n", image->picture.Path());
}

void Aim(Words& words, Stepper&) {
    // Chooses the point just as a tap does, with the same errors, but feeds nothing to the game.
    const Vec2 point = AimAt(words.NextTarget());
    words.ExpectEnd();
    fmt::print("{:.0f} {:.0f}\n", point.x, point.y);
}

// One row of the table. The first word of `usage` is what RunCommand matches, so it must be the
// bare name, followed by a space or by nothing. `run` is a plain function pointer, which a lambda
// fits only if it captures nothing.
struct Command {
    /// Its name, then its arguments.
    std::string_view usage;
    std::string_view meaning;
    void (*run)(Words&, Stepper&);
};

constexpr Command kCommands[] = {
    {"wait SECONDS", "let time pass", Wait},
    {"until scene|visible|gone|tappable TARGET [LIMIT]", "wait for it, 60 s at most by default", Until},
    {"until audible CLIP [LIMIT]", "the same for a sound, such as music/race", Until},
    {"tap TARGET", "as a finger would; an error if it is covered or disabled", Tap},
    {"drag TARGET TARGET", "from the one to the other", Drag},
    {"swipe left|right|up|down", "across the middle of the screen", Swipe},
    {"type TEXT", "into the field that was tapped", [](Words& w, Stepper& s) { TypeIntoField(w.Rest(), s); }},
    {"erase", "empty that field", [](Words&, Stepper& s) { TypeIntoField(std::string(1000, '\b'), s); }},
    {"back", "the back key", Back},
    {"pause", "minimise the game", [](Words&, Stepper&) { Engine::Get().SetPaused(true); }},
    {"resume", "bring it back", [](Words&, Stepper&) { Engine::Get().SetPaused(false); }},
    {"quit", "close it", [](Words&, Stepper&) { Engine::RequestQuit(); }},
    {"shot FILE.png", "save a picture of the screen", Shot},
    {"screen", "print the scene's name, then each visible text and control", ListScreen},
    {"controls", "print each control that a tap would reach now, the frontmost first", ListTappable},
    {"clock", "print the seconds of game time played so far", PrintClock},
    {"sounds", "print each clip that can be heard", ListSounds},
    {"fits", "an error if a text is cut off or empty, or a control is off the screen or too small", CheckLayout},
    {"pref KEY", "print the stored value", Pref},
    {"where NAME", "print the object's position", Where},
    {"picture TARGET", "print the file of the picture that it shows", PrintPicture},
    {"aim TARGET", "print the pixel that a tap on it would touch, from the bottom left", Aim},
    {"autopilot on|off", "let the bot driver steer the local runner, in this race and later ones", Autopilot},
    {"race Game|Istanbul [endless|daily]", "go straight to the start line, with no menus", Race},
    {"match Game|Istanbul [daily|friend ID]", "from the menu, enter the match room", Match},
    {"id", "print the player's id", PrintPlayerId},
    {"fire Drone|Turbo|Shield|Shadow|Trap|Invisible [opponent]",
     "use the power, equipped or not: the player's, or the opponent's", Fire},
    {"go [countdown]", "start that race, at once or after its countdown", Go},
    {"warp DISTANCE [LEAD]", "put the runners this far down the road, the opponent LEAD further", Warp},
};

} // namespace

void RunCommand(Words words, Stepper& stepper) {
    const std::string name = words.Word("the command");
    // The key is the usage up to its first space: `wait SECONDS` gives `wait`. For `erase`, find
    // returns npos and substr takes the whole string. Where two rows share a name, as with
    // `until`, the first is taken, and both lead to the same function.
    const auto command = std::ranges::find(
        kCommands, name, [](const Command& candidate) { return candidate.usage.substr(0, candidate.usage.find(' ')); });
    if (command == std::end(kCommands)) {
        throw CommandError(fmt::format("there is no command '{}'", name));
    }
    command->run(words, stepper);
}

std::string DescribeCommands() {
    std::string text;
    for (const Command& command : kCommands) {
        text += fmt::format("  {:<50}{}\n", command.usage, command.meaning);
    }
    return text;
}

} // namespace strivane
