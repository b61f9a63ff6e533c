// How the game starts, for the program and the driver alike.
#pragma once

#include <string>

namespace VEXO::Castellune {

/// Names the content and data folders.
inline constexpr const char* ProgramName = "castellune";
inline constexpr const char* Title = "Castellune";
inline constexpr const char* StartUpScene = "StartUp";

/// In a new runtime, asks for the first scene, which the first frame loads. Its boot object makes the persistent
/// services.
void StartGame(std::string firstScene = StartUpScene);

}  // namespace VEXO::Castellune
