/*
 * Recycles a fixed stock of clouds between a waiting list and a drifting list. A routine fills the
 * stock, scatters a first batch along the way and then spawns at intervals, while the frame update
 * moves the drifting clouds and takes back those that are too far off.
 */
#include "world/sky/CloudSpawner.h"

namespace game {

Routine CloudSpawner::Run() {
    constexpr int FirstFill = 30;
    while (std::ssize(CloudsPool) < poolSize) {
        SceneObject& cloud = Random().Pick(Clouds).Copy(Object());
        cloud.SetOn(false);
        // Cancels the box's scale, which the cloud would inherit: in a box of scale 10 a cloud of
        // scale 1 gets 0.1.
        cloud.SetLocalScale(cloud.LocalScale() / Object().LocalScale());
        CloudsPool.push_back(cloud);
        co_await NextFrame();
    }
    for (int i = 0; i < FirstFill; ++i) {
        // Spread over the whole distance, so that the sky does not start empty.
        Spawn(Random().Range(0.f, DistnceToDeSpawn));
        co_await NextFrame();
    }
    while (true) {
        for (int i = 0; i < CountPerSpawn; ++i) {
            Spawn(Random().Range(-0.5f, 0.5f) * Object().LocalScale().z);
            co_await NextFrame();
        }
        co_await Seconds(SpawnRate);
    }
}

void CloudSpawner::Spawn(float ahead) {
    // With no cloud waiting the spawn is skipped, so poolSize caps the number in the sky.
    if (CloudsPool.empty()) return;
    const Ref<SceneObject> cloud = CloudsPool_Spawned.emplace_back(CloudsPool.back());
    CloudsPool.pop_back();
    const float up = Random().Range(-0.5f, 0.5f);
    const float right = Random().Range(-0.5f, 0.5f);
    cloud->SetPosition(Object().TransformPoint({right, up, 0}) + Object().Forward() * ahead);
    cloud->SetOn(true);
}

void CloudSpawner::OnFrame() {
    const Vec3 drift = Object().Forward() * Time::Delta() * speed;
    std::erase_if(CloudsPool_Spawned, [&](const Ref<SceneObject>& cloud) {
        cloud->Translate(drift);
        // Measured from the spawner in a straight line, sideways offset included.
        if (Distance(cloud->Position(), Object().Position()) < DistnceToDeSpawn) return false;
        cloud->SetOn(false);
        CloudsPool.push_back(cloud);
        return true;
    });
}

}  // namespace game
