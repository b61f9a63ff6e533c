/*
 * Keeps the latest log lines and draws them as an overlay, newest at the bottom. Lines are
 * gathered from creation on, even while the console is hidden, so calling it up shows what was
 * logged before. OnUpdate handles the key, and Draw asks IsShown in each pass.
 */
#include "shell/debug/LogConsole.h"

#include "engine/graphics/Overlay.h"
#include "engine/graphics/Screen.h"
#include "engine/input/Input.h"
#include "engine/reflection/TypeBuilder.h"

namespace VEXO {
namespace {

constexpr std::size_t LineCount = 24;
constexpr float LineHeight = 22.0F;
constexpr float FontSize = 16.0F;
constexpr float Indent = 8.0F;
constexpr Color Backdrop = Color::Black().WithAlpha(0.8F);

Color ColorOf(LogLevel level)
{
    constexpr Color Yellow{1.0F, 0.83F, 0.28F};
    constexpr Color Red{1.0F, 0.5F, 0.4F};
    return level == LogLevel::Information ? Color::White() : level == LogLevel::Warning ? Yellow : Red;
}

}  // namespace

void LogConsole::Describe(TypeBuilder<LogConsole>& type)
{
    type.Base<Component>().Field("isActive", &LogConsole::isActive).Field("key", &LogConsole::key);
}

void LogConsole::OnCreated()
{
    Log::Written().Add(this, [this](const LogEntry& entry) {
        // Only the first line is kept, so that an entry takes one row. Without a line break find
        // returns npos, and substr keeps the whole message.
        entries.push_back({entry.level, entry.message.substr(0, entry.message.find('\n'))});
        if (entries.size() > LineCount) {
            entries.pop_front();
        }
    });
    Overlay::Drawing().Add(this, [this](Overlay& overlay) { Draw(overlay); });
}

void LogConsole::OnUpdate()
{
    // Deactivating leaves isCalledUp as it was, so a console that was up shows again once
    // reactivated.
    if (isActive && GetInput().WentDown(key)) {
        isCalledUp = !isCalledUp;
    }
}

void LogConsole::Draw(Overlay& overlay) const
{
    if (!IsShown()) {
        return;
    }
    const auto width = static_cast<float>(Screen::Width());
    overlay.FillRect({0.0F, 0.0F, width, LineHeight * LineCount}, Backdrop);
    float top = 0.0F;
    // A copy, since drawing may itself write to the log.
    for (const LogEntry& entry : std::deque(entries)) {
        overlay.Label({Indent, top, width, LineHeight}, entry.message, FontSize, ColorOf(entry.level));
        top += LineHeight;
    }
}

}  // namespace VEXO
