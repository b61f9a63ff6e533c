// Starting, stopping, waiting and looking.
#include <fmt/format.h>

#include "drive/Commands.h"
#include "drive/Script.h"
#include "engine/network/Http.h"
#include "engine/platform/Surface.h"
#include "engine/scenes/Scenes.h"

namespace drive {
namespace {

// The innermost running script is last in the list, so a path is taken from the folder of the file
// that names it, not from the working folder. An absolute path replaces that folder altogether. A
// script must be running, since the list may not be empty here.
std::filesystem::path BesideScript(const Session& session, const std::string& path)
{
    return session.scripts.back().parent_path() / path;
}

void LoadScene(Session& session, Words arguments)
{
    if (!session.IsRunning()) {
        // With no game running, the scene becomes the first one, and Start runs a single frame
        // without the wait for loading that a running game gets below.
        session.Start(arguments[0]);
        return;
    }
    const auto operation = GetScenes().Load(arguments[0]);
    // Two ways to fail: the load is not done within the default 30 seconds, or it is done but
    // marked as failed.
    if (!session.RunUntil([&] { return operation->isDone; }) || operation->failed) {
        throw Failure("the scene did not load");
    }
}

void AddContent(Session& session, Words arguments)
{
    const auto folder = BesideScript(session, arguments[0]);
    if (session.IsRunning() || !std::filesystem::is_directory(folder)) {
        throw Failure("content must be a folder, and be named before the game starts");
    }
    // Earlier overlays hide later ones, so the folder named last goes to the front and wins. Start
    // reads this list, which is why a running game is refused.
    session.options.overlays.insert(session.options.overlays.begin(), std::filesystem::canonical(folder));
}

void Restart(Session& session, Words arguments)
{
    session.Quit();
    session.Start(arguments.empty() ? VEXO::Castellune::StartUpScene : arguments[0]);
}

void Crash(Session& session, Words arguments)
{
    session.Crash();
    session.Start(arguments.empty() ? VEXO::Castellune::StartUpScene : arguments[0]);
}

void Minimize(Session& session, Words)
{
    Runtime::Current().SetPaused(true);
    Runtime::Current().SetPaused(false);
    session.RunFrames();
}

void Resize(Session& session, Words arguments)
{
    // Kept in the options even while a game runs, so that the next start after a restart or crash
    // uses the same size.
    session.options.screenSize = ParseSize(arguments[0]);
    if (session.IsRunning()) {
        Screen::SetSize(session.options.screenSize);
        session.RunFrames();
    }
}

/// "temp:NAME" lies in the session's scratch folder; any other path is taken from the working folder.
std::filesystem::path OutputFile(Session& session, std::string_view path)
{
    constexpr std::string_view Scratch = "temp:";
    return path.starts_with(Scratch) ? session.ScratchFolder() / path.substr(Scratch.size())
                                     : std::filesystem::path(path);
}

void StallWeb(Session& session, Words arguments)
{
    if (arguments[0] != "hold" && arguments[0] != "release") {
        throw Failure("web takes hold or release");
    }
    // The check above leaves only two words, so anything but "hold" here means "release".
    GetHttp().stalled = arguments[0] == "hold";
    session.RunFrames();
}

void TakeShot(Session& session, Words arguments)
{
    const std::filesystem::path file = OutputFile(session, arguments[0]);
    WritePng(session.GetWindow().Capture(), file);
    fmt::print("{} (draw calls: {})\n", file.string(), session.GetWindow().DrawCalls());
}

}  // namespace

// The first word of each usage is the command's name, and the rest tells Accepts how many
// arguments fit. A closing false is for commands that must work before a game exists, such as
// "content", which refuses a running one.
std::vector<Command> RunCommands()
{
    return {
        {"wait SECONDS", [](Session& session, Words arguments) { session.RunSeconds(ToNumber(arguments[0])); }},
        {"shot FILE.png", TakeShot},
        {"restart [SCENE]", Restart},
        {"crash [SCENE]", Crash},
        {"crash-road EACH RESUME SCRIPT", RunCrashRoad},
        {"minimize", Minimize},
        {"web hold|release", StallWeb},
        {"scene NAME", LoadScene, false},
        {"size WxH", Resize, false},
        {"content FOLDER", AddContent, false},
        {"allow TEXT", [](Session& session, Words arguments) { session.Allow(arguments[0]); }, false},
        {"include FILE",
         [](Session& session, Words arguments) { RunScript(session, BesideScript(session, arguments[0])); }, false},
    };
}

}  // namespace drive
