/*
 * Starts the given program again as child processes, one mode to a process, and turns what they
 * print into two Markdown tables. Figures come back only as lines of text through a pipe: the
 * runner collects them, small helpers pick a line by its first word, and the last function sets
 * the figures against the limits. The start times come from repeated runs, the rest from one run
 * each of two modes. A child that fails ends the report with an exception.
 */
#include "bench/Report.h"

#include <fmt/format.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "bench/Measures.h"

extern char** environ;

namespace bench {
namespace {

// Each repeat is a process of its own, so a report starts 5 bare windows and 5 games for the start
// times, and 2 more children for the rest.
constexpr int StartRepeats = 5;
constexpr double KibibytesPerMebibyte = 1024.0;

/// The limits that the game is held to.
constexpr double LongestExtraStartSeconds = 0.25;
constexpr double LargestMemoryRatio = 1.6;
// Measured against the game's own earlier figure, not the bare window: 200 MiB may grow to 210
// MiB.
constexpr double LargestMemoryGrowth = 1.05;
// This limit and the other work, load and autosave limits are in milliseconds.
constexpr double LongestMedianWork = 1.0;
constexpr double LongestWorstWork = 4.0;
constexpr int MostDrawCalls = 60;
constexpr double LargestFrameRatio = 1.25;
constexpr double LongestLoad = 100.0;
constexpr double LongestAutosave = 2.0;

struct ChildRun {
    /// From the start of the process to its line "picture".
    double pictureSeconds = 0.0;
    std::vector<std::string> lines;
};

/// What the game says of one chunk, on its line "chunk".
struct ChunkLine {
    double medianWork = 0.0;
    double worstWork = 0.0;
    double whole = 0.0;
    double straight = 0.0;
    double load = 0.0;
    int calls = 0;
    long vertices = 0;
};

/// Runs the program in one of its modes, with no shell between, and reads what it says.
ChildRun Run(const char* program, const std::vector<std::string>& arguments)
{
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) {
        throw std::runtime_error("no pipe can be made");
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
    std::vector<char*> argv{const_cast<char*>(program)};
    for (const std::string& argument : arguments) {
        argv.push_back(const_cast<char*>(argument.c_str()));
    }
    argv.push_back(nullptr);

    // Started before the spawn, so that the time to create the process counts too.
    const Stopwatch watch;
    pid_t child = 0;
    // `posix_spawn` does not search PATH, so `program` has to be a path. It returns an error
    // number instead of setting `errno`.
    const int spawned = posix_spawn(&child, program, &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // The child holds its own copy of the writing end. If this one stayed open, the loop below
    // would never see the end of the output.
    close(pipeEnds[1]);
    if (spawned != 0) {
        close(pipeEnds[0]);
        throw std::runtime_error(fmt::format("{} cannot be started", program));
    }
    ChildRun run;
    FILE* output = fdopen(pipeEnds[0], "r");
    char line[512];
    while (std::fgets(line, sizeof line, output) != nullptr) {
        std::string text(line);
        if (!text.empty() && text.back() == '\n') {
            text.pop_back();
        }
        // The time is taken when the line is read here, so a child has to flush it at once: output
        // into a pipe is otherwise held back in a buffer.
        if (text == "picture") {
            run.pictureSeconds = watch.Milliseconds() / 1000.0;
        }
        run.lines.push_back(text);
    }
    std::fclose(output);
    int status = 0;
    // Waited for only once the output has ended; a child that fills the pipe while nobody reads
    // would never exit.
    waitpid(child, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        throw std::runtime_error(fmt::format("{} {} failed", program, arguments.front()));
    }
    return run;
}

double MedianStart(const char* program, const std::string& mode)
{
    Durations starts;
    for (int repeat = 0; repeat < StartRepeats; ++repeat) {
        starts.push_back(Run(program, {mode}).pictureSeconds);
    }
    return Median(starts);
}

/// The words of the first line that begins with `key`, without it.
std::vector<std::string> Words(const ChildRun& run, const std::string& key)
{
    for (const std::string& line : run.lines) {
        std::istringstream words(line);
        std::string first;
        words >> first;
        // Whole words are compared, so "memory" does not find the line "memory-after".
        if (first == key) {
            std::vector<std::string> rest;
            for (std::string word; words >> word;) {
                rest.push_back(word);
            }
            return rest;
        }
    }
    throw std::runtime_error(fmt::format("nobody said \"{}\"", key));
}

double Mebibytes(const ChildRun& run, const std::string& key)
{
    // The child gives kibibytes: 204800 becomes 200 MiB. A line without a figure throws.
    return std::stod(Words(run, key).at(0)) / KibibytesPerMebibyte;
}

const char* Verdict(bool within)
{
    return within ? "within" : "OVER";
}

}  // namespace

int Report(const char* program)
{
    const double bareStart = MedianStart(program, "--bare-window");
    const double gameStart = MedianStart(program, "--first-picture");
    const ChildRun bare = Run(program, {"--bare-window"});
    const ChildRun chunks = Run(program, {"--chunks"});

    fmt::print(
        "| Chunk | Frame's own work, median / worst | Whole frame | The same calls straight to SDL | Longest frame "
        "of its load | Draw calls | Vertices |\n|---|---|---|---|---|---|---|\n");
    std::map<std::string, ChunkLine> measured;
    double longestLoad = 0.0;
    for (const std::string& line : chunks.lines) {
        char scene[64];
        ChunkLine chunk;
        // All 8 fields have to be read, which passes over the lines of other kinds. `%63s` leaves
        // room for the closing null in `scene`.
        if (std::sscanf(line.c_str(), "chunk %63s work %lf %lf whole %lf straight %lf load %lf calls %d vertices %ld",
                        scene, &chunk.medianWork, &chunk.worstWork, &chunk.whole, &chunk.straight, &chunk.load,
                        &chunk.calls, &chunk.vertices) == 8) {
            fmt::print("| {} | {:.2f} / {:.2f} ms | {:.2f} ms | {:.2f} ms | {:.1f} ms | {} | {} |\n", scene,
                       chunk.medianWork, chunk.worstWork, chunk.whole, chunk.straight, chunk.load, chunk.calls,
                       chunk.vertices);
            longestLoad = std::max(longestLoad, chunk.load);
            // A scene named twice keeps its first figures, though both rows are printed and both
            // loads count.
            measured.try_emplace(scene, chunk);
        }
    }

    const std::string busiest = Words(chunks, "busiest").at(0);
    const auto found = measured.find(busiest);
    if (found == measured.end()) {
        throw std::runtime_error("the busiest chunk was not measured");
    }
    const double medianWork = found->second.medianWork;
    const double worstWork = found->second.worstWork;
    const double wholeFrame = found->second.whole;
    const double straightFrame = found->second.straight;
    const int drawCalls = found->second.calls;
    const long vertices = found->second.vertices;

    const double bareMemory = Mebibytes(bare, "memory");
    const double gameMemory = Mebibytes(chunks, "memory");
    const double laterMemory = Mebibytes(chunks, "memory-after");

    fmt::print("\nIn {}, the busiest chunk:\n\n| What | Measured | At most | |\n|---|---|---|---|\n", busiest);
    fmt::print("| Start to first picture | {:.3f} s, against {:.3f} s for a bare SDL window | {:.2f} s more | {} |\n",
               gameStart, bareStart, LongestExtraStartSeconds,
               Verdict(gameStart - bareStart <= LongestExtraStartSeconds));
    fmt::print("| Resident memory | {:.0f} MiB, {:.2f} × a bare SDL window's {:.0f} MiB | {:.1f} × | {} |\n",
               gameMemory, gameMemory / bareMemory, bareMemory, LargestMemoryRatio,
               Verdict(gameMemory <= LargestMemoryRatio * bareMemory));
    fmt::print("| The same after 50 chunk changes | {:.0f} MiB | flat | {} |\n", laterMemory,
               Verdict(laterMemory <= LargestMemoryGrowth * gameMemory));
    // One miss is enough: 0.8 ms and 3 ms with 61 draw calls is OVER. Verdicts use the unrounded
    // figures, so a median of 1.004 ms is printed as 1.00 and is still OVER.
    fmt::print(
        "| A frame's own work | {:.2f} ms median, {:.2f} ms worst, {} draw calls | {:.0f} ms, {:.0f} ms, {} | {} "
        "|\n",
        medianWork, worstWork, drawCalls, LongestMedianWork, LongestWorstWork, MostDrawCalls,
        Verdict(medianWork <= LongestMedianWork && worstWork <= LongestWorstWork && drawCalls <= MostDrawCalls));
    fmt::print(
        "| A whole frame | {:.2f} ms, {:.2f} × handing its {} vertices straight to SDL ({:.2f} ms) | "
        "{:.2f} × | {} |\n",
        wholeFrame, wholeFrame / straightFrame, vertices, straightFrame, LargestFrameRatio,
        Verdict(wholeFrame <= LargestFrameRatio * straightFrame));
    // Taken over all the chunks in the first table, not just the busiest.
    fmt::print("| Loading a chunk | {:.1f} ms, the longest frame of the slowest load | {:.0f} ms | {} |\n", longestLoad,
               LongestLoad, Verdict(longestLoad <= LongestLoad));
    const std::vector<std::string> autosave = Words(chunks, "autosave");
    const double medianSave = std::stod(autosave.at(0));
    // The verdict rests on the median alone; the worst save is only shown.
    fmt::print(
        "| An autosave with every chunk's savers, without the disk's sync | {:.3f} ms median, {:.3f} ms worst | "
        "{:.0f} ms | {} |\n",
        medianSave, std::stod(autosave.at(1)), LongestAutosave, Verdict(medianSave <= LongestAutosave));
    // A figure over its limit shows in the table only, and the result is still 0.
    return 0;
}

}  // namespace bench
