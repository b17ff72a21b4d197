/*
 * Creates the objects that carry a scene's managers, each service on a root object of its own. The
 * menu, the game and the performance scene all start with BuildCoreServices; the game adds the
 * world services and the menu the progress conversion.
 */
#include "content/scenes/CoreServices.h"

#include "content/sounds/SoundObjects.h"
#include "core/events/MainThreadExecuter.h"
#include "core/pool/PoolManager.h"
#include "core/profile/SyncStoredData.h"
#include "core/sectors/StashManager.h"
#include "core/session/GameManager.h"
#include "engine/Engine.h"
#include "player/progress/PlayerInfoManager.h"

namespace game::content {

void BuildCoreServices() {
    SceneObject::Create("PlayerInfo").Add<PlayerInfoManager>();
    SceneObject::Create("PoolManager").Add<PoolManager>().IsDebug = App::IsDeveloper();
    AddPointSounds(SceneObject::Create("PointSoundManager"));
    SceneObject::Create("MainThreadExecuter").Add<MainThreadExecuter>();
}

void BuildWorldServices() {
    SceneObject::Create("GameManager").Add<GameManager>();
    SceneObject::Create("SectorManager").Add<SectorManager>().IsDebug = App::IsDeveloper();
    SceneObject::Create("StashManager").Add<StashManager>();
}

void BuildProgressConversion() {
    auto& conversion = SceneObject::Create("SyncStoredData").Add<SyncStoredData>();
    // With `work` off the component is present but idle, and VersionKey only names a version.
    conversion.work = false;
    conversion.VersionKey = "1.3";
}

}  // namespace game::content
