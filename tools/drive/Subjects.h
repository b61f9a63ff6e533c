// What a script can read, set and call. docs/driver.md lists the forms.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "drive/Session.h"
#include "engine/reflection/Value.h"

namespace drive {

/// These throw `Failure` when the subject names nothing.
Value ReadSubject(std::string_view subject);
void WriteSubject(std::string_view subject, const std::string& text);
Value CallSubject(std::string_view subject, std::span<const std::string> arguments);

/// From now on, `heard` lists the sounds that the game starts. Called at each start of the game.
void ListenForSounds();

/// A text as it stands, a link as its target's path, and anything else in the manner of YAML.
std::string Show(const Value& value);

}  // namespace drive
