#pragma once

#include "core/GV.h"
#include "ui/dialogs/DialogQueue.h"

namespace quorvex {

/// The one way to put a modal dialog before the player. The four kinds queue independently of each other, and a
/// request's callback runs after its dialog has left the screen.
class NotificationManager : public Singleton<NotificationManager> {
public:
    using TypMeny = quorvex::TypMeny;

    struct GenericMessageContainer {
        Guid id;
        std::string text;
        Seconds time{};
        Action onFinished;
    };
    struct YesNoMessageContainer {
        Guid id;
        std::string text;
        Action onYes;
        Action onNo;
    };
    struct PlatbaMessageContainer {
        Guid id;
        std::string text;
        int cenaMena = 0;
        TypMeny mena = TypMeny::Coins;
        bool displayAdPayment = false;
        Action onSuccess;
        Action onFailure;
    };
    struct ExtendedPlatbaMessageContainer {
        Guid id;
        std::string nadpis;
        int odmenaSrdceReklama = 0;
        int odmenaMinceReklama = 0;
        Action onFinished;
    };

    NotificationManager();

    /// A notice that closes by itself after `time`, or after the usual time if that is zero.
    void ShowGenericMessageToUser(std::string text, Seconds time, Action onFinished);
    void ShowYesNoMessageToUser(std::string text, Action onYes, Action onNo = {});
    /// A price, which the dialog takes itself, or optionally an advert in its place.
    void ShowPlatbaMessageToUser(std::string text, TypMeny mena, int cenaMena, bool displayAdPayment, Action onSuccess,
                                 Action onFailure = {});
    /// The offer of adverts to a player whose lives ran out.
    void ShowExtendedPlatbaMessageToUser(std::string nadpis, int odmenaSrdceReklama, int odmenaMinceReklama,
                                         Action onFinished);

    /// The loading overlay. `onMiddle` runs once it covers the board.
    void StartLoading(Action onStart, Action onMiddle, Action onEnd);
    void StopLoading();

private:
    DialogQueue<GenericMessageContainer> genericMessageList;
    DialogQueue<YesNoMessageContainer> yesNoMessageList;
    DialogQueue<PlatbaMessageContainer> platbaMessageList;
    DialogQueue<ExtendedPlatbaMessageContainer> extendedPlatbaMessageList;
    Subscriptions answers;
};

} // namespace quorvex
