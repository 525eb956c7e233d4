#pragma once

#include "core/GV.h"
#include "platform/engine/Image.h"
#include "platform/engine/Widget.h"

namespace quorvex {

/// A button that greys out while what it offers cannot be had.
class OfferButton {
public:
    /// Every image on the button and below it greys with it.
    explicit OfferButton(Button& button) : button(&button) {
        for (Image* image : button.Object().GetInChildren<Image>())
            images.emplace_back(image, image->colour);
    }

    void SetAvailable(bool available) const {
        button->interactable = available;
        for (const auto& [image, ownColour] : images)
            image->colour = available ? ownColour : GV::SivaFarba;
    }

private:
    Button* button;
    std::vector<std::pair<Image*, Colour>> images;
};

} // namespace quorvex
