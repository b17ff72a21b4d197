#pragma once

#include "content/sounds/Sounds.h"
#include "core/Game.h"
#include "engine/audio/AudioSource.h"

// For builders. An object has at most one of these sources: give a second one a child of its own.

namespace game::content {

/// Adds a source in the world that follows the sound volume and is silenced by the pause. `range` is in metres.
AudioSource& AddGameSound(SceneObject& object, float volume = 1, float range = 80);
/// The same, playing a loop for as long as the object is on.
AudioSource& AddLoop(SceneObject& object, Sfx loop, float volume = 1, float range = 80);
/// Adds a source that is heard everywhere and during the pause too.
AudioSource& AddScreenSound(SceneObject& object, const AudioClip* clip = nullptr, float volume = 1);

/// Adds the PointSoundManager, with a clip for every kind and name that the rules ask for.
void AddPointSounds(SceneObject& object);

}  // namespace game::content
