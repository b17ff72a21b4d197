/*
 * Follows the viewer over the grid and tells listeners which sectors wake and which fall asleep.
 * Physics steps drive a slow update that measures the viewer's velocity, sets the time to the next
 * update from it and, when the viewer's sector has changed, works out the new set. Only the
 * differences between the old and the new set are sent out. Sectors are plain indices throughout,
 * and -1 passes through the helpers as "outside the grid".
 */
#include "core/sectors/SectorManager.h"

#include "engine/render/Camera.h"

namespace game {
namespace {

/// `sectors` without those in `excluded`.
SectorManager::Sectors Without(SectorManager::Sectors sectors, const SectorManager::Sectors& excluded) {
    std::erase_if(sectors, [&](int sector) { return std::ranges::count(excluded, sector) > 0; });
    return sectors;
}

}  // namespace

SectorManager& SectorManager::Instance() {
    if (!instance) throw std::runtime_error("SectorManager is not initialized");
    return *instance;
}

void SectorManager::OnCreate() {
    if (instance) return;
    instance = this;
    sectorUpdateProc = {[this] { UpdateSectors(); }, 1};
    viewerSector = GetSector(DynamicWorldCenter(), Viewer());
    // Filled without raising an event, so a component that depends on the first set has to read it
    // itself, as StashManager does in its OnStart.
    activeSectors = GetAroundSectors(viewerSector);
    if (!IsDebug) return;
    AddOnActivateListener({this, [this](const Sectors& sectors) { debugActiveSectors = sectors; }});
    AddOnDeactivateListener({this, [this](const Sectors& sectors) { debugDeactiveSectors = sectors; }});
}

/// The grid's own centre while the scene has no camera.
SceneObject& SectorManager::Viewer() {
    if (!dynamicWorldCenter) {
        if (const Ref<Camera> camera = Camera::Main()) dynamicWorldCenter = camera->Object();
        // Starts the velocity measurement at the camera's own position; otherwise the first update
        // would see a jump from wherever the old value lay.
        if (dynamicWorldCenter) dynamicWorldCenterOld = dynamicWorldCenter->Position();
    }
    return dynamicWorldCenter ? *dynamicWorldCenter : Object();
}

Vec3 SectorManager::DynamicWorldCenter() {
    return Viewer().Position();
}

void SectorManager::UpdateSectors() {
    const Vec3 position = DynamicWorldCenter();
    dynamicCenterVelocity = Flat(position - dynamicWorldCenterOld) / sectorUpdateProc.DeltaTime();
    // The negated comparison also catches NaN, which no travel over no time would give.
    if (!(Length(dynamicCenterVelocity) >= VelocityEpsilon)) dynamicCenterVelocity = {};
    // Faster travel means earlier updates: with the default settings 2 s at rest, and 2 / (15 ×
    // 0.2 + 1) = 0.5 s at 15 m/s.
    sectorUpdateProc.UpdateTime = SectorUpdateTime / (Length(dynamicCenterVelocity) * SectorUpdateTimeSpeedFactor + 1);

    if (const int sector = GetSector(position, Viewer()); sector != viewerSector) EnterSector(sector);
    dynamicWorldCenterOld = DynamicWorldCenter();
}

void SectorManager::EnterSector(int sector) {
    Sectors wanted = GetAroundSectors(sector);
    // SectorAhead needs a real sector: from -1 a step of +1 along x would give column 0, row 0,
    // and wake the grid's corner.
    if (IsExtraSectors() && sector >= 0) {
        // The loop runs over a separate list, so `wanted` can grow meanwhile. Moving along +x from
        // sector 44 of a 10 × 10 grid, this adds 36, 46 and 56.
        for (const int ahead : Without(GetAroundSectors(SectorAhead(sector)), wanted)) wanted.push_back(ahead);
    }
    // The listeners still see the old sectors as the active ones.
    activateSectors(Without(wanted, activeSectors));
    deactivateSectors(Without(activeSectors, wanted));
    activeSectors = std::move(wanted);
    viewerSector = sector;
}

int SectorManager::SectorAhead(int sector) const {
    constexpr float LeastShareOfTravel = 0.3f;
    // A direction counts only above 0.3 of the unit vector, so nearly straight travel stays
    // straight: (0.96, 0, 0.28) leads from sector 44 to 45, not to 55.
    const auto step = [](float share) { return share > LeastShareOfTravel ? 1 : share < -LeastShareOfTravel ? -1 : 0; };
    const Vec3 travel = Normalized(dynamicCenterVelocity);
    return SectorByCoords(sector % SectorLineCount + step(travel.x), sector / SectorLineCount + step(travel.z));
}

int SectorManager::GetSector(Vec3 position, const SceneObject& asker) const {
    const Vec3 start = StartPoint();
    const Vec3 end = EndPoint();
    if (position.x < start.x || position.x > end.x || position.z < start.z || position.z > end.z) {
        Log::Error("Out of sector net for Position: ({:.1f}, {:.1f}, {:.1f}){}", position.x, position.y, position.z,
                   asker.Name);
        return -1;
    }
    // With the default sizes and the grid at the origin, x = -250 and z = 120 give column 2 and
    // row 6, which is sector 62.
    return SectorByCoords(TruncateToInt((position.x - start.x) / SectorSize),
                          TruncateToInt((position.z - start.z) / SectorSize));
}

bool SectorManager::IsInActiveSector(Vec3 position) const {
    const int sector = GetSector(position, Object());
    return sector == viewerSector || std::ranges::count(activeSectors, sector) > 0;
}

SectorManager::Sectors SectorManager::GetAllActiveSectors() const {
    Sectors sectors;
    GetAllActiveSectorsNonAlloc(sectors);
    return sectors;
}

void SectorManager::GetAllActiveSectorsNonAlloc(Sectors& listToFil) const {
    listToFil.insert(listToFil.end(), activeSectors.begin(), activeSectors.end());
    listToFil.push_back(viewerSector);
}

SectorManager::Sectors SectorManager::GetAroundSectors(int centerSector) const {
    // The empty set for -1 makes EnterSector switch off all active sectors when the viewer leaves
    // the grid.
    if (centerSector < 0 || centerSector >= SectorCount()) return {};
    int x, z;
    GetSectorCoords(centerSector, x, z);
    Sectors around;
    for (const int column : {x - 1, x, x + 1}) {
        for (const int row : {z - 1, z, z + 1}) {
            const int sector = SectorByCoords(column, row);
            if (sector >= 0 && sector != centerSector) around.push_back(sector);
        }
    }
    around.push_back(centerSector);
    return around;
}

int SectorManager::SectorByCoords(int x, int z) const {
    // Both coordinates are checked before they are combined, or column 10 of row 3 would pass for
    // sector 40, the start of row 4.
    return x >= 0 && x < SectorLineCount && z >= 0 && z < SectorLineCount ? x + z * SectorLineCount : -1;
}

void SectorManager::GetSectorCoords(int sector, int& x, int& z) const {
    x = sector % SectorLineCount;
    z = sector / SectorLineCount;
}

float SectorManager::DistanceInSectors(int sector1, int sector2) const {
    const auto coords = [this](int sector) { return Vec2(sector % SectorLineCount, sector / SectorLineCount); };
    return Distance(coords(sector1), coords(sector2));
}

Vec3 SectorManager::GetSectorCenter(int sector) const {
    int x, z;
    GetSectorCoords(sector, x, z);
    return StartPoint() + Vec3(x + 0.5f, 0, z + 0.5f) * SectorSize;
}

}  // namespace game
