#pragma once

#include "core/Game.h"
#include "core/timers/SlowUpdateProc.h"

namespace game {

/// A square grid over the world, centred on this object, that knows which sectors lie around the main camera.
/// A sector's index is column + row × `SectorLineCount`, columns along x and rows along z; -1 is no sector.
class SectorManager : public Component {
public:
    using Sectors = std::vector<int>;
    using SectorStatusChange = Listener<const Sectors&>;

    static constexpr float VelocityEpsilon = 0.1f;       ///< m/s below which the viewer stands still
    static constexpr float ExtraSectorsAtVelocity = 15;  ///< m/s above which the sectors ahead wake too

    float SectorUpdateTime = 2;                ///< seconds between updates at rest
    float SectorUpdateTimeSpeedFactor = 0.2f;  ///< how strongly speed shortens that
    float SectorSize = 100;                    ///< metres
    int SectorLineCount = 10;
    bool IsDebug = false;  ///< keeps the sets that were last switched on and off; read at creation

    /// Throws until one has been created.
    static SectorManager& Instance();

    /// `asker` is named in the error that a position outside the grid logs.
    int GetSector(Vec3 position, const SceneObject& asker) const;
    bool IsInActiveSector(Vec3 position) const;
    /// The active sectors, then the viewer's once more.
    Sectors GetAllActiveSectors() const;
    /// Appends the same to a list.
    void GetAllActiveSectorsNonAlloc(Sectors& listToFil) const;

    void AddOnActivateListener(SectorStatusChange listener) { activateSectors.Add(std::move(listener)); }
    void AddOnDeactivateListener(SectorStatusChange listener) { deactivateSectors.Add(std::move(listener)); }

    /// The neighbours that exist, then the sector itself; empty for no sector.
    Sectors GetAroundSectors(int centerSector) const;
    int SectorByCoords(int x, int z) const;
    void GetSectorCoords(int sector, int& x, int& z) const;
    float DistanceInSectors(int sector1, int sector2) const;
    Vec3 GetSectorCenter(int sector) const;
    Vec3 StartPoint() const { return Object().Position() - HalfDiagonal(); }
    Vec3 EndPoint() const { return Object().Position() + HalfDiagonal(); }
    int SectorCount() const { return SectorLineCount * SectorLineCount; }

    /// The viewer's position.
    Vec3 DynamicWorldCenter();
    bool IsExtraSectors() const { return Length(dynamicCenterVelocity) > ExtraSectorsAtVelocity; }
    float DynamicSectorSize() const { return IsExtraSectors() ? SectorSize * 2 : SectorSize; }
    /// Empty without `IsDebug`.
    const Sectors& DebugActiveSectors() const { return debugActiveSectors; }
    const Sectors& DebugDeactiveSectors() const { return debugDeactiveSectors; }

private:
    void OnCreate() override;
    void OnPhysicsStep() override { sectorUpdateProc.ProceedOnFixedUpdate(); }

    Vec3 HalfDiagonal() const { return Vec3(1, 0, 1) * (SectorSize * SectorLineCount / 2); }
    SceneObject& Viewer();
    void UpdateSectors();
    void EnterSector(int sector);
    int SectorAhead(int sector) const;

    static inline Ref<SectorManager> instance;

    Event<const Sectors&> activateSectors;
    Event<const Sectors&> deactivateSectors;
    SlowUpdateProc sectorUpdateProc;
    Ref<SceneObject> dynamicWorldCenter;
    Vec3 dynamicWorldCenterOld;
    Vec3 dynamicCenterVelocity;
    int viewerSector = -1;
    Sectors activeSectors;
    Sectors debugActiveSectors, debugDeactiveSectors;
};

}  // namespace game
