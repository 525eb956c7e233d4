#pragma once

#include "core/Guid.h"
#include "core/SceneManager.h"
#include "core/SoundManager.h"
#include "ui/animation/AnimationManager.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace quorvex {

/// The requests for one kind of dialog, shown one at a time.
///
/// Requests sit in numbered slots. A new one takes the slot that was freed last, and the lowest occupied slot is
/// shown next, so a request made while others wait may overtake them.
template <class Message>
class DialogQueue {
public:
    struct Kind {
        SceneObject& (*root)();
        void (*show)(const Message&);
        std::string_view window;
        AnimationManager::Operation playIn;
        AnimationManager::Operation playOut;
    };

    explicit DialogQueue(const Kind& kind) : kind(kind) {}

    /// Gives the message a fresh id, and shows it unless another is on screen.
    void Request(Message message) {
        do
            message.id = Guid::NewGuid();
        while (Find(message.id));

        const bool idle = freeSlots.size() == slots.size();
        if (freeSlots.empty()) {
            slots.emplace_back(message);
        } else {
            slots[freeSlots.back()] = message;
            freeSlots.pop_back();
        }
        if (idle) {
            Sounds().SelectSound();
            Display(message);
        }
    }

    /// Plays the dialog out, then runs the callback that the answer selects, then shows the next request.
    void Finish(Guid id, Action Message::*callback) {
        (Transitions().*kind.playOut)({.onEnd = [this, id, callback] {
            if (const std::optional<std::size_t> slot = Find(id)) {
                // The request keeps its slot meanwhile, so one made by the callback waits its turn.
                RunIfSet(Action((*slots[*slot]).*callback));
                slots[*slot].reset();
                freeSlots.push_back(*slot);
            }
            DisplayNext();
        }});
    }

private:
    std::optional<std::size_t> Find(Guid id) const {
        const auto found = std::ranges::find_if(slots, [id](const auto& slot) { return slot && slot->id == id; });
        return found == slots.end() ? std::nullopt : std::optional<std::size_t>(found - slots.begin());
    }

    void DisplayNext() {
        const auto next = std::ranges::find_if(slots, [](const auto& slot) { return slot.has_value(); });
        if (next != slots.end()) {
            Display(**next);
        } else {
            kind.root().SetActive(false);
            SceneManager::Instance().RemoveActiveWindow(kind.window);
        }
    }

    void Display(const Message& message) {
        kind.root().SetActive(true);
        kind.show(message);
        SceneManager::Instance().AddActiveWindow(kind.window);
        (Transitions().*kind.playIn)({});
    }

    Kind kind;
    std::vector<std::optional<Message>> slots;
    std::vector<std::size_t> freeSlots;
};

} // namespace quorvex
