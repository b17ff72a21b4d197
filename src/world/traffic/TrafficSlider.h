#pragma once

#include "engine/gui/Widgets.h"
#include "ui/settings/QualityManager.h"

namespace game {

/// Makes the slider beside it set how many vehicles, and how many pedestrians, are about at once.
class TrafficSlider : public Component {
public:
    /// Shows the stored density, if the scene has such a slider.
    static void UpdteValue() {
        if (!DensitySlider) return;
        // Not listening meanwhile: showing a value is not choosing it.
        DensitySlider->Changed.Remove(ChangeDensity);
        DensitySlider->SetValue(static_cast<float>(QualityManager::CountPedestrians()));
        DensitySlider->Changed.Add(ChangeDensity);
    }

    static void ChangeDensity(float density) {
        QualityManager::SetCountPedestrians(TruncateToInt(density));
        QualityManager::SetCountVehicles(TruncateToInt(density));
    }

private:
    void OnCreate() override {
        DensitySlider = Object().Find<Slider>();
        DensitySlider->SetRange(QualityManager::FewestInStreet, QualityManager::MostInStreet);
        UpdteValue();
    }

    static inline Ref<Slider> DensitySlider;
};

}  // namespace game
