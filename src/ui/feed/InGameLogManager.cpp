/*
 * Queues messages as pooled text lines and shows them one at a time. Queue first removes lines
 * that the new one makes outdated; OnFrame then moves the front of `messageStack` to
 * `showedMessage` when the feed is in view and free. A line leaves when its routine has counted
 * out its time, when a newer one outdates it, or when the feed is full, each time through
 * RemoveMessageImmediate. FeedLine places each line by its order among its siblings.
 */
#include "ui/feed/InGameLogManager.h"

#include "core/pool/PoolManager.h"
#include "engine/Engine.h"
#include "engine/gui/Graphic.h"

namespace game {
namespace {

// `{0}` takes the message's specific string: "+{0}HP" with "25" reads "+25HP".
struct MessagePreset {
    const char* Format;
    engine::Color Color;
};

/// In the order of `MessageType`.
constexpr std::array<MessagePreset, 16> MessagePresets{{
    {"{0}$", {0.8f, 1, 0.8f}},
    {"+{0}HP", {1, 0.8f, 0.8f}},
    {"{0}", {0.7f, 0.4f, 0.7f}},
    {"{0} ammo", {0.8f, 0.8f, 0.8f}},
    {"{0}", {0.8f, 0.8f, 1}},
    {"'{0}' starting.", {1, 1, 0.8f}},
    {"'{0}' complete!", {1, 1, 0.8f}},
    {"'{0}' failed!", {1, 0, 0}},
    {"{0}", {1, 0.8f, 0.1f}},
    {"+{0} seconds", {1, 0.5f, 0.5f}},
    {"{0}", {0, 0.5f, 1}},
    {"+{0} enegry", {1, 0.5f, 1}},
    {"+{0} EXP", {0, 0.8f, 0}},
    {"+{0} Gems", {1, 1, 1}},
    {"+{0}", {1, 1, 1}},
    {"{0}$", {1, 0, 0}},
}};

}  // namespace

void InGameLogManager::RegisterNewMessage(MessageType messageType, std::string_view specificString) {
    // A type beyond the table or a format that fails throws; the message is then logged and
    // dropped, and the caller goes on.
    try {
        const MessagePreset& preset = MessagePresets.at(static_cast<int>(messageType));
        Queue(messageType, std::string(specificString), fmt::format(fmt::runtime(preset.Format), specificString));
    } catch (const std::exception& error) {
        Log::Error("The message \"{}\" cannot be shown: {}", specificString, error.what());
    }
}

// `text` is ready to show, while `subject` keeps the bare string, by which a quest's end finds its
// start.
void InGameLogManager::Queue(MessageType messageType, std::string subject, std::string text, bool carried) {
    DropOutdated(messageType, subject);
    const Ref<Text> line = PoolManager::Instance().GetFromPool(TextSample);
    // Stays off while it waits, so FeedLine doesn't count it as a newer row.
    line->Object().SetOn(false);
    line->Object().SetParent(InGameLogPanel, Keep::LocalPose);
    line->Object().SetLocalScale(Vec3(1));
    line->SetText(std::move(text));
    line->Color = MessagePresets.at(static_cast<int>(messageType)).Color;
    messageStack.push_back({line, messageType, std::move(subject), carried});
}

void InGameLogManager::DropOutdated(MessageType messageType, std::string_view subject) {
    const bool ends = messageType == MessageType::QuestFinished || messageType == MessageType::QuestFailed;
    const auto isOutdated = [&](MessageType type, std::string_view about) {
        // A new radio name replaces every earlier one, whatever its subject.
        if (messageType == MessageType::RadioName) return type == MessageType::RadioName;
        return ends && type == MessageType::QuestStart && about == subject;
    };
    for (auto waiting = messageStack.begin(); waiting != messageStack.end();) {
        if (!isOutdated(waiting->Type, waiting->Subject)) {
            ++waiting;
            continue;
        }
        PoolManager::Instance().ReturnToPool(waiting->Line);
        waiting = messageStack.erase(waiting);
    }
    // Collected first, because RemoveMessageImmediate erases from the list that this loop walks.
    std::vector<Ref<Text>> outdated;
    for (const ShowedMessage& showed : showedMessage) {
        if (isOutdated(showed.Type, showed.Subject)) outdated.push_back(showed.Line);
    }
    for (const Ref<Text>& line : outdated) RemoveMessageImmediate(line);
}

// Copies type, subject and text rather than the line object. Lines already on show are not
// carried.
void InGameLogManager::KeepWaitingLinesForNextScene() {
    for (const QueuedMessage& waiting : messageStack)
        carriedOver->push_back({waiting.Type, waiting.Subject, waiting.Line->GetText()});
}

void InGameLogManager::OnStart() {
    // The list is emptied before the loop, so a later start doesn't queue the same lines again.
    for (Waiting& waiting : std::exchange(*carriedOver, {}))
        Queue(waiting.Type, std::move(waiting.Subject), std::move(waiting.Text), true);
}

bool InGameLogManager::IsInView() const {
    return StartTextPosition->Object().IsOnInHierarchy();
}

void InGameLogManager::OnFrame() {
    if (!IsInView()) {
        inViewSince = Infinity;
        return;
    }
    // Keeps the first moment in view: Infinity becomes 12 at time 12 and stays 12 at 12.5. Hiding
    // the feed starts the count anew.
    inViewSince = std::min(inViewSince, Time::Now());
    if (CanShowNext()) ShowNext();
    // With a maximum of 5, the fifth line pushes one out in the same frame and four remain. The
    // test for empty protects front() should the maximum be 0.
    if (!showedMessage.empty() && std::ssize(showedMessage) >= MaxMessageCount)
        RemoveMessageImmediate(OldestToPushOut());
}

bool InGameLogManager::CanShowNext() const {
    if (messageStack.empty() || !LogFree()) return false;
    // Only the front is considered, so a line that has to wait also holds back those behind it.
    const QueuedMessage& next = messageStack.front();
    if (IsPutForward(next) && AnyLineForward()) return false;  // two would stand over each other
    return !next.Carried || Time::Now() >= inViewSince + CarriedLineDelay;
}

bool InGameLogManager::IsPutForward(const QueuedMessage& message) {
    return message.Carried && (message.Type == MessageType::NegativeMoney || message.Type == MessageType::QuestFailed);
}

bool InGameLogManager::AnyLineForward() const {
    return std::ranges::any_of(showedMessage, [](const ShowedMessage& showed) {
        const Ref<FeedLine> look = showed.Line->Object().Find<FeedLine>();
        return look && look->IsForward();
    });
}

void InGameLogManager::ShowNext() {
    const bool forward = IsPutForward(messageStack.front());
    auto [line, type, subject, carried] = std::move(messageStack.front());
    messageStack.pop_front();
    line->Frame().SetAnchoredPosition(StartTextPosition->AnchoredPosition());
    line->Object().SetOn(true);
    // Called even with 0, since a pooled line may still have the scale and width of its last use.
    if (const Ref<FeedLine> look = line->Object().Find<FeedLine>())
        look->PutForward(forward ? CarriedCostForwardTime : 0);
    const RoutineHandle removal = StartRoutine(RemoveLater(line, carried ? CarriedLineLifeTime : MessageLifeTime));
    showedMessage.push_back({line, type, std::move(subject), removal, carried});
    lastMessageShowedTime = Time::Now();
}

Ref<Text> InGameLogManager::OldestToPushOut() const {
    // Finds the oldest line that wasn't carried over; a carried one goes only when there is no
    // other.
    const auto own = std::ranges::find(showedMessage, false, &ShowedMessage::Carried);
    return (own != showedMessage.end() ? *own : showedMessage.front()).Line;
}

// Only the game time that the feed is in view counts, so that a line that a panel or a cutscene hides keeps what it
// has left of its time for when it shows again.
Routine InGameLogManager::RemoveLater(Ref<Text> line, float seconds) {
    float shown = 0;
    // Waits at least one frame, so that ShowNext has listed the line before its removal is looked
    // up, even with a lifetime of 0.
    do {
        co_await NextFrame();
        if (IsInView()) shown += Time::Delta();
    } while (shown < seconds);
    RemoveMessageImmediate(line);
}

void InGameLogManager::RemoveMessageImmediate(Ref<Text> line) {
    const auto showed = std::ranges::find(showedMessage, line, &ShowedMessage::Line);
    // A line that is no longer listed has been returned already and must not enter the pool twice.
    if (showed == showedMessage.end()) return;
    // Stopped before the erase, which destroys the handle. Otherwise the old routine could later
    // remove the same pooled line in its next use.
    StopRoutine(showed->Removal);
    showedMessage.erase(showed);
    PoolManager::Instance().ReturnToPool(line);
}

void FeedLine::PutForward(float seconds) {
    forwardLeft = seconds;
    glideFrom = 0;
    Object().SetLocalScale(Vec3(1));
    if (Reason) Reason->SetOn(seconds > 0);
    RectTransform& frame = *Object().Find<RectTransform>();
    // If the last use ended early, its saved width is put back before the next statement saves the
    // width again.
    if (restWidth > 0) frame.SizeDelta.x = std::exchange(restWidth, 0.f);
    if (seconds > 0) restWidth = frame.SizeDelta.x;
}

Vec2 FeedLine::Forward(float width) const {
    const SceneObject& feed = *Object().Parent();
    // The line and its reason, centred.
    const Vec2 middle = (App::ScreenSize() / 2.f - Vec2(feed.Position())) / feed.Scale().x;
    // The anchor is the left end, so half the enlarged width is taken off: at a scale of 2, a
    // width of 200 starts 200 left of the middle.
    return {middle.x - width * ForwardScale / 2, middle.y + ForwardRise};
}

// Runs in one of three states: held forward while `forwardLeft` is positive, gliding home while
// `glideFrom` is, and otherwise climbing to its row. The hold counts game time and so stops in a
// pause; the other two move in real time.
void FeedLine::OnLateFrame() {
    constexpr float RowsPerSecond = 8;
    const std::vector<SceneObject*>& lines = Object().Parent()->Children();
    const auto self = lines.begin() + Object().SiblingIndex();
    // Siblings after this one count as newer, and each that is on lifts it by a row: two of them
    // put it at 2 * RowHeight.
    const auto newer = std::count_if(self + 1, lines.end(), std::mem_fn(&SceneObject::IsOn));
    RectTransform& frame = *Object().Find<RectTransform>();
    const Ref<Text> text = Object().Find<Text>();
    const float words = text ? text->PreferredSize(Infinity).x : 0;
    float width = words;
    if (Reason && Reason->IsOn()) {
        RectTransform& reason = *Reason->Find<RectTransform>();
        reason.SetAnchoredPosition({width + RowHeight * 0.3f, 0});
        width += RowHeight * 0.3f + reason.Size().x;
    }
    const Vec2 now = frame.AnchoredPosition();
    const Vec2 row{0, newer * RowHeight};
    // Out of the feed it is only as wide as its words, so that it stands over no more of the view than they do.
    if (restWidth > 0) frame.SizeDelta.x = glideFrom > 0 || forwardLeft > 0 ? words + 2 : restWidth;
    if (forwardLeft > 0) {
        forwardLeft -= Time::Delta();
        frame.SetAnchoredPosition(Forward(width));
        Object().SetLocalScale(Vec3(ForwardScale));
        if (text) text->Color.a = 1;
        // The minimum keeps `glideFrom` positive even if the line is already at its row. At 0 the
        // glide would be skipped, and with it the return to normal scale and width.
        if (forwardLeft <= 0) glideFrom = std::max(Distance(Forward(width), row), 1e-3f);
        return;
    }
    if (glideFrom > 0) {
        const Vec2 at(MoveTowards(Vec3(now, 0), Vec3(row, 0), GlideSpeed * Time::RealDelta()));
        frame.SetAnchoredPosition(at);
        // Falls from 1 to 0 along the way, so a ForwardScale of 2 has shrunk to 1.5 at the halfway
        // point.
        const float left = Distance(at, row) / glideFrom;
        Object().SetLocalScale(Vec3(1 + (ForwardScale - 1) * left));
        if (left == 0) {
            glideFrom = 0;
            frame.SizeDelta.x = std::exchange(restWidth, 0.f);
        }
        return;
    }
    // A row takes an eighth of a second. The alpha below follows the height: 0 at one row under
    // the feed's origin, 0.5 at half a row, and 1 from the origin up.
    const float y = MoveTowards(now.y, row.y, RowsPerSecond * RowHeight * Time::RealDelta());
    frame.SetAnchoredPosition({now.x, y});
    // Lines come half a second apart, and each moves at the same speed towards a row of its own, so two never come
    // closer than a row.
    if (text) text->Color.a = Clamp01(1 + y / RowHeight);
}

}  // namespace game
