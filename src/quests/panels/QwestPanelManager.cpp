/*
 * Fills a fixed set of rows with the active quests and lets a row mark or cancel its quest.
 * ReloadRecords ties rows to quests, then ReviewRecords chooses each background by the marked
 * quest.
 */
#include "quests/panels/QwestPanelManager.h"

#include "engine/gui/Graphic.h"
#include "quests/GameEventManager.h"
#include "quests/Qwest.h"

namespace game {

void QwestUIRecord::RecordClick() {
    GameEventManager& manager = *GameEventManager::Instance();
    if (!Qwest || !manager.TaskSelectionAvailable()) return;
    manager.MarkedQwest = Qwest;
    manager.RefreshQwestArrow();
}

void QwestUIRecord::CancelQwest() {
    if (Qwest) Qwest->Cancel();
}

void QwestPanelManager::OnPanelOpen() {
    // ReloadRecords uses the manager without a test, so the test is made here.
    if (GameEventManager::Instance()) ReloadRecords();
}

void QwestPanelManager::ReloadRecords() {
    const std::vector<Qwest*>& active = GameEventManager::Instance()->ActiveQwests;
    Records.front()->Object().SetOn(active.empty());
    for (size_t i = 1; i < Records.size(); ++i) {
        QwestUIRecord& record = *Records[i];
        // Row 0 is the notice, so row i shows quest i - 1. With two active quests, rows 1 and 2
        // are filled and row 3 is cleared and switched off.
        record.Qwest = i <= active.size() ? active[i - 1] : nullptr;
        record.Object().SetOn(record.Qwest != nullptr);
        if (record.Qwest) record.Object().FindBelow<Text>()->SetText(record.Qwest->GetQwestStatus());
    }
    ReviewRecords();
}

void QwestPanelManager::ReviewRecords() {
    const Qwest* marked = GameEventManager::Instance()->MarkedQwest;
    for (const Ref<QwestUIRecord>& record : Records) {
        if (record->Qwest)
            record->Object().Find<Image>()->Sprite = record->Qwest == marked ? markSprite : defaultSprite;
    }
}

}  // namespace game
