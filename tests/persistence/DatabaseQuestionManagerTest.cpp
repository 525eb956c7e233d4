/*
 * Checks how the question banks are read from JSON assets, filtered by saved progress and
 * language, and refused when faulty. The QuestionBanks tests run the whole game and ask through
 * Database(), so assets they write take effect at the next Restart. The QuestionAssets tests need
 * no running game: LoadBanks builds the banks from a folder and lets the constructor throw. Each
 * faulty case starts from small sound assets and changes one thing, so the complaint can have no
 * other cause.
 */
#include "core/SettingsManager.h"
#include "persistence/StoresFixture.h"

namespace quorvex {
namespace {

using namespace testing;
using nlohmann::json;

using QuestionBanks = StoresFixture;

// The default pair of -1 marks an answer that belongs to no pair; both halves of a pair carry the
// pair's id instead.
auto IsAnswer(const char* text, bool correct, int pair = -1) {
    return AllOf(Property(&Answer::AnswerText, text), Property(&Answer::IsCorrect, correct),
                 Property(&Answer::QuestionId, pair));
}

std::string FirstBasicText() {
    return Database().LoadBasicQuestionsFromDb(false).front()->QuestionText();
}

TEST_F(QuestionBanks, EntriesBecomeRecordsOfTheirLevel) {
    // A second file in the folder adds to the bank, and its entries follow those of the bank's own
    // file. Of the three spellings only "t" means true; "true" and an empty text both count as
    // false.
    assets.Write("questions/en/bonus-true-false/more.json", R"({"otazky": [
        {"id": 1, "level_id": 2, "question": "?", "ans": "t"},
        {"id": 2, "level_id": 2, "question": "?", "ans": "true"},
        {"id": 3, "level_id": 2, "question": "?", "ans": ""}]})");
    Restart();

    const auto [statements, pairs, choices] = Database().LoadSpecialQuestionsFromDb(2);
    // A fatal assertion is needed here because the loop below indexes the list and would run past
    // the end of a shorter one.
    ASSERT_THAT(Ids(statements), ElementsAre(201, 202, 1, 2, 3));
    // A statement has two answers without text, the first correct when the statement is true and
    // the second its opposite.
    for (std::size_t i = 0; const bool isTrue : {true, false, true, false, false})
        EXPECT_THAT(statements[i++]->Answers(), ElementsAre(IsAnswer("", isTrue), IsAnswer("", !isTrue)));
    ASSERT_THAT(pairs, SizeIs(12));
    EXPECT_THAT(pairs[0]->Answers(), ElementsAre(IsAnswer("201 a", true, 201), IsAnswer("201 b", true, 201)));
    ASSERT_THAT(Ids(choices), ElementsAre(201, 202));
    EXPECT_THAT(choices[0]->Answers(),
                ElementsAre(IsAnswer("right", true), IsAnswer("wrong 1", false), IsAnswer("wrong 2", false),
                            IsAnswer("wrong 3", false), IsAnswer("wrong 4", false)));
    EXPECT_THAT(Database().LoadTravelQuestionsFromDb(false)[0]->SubQuestions(),
                ElementsAre(FieldsAre("en travel 1, clue 1", "Rome"), FieldsAre("en travel 1, clue 2", "New York"),
                            FieldsAre("en travel 1, clue 3", "Oslo"), FieldsAre("en travel 1, clue 4", "Lima")));
    // A level without entries gives three empty lists and no error.
    EXPECT_THAT(Database().LoadSpecialQuestionsFromDb(99), FieldsAre(IsEmpty(), IsEmpty(), IsEmpty()));
}

TEST_F(QuestionBanks, AnsweredQuestionsAreLeftOutUntilNoneRemains) {
    // The rows go into the file behind the game's back and without a restart, yet the load below
    // must leave these ids out.
    saved.Run(SavedGame::BasicProgress, "INSERT INTO BASIC VALUES (2), (5), (9)");
    Database().SetTravelQuestionAsAnswered(1, 2);
    EXPECT_THAT(Ids(Database().LoadBasicQuestionsFromDb(false)), ElementsAre(1, 3, 4, 6, 7, 8, 10));
    EXPECT_THAT(Ids(Database().LoadTravelQuestionsFromDb(false)), ElementsAre(1, 3));
    EXPECT_THAT(Database().LoadBasicQuestionsFromDb(true), SizeIs(10));
    EXPECT_THAT(Database().LoadTravelQuestionsFromDb(true), SizeIs(3));

    // This marks the remaining seven as answered. With nothing left to ask, the filtered load
    // starts over with all ten, so a caller never gets an empty list.
    Database().SetBasicQuestionsAsAnswered(Database().LoadBasicQuestionsFromDb(false));
    EXPECT_THAT(Database().LoadBasicQuestionsFromDb(false), SizeIs(10));
}

TEST_F(QuestionBanks, ALanguageWithoutASetKeepsTheLastOneAndAtFirstEnglish) {
    SettingsManager::Instance().SetDisplayLanguage(SystemLanguage::Slovak);
    // No German set exists, so the Slovak one stays in use. After the restart there is no earlier
    // set to keep, and English steps in.
    SettingsManager::Instance().SetDisplayLanguage(SystemLanguage::German);
    EXPECT_EQ(FirstBasicText(), "sk basic 1");
    Restart();
    EXPECT_EQ(FirstBasicText(), "en basic 1");
}

TEST_F(QuestionBanks, TheFirstSettingsOfAnIdCountAndUnknownIdsGetDefaults) {
    // Two entries share level 1, and the limit of 70 wins because it comes first.
    assets.Write("levels/bonus-levels.json",
                 R"({"nastavenia": [{"level_id": 1, "success_limit": 70}, {"level_id": 1, "success_limit": 10}]})");
    assets.Write("levels/blocks.json",
                 R"({"nastavenia": [{"trojlevel_id": 1, "level_ids": [1, 2, 3], "success_limit": 90}]})");
    Restart();
    EXPECT_THAT(Database().LoadSpecialQuestionsSettingsFromDb(1), FieldsAre(1, 70));
    EXPECT_THAT(Database().LoadSpecialQuestionsSettingsFromDb(2), FieldsAre(2, 0));
    EXPECT_THAT(Database().LoadTravelQuestionsSettingsFromDb(1), FieldsAre(1, ElementsAre(1, 2, 3), 90));
    // An unknown block gets a list holding a single 0, not an empty one, so code reading the first
    // level id still finds an element.
    EXPECT_THAT(Database().LoadTravelQuestionsSettingsFromDb(2), FieldsAre(2, ElementsAre(0), 0));
}

void LoadBanks(const std::filesystem::path& assets) {
    // The object is dropped at once; what matters is whether its constructor throws.
    const DatabaseQuestionManagerGO banks(assets, UILanguageSO::LoadAll(assets / "texts"));
}

TEST(QuestionAssets, TheShippedOnesAndTheSmallestPlayableOnesAreAccepted) {
    EXPECT_NO_THROW(LoadBanks(QUORVEX_SOURCE_DIR "/assets"));
    // The pairs keep their default size here. Their minimum of 12 shows in the next test, where 11
    // are refused.
    EXPECT_NO_THROW(LoadBanks(SmallAssets({.basic = 4, .travel = 1, .choices = 1, .statements = 1}).Path()));
}

TEST(QuestionAssets, TooSmallABankIsRefusedByName) {
    // Each case goes one below a minimum and leaves the other sizes at their defaults. The space
    // after "level 1" keeps the text from matching level 10 or above.
    const std::vector<std::pair<SmallAssets::Sizes, const char*>> cases{
        {{.basic = 3}, "en/basic: has 3 entries and needs at least 4"},
        {{.travel = 0}, "en/travel: has 0 entries"},
        {{.choices = 0}, "en/bonus-choice: has 0 entries for bonus level 1 "},
        {{.statements = 0}, "en/bonus-true-false: has 0 entries for bonus level 1 "},
        {{.pairs = 11}, "en/bonus-pairs: has 11 entries for bonus level 1 and needs at least 12"},
    };
    for (const auto& [sizes, complaint] : cases) {
        const SmallAssets assets(sizes);
        EXPECT_THAT([&] { LoadBanks(assets.Path()); }, ThrowsMessage<AssetError>(HasSubstr(complaint)));
    }
}

TEST(QuestionAssets, AFaultyEntryIsRefusedByFileAndEntry) {
    struct Case {
        const char* file;
        // A JSON pointer, which counts from 0, so /otazky/1 is the entry that the complaint calls
        // entry 2.
        const char* field;
        json value;
        const char* complaint;
    };
    // The complaint gives the id when the entry has one, even an unusable one like 1e30; an entry
    // that is plain text has none to give. "Seventeen letters" has 17 characters with its space,
    // one over the limit. The last alphabet has 19 letters, but only 12 different ones, so it
    // passes the minimum of 18 only if repeats are counted.
    const std::vector<Case> cases{
        {"questions/sk/basic/bank.json", "/otazky/1/ans3", 7, "sk/basic/bank.json: entry 2 (id 2): \"ans3\""},
        {"questions/en/basic/bank.json", "/otazky/1/question", " ", "entry 2 (id 2): \"question\""},
        {"questions/en/basic/bank.json", "/otazky/1/id", 1e30, "entry 2 (id 1e+30): \"id\""},
        {"questions/en/basic/bank.json", "/otazky/1/id", ~0ULL, "entry 2 (id 18446744073709551615): \"id\""},
        {"questions/en/basic/bank.json", "/otazky/1", "text", "bank.json: entry 2: "},
        {"questions/en/basic/bank.json", "/otazky", nullptr, "bank.json: \"otazky\" needs a list"},
        {"questions/en/bonus-pairs/bank.json", "/otazky/1/id", 101, "entry 2 (id 101): another pair"},
        {"questions/en/travel/bank.json", "/otazky/0/ans4", "Seventeen letters",
         "entry 1 (id 1): \"ans4\" needs 1 to 16"},
        {"questions/en/travel/bank.json", "/otazky/0/ans2", "Rím", "entry 1 (id 1): \"ans2\" holds \"Í\""},
        {"questions/en/set.json", "/jazyk", "Slovak", "questions: holds no English set"},
        {"questions/sk/set.json", "/jazyk", "Czech", "sk/set.json: the game has no texts in Czech"},
        {"levels/blocks.json", "/nastavenia/0/level_ids/0", 77, "has 0 entries for bonus level 77"},
        {"levels/blocks.json", "/nastavenia/0/level_ids", {1, 2}, "blocks.json: entry 1: \"level_ids\""},
        {"texts/sk.json", "/abeceda", "ROMENEWYORKOSLOLIMA", "\"abeceda\" of Slovak needs at least 18"},
    };
    for (const Case& each : cases) {
        const SmallAssets assets;
        // Indexing by pointer adds a missing member instead of failing, so a misspelt field shows
        // up only as a missing complaint in the check below.
        assets.Edit(each.file, [&](json& asset) { asset[json::json_pointer(each.field)] = each.value; });
        EXPECT_THAT([&] { LoadBanks(assets.Path()); }, ThrowsMessage<AssetError>(HasSubstr(each.complaint)));
    }
}

} // namespace
} // namespace quorvex
