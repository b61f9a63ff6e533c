#pragma once

#include "core/Engine.h"

namespace engine {
class Overlay;
class Sprite;
}  // namespace engine

namespace VEXO::CrashReporting {

/// Flashes an icon in the lower right corner whenever an exception is logged, since play goes on without a sign of it.
class CrashNotification final : public Component {
public:
    static void Describe(TypeBuilder<CrashNotification>& type);

    /// Falls from 1 at the latest exception to 0 a second later.
    float Opacity() const;
    /// In screen pixels from the upper left.
    static Rect NotificationPosition();

    bool active = false;
    Asset<Sprite> m_CrashNotificationTex;

private:
    void OnEnabled() override;
    void OnDisabled() override;

    void HandleLog(const LogEntry& entry);
    void DisplayCrashNotification(Overlay& overlay);

    float m_TimeLastCrash = -1.0F;
};

}  // namespace VEXO::CrashReporting
