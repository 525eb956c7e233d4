#pragma once

#include "platform/engine/Text.h"
#include "ui/animation/ScreenPanels.h"
#include "ui/dialogs/DialogView.h"
#include "ui/dialogs/NotificationManager.h"
#include "ui/screens/Screen.h"

namespace quorvex {

/// A notice with one button and a countdown that presses it.
class GenericOznamGO : public Screen<GenericOznamGO, AnimationsGenericOznamCont,
                                     DialogView<NotificationManager::GenericMessageContainer>> {
public:
    struct Widgets {
        Text& textOznamu;
        Text& textPopisCountera;
        Text& textCountera;
    };

    explicit GenericOznamGO(const Widgets& widgets) : widgets(widgets) {}

    void UkazGenericOznam(const NotificationManager::GenericMessageContainer& request);
    void Click();

private:
    Routine Odpocitavaj(int seconds);

    Widgets widgets;
    RoutineList rutiny;
};

/// A question that waits for a yes or a no.
class YesNoOznamGO
    : public Screen<YesNoOznamGO, AnimationsYesNoOznamCont, DialogView<NotificationManager::YesNoMessageContainer>> {
public:
    explicit YesNoOznamGO(Text& textOznamu) : textOznamu(textOznamu) {}

    void UkazYesNoOznam(const NotificationManager::YesNoMessageContainer& request);
    void ClickYes() { Answer(true); }
    void ClickNo() { Answer(false); }

private:
    void Answer(bool yes);

    Text& textOznamu;
};

/// Lets the back key close the notice.
class GenericOznamBack : public Component {
    void OnEnable() override;
    static void ZrusitGenericOznam();
};

/// Lets the back key answer no.
class YesNoOznamBack : public Component {
    void OnEnable() override;
    static void ZrusitGenericOznam();
};

} // namespace quorvex
