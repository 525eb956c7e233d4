/*
 * Keeps sprites ready for drawing. Pictures announced through Prepare are made ahead and stay
 * until a release finds them neither awaited nor on screen; other pictures and lines of text are
 * built when drawn and live in caches that EndFrame trims to a budget. SpriteOf stamps what it
 * hands out with the current frame, which shows what is in use. Sprites are made for one density,
 * so a new one replaces them all.
 */
#include "platform/desktop/SpriteStore.h"

#include <malloc.h>

#include <algorithm>

namespace quorvex {

namespace {

// In logical pixels, so that as much fits at one size of window as at another.
constexpr float tallestScreen = 1080 * 2400;
// That is 12,960,000 logical pixels, or about 52 MB at a density of 1 and a quarter of that at
// 0.5.
constexpr float pictureBudget = 5 * tallestScreen;
constexpr float lineBudget = tallestScreen;

// Alpha is left out, so that lines differing only in it share one cache entry while they fade.
int RgbOf(Colour colour) {
    return colour.r << 16 | colour.g << 8 | colour.b;
}

/// Memory fresh from the system takes longer to touch than a frame takes to draw. So all threads share one heap that
/// keeps large blocks, and each new texture moves into the bitmap that the last one freed.
void RecycleLargeBlocks() {
    // 32 MiB, well above the 10 MB of a bitmap of 1080 by 2400. The settings hold for the whole
    // process.
    constexpr int largeBlock = 32 << 20;
    mallopt(M_ARENA_MAX, 1);
    mallopt(M_MMAP_THRESHOLD, largeBlock);
    mallopt(M_TRIM_THRESHOLD, largeBlock);
}

} // namespace

SpriteStore::SpriteStore(std::filesystem::path artFolder, Font& font) : artFolder(std::move(artFolder)), font(font) {
    RecycleLargeBlocks();
}

const std::shared_ptr<const Artwork>& SpriteStore::ArtworkOf(const std::string& name) {
    auto& artwork = artworks[name];
    if (!artwork)
        artwork = std::make_shared<const Artwork>(artFolder / (name + ".svg"));
    return artwork;
}

void SpriteStore::Prepare(const Picture& picture) {
    // The first picture announced after a release opens a new round; those that follow join it.
    if (std::exchange(roundIsOver, false))
        ++round;

    auto found = announced.find(KeyOf(picture));
    if (found == announced.end()) {
        found = announced.emplace(KeyOf(picture), Announced{{Build(picture)}, picture}).first;
        found->second.sprite.MakeAhead(worker);
    }
    // Set for known pictures too, or the next release would take them for leftovers of an earlier
    // round.
    found->second.awaitedIn = round;
}

bool SpriteStore::IsPrepared() const {
    return std::ranges::all_of(announced, [](const auto& item) { return item.second.sprite.IsMade(); });
}

void SpriteStore::ReleaseUnused() {
    for (auto& [key, entry] : announced)
        if (entry.awaitedIn != round)
            entry.awaitedIn.reset();
    // The round is only marked as over, so a second release with no Prepare in between still
    // spares what is awaited.
    roundIsOver = true;

    DropWhatIsOffScreen();
    // The screen may still show what the game has just unloaded.
    releaseAfterFrame = true;
}

void SpriteStore::SetDensity(float value) {
    // SdlGraphics calls this for every frame, so an unchanged density must cost nothing.
    if (std::exchange(density, value) == value)
        return;

    pictures.TrimTo(0);
    lines.TrimTo(0);
    // Keys are in logical units and stay valid; only the sprites behind them are replaced.
    for (auto& [key, entry] : announced) {
        entry.sprite = Build(entry.picture);
        entry.sprite.MakeAhead(worker);
    }
}

Sprite& SpriteStore::SpriteOf(const Drawing& drawing) {
    const auto* picture = std::get_if<Picture>(&drawing.what);
    Entry& entry = picture ? EntryOf(*picture) : EntryOf(std::get<TextLine>(drawing.what), drawing.colour);
    entry.frame = frame;
    return entry.sprite;
}

void SpriteStore::EndFrame() {
    ++frame;
    if (std::exchange(releaseAfterFrame, false))
        DropWhatIsOffScreen();
    TrimCaches(pictureBudget, lineBudget);
}

std::size_t SpriteStore::PixelCount() const {
    std::size_t count = 0;
    const auto add = [&count](const Entry& entry) { count += entry.sprite.PixelCount(); };
    pictures.ForEach(add);
    lines.ForEach(add);
    for (const auto& [key, entry] : announced)
        add(entry);
    return count;
}

SpriteStore::PictureKey SpriteStore::KeyOf(const Picture& picture) {
    // Sizes of 99.6 and 100.2 both become 100 and share a sprite.
    return {picture.name, Snap(picture.size.x), Snap(picture.size.y), picture.border};
}

Sprite SpriteStore::Build(const Picture& picture) {
    // Snaps the logical length first, so that equal keys give equal sprites: at a density of 0.5,
    // 100.2 becomes 100 and then 50.
    const auto pixels = [this](float length) { return std::max(Snap(Snap(length) * double{density}), 1); };
    return {ArtworkOf(picture.name), {pixels(picture.size.x), pixels(picture.size.y)}, picture.border, density};
}

SpriteStore::Entry& SpriteStore::EntryOf(const Picture& picture) {
    const PictureKey key = KeyOf(picture);
    if (const auto found = announced.find(key); found != announced.end()) {
        // Being awaited protects a picture only until it is first drawn; from then on, being on
        // screen does.
        found->second.awaitedIn.reset();
        return found->second;
    }
    return pictures.Get(key, [&] {
        Sprite sprite = Build(picture);
        // The tiles out of view are likely to be dragged into it.
        if (sprite.IsTiled())
            sprite.MakeAhead(worker);
        return Entry{std::move(sprite)};
    });
}

SpriteStore::Entry& SpriteStore::EntryOf(const TextLine& line, Colour fill) {
    return lines.Get({line.text, line.size, line.outlineWidth, RgbOf(fill), RgbOf(line.outline)}, [&] {
        const Font::Style style{line.size * density, fill, line.outlineWidth * density, line.outline};
        return Entry{Sprite(font.Rasterise(line.text, style))};
    });
}

void SpriteStore::TrimCaches(float pictureRoom, float lineRoom) {
    const auto within = [this](float budget) {
        // The room shrinks with each entry visited, dropped ones included. With room for 100,
        // entries of 60, 50 and 30 leave 40, -10 and -40, so the last two go unless they are on
        // screen.
        return [this, room = budget * density * density](const Entry& entry) mutable {
            room -= static_cast<float>(entry.sprite.PixelCount());
            return room >= 0 || IsOnScreen(entry);
        };
    };
    pictures.Trim(within(pictureRoom));
    lines.Trim(within(lineRoom));
}

void SpriteStore::DropWhatIsOffScreen() {
    // Without any room, only what is on screen stays in the caches.
    TrimCaches(0, 0);
    std::erase_if(announced, [this](const auto& item) { return !IsOnScreen(item.second) && !item.second.awaitedIn; });
}

} // namespace quorvex
