#pragma once

#include <deque>

#include "core/Game.h"

namespace engine {
class RectTransform;
class Text;
}  // namespace engine

namespace game {

enum class MessageType {
    Money,
    HealthPack,
    Item,
    Bullets,
    QuestItem,
    QuestStart,
    QuestFinished,
    QuestFailed,
    SitInCar,
    AddQuestTime,
    RadioName,
    Enegry,
    Experience,
    Gems,
    Collect,
    NegativeMoney,
};

/// The feed of short coloured lines. They queue up, and appear one by one while the feed is on the screen.
class InGameLogManager : public Component {
public:
    TemplateOf<Text> TextSample;
    Ref<SceneObject> InGameLogPanel;
    Ref<RectTransform> StartTextPosition;
    int MaxMessageCount = 4;       ///< the line that would make so many pushes the oldest out
    float StartedShowTime = 0.5f;  ///< seconds between two lines
    float MessageLifeTime = 4;     ///< seconds of play with the feed in view
    /// For a line from the last life: seconds of play that the feed has been in view before it comes, so that it
    /// does not arrive with the whole new picture, and the seconds that it then stays.
    float CarriedLineDelay = 1;
    float CarriedLineLifeTime = 12;
    /// Seconds of play that what the last life cost, and each job that it ended, stand first in the middle of the view,
    /// where the player looks, one after the other, before they take their rows: at the edge alone they were missed.
    float CarriedCostForwardTime = 4;

    static InGameLogManager& Instance() { return RequireInstance(instance, "InGameLogManager is not initialized"); }

    /// `specificString` is the amount or the name; the type adds the words around it and the colour.
    void RegisterNewMessage(MessageType messageType, std::string_view specificString);
    bool LogFree() const { return Time::Now() > lastMessageShowedTime + StartedShowTime; }
    void RemoveMessageImmediate(Ref<Text> line);
    /// Hands the lines that have not appeared yet to the feed of the scene loaded next, which shows them first, once
    /// that scene has been in view for a moment, and for longer than its own lines. A death's reload would otherwise
    /// lose what it costs, or show it as the player finds his way in the new picture.
    void KeepWaitingLinesForNextScene();

private:
    struct QueuedMessage {
        Ref<Text> Line;
        MessageType Type;
        std::string Subject;   ///< what the caller named
        bool Carried = false;  ///< over from the last scene
    };
    struct ShowedMessage {
        Ref<Text> Line;
        MessageType Type;
        std::string Subject;
        RoutineHandle Removal;
        bool Carried = false;
    };
    struct Waiting {
        MessageType Type;
        std::string Subject, Text;
    };

    void OnCreate() override { instance = this; }
    void OnStart() override;
    void OnFrame() override;
    bool IsInView() const;
    void Queue(MessageType messageType, std::string subject, std::string text, bool carried = false);
    bool CanShowNext() const;
    /// What the last life cost, or a job that it ended.
    static bool IsPutForward(const QueuedMessage& message);
    bool AnyLineForward() const;
    void ShowNext();
    /// The oldest line, but one from the last scene only when all are.
    Ref<Text> OldestToPushOut() const;
    Routine RemoveLater(Ref<Text> line, float seconds);
    /// Takes away the lines, waiting or shown, that a new one makes out of date: a station's name once the radio is
    /// tuned to another, and a quest's start once it is over. One that a panel or a dialog hid would come back after
    /// it, and tell of a quest starting above the line that tells of its end.
    void DropOutdated(MessageType messageType, std::string_view subject);

    static inline Ref<InGameLogManager> instance;
    static inline PerRun<std::vector<Waiting>> carriedOver;

    float lastMessageShowedTime = -Infinity;
    float inViewSince = Infinity;  ///< game time; infinite while the feed is hidden
    std::deque<QueuedMessage> messageStack;
    std::vector<ShowedMessage> showedMessage;
};

/// On a line of the feed: glides it up from where it appears, a row below the feed, into its row, fading in, and on
/// up as newer lines arrive below it. It keeps its full size all the while, so that it can be read in any frame
/// however slow, and it never reaches into the row of another line. A line put forward stands larger in the middle of
/// the screen first, with `Reason` beside it, and then glides down into its row, where `Reason` stays with it.
class FeedLine : public Component {
public:
    float RowHeight = 44;
    float ForwardRise = 130;  ///< units above the middle of the screen
    float ForwardScale = 1.8f;
    float GlideSpeed = 2400;  ///< units a second, from the middle to its row
    Ref<SceneObject> Reason;  ///< a picture, anchored at the line's left

    /// For so many seconds of play in view; 0 for a line that only takes its row.
    void PutForward(float seconds);
    /// Until it is back in its row.
    bool IsForward() const { return forwardLeft > 0 || glideFrom > 0; }

private:
    void OnLateFrame() override;
    Vec2 Forward(float width) const;

    float forwardLeft = 0;
    float glideFrom = 0;  ///< the distance that the glide to its row set off from; 0 once in its row
    float restWidth = 0;  ///< its width in its row, while it is put forward or on its way back
};

}  // namespace game
