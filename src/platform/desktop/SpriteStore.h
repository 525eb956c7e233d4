#pragma once

#include "platform/Graphics.h"
#include "platform/desktop/LruCache.h"
#include "platform/desktop/Sprite.h"
#include "platform/desktop/Worker.h"

#include <map>
#include <tuple>

namespace quorvex {

/// The sprites of the pictures and texts in use. Announced pictures stay until they are released; all else stays
/// within a budget.
class SpriteStore {
public:
    SpriteStore(std::filesystem::path artFolder, Font& font);

    const std::shared_ptr<const Artwork>& ArtworkOf(const std::string& name);

    void Prepare(const Picture& picture);
    /// Whether every announced picture has been rasterised.
    bool IsPrepared() const;
    void ReleaseUnused();

    /// A new density has everything rasterised again.
    void SetDensity(float value);
    /// Counts the sprite as on the screen in the frame under way.
    Sprite& SpriteOf(const Drawing& drawing);
    void EndFrame();

    /// Of all sprites together.
    std::size_t PixelCount() const;

private:
    /// Name, width, height and border, in whole logical pixels.
    using PictureKey = std::tuple<std::string, int, int, float>;
    /// Text, size, outline width, and the two colours.
    using LineKey = std::tuple<std::string, float, float, int, int>;

    struct Entry {
        Sprite sprite;
        /// The last frame that showed it.
        std::uint64_t frame = 0;
    };
    struct Announced : Entry {
        Picture picture;
        /// The round of announcements in which it is still to be drawn, if any.
        std::optional<int> awaitedIn;
    };

    static PictureKey KeyOf(const Picture& picture);
    Sprite Build(const Picture& picture);
    Entry& EntryOf(const Picture& picture);
    Entry& EntryOf(const TextLine& line, Colour fill);
    bool IsOnScreen(const Entry& entry) const { return entry.frame == frame - 1; }
    /// To so many logical pixels each, sparing what is on the screen.
    void TrimCaches(float pictureRoom, float lineRoom);
    void DropWhatIsOffScreen();

    std::filesystem::path artFolder;
    Font& font;
    float density = 1;

    std::map<std::string, std::shared_ptr<const Artwork>> artworks;
    std::map<PictureKey, Announced> announced;
    LruCache<PictureKey, Entry> pictures;
    LruCache<LineKey, Entry> lines;

    /// The frame under way. The count starts so that no new entry is taken for shown.
    std::uint64_t frame = 2;
    /// Announcements between two releases make one round, which takes the place of the round before.
    int round = 0;
    bool roundIsOver = false;
    bool releaseAfterFrame = false;

    Worker worker;
};

} // namespace quorvex
