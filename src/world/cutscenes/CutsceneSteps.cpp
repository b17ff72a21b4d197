#include "world/cutscenes/CutsceneSteps.h"

#include "camera/CameraManager.h"
#include "core/pool/PoolManager.h"
#include "engine/navigation/NavAgent.h"
#include "player/body/Player.h"
#include "player/motor/AnimationController.h"
#include "player/services/PlayerInteractionsManager.h"
#include "player/services/PlayerManager.h"
#include "world/metro/Metro.h"

namespace game {

void CutscenePlayerMoveToPoint::StartScene() {
    Cutscene::StartScene();
    velocityFilter.Reset({});
    player = PlayerManager::Instance()->Player;
    StartRoutine(Walk());
}

Routine CutscenePlayerMoveToPoint::Walk() {
    constexpr float Period = 0.25f;
    while (PlayerInteractionsManager::Instance()->inVehicle || PlayerManager::Instance()->IsGettingInOrOut())
        co_await Seconds(Period);
    SetSteered(true);
    // He may be there already, but a step must not end inside the call that starts its frame.
    do {
        player->agent->SetDestination(EndPosition->Position());
        if (MetroManager::InstanceExists() && MetroManager::Instance().CurrentMetro)
            MetroManager::Instance().CurrentMetro->RemoveObstructive();
        co_await Seconds(Period);
    } while (Distance(player->Object().Position(), EndPosition->Position()) > DistanceToPoint);
    EndScene(true);
}

void CutscenePlayerMoveToPoint::SetSteered(bool steered) {
    if (std::exchange(isSteering, steered) == steered || !player) return;
    player->SetEnabled(!steered);
    player->agent->SetEnabled(steered);
}

// In the physics step, as the hero's own controller does: the motor's moves are made per step, not per frame.
void CutscenePlayerMoveToPoint::OnPhysicsStep() {
    if (!isSteering || !player->Object().IsOnInHierarchy()) return;
    const Vec3 end = EndPosition->Position();
    const Vec3 target = player->agent->HasPath() ? player->agent->SteeringTarget() : end;
    const Vec3 direction = Normalized(target - player->Object().Position());
    velocityFilter.AddSample({direction.x, direction.z});
    const Vec2 stick = Normalized(velocityFilter.GetValue()) * MoveSpeed;
    player->Motor()->Move({.camMove = {stick.x, 0, stick.y}, .inputMove = {stick, 0}, .lookPos = end + Axis::Up});
}

// Each step tidies up before it reports its end, since the report may start the next frame.

void CutscenePlayerMoveToPoint::EndScene(bool isCheck) {
    StopRoutines();
    SetSteered(false);
    Cutscene::EndScene(isCheck);
}

void AnimatePanel::StartScene() {
    Cutscene::StartScene();
    img = CutscenePanel::Instance()->Veil;
    img->Color = StartColor;
    timer = 0;
}

void AnimatePanel::OnFrame() {
    if (!IsPlaying) return;
    if (timer > TimeOut) return EndScene(true);
    timer += Time::Delta();
    img->Color = Lerp(img->Color, EndColor, Time::Delta() * timer * Speed);
}

void AnimatePanel::EndScene(bool isCheck) {
    img->Color = Color::Clear;
    Cutscene::EndScene(isCheck);
}

void CustscenCameraControl::StartScene() {
    Cutscene::StartScene();
    CameraManager& cameras = *CameraManager::Instance();
    cameraMode = PoolManager::Instance().GetFromPool(CameraMode);
    const Ref<SceneObject> hero = PlayerManager::Instance()->Player->Object();
    // A cut: the blend into the new mode starts from where that mode would look.
    cameras.CameraObject().SetPose(CameraPosition->Position(),
                                   LookRotation(hero->Position() + Axis::Up - CameraPosition->Position()));
    cameras.SetMode(cameraMode);
    cameras.SetCameraTarget(hero);
    isChangeMode = !NextFrameHoldsCamera();
}

bool CustscenCameraControl::NextFrameHoldsCamera() const {
    const size_t next = mainManager->CurrentIndex() + 1;
    return next < mainManager->Scenes.size() &&
           std::ranges::any_of(mainManager->Scenes[next].Scenes, [](const Ref<Cutscene>& step) {
               return dynamic_cast<CustscenCameraControl*>(step.Get()) != nullptr;
           });
}

void CustscenCameraControl::OnLateFrame() {
    if (IsPlaying) CameraManager::Instance()->CameraObject().SetPosition(CameraPosition->Position());
}

void CustscenCameraControl::EndScene(bool isCheck) {
    CameraManager& cameras = *CameraManager::Instance();
    // The hero's death may have chosen a mode of its own by now.
    if ((isChangeMode || !mainManager->Inited()) && cameras.GetCurrentCameraMode() == cameraMode)
        cameras.ResetCameraMode();
    PoolManager::Instance().ReturnToPool(cameraMode);
    Cutscene::EndScene(isCheck);
}

}  // namespace game
