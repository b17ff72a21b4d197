#pragma once

#include "core/Game.h"

// The game's ends of the platform's own services.
namespace game {

/// The platform's preferences, which its other services share.
namespace AppPreferences {

std::string GetString(const std::string& key, const std::string& fallback = {});
int GetInt(const std::string& key, int fallback = 0);
float GetFloat(const std::string& key, float fallback = 0);
void SetString(const std::string& key, const std::string& value);
void SetInt(const std::string& key, int value);
void SetFloat(const std::string& key, float value);
bool HasKey(const std::string& key);
void DeleteKey(const std::string& key);
void DeleteAll();
void Save();

}  // namespace AppPreferences

namespace Pelloran {

/// The platform's statistics and ready-to-close service.
namespace PrefListner {

/// Reports the running scene, and each one loaded from now on.
void StartListening();
void SetHandler(const std::string& handler);
void UpdateWaitTime(int value);
void ReadyToClose(const std::string& first, const std::string& second);
void CancelToClose();
/// Joined with "_".
std::string GetStatistics();

}  // namespace PrefListner

class UseOfPrefListner : public Component {
public:
    void SetHandler(const std::string& handler) { PrefListner::SetHandler(handler); }
    void SetWaitTimer() { PrefListner::UpdateWaitTime(2400); }

private:
    void OnCreate() override;
};

}  // namespace Pelloran

/// Tells the platform's watchdog in each frame that the game is still alive.
class ResponsivenessHeartbeat : public Component {
    void OnStart() override;
    void OnFrame() override;
};

/// Between the screen and a design size of 1280 x 720.
namespace AppController_Pendrax {

float getMWidth(float designWidth);
float getMHeight(float designHeight);
float getRWidth(float screenWidth);
float getRHeight(float screenHeight);
void ButtonsOff(const std::vector<Ref<SceneObject>>& objects, bool on);
/// Whether the elements take the pointer.
void CollidersOff(const std::vector<Ref<SceneObject>>& objects, bool on);

}  // namespace AppController_Pendrax
}  // namespace game
