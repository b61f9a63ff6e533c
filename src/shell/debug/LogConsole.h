#pragma once

#include <deque>

#include "core/Engine.h"
#include "engine/input/Key.h"

namespace engine {
class Overlay;
}

namespace VEXO {

/// The newest lines of the log, drawn over the game. A key calls it up and puts it away, but only while it is active.
class LogConsole final : public Component {
public:
    static void Describe(TypeBuilder<LogConsole>& type);

    bool IsActive() const { return isActive; }
    void SetActive(bool value) { isActive = value; }
    bool IsShown() const { return isActive && isCalledUp; }

private:
    void OnCreated() override;
    void OnUpdate() override;
    void Draw(Overlay& overlay) const;

    bool isActive = false;
    Key key = Key::F12;
    bool isCalledUp = false;
    std::deque<LogEntry> entries;
};

}  // namespace VEXO
