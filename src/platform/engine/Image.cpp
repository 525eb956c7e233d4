/*
 * Draws pictures over their objects' rectangles and can announce them to the graphics beforehand,
 * which `Preloader` does on its start for the images it finds below its object.
 */
#include "platform/engine/Image.h"

#include "platform/engine/Engine.h"

namespace quorvex {

void Image::Prepare() const {
    const float pixelsPerUnit = Engine::Current().scenes.ToScreen(Object()).scale;
    if (!picture.empty())
        Device().graphics.Prepare({picture, Object().LocalRect().size * pixelsPerUnit, border});
}

void Image::Draw(Canvas& canvas) const {
    if (!picture.empty() && canvas.IsInView())
        canvas.DrawPicture(picture, border, colour, opaque);
}

void Preloader::Start() {
    for (const Image* image : Object().GetInChildren<Image>())
        image->Prepare();
}

} // namespace quorvex
