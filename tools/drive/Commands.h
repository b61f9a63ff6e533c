// The table of what a script can say. docs/driver.md describes each command.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "drive/Session.h"

namespace drive {

using Words = std::span<const std::string>;

struct Command {
    /// The command's name, then a word for each argument; those in brackets may be left out, and "..." repeats.
    std::string_view usage;
    void (*run)(Session& session, Words arguments);
    /// Whether the game is started first, when it is not running.
    bool needsGame = true;
};

/// Each topic has its own file. A new one is added to the list in Script.cpp.
std::vector<Command> RunCommands();
std::vector<Command> InputCommands();
std::vector<Command> StateCommands();
std::vector<Command> BoardCommands();
std::vector<Command> BattleCommands();

/// Throws `Failure` when the word is no number.
float ToNumber(const std::string& word);

/// Waits until a finger can reach the object and it holds still. Throws `Failure` when that does not happen.
Vec2 WaitForTapPoint(Session& session, const std::string& path);
/// Waits until a finger can reach the cell, then taps it.
void TapCell(Session& session, Vec3i cell);
/// Whether no scene loads, no battle is under way, no board is being set up or down and the hero has ended its move.
bool IsAtRest();
/// Waits until the game is at rest.
void Settle(Session& session);

void AnswerGate(Session& session, Words arguments);
void RunMonkey(Session& session, Words arguments);
void RunCrashRoad(Session& session, Words arguments);
void Dump(Session& session, Words arguments);

}  // namespace drive
