/*
 * Polls the hero's position twice a second and turns it into two states: whether the zone plays,
 * and whether it is muted. OnFrame then moves each loop's volume towards the goal that these
 * states set, so Detect decides and OnFrame does the fading. Sources come from a pool in Init,
 * half a second after the start; until then IsPlaing is false and OnFrame leaves them alone.
 */
#include "world/sound/AmbientSoundPoint.h"

#include "core/pool/PoolManager.h"
#include "core/sound/SoundManager.h"
#include "player/services/PlayerInteractionsManager.h"

namespace game {
namespace {

constexpr const char* PointsParetName = "AudioSorses";
constexpr float MuteLerpSpeed = 0.5f;
constexpr float DetectTimeOut = 0.5f;
constexpr float MuteLerpSensitivity = 0.9f;  ///< of the switching distance
constexpr float Inaudible = 0.001f;

}  // namespace

void AmbientSoundPoint::OnStart() {
    currentVolume = SoundManager::Instance().GetSoundValue();
    SoundManager::Instance().GameSoundChanged.Add(this, [this](float volume) { currentVolume = volume; });
    CallLater("Init", DetectTimeOut, &AmbientSoundPoint::Init);
}

void AmbientSoundPoint::Init() {
    // The zone finds itself too, so Detect has to skip it, or it would mute itself as soon as it
    // played.
    ambientSoundPoints = Object().FindAllBelow<AmbientSoundPoint>();
    // Before the sources are made: a box's sources must be heard across the box, not only near its middle.
    if (CurrZoneType == ZoneType::Box) SwitchingDistance = (BoxRect.x + BoxRect.y + BoxRect.z) / 3;
    const Ref<SceneObject> pointsParent = Object().Root().FindChild(PointsParetName);
    for (int index = 0; AmbientPoint & point : AmbientPoints) {
        point.AudioSource = PoolManager::Instance().GetFromPool(AmbiantPointPrefab, Object().Position());
        AudioSource& source = *point.AudioSource;
        source.Object().SetParent(pointsParent);
        source.Object().Name = fmt::format("{}_{}", Object().Name, index++);
        source.Clip = point.AmbientSound;
        source.MaxDistance = SwitchingDistance;
        source.MinDistance = SwitchingDistance * MuteLerpSensitivity;
        // Starts at the quiet end, so the first entry fades in.
        point.CurrentVolume = point.MinVolume;
        source.Volume = currentVolume * point.CurrentVolume;
    }
    CallRepeating("Detect", 0, DetectTimeOut, &AmbientSoundPoint::Detect);
}

bool AmbientSoundPoint::Contains(Vec3 position) const {
    if (CurrZoneType == ZoneType::Sphere) return Distance(position, Object().Position()) <= SwitchingDistance;
    // Asked by position, not by a trigger: a hero in a vehicle has no collider.
    return Bounds::Around({}, BoxRect).Contains(Object().InverseTransformPoint(position));
}

void AmbientSoundPoint::Detect() {
    const Ref<PlayerInteractionsManager> hero = PlayerInteractionsManager::Instance();
    if (!hero || !hero->Player()) return;
    const Vec3 position = hero->GetPlayerPosition();
    if (const bool isInside = Contains(position); isInside != IsPlaing) {
        IsPlaing = isInside;
        if (isInside) {
            PlayAll();
        } else if (CurrZoneType == ZoneType::Box) {
            // A box may be left close to its middle, where the loops are still loud. With sides
            // 40, 4 and 16 the switching distance is 20, yet the short side ends 2 m from the
            // centre. So OnFrame fades the loops first and then calls StopAll.
            fadingOut = true;
        } else {
            StopAll();
        }
    }
    // With a switching distance of 10, the loops sink once the hero is more than 9 from the
    // centre.
    muting = Distance(position, Object().Position()) > MuteLerpSensitivity * SwitchingDistance ||
             std::ranges::any_of(ambientSoundPoints, [this](const Ref<AmbientSoundPoint>& zone) {
                 return zone && zone.Get() != this && zone->IsPlaing;
             });
}

void AmbientSoundPoint::PlayAll() {
    // The hero has come back during the fade: the sources still run, so they only swell again
    // instead of starting over.
    if (std::exchange(fadingOut, false)) return;
    for (const AmbientPoint& point : AmbientPoints) point.AudioSource->Play();
}

void AmbientSoundPoint::StopAll() {
    fadingOut = false;
    for (const AmbientPoint& point : AmbientPoints) point.AudioSource->Stop();
}

void AmbientSoundPoint::OnFrame() {
    if (!IsPlaing && !fadingOut) return;
    for (AmbientPoint& point : AmbientPoints) {
        const float goal = muting || fadingOut ? point.MinVolume : point.MaxVolume;
        // Covers a share of the remaining gap, 1% in a frame of 0.02 s, so the goal is approached
        // but hardly ever met. Hence the tolerance in the test for the end of a fade.
        point.CurrentVolume = Lerp(point.CurrentVolume, goal, Time::Delta() * MuteLerpSpeed);
        point.AudioSource->Volume = currentVolume * point.CurrentVolume;
        if (fadingOut && std::abs(point.CurrentVolume - goal) <= Inaudible) return StopAll();
    }
}

}  // namespace game
