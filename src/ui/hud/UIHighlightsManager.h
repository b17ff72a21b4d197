#pragma once

#include "shop/screen/ShopElement.h"

namespace game {

/// The highlights that lead the player through the shop during a buy-an-item task.
class UIHighlightsManager : public Component {
public:
    static inline Ref<UIHighlightsManager> Instance;

    std::vector<Ref<SceneObject>> m_ShopButtons;  ///< the highlights on the buttons that open the shop
    Ref<SceneObject> m_ExitShopButton, m_BuyShopButton;
    Ref<SceneObject> m_DinamicHighLights;  ///< moves to the category or the entry to press next

    static bool InstanceExist() { return static_cast<bool>(Instance); }

    void ActivateShopButtonsHighlights(bool on) {
        for (const auto& highlight : m_ShopButtons) highlight->SetOn(on);
    }
    void ActivateExitShopButtonsHighlights(bool on) { m_ExitShopButton->SetOn(on); }
    void ActivateBuyShopButtonsHighlights(bool on) { m_BuyShopButton->SetOn(on); }
    void ActivateDinamicHighLight(bool on) { m_DinamicHighLights->SetOn(on); }
    void SetPositionDinamicHighLight(Vec3 position) { m_DinamicHighLights->SetPosition(position); }

    /// Leaves the shop only the item's category and those that sell money and bonuses. Empty shows them all again.
    void SetTargetItem(Ref<GameItem> item);

private:
    void OnCreate() override { Instance = this; }
    void OnFrame() override;

    ShopPlace target;
};

}  // namespace game
