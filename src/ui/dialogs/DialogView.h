#pragma once

#include "core/Guid.h"
#include "core/SoundManager.h"

#include <optional>

namespace quorvex {

/// The part that all dialogs share: the request on screen, which can be answered once.
template <class Message>
class DialogView : public Component {
protected:
    void Open(const Message& request) {
        message = request;
        open = true;
    }

    bool IsOpen() const { return open; }

    /// True the first time it is called for a request.
    bool Close() { return std::exchange(open, false); }

    /// The same, with the sound of a button.
    bool CloseWithClick() {
        if (open)
            Sounds().DefaultUISound();
        return Close();
    }

    Message message;

private:
    bool open = false;
};

} // namespace quorvex
