// What a machine can tell of the assets. Every language that is found in them is held to the same standard.

#include "core/JsonAsset.h"
#include "core/RemoteConfigManager.h"
#include "core/SoundManager.h"
#include "gameplay/screens/BonusGO.h"
#include "gameplay/screens/TravelGO.h"
#include "platform/Unicode.h"
#include "platform/desktop/Files.h"
#include "platform/desktop/SdlGraphics.h"
#include "platform/desktop/SoundBank.h"
#include "services/achievements/AchievementsData.h"
#include "support/Player.h"

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <regex>

namespace quorvex {
namespace {

using nlohmann::json;
using std::filesystem::path;
using namespace testing;

// These are both the folder names under questions/<language> and the prefixes in StringsByField,
// so the patterns in the tests below have to spell them the same way.
constexpr std::array kinds{"basic", "bonus-choice", "bonus-true-false", "bonus-pairs", "travel"};

// A file that is not valid JSON makes the parser throw, which fails the test that asked for it.
json Read(const path& asset) {
    return json::parse(ReadAsset(ShippedAssets() / asset));
}

/// The names of the text files, which are also those of the question folders.
std::vector<std::string> Languages() {
    std::vector<std::string> names;
    // The stem drops the folder and the extension, so "texts/en.json" gives "en".
    for (const path& file : ListAssets(ShippedAssets() / "texts", ".json"))
        names.push_back(file.stem());
    return names;
}

json TextsIn(const std::string& language) {
    return Read("texts/" + language + ".json");
}

/// The entries of one kind, from all of its files. A language may have texts and no questions.
std::vector<json> Entries(const std::string& language, const std::string& kind) {
    std::vector<json> entries;
    // Without a question folder the result is empty and not an error. Once the folder exists, each
    // file found has to hold an "otazky" list, or at() throws.
    if (const path set = ShippedAssets() / "questions" / language; exists(set))
        for (const path& file : ListAssets(set / kind, ".json"))
            std::ranges::move(Read(file).at("otazky"), std::back_inserter(entries));
    return entries;
}

std::vector<std::string> LanguagesWithQuestions() {
    std::vector<std::string> names = Languages();
    std::erase_if(names, [](const std::string& name) { return !exists(ShippedAssets() / "questions" / name); });
    return names;
}

/// Every string of a language, under the name of its field: "tutBonus1", "dlheTexty", or "basic/ans1" for a question.
std::map<std::string, std::vector<std::string>> StringsByField(const std::string& language) {
    std::map<std::string, std::vector<std::string>> strings;
    // A lambda cannot call itself by name, so it is handed to itself as the first argument.
    const auto collect = [&strings](const auto& self, const json& value, const std::string& prefix,
                                    const std::string& field) -> void {
        // Items of a list keep the field of the list, while members of an object bring their own
        // key. So {"dlheTexty": ["a", "b"]} puts both strings under "dlheTexty", and an object
        // inside a list files its strings under its own keys. Numbers, booleans and nulls are
        // passed over.
        if (value.is_string())
            strings[prefix + field].push_back(value);
        else if (value.is_structured())
            for (const auto& [key, item] : value.items())
                self(self, item, prefix, value.is_object() ? key : field);
    };
    // Texts go in without a prefix and questions with one, so a slash in a field's name tells the
    // two apart.
    collect(collect, TextsIn(language), "", "");
    for (const std::string kind : kinds)
        for (const json& entry : Entries(language, kind))
            collect(collect, entry, kind + '/', "");
    return strings;
}

/// One field of every entry in a list.
template <class Value>
std::vector<Value> Column(const auto& entries, const char* field) {
    // Throws if a single entry lacks the field, so a gap in the data fails the test instead of
    // shortening the list.
    std::vector<Value> values;
    for (const json& entry : entries)
        values.push_back(entry.at(field).get<Value>());
    return values;
}

// The list that the question files and the board are measured against in the tests below.
std::vector<int> BonusLevels() {
    return Column<int>(Read("levels/bonus-levels.json").at("nastavenia"), "level_id");
}

bool Matches(const std::string& field, const char* pattern) {
    return std::regex_match(field, std::regex(pattern));
}

/// Tells of anything that it is given twice, in whatever case.
class Duplicates {
public:
    void Add(const json& value) {
        // The value is compared as JSON text in upper case, so "Paris" and "PARIS" are the same,
        // while the number 1 and the string "1" differ by their quotes. A repeat is reported and
        // the test goes on.
        EXPECT_TRUE(seen.insert(unicode::ToUpper(value.dump())).second) << value << " is there twice";
    }

private:
    std::set<std::string> seen;
};

// Only English is counted here. The next test holds the other languages to the English outline,
// which carries these counts over to them.
TEST(Shipped, QuestionsLastTheWholeGameAndFillEveryBonusLevel) {
    EXPECT_THAT(Entries("en", "basic").size(), Ge(800));
    EXPECT_THAT(Entries("en", "travel").size(), Ge(18));

    for (const auto& [kind, each] : {std::pair{"bonus-choice", GV::PocetSpecialMoznostiOtazok},
                                     {"bonus-true-false", GV::PocetSpecialTfOtazok},
                                     {"bonus-pairs", GV::PocetSpecialPexesoOtazok}}) {
        // Comparing whole maps catches a level with too few or too many questions, a level with
        // none, which has no key in found, and questions for a level that does not exist.
        std::map<int, int> wanted, found;
        for (const int level : BonusLevels())
            wanted[level] = each;
        for (const int level : Column<int>(Entries("en", kind), "level_id"))
            ++found[level];
        EXPECT_THAT(found, ContainerEq(wanted)) << kind;
    }

    std::map<int, int> truths;
    for (const json& statement : Entries("en", "bonus-true-false")) {
        EXPECT_THAT(statement.at("ans"), AnyOf("T", "F")) << statement;
        // Adding 0 for a false statement still creates the level's entry. A level with nothing but
        // false statements is therefore counted as 0 and fails the range below, instead of going
        // unnoticed.
        truths[statement.at("level_id")] += statement.at("ans") == "T" ? 1 : 0;
    }
    for (const auto& [level, count] : truths)
        EXPECT_THAT(count, AllOf(Ge(8), Le(12))) << "true statements of level " << level;
}

TEST(Shipped, LanguagesAgreeInIdsLevelsAndTruthValues) {
    EXPECT_THAT(LanguagesWithQuestions(), IsSupersetOf({"en", "sk"}));

    // Boils each entry down to a line such as "id 7 level 3 T", with 0 or nothing for a field it
    // lacks. Being a set, the outline ignores the order of entries and files, and it would also
    // hide a repeated line; the ids are checked for repeats in the next test.
    const auto outline = [](const std::vector<json>& entries) {
        std::set<std::string> lines;
        for (const json& entry : entries)
            lines.insert(fmt::format("id {} level {} {}", entry.value("id", 0), entry.value("level_id", 0),
                                     entry.value("ans", "")));
        return lines;
    };
    // English is among these and is compared with itself, which costs a little time and cannot
    // fail.
    for (const std::string& language : LanguagesWithQuestions())
        for (const char* kind : kinds)
            EXPECT_THAT(outline(Entries(language, kind)), ContainerEq(outline(Entries("en", kind))))
                << language << '/' << kind;
}

TEST(Shipped, NoIdQuestionAnswerOrCardComesTwice) {
    for (const std::string& language : Languages()) {
        // Each Duplicates lives as long as its rule reaches: a question may not come back anywhere
        // in its language, an id not within its kind, a card not within its level, and an answer
        // not within its own entry. The same answer may well serve two questions.
        Duplicates questions;
        for (const std::string kind : kinds) {
            SCOPED_TRACE(fmt::format("{}/{}", language, kind));
            Duplicates ids;
            std::map<int, Duplicates> cardsOfLevel;
            for (const json& entry : Entries(language, kind)) {
                ids.Add(entry.at("id"));
                Duplicates answers;
                for (const auto& [field, text] : entry.items()) {
                    // Fields are told apart by their names alone, so "question1" and "question2"
                    // of one entry are held against each other as well.
                    if (field.starts_with("question"))
                        questions.Add(text);
                    else if (field.starts_with("ans"))
                        answers.Add(text);
                    else if (field.ends_with("_part"))
                        cardsOfLevel[entry.at("level_id")].Add(text);
                }
            }
        }
    }
}

TEST(Shipped, TextsAreTidyAndShortEnoughToReadAgainstTheClock) {
    constexpr auto limits = std::to_array<std::pair<const char*, std::size_t>>({{".*/question.?", 110},
                                                                                {"travel/ans.", GV::TravelAnswerSlots},
                                                                                {".*/ans.", 32},
                                                                                {".*_part", 24},
                                                                                {".*", 200}});

    for (const std::string& language : Languages()) {
        for (const auto& [field, texts] : StringsByField(language)) {
            const auto limit =
                std::ranges::find_if(limits, [&name = field](auto each) { return Matches(name, each.first); });
            for (const std::string& text : texts) {
                // Counts characters and not bytes; "č" takes two bytes in UTF-8 but only one place
                // on the screen.
                const std::size_t length = unicode::Decode(text).size();
                EXPECT_TRUE(length > 0 && length <= limit->second)
                    << language << ' ' << field << " needs 1 to " << limit->second << " characters: " << text;
                // Trim shows a blank at either end, and the search shows a double one in between.
                EXPECT_TRUE(text == unicode::Trim(text) && text.find("  ") == text.npos)
                    << language << ' ' << field << " has a stray blank: " << text;
            }
        }
    }
}

TEST(Shipped, EveryAchievementResultAndReminderHasItsTexts) {
    // The numbers 0 to 72 are cast to the enum, so an achievement added after the last is looked
    // for only once this count is raised. The whole-game test accounts for the same 73: 50 small
    // ones, 9 for travel and 14 holidays.
    constexpr int achievements = 73;
    for (const std::string& language : Languages()) {
        SCOPED_TRACE(language);
        // Not const, because operator[] is used on it: a language without the field gets an empty
        // list and a count of 0, which fails with a message instead of an exception.
        auto strings = StringsByField(language);
        for (int number = 0; number < achievements; ++number) {
            const auto achievement = static_cast<AchievementsData::AvailableAchievements>(number);
            // FromMemberName turns each listed name into its enum value before the comparison.
            // Exactly one may match, so a missing entry and a doubled one both fail.
            EXPECT_EQ(std::ranges::count(strings["achievement"], achievement, AchievementsData::FromMemberName), 1)
                << AchievementsData::GetAchievementConstatFromEnum(achievement);
        }
        Duplicates names;
        for (const std::string& name : strings["achievementName"])
            names.Add(name);

        const json texts = TextsIn(language);
        // A field asks four questions, so each outcome from 0 to 4 needs its entry. Further
        // entries are allowed.
        EXPECT_THAT(Column<int>(texts.at("basicQuestionSumarneTexty"), "pocetUspesnychOdpovedi"),
                    IsSupersetOf({0, 1, 2, 3, 4}));
        EXPECT_THAT(Column<int>(texts.at("specialMinihraSumarneTexty"), "pocetZiskanychHviezdiciek"),
                    IsSupersetOf({0, 1, 2, 3, 4, 5}));
        for (const std::string list : {"first", "second", "third"})
            EXPECT_FALSE(texts.at(list + "NoActivityReminderNotifikacie").empty()) << list;

        const std::string alphabet = texts.at("abeceda");
        EXPECT_EQ(alphabet, unicode::ToUpper(alphabet));
    }
}

// The game fills each "{0}", "{1}" ... of a text, so a translation that loses one loses what it stands for.
TEST(Shipped, EveryLanguageKeepsTheEnglishPlaceholders) {
    // Gives the different sets of placeholders found among a field's texts. "{1} of {0}" and "{0}
    // of {1}" count as equal, since word order changes between languages, but a placeholder used
    // twice has to stay used twice. If one of several texts loses its "{0}", an empty set joins
    // the others and the comparison fails.
    const auto placeholders = [](const std::vector<std::string>& texts) {
        static const std::regex placeholder(R"(\{\d+\})");
        // A field's texts may be drawn one at a time, so each keeps all of them.
        std::set<std::multiset<std::string>> kinds;
        for (const std::string& text : texts)
            kinds.insert({std::sregex_token_iterator(text.begin(), text.end(), placeholder), {}});
        return kinds;
    };
    // A field that English lacks is compared with itself below and passes, so this test does not
    // demand the same fields of every language.
    const auto english = StringsByField("en");
    for (const std::string& language : Languages())
        for (const auto& [field, texts] : StringsByField(language))
            EXPECT_EQ(placeholders(texts), placeholders(english.contains(field) ? english.at(field) : texts))
                << language << ' ' << field;
}

// A summary draws its title and its longer text apart, so no longer text may open by saying its title again.
TEST(Shipped, NoResultTextOpensWithTheWordsOfATitleItCanBeDrawnWith) {
    // Closing punctuation is dropped, so the title "Great!" is also recognised in "Great, you did
    // it". The cast is needed because std::ispunct is undefined for negative values, which the
    // bytes of accented letters can be. A title of nothing but punctuation would come out empty,
    // and every text opens with an empty one.
    const auto words = [](std::string title) {
        while (!title.empty() && std::ispunct(static_cast<unsigned char>(title.back())))
            title.pop_back();
        return unicode::ToUpper(title);
    };
    // Each title is held against each longer text of the same result entry, and not against those
    // of other entries.
    for (const std::string& language : Languages()) {
        const json texts = TextsIn(language);
        for (const char* list : {"basicQuestionSumarneTexty", "specialMinihraSumarneTexty"})
            for (const json& result : texts.at(list))
                for (const std::string title : result.at("kratkeTexty"))
                    for (const std::string text : result.at("dlheTexty"))
                        EXPECT_FALSE(unicode::ToUpper(text).starts_with(words(title)))
                            << language << ' ' << list << ": \"" << text << "\" under \"" << title << '"';
    }
}

TEST(Shipped, TheFontHasEveryCharacterAlsoInUpperCase) {
    const SdlGraphics graphics(ShippedAssets(), {540, 960});
    for (const std::string& language : Languages()) {
        // A character goes to the font only when it is first met in a language, so one that is
        // missing is reported once, with the first text that needs it.
        std::set<char32_t> seen;
        for (const auto& [field, texts] : StringsByField(language)) {
            // Questions are shown as written, and the letters of a travel answer are in the alphabet.
            const bool asWritten = field.find('/') != field.npos;
            for (const std::string& text : texts)
                for (const char32_t character : unicode::Decode(asWritten ? text : text + unicode::ToUpper(text)))
                    EXPECT_TRUE(!seen.insert(character).second || graphics.HasGlyph(character))
                        << language << ' ' << field << " needs " << unicode::Encode(character) << ": " << text;
        }
    }
}

TEST(Shipped, TheBoardAndTheLevelSettingsNameTheSameBonusLevels) {
    std::map<int, std::vector<int>> onTheBoard, inTheSettings;
    std::vector<int> levels;
    // The parsed file is named in the loop's own initialiser to keep it alive. With
    // Read(...).at("blocks") as the range, the document could be destroyed before the first block
    // is looked at.
    for (const json board = Read("levels/board.json"); const json& block : board.at("blocks"))
        onTheBoard[block.at("block")] = Column<int>(block.at("bonuses"), "level_id");
    for (const json blocks = Read("levels/blocks.json"); const json& block : blocks.at("nastavenia")) {
        inTheSettings[block.at("trojlevel_id")] = block.at("level_ids").get<std::vector<int>>();
        std::ranges::copy(block.at("level_ids"), std::back_inserter(levels));
    }
    // The lists are compared in order too: a block whose levels are the same but stand in another
    // sequence fails.
    EXPECT_THAT(onTheBoard, ContainerEq(inTheSettings));
    // Order does not count here, but number does, so a level placed in two blocks fails as surely
    // as one placed in none.
    EXPECT_THAT(levels, UnorderedElementsAreArray(BonusLevels()));
}

// Gathers picture names from the texts and from the running scenes, then opens each file. A
// picture that appears only in a state not visited here is not checked.
TEST(Shipped, EveryPictureIsThereAndUsesNothingThatTheReaderSkips) {
    std::set<std::string> named;
    for (const std::string& language : Languages())
        named.insert(TextsIn(language).at("vlajka").get<std::string>());

    Player player;
    // May be called again and again, since names already in the set change nothing.
    const auto look = [&named] {
        for (const SceneObject* root : eyes::SceneRoots())
            for (const Image* image : root->GetInChildren<Image>())
                named.insert(image->picture);
    };
    // One win short of the block's end, for each block in turn, so that pictures belonging to one
    // block only are collected as well.
    for (const int block : Column<int>(Read("levels/board.json").at("blocks"), "block")) {
        player.StartWithFieldsWon(block * GV::PocetBasicPolicokVLeveli - 1);
        look();
    }
    player.Tap("menu/settings");
    // Switching the music changes the state of the settings screen, so a picture that stands for
    // the other state is picked up by the look that follows.
    player.Tap("settingsScreen/music");
    look();
    named.erase("");

    SdlGraphics graphics(ShippedAssets(), {540, 960});
    for (const std::string& picture : named) {
        // An assertion and not an expectation: if the picture cannot be read, the test stops here
        // with its message instead of going on to search the file.
        ASSERT_NO_THROW(graphics.NaturalSize(picture));
        const std::string svg = ReadAsset(ShippedAssets() / "art" / (picture + ".svg"));
        // The names are left open at the end, so an element is found whether attributes or a
        // bracket follow. "<text" finds "<textPath" as well.
        for (const char* element : {"<use", "<text", "<image", "<clipPath", "<mask", "<filter"})
            EXPECT_EQ(svg.find(element), svg.npos) << picture << " holds " << element;
    }
}

// Makes the game post its sounds to the device, which keeps a list of them, and then looks each
// one up in events.json.
TEST(Shipped, EverySoundThatTheGameAsksForIsThere) {
    Player player;
    auto& remote = player.device.remoteSettings.values;
    remote[RemoteConfigData::SLSoundMattersABRunningString] = true;
    for (const std::string group : {"A", "B"}) {
        remote[RemoteConfigData::SLSoundMattersABGroupString] = group;
        // Started anew for each group, after the setting is in place, so that the sounds are asked
        // for under "A" and then under "B".
        player.Start();
        using S = SoundManager;
        for (const auto sound :
             {&S::DefaultUISound, &S::SelectSound, &S::HeartSound, &S::CoinsSound, &S::MoneySound, &S::AdSound,
              &S::CommercialBeforeSound, &S::CommercialAfterSound, &S::LostButPositiveSound, &S::RightButtonSound,
              &S::WrongButtonSound, &S::SpecialAbilitySound, &S::StopBGMusic, &S::StopBonusAmbient})
            (Sounds().*sound)();
    }
    for (const int level : BonusLevels())
        Sounds().StartBonusAmbient(level);
    // A lost field changes the tune.
    player.OpenField(1);
    player.Answer({Wrong, Wrong, Right, Right});

    // The posted list holds plain event names and also switches written as group=value, so both
    // forms go into the known names.
    const SoundBank bank = SoundBank::Load(ShippedAssets() / "audio/events.json");
    std::set<std::string> known;
    for (const auto& [name, event] : bank.events)
        known.insert(name);
    for (const auto& [name, loop] : bank.loops)
        for (const auto& [value, file] : loop.files)
            known.insert(loop.switchGroup + '=' + value);
    // Copied into a set first, so a sound that was posted many times is reported once.
    for (const std::string& sound : std::set(player.device.audio.posted.begin(), player.device.audio.posted.end()))
        EXPECT_TRUE(known.contains(sound)) << sound << " is not in events.json";
}

/// The real scenes with the real font, on a screen of a given height.
class ShippedOnScreen : public TestWithParam<int> {
protected:
    // The graphics have to be handed over before the start, which builds the scenes that are
    // measured.
    void SetUp() override {
        player.realGraphics = &graphics;
        player.Start();
    }

    /// Follows a path as the eyes do, but into hidden objects too.
    static SceneObject* Search(SceneObject& object, std::string_view path) {
        // A name on the path may be any number of levels below the one before it. For
        // "shop/entrance/name", the object "shop" strips its own part, and the rest is passed down
        // unchanged until an "entrance" strips the next; the first "name" under it is the result.
        // The path is passed by value, so what one branch strips does not affect its siblings.
        if (object.name == path)
            return &object;
        if (path.starts_with(object.name + '/'))
            path.remove_prefix(object.name.size() + 1);
        for (const auto& child : object.Children())
            if (SceneObject* found = Search(*child, path))
                return found;
        return nullptr;
    }

    // Throws instead of returning null, so a renamed object fails the test with its path in the
    // message.
    static SceneObject& ObjectAt(const std::string& path) {
        if (SceneObject* found = Search(eyes::Find("main"), path))
            return *found;
        throw std::runtime_error("the main scene has no " + path);
    }

    static const Text& TextAt(const std::string& path) { return *ObjectAt(path).GetInChildren<Text>().at(0); }

    // Declared before the player, who keeps a pointer to it, so it is also destroyed after the
    // player. The size is half the screen's: 540 by 960 for the parameter 1920, and 540 by 1200
    // for 2400.
    SdlGraphics graphics{ShippedAssets(), {540, GetParam() / 2}};
    Player player;
};

INSTANTIATE_TEST_SUITE_P(Height, ShippedOnScreen, Values(1920, 2400), PrintToStringParamName());

TEST_P(ShippedOnScreen, EveryTextFitsItsWidget) {
    enum Case { AsWritten, Upper };
    // Tells where strings of a field appear and in what form. An empty widget list means that the
    // field is known but has nothing to be measured against.
    struct Use {
        const char* fields;
        std::vector<std::string> widgets;
        Case lettering = AsWritten;
        // What the widget shows after the text itself. It takes up room too, so it is measured
        // along with it.
        const char* followedBy = "";
    };
    // The first row that matches a field counts.
    const std::vector<Use> uses{
        {"(basic|bonus-choice)/question", {"choice/question"}},
        {"(basic|bonus-choice)/ans.", {"choice/answer0"}},
        {"bonus-true-false/question", {"trueFalse/question"}},
        {"bonus-pairs/.*_part", {"memory/card0"}},
        {"travel/question.", {"letters/question"}},
        {"kratkeTexty", {"fieldResult/title", "bonusResult/title"}},
        {"dlheTexty", {"fieldResult/encouragement", "bonusResult/encouragement"}},
        {"achievementName", {"achievements/name", "achievementNotice/name"}},
        {"achievementDescription", {"achievements/description", "achievementNotice/description"}},
        {"nastavenia.*", {"settingsScreen/caption"}, Upper},
        {"sumarLevelu(Hotovo|Hraj|Takmer)", {"blockSummary/title"}, Upper},
        {"sumarLevelu(Pokracovat|Hrat|Navrat)", {"blockSummary/action"}, Upper},
        {"bonusNazovText", {"bonus/title"}, Upper},
        {"bonusPreskocitText", {"bonus/skip"}, Upper},
        {"bonus.*PlatbaOznam", {"payment/message"}, Upper},
        {"obchodObchod", {"shop/title"}, Upper},
        {"obchodUniverzita", {"shop/entrance/name"}, Upper},
        {"obchodUniverzitaVstupit", {"shop/enter"}, Upper},
        {"obchodMaxZivoty", {"shop/lifeSlot/reward"}, Upper, "   +1"},
        {"extendedPlatbaNadpis", {"outOfLives/title"}, Upper},
        {"oznamPokracovat", {"notice/continue/caption"}, Upper},
        {"reklamaSaNacitavaOznam|vycerpaneReklamyNaDanyDenOznam",
         {"shop/advertStatus", "payment/advertStatus", "outOfLives/advertStatus", "fieldResult/advertStatus"},
         Upper},
        {"tutUvitanie2|tutNastaveniaReset1|.*Hlaska|gameServicesLoginOznam|ziadneZivotyGameplayOznam",
         {"yesNo/message"}},
        {"tut.*|noNetOznam", {"notice/message"}},
        // Set letter by letter, shown by the system, or no text for the player.
        {"travel/ans.|abeceda", {}},
        {"notifikacia.*|nadpis|obsah", {}},
        {"bonus-true-false/ans|achievement|jazyk|vlajka|kod|kodJazyka|langCode|key|val", {}},
    };

    for (const std::string& language : Languages()) {
        for (const auto& [field, texts] : StringsByField(language)) {
            // The order of the rows counts: "tutNastaveniaReset1" has to meet the yes-or-no row
            // before "tut.*" would send it to the notice.
            const auto use =
                std::ranges::find_if(uses, [&name = field](const Use& each) { return Matches(name, each.fields); });
            // A new field in the texts stops the test until it is given a row above. It has to be
            // an assertion, since the row is dereferenced next.
            ASSERT_TRUE(use != uses.end()) << "this test does not know where " << field << " is shown";
            for (const std::string& path : use->widgets) {
                const Text& widget = TextAt(path);
                for (const std::string& written : texts) {
                    const std::string lettered = use->lettering == Upper ? unicode::ToUpper(written) : written;
                    // This one text is measured as UnlockOffer completes it, since the bare string
                    // is not all that has to fit.
                    const std::string text =
                        field == "bonusOdomknutiePlatbaOznam" ? BonusGO::UnlockOffer(lettered) : lettered;
                    EXPECT_TRUE(widget.Fits(text + use->followedBy))
                        << language << ' ' << field << " is too big for " << path << ": " << text;
                }
            }
        }
    }
}

TEST_P(ShippedOnScreen, EveryTravelAnswerFitsItsSlotsAndEveryLetterATile) {
    const SceneObject& panel = ObjectAt("letters/answer");
    // One tile stands for all of them, and each letter of the alphabet is tried on it.
    const Text& tile = TextAt("letters/tile0");
    for (const std::string& language : Languages()) {
        for (const char32_t letter : unicode::Decode(TextsIn(language).at("abeceda").get<std::string>()))
            EXPECT_TRUE(tile.Fits(unicode::Encode(letter))) << unicode::Encode(letter);

        for (const json& place : Entries(language, "travel")) {
            for (const char* field : {"ans1", "ans2", "ans3", "ans4"}) {
                const std::string answer = place.at(field);
                // Lays the answer out in its slots without opening a puzzle. The question is of no
                // interest here and is left blank.
                TravelGO::Instance().PrepareQuestion("", answer);
                const Rect room = player.TheEngine().scenes.ScreenRect(panel);
                for (const Text* letter : panel.GetInChildren<Text>()) {
                    const SceneObject& slot = *letter->Object().Parent();
                    const Rect taken = player.TheEngine().scenes.ScreenRect(slot);
                    // Slots that are not active are passed over, since a short answer leaves some
                    // unused. Of the others, the letter has to fit its widget, and two opposite
                    // corners have to lie in the panel, which puts the whole slot inside.
                    EXPECT_TRUE(!slot.IsActive() ||
                                (letter->Fits(letter->text) && room.Contains(taken.min) && room.Contains(taken.Max())))
                        << slot.name << " of " << answer;
                }
            }
        }
    }
}

TEST_P(ShippedOnScreen, EveryButtonAndBoardPieceIsBigEnoughForAFinger) {
    const auto measure = [this](const auto& targets) {
        for (const Widget* target : targets) {
            const SceneObject& object = target->Object();
            // Sizes are compared after scaling to the screen: a local size of 100 by 80 at scale 2
            // is 200 by 160 and passes, but at scale 1.5 it is 150 by 120 and fails, because the
            // shorter side decides.
            const Vec2 size = object.LocalRect().size * player.TheEngine().scenes.ToScreen(object).scale;
            EXPECT_GE(std::min(size.x, size.y), 130) << object.Parent()->name << '/' << object.name;
        }
    };
    for (const SceneObject* root : eyes::SceneRoots()) {
        measure(root->GetInChildren<Button>());
        measure(root->GetInChildren<Collider>());
    }
}

} // namespace
} // namespace quorvex
