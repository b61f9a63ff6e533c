#include "shell/Types.h"

#include "engine/reflection/TypeRegistry.h"
#include "shell/audio/AudioContext.h"
#include "shell/audio/AudioPlayer.h"
#include "shell/audio/AudioSystem.h"
#include "shell/audio/AudioTrigger.h"
#include "shell/audio/SoundAmbiance.h"
#include "shell/audio/ViewAudioTrigger.h"
#include "shell/boot/BootLoader.h"
#include "shell/boot/HomeInstaller.h"
#include "shell/boot/Settings.h"
#include "shell/boot/StartUp.h"
#include "shell/debug/DebugModeLauncher.h"
#include "shell/debug/DebugModeMenu.h"
#include "shell/debug/DebugSystem.h"
#include "shell/debug/Debugger.h"
#include "shell/debug/LogConsole.h"
#include "shell/profiles/ProfileInstaller.h"
#include "shell/profiles/ProfileManagementView.h"
#include "shell/profiles/ProfileManager.h"
#include "shell/saves/CrownSaver.h"
#include "shell/saves/SaveAutoSystem.h"
#include "shell/saves/SaveSerializers.h"
#include "shell/saves/SaveSystem.h"
#include "shell/saves/Saver.h"
#include "shell/scenes/SceneLoader.h"
#include "shell/scenes/SceneSystem.h"
#include "shell/scenes/SceneTransition.h"
#include "shell/scenes/SceneTransitioner.h"
#include "shell/storage/DataStorageInstaller.h"
#include "shell/views/View.h"

namespace VEXO::Castellune {

void RegisterShellTypes(engine::TypeRegistry& types)
{
    types.Add<View>("View");
    types.Add<ViewSystem>("ViewSystem");
    types.Add<Audio::AudioContext>("AudioContext");
    types.Add<Audio::AudioContextSettings>("AudioContextSettings");
    types.Add<Audio::AudioEvent>("AudioEvent");
    types.Add<Audio::AudioPlayer>("AudioPlayer");
    types.Add<Audio::AudioSystem>("AudioSystem");
    types.Add<Audio::AudioSystemInstaller>("AudioSystemInstaller");
    types.Add<AudioTrigger>("AudioTrigger");
    types.Add<SoundAmbiance>("SoundAmbiance");
    types.Add<AppInstaller>("AppInstaller");
    types.Add<BootLoader>("BootLoader");
    types.Add<DemoInstaller>("DemoInstaller");
    types.Add<GameInstaller>("GameInstaller");
    types.Add<HomeInstaller>("HomeInstaller");
    types.Add<Settings>("Settings");
    types.Add<SettingsInstaller>("SettingsInstaller");
    types.Add<StartUp>("StartUp");
    types.Add<Debugger>("Debugger");
    types.Add<DebuggerMenu>("DebuggerMenu");
    types.Add<DebugModeLauncher>("DebugModeLauncher");
    types.Add<LogConsole>("LogConsole");
    types.Add<ProfileInstaller>("ProfileInstaller");
    types.Add<ProfileManagementView>("ProfileManagementView");
    types.Add<ProfileManager>("ProfileManager");
    types.Add<ProfileManagement::ProfileView>("ProfileManagement.ProfileView");
    types.Add<SaveDebugSerializer>("SaveDebugSerializer");
    types.Add<Saver>("Saver");
    types.Add<SaveSerializer>("SaveSerializer");
    types.Add<SaveSystem>("SaveSystem");
    types.Add<SaveSystemInstaller>("SaveSystemInstaller");
    types.Add<SaveTestSerializer>("SaveTestSerializer");
    types.Add<SceneLoader>("SceneLoader");
    types.Add<SceneSystem>("SceneSystem");
    types.Add<SceneSystemInstaller>("SceneSystemInstaller");
    types.Add<SceneTransition>("SceneTransition");
    types.Add<SceneTransitioner>("SceneTransitioner");
    types.Add<SceneTransitionSettings>("SceneTransitionSettings");
    types.Add<DataStorageInstaller>("DataStorageInstaller");
    types.Add<ViewAudioTrigger>("ViewAudioTrigger");
    types.Add<DebugModeMenu>("DebugModeMenu");
    types.Add<DebugSystem>("DebugSystem");
    types.Add<DebugSystemInstaller>("DebugSystemInstaller");
    types.Add<CrownSaver>("CrownSaver");
    types.Add<ChessProfileUserData>("ChessProfileUserData");
    types.Add<SaveAutoSystem>("SaveAutoSystem");
}

}  // namespace VEXO::Castellune
