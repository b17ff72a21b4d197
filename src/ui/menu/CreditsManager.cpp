/*
 * Feeds lines of text into a panel one at a time and moves them up until they have faded. Creation
 * completes the list, switching on restarts it from the top, and each frame adds a line when there
 * is room, then moves and fades those on show. Lines enter the deque at the back and leave at the
 * front.
 */
#include "ui/menu/CreditsManager.h"

namespace game {

void CreditsManager::OnCreate() {
    CreditsLines.insert(CreditsLines.end(), {" ", "Used music:"});
    CreditsLines.insert(CreditsLines.end(), MusicNames.begin(), MusicNames.end());
    CreditsLines.emplace_back(" ");
}

void CreditsManager::OnSwitchedOn() {
    currentLineIndex = 0;
    waitTimer = 0;
    AddNextLine();
}

void CreditsManager::OnSwitchedOff() {
    for (const auto& line : std::exchange(initedTexts, {})) {
        if (line) line->Object().Destroy();
    }
}

void CreditsManager::AddNextLine() {
    const Ref<Text> line = TextSample.Copy(CreditsPanel).Find<Text>();
    line->SetText(CreditsLines[currentLineIndex]);
    line->Frame().SetAnchoredPosition(StartTextPosition->AnchoredPosition());
    initedTexts.push_back(line);
    currentLineIndex = (currentLineIndex + 1) % CreditsLines.size();
    // Wrapping to the first line starts the pause; lines already on show keep moving through it.
    if (currentLineIndex == 0) waitTimer = WaitTimeAfterFinishedLines;
}

float CreditsManager::Travelled(const Text& line) const {
    return Distance(line.Frame().AnchoredPosition(), StartTextPosition->AnchoredPosition());
}

void CreditsManager::OnFrame() {
    constexpr float FaintestAlpha = 0.1f;
    if (waitTimer > 0) {
        waitTimer -= Time::Delta();
    } else if (initedTexts.empty() || Travelled(*initedTexts.back()) > TextSample->Frame().SizeDelta.y) {
        AddNextLine();
    }

    // Fading by the way made, not by the clock, keeps the lines in the panel at any frame rate.
    const float way = Distance(StartTextPosition->AnchoredPosition(), EndTextPosition->AnchoredPosition());
    for (const auto& line : initedTexts) {
        line->Frame().SetAnchoredPosition(line->Frame().AnchoredPosition() + Vec2(0, ScrollSpeed));
        line->Color.a = 1 - Travelled(*line) / way;
    }
    // The front line has travelled farthest, so it alone needs checking; over a way of 500 units
    // it goes once past 450.
    if (initedTexts.empty() || initedTexts.front()->Color.a >= FaintestAlpha) return;
    initedTexts.front()->Object().Destroy();
    initedTexts.pop_front();
}

}  // namespace game
