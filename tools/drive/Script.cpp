/*
 * Runs script files line by line against a session. RunScript reads a file, and RunLine splits
 * each line into words, looks up the command, checks its argument count against its usage text,
 * starts a game if one is needed and runs it. An "include" command comes back into RunScript, so
 * the session's list of scripts serves as a stack. Errors gain the file and line at each level on
 * their way out.
 */
#include "drive/Script.h"

#include <fmt/format.h>

#include <fstream>
#include <iomanip>
#include <iostream>
#include <sstream>

#include "drive/Commands.h"
#include "engine/base/Text.h"

namespace drive {
namespace {

// Without a limit, a script that includes itself would recurse until the stack ran out.
constexpr std::size_t DeepestInclusion = 32;

// Returned by value, because each topic builds a fresh list that is gone once its loop ends.
Command FindCommand(const std::string& name)
{
    for (const auto topic : {RunCommands, InputCommands, StateCommands, BoardCommands, BattleCommands}) {
        for (const Command& command : topic()) {
            if (Split(command.usage, ' ').front() == name) {
                return command;
            }
        }
    }
    throw Failure(fmt::format("there is no command '{}'", name));
}

// The words before the first "[" are required. "expect SUBJECT [OPERATOR VALUE]" splits into three
// parameters with the second one optional, so one to three arguments fit. A "..." lifts the upper
// limit.
bool Accepts(const Command& command, Words arguments)
{
    const auto usage = Split(command.usage, ' ');
    const auto parameters = std::span(usage).subspan(1);
    const auto firstOptional = std::ranges::find_if(parameters, [](const auto& word) { return word.starts_with('['); });
    return std::ssize(arguments) >= firstOptional - parameters.begin() &&
           (arguments.size() <= parameters.size() || command.usage.find("...") != std::string_view::npos);
}

/// Words are parted by spaces unless in double quotes, and a word that starts with "#" starts a comment.
std::vector<std::string> SplitWords(const std::string& line)
{
    std::vector<std::string> words;
    std::istringstream stream(line);
    // Skipping spaces first reaches the end of the line after trailing blanks, so no empty word is
    // added. A "#" inside a word, as in "Door#2", is kept.
    while ((stream >> std::ws).good() && stream.peek() != '#') {
        if (!(stream >> std::quoted(words.emplace_back()))) {
            throw Failure("a quote is not closed");
        }
    }
    return words;
}

void RunLine(Session& session, const std::string& line)
{
    const auto words = SplitWords(line);
    if (words.empty()) {
        return;
    }
    const Command command = FindCommand(words.front());
    const Words arguments = Words(words).subspan(1);
    if (!Accepts(command, arguments)) {
        throw Failure(fmt::format("usage: {}", command.usage));
    }
    // Comes after the usage check, so a mistyped line does not start a game.
    if (command.needsGame && !session.IsRunning()) {
        session.Start();
    }
    command.run(session, arguments);
    // Catches errors logged by a command that ran no frame after them.
    session.CheckLog();
    std::fflush(stdout);
}

}  // namespace

float ToNumber(const std::string& word)
{
    const auto number = ParseNumber(word);
    if (!number) {
        throw Failure(fmt::format("'{}' is not a number", word));
    }
    return static_cast<float>(*number);
}

void RunScript(Session& session, const std::filesystem::path& file)
{
    std::ifstream opened(file);
    std::istream& stream = file == "-" ? std::cin : opened;
    // A directory can open as a stream without an error on some systems, so it is ruled out
    // separately.
    if (!stream || std::filesystem::is_directory(file)) {
        throw Failure(file.string() + " cannot be read");
    }
    if (session.scripts.size() == DeepestInclusion) {
        throw Failure(file.string() + " includes itself");
    }
    session.scripts.push_back(file);
    int lineNumber = 0;
    for (std::string line; std::getline(stream, line);) {
        ++lineNumber;
        try {
            RunLine(session, line);
        } catch (const std::exception& error) {
            throw Failure(fmt::format("{}:{}: {}\n  {}", file.string(), lineNumber, Trim(line), error.what()));
        }
    }
    session.scripts.pop_back();
}

}  // namespace drive
