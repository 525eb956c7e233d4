/*
 * Checks what the stores write to seven SQLite files, what they keep in memory, and how both
 * behave when a file is missing, locked, damaged or unwritable. Tests write through Database() and
 * BasicPoleStars, look into the files through saved, and call Restart to make the game read the
 * files afresh. A write refused by a lock or by damage throws an error that names the file, while
 * a missing file, the answer log and a reset cost a console line at most. Locks are held by
 * objects, so the scope of each decides which calls meet it.
 */
#include "persistence/BasicPoleStars.h"
#include "persistence/StoresFixture.h"

#include <sys/resource.h>

#include <csignal>
#include <thread>

namespace quorvex {
namespace {

using namespace testing;
using enum SavedGame::File;
using Kind = DatabaseQuestionManager::SpecialQuestion;
using BonusResult = SpecialQuestions::SpecialQuestionStats;

struct Stores : StoresFixture {
    /// Writes to every table.
    static void PlayALittle() {
        Database().SetPlayerData("coins", "7");
        Database().UnlockAchievement("First", false);
        Database().SetStPlayerAnalytics("wins", "1");
        Database().SetLtPlayerAnalytics("wins", "2");
        Database().SetBasicQuestionsAnsweredAnalytics({{7, true}, {9, false}});
        // The first question of the full bank has id 1, the one that the restart test later
        // expects to be left out.
        Database().SetBasicQuestionsAsAnswered({Database().LoadBasicQuestionsFromDb(true).front()});
        Database().SetSpecialQuestionsAsAnswered(3, Kind::Pexeso, 12);
        Database().SetSpecialQuestionsDiaryAsCompleted(3);
        Database().SetTravelQuestionAsAnswered(1, 2);
        BasicPoleStars::Instance().SetBasicFieldsStarData(1, true);
    }

    std::vector<std::string> Schema(SavedGame::File file) const {
        return saved.Rows(file, "SELECT sql FROM sqlite_master WHERE type = 'table'");
    }

    std::vector<std::string> AllBytes() const {
        std::vector<std::string> bytes;
        for (const SavedGame::File file : SavedGame::allFiles)
            bytes.push_back(saved.Bytes(file));
        return bytes;
    }
};

TEST_F(Stores, AFirstStartLaysDownSevenFilesAndALaterOneWritesNothing) {
    // SQLite keeps the CREATE statement as it was written, so the text can be compared. ON
    // CONFLICT IGNORE makes an INSERT of an existing key do nothing without an error, so changing
    // a value takes more than a plain INSERT.
    EXPECT_THAT(
        Schema(Player),
        ElementsAre(
            "CREATE TABLE PDATA (DKEY VARCHAR (25) NOT NULL UNIQUE ON CONFLICT IGNORE, DVALUE VARCHAR (25) NOT NULL)"));
    // The student's time lies 150 minutes before the start at 12:00, so the first student is ready
    // at once.
    EXPECT_THAT(saved.Table("PDATA"),
                ElementsAre("maxLives|5", "lives|5", "coins|150", "dollars|15", "pocetZodpovedanychBasicPolicok|0",
                            "nextLifeRefill|100626120000", "student1NextRefill|100626093000"));
    EXPECT_THAT(saved.Table("ALTDATA"), ElementsAre(MatchesRegex("playerId\\|.{16}"), "prveZapnutieHry|100626120000",
                                                    "operacnySystem|Android"));
    EXPECT_THAT(saved.Table("ASTDATA"), ElementsAre("prveZapnutieHry|100626120000"));
    for (const char* table : {"ADATA", "BQDATA", "BASIC", "SPECIAL", "TRAVEL", "DIARY", "STARS"})
        EXPECT_THAT(saved.Table(table), IsEmpty()) << table;

    const auto before = AllBytes();
    // With another seed and a later clock, a value drawn or stamped a second time would come out
    // different and change the bytes.
    ++device.system.seed;
    Wait(1h);
    Restart();
    // EXPECT_TRUE instead of EXPECT_EQ keeps a failure from printing whole binary files.
    EXPECT_TRUE(AllBytes() == before);
    EXPECT_THAT(device.console.lines, IsEmpty());
}

TEST_F(Stores, EverythingSurvivesARestart) {
    PlayALittle();
    // SQLite does not enforce the 25 in VARCHAR (25), so the longer key must come back whole. The
    // quote would end the string early if the key were pasted into the SQL text.
    const std::string longKey = "a key of more than twenty-five letters, with a ' in it";
    Database().SetPlayerData(longKey, "first");
    Database().SetPlayerData(longKey, "second");
    Restart();

    EXPECT_EQ(Database().GetPlayerData("coins"), "7");
    EXPECT_EQ(Database().GetPlayerData(longKey), "second");
    EXPECT_EQ(Database().GetPlayerData("never written"), "");
    EXPECT_THAT(Database().GetAchievement("First"), Pointee(FieldsAre("First", true, false)));
    EXPECT_EQ(Database().GetStPlayerAnalytics("wins"), "1");
    EXPECT_EQ(Database().GetLtPlayerAnalytics("wins"), "2");
    EXPECT_THAT(saved.Table("BQDATA"), ElementsAre("7|A", "9|N"));
    EXPECT_THAT(Ids(Database().LoadBasicQuestionsFromDb(false)), Not(Contains(1)));
    // After the level come the results for Moznosti, Tf and Pexeso, in that order; a kind not
    // played reads as 0.
    EXPECT_EQ(Database().LoadSpecialQuestionsStatsFromDb(3), (BonusResult{3, 0, 0, 12}));
    EXPECT_TRUE(Database().IsSpecialQuestionsDiaryCompleted(3));
    EXPECT_FALSE(Database().IsSpecialQuestionsDiaryCompleted(4));
    EXPECT_THAT(Database().LoadCompletedTravelTrojlevelIds(), ElementsAre(1));
    EXPECT_TRUE(BasicPoleStars::Instance().GetBasicFieldsStarStatus(1));
}

TEST_F(Stores, OnlyEmptyValuesAreSeededAgain) {
    // A zero is a value like others and stays, so spending the last dollar does not bring back the
    // starting 15.
    saved.SetValue("dollars", "0");
    saved.SetValue("coins", "");
    Restart();
    EXPECT_EQ(saved.Value("dollars"), "0");
    EXPECT_EQ(saved.Value("coins"), "150");
}

TEST_F(Stores, AnAchievementOnlyGainsFlags) {
    // False sets the first flag and true the second, and neither call clears the other's flag. An
    // empty name leaves no row.
    Database().UnlockAchievement("Both", false);
    Database().UnlockAchievement("Both", true);
    Database().UnlockAchievement("Both", false);
    Database().UnlockAchievement("Online", true);
    Database().UnlockAchievement("", false);
    EXPECT_THAT(saved.Table("ADATA"), ElementsAre("Both|1|1", "Online|0|1"));
    EXPECT_EQ(Database().GetAchievement("Never"), nullptr);
}

TEST_F(Stores, ABonusLevelKeepsItsBestResultsAndBlocksAndFieldsTheirFirst) {
    // The higher result wins, so 7, 9, 5 leaves 9. A result of 0 still makes a row, as level 4
    // shows, whereas level 5 reads as zeros without having one.
    for (const int result : {7, 9, 5})
        Database().SetSpecialQuestionsAsAnswered(3, Kind::Moznosti, result);
    Database().SetSpecialQuestionsAsAnswered(3, Kind::Tf, 4);
    Database().SetSpecialQuestionsAsAnswered(4, Kind::Pexeso, 0);
    EXPECT_THAT(saved.Table("SPECIAL"), ElementsAre("3|9|4|0", "4|0|0|0"));
    EXPECT_EQ(Database().LoadSpecialQuestionsStatsFromDb(5), (BonusResult{5, 0, 0, 0}));

    // The first answer recorded for a block stands: question 5 is kept and 8 is ignored. The star
    // below follows the same rule, so false stays false.
    Database().SetTravelQuestionAsAnswered(2, 5);
    Database().SetTravelQuestionAsAnswered(2, 8);
    EXPECT_THAT(saved.Table("TRAVEL"), ElementsAre("2|5"));

    BasicPoleStars& stars = BasicPoleStars::Instance();
    stars.SetBasicFieldsStarData(15, false);
    stars.SetBasicFieldsStarData(15, true);
    EXPECT_TRUE(stars.IsBasicFieldsStarDataSet(15));
    EXPECT_FALSE(stars.GetBasicFieldsStarStatus(15));
    EXPECT_THAT(saved.Table("STARS"), ElementsAre("15|0"));
}

TEST_F(Stores, OddRowsArePassedOver) {
    // 4294967297 is 2^32 + 1 and would pass for field 1 if it were cut to 32 bits. Rows with a
    // text id or a text status are skipped, and of the two rows for field 3 the first counts.
    saved.Run(Stars, "INSERT INTO STARS VALUES ('x', 1), (4294967297, 1), (2, 'yes'), (3, 1), (3, 0)");
    // Here the later row counts, the opposite of the stars. Its NULL and its 1e99, too large for
    // an int, read as 0 without spoiling the 6 beside them.
    saved.Run(SpecialProgress, "INSERT INTO SPECIAL VALUES (1, 5, 5, 5), (1, NULL, 1e99, 6)");
    // In an achievement flag the text counts as set, so the player keeps the achievement, while in
    // a star row the same text drops the row.
    saved.Run(Achievements, "INSERT INTO ADATA VALUES ('Paid', 'yes', 0)");
    Restart();
    EXPECT_THAT(Database().LoadBasicFieldsStarData(), ElementsAre(Pair(3, true)));
    EXPECT_EQ(Database().LoadSpecialQuestionsStatsFromDb(1), (BonusResult{1, 0, 0, 6}));
    EXPECT_THAT(Database().GetAchievement("Paid"), Pointee(FieldsAre("Paid", true, false)));
}

TEST_F(Stores, AResetLeavesOnlyLifetimeStatisticsAndTheNextStartIsAFirstOne) {
    PlayALittle();
    const auto lifetime = saved.Table("ALTDATA");
    Database().ResetProgress();
    // The game goes on to the end of the frame, on what it remembers.
    EXPECT_EQ(Database().GetPlayerData("coins"), "7");
    // After a reset, writes must no longer reach the files. If this 8 were stored, the next start
    // would find coins and not seed 150.
    Database().SetPlayerData("coins", "8");
    Database().SetStPlayerAnalytics("wins", "3");
    Database().UnlockAchievement("First", true);

    for (const char* table : {"PDATA", "ADATA", "ASTDATA", "BASIC", "SPECIAL", "TRAVEL", "DIARY", "STARS"})
        EXPECT_THAT(saved.Table(table), IsEmpty()) << table;
    // The answer log outlives the reset along with the lifetime table.
    EXPECT_THAT(saved.Table("BQDATA"), SizeIs(2));

    Wait(1h);
    Restart();
    EXPECT_EQ(saved.Value("coins"), "150");
    EXPECT_THAT(saved.Table("ASTDATA"), ElementsAre("prveZapnutieHry|100626130000"));
    EXPECT_EQ(saved.Table("ALTDATA"), lifetime);
}

TEST_F(Stores, AResetGetsPastAMissingFileAndALockedOne) {
    PlayALittle();
    saved.Delete(SpecialProgress);
    // The lock stops Player from being cleared. The reset must neither throw nor stop there, and
    // it reports that one file; the deleted one earns no line.
    const auto lock = saved.Lock(Player);
    Database().ResetProgress();

    for (const char* table : {"BASIC", "SPECIAL", "STARS", "ADATA", "ASTDATA"})
        EXPECT_THAT(saved.Table(table), IsEmpty()) << table;
    EXPECT_THAT(device.console.lines, ElementsAre(StartsWith("error: " + saved.PathOf(Player).string())));
}

TEST_F(Stores, WhatIsMissingAtStartIsMadeAndTheRestIsKept) {
    PlayALittle();
    saved.Delete(Achievements);
    // SQLite takes a file of zero length for a database without tables, so this counts as missing
    // content and not as damage.
    saved.Overwrite(Player, "");
    // Losing one table must not cost its neighbours: TRAVEL comes back empty while SPECIAL in the
    // same file keeps its row.
    saved.Run(SpecialProgress, "DROP TABLE TRAVEL");
    Restart();

    EXPECT_THAT(device.console.lines, IsEmpty());
    EXPECT_THAT(saved.Table("ADATA"), IsEmpty());
    EXPECT_EQ(saved.Value("coins"), "150");
    EXPECT_THAT(saved.Table("TRAVEL"), IsEmpty());
    EXPECT_THAT(saved.Table("SPECIAL"), ElementsAre("3|0|0|12"));
    EXPECT_THAT(saved.Table("STARS"), ElementsAre("1|1"));
}

TEST_F(Stores, WritesToMissingFilesAreDroppedWithOneLineForEachFile) {
    for (const SavedGame::File file : SavedGame::allFiles)
        saved.Delete(file);
    PlayALittle();
    // The second round shows that a repeated failure on the same file adds no further line.
    PlayALittle();

    EXPECT_THAT(device.console.lines, SizeIs(SavedGame::allFiles.size()));
    for (const SavedGame::File file : SavedGame::allFiles) {
        EXPECT_FALSE(std::filesystem::exists(saved.PathOf(file)));
        EXPECT_THAT(device.console.lines, Contains(HasSubstr(saved.PathOf(file).string())));
    }
    // The dropped write leaves the seeded 150 in memory, and the diary entry is not remembered
    // either, while the achievement and the star are.
    EXPECT_EQ(Database().GetPlayerData("coins"), "150");
    EXPECT_THAT(Database().GetAchievement("First"), Pointee(FieldsAre("First", true, false)));
    EXPECT_FALSE(Database().IsSpecialQuestionsDiaryCompleted(3));
    EXPECT_TRUE(BasicPoleStars::Instance().GetBasicFieldsStarStatus(1));
}

TEST_F(Stores, AFailedCommitOrStatementIsAnErrorAndStoresNothing) {
    const auto store = [] { Database().SetBasicQuestionsAsAnswered(Database().LoadBasicQuestionsFromDb(true)); };
    {
        // An open reader lets the statements run but stops SQLite from committing, so the failure
        // comes at the very end of the write.
        const auto reader = saved.BlockCommits(BasicProgress);
        EXPECT_THAT(store, FailsNaming(BasicProgress));
    }
    // RAISE(FAIL) keeps the rows inserted before it. Questions 1 and 2 come ahead of 3, so the
    // table ends up empty only if the store rolls its transaction back.
    saved.Run(BasicProgress, "CREATE TRIGGER refuse BEFORE INSERT ON BASIC WHEN NEW.QUESTION_ID = 3 "
                             "BEGIN SELECT RAISE(FAIL, 'refused'); END");
    EXPECT_THAT(store, FailsNaming(BasicProgress));
    EXPECT_THAT(saved.Table("BASIC"), IsEmpty());
}

TEST_F(Stores, TheWriteAfterAFailedInsertStoresTheKey) {
    {
        const std::array locks{saved.Lock(Player), saved.Lock(Statistics), saved.Lock(Achievements),
                               saved.Lock(AnswerLog)};
        // The value is remembered although the write throws, which leaves a key that memory knows
        // and the file does not.
        EXPECT_THAT([] { Database().SetPlayerData("new", "1"); }, FailsNaming(Player));
        EXPECT_THAT([] { Database().SetLtPlayerAnalytics("new", "1"); }, FailsNaming(Statistics));
        EXPECT_THAT([] { Database().UnlockAchievement("New", false); }, FailsNaming(Achievements));
        // The answer log is the exception: its failed write does not throw.
        EXPECT_NO_THROW(Database().SetBasicQuestionsAnsweredAnalytics({{1, true}}));
    }
    EXPECT_EQ(Database().GetPlayerData("new"), "1");

    // An UPDATE chosen because memory holds the key would match no row, so this write has to
    // insert. The achievement ends as 1|1 because the flag from the failed unlock is stored with
    // the new one.
    Database().SetPlayerData("new", "2");
    Database().SetLtPlayerAnalytics("new", "2");
    Database().UnlockAchievement("New", true);
    EXPECT_EQ(saved.Value("new"), "2");
    EXPECT_EQ(saved.Value("new", "ALTDATA"), "2");
    EXPECT_THAT(saved.Table("ADATA"), ElementsAre("New|1|1"));
}

TEST_F(Stores, APassingReaderIsWaitedForAndALastingLockOnlyOnce) {
    {
        // The thread owns the reader and lets it go after 30 ms, so the write passes only if it
        // waits. The jthread joins at the end of the block.
        const std::jthread backup([reader = saved.BlockCommits(Player)]() mutable {
            std::this_thread::sleep_for(30ms);
            reader.reset();
        });
        Database().SetPlayerData("coins", "1");
    }
    EXPECT_EQ(saved.Value("coins"), "1");

    const auto lock = saved.Lock(Statistics);
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < 100; ++i)
        EXPECT_THAT([] { Database().SetStPlayerAnalytics("wins", "1"); }, FailsNaming(Statistics));
    // 25 s over 100 writes allows a quarter of a second for each, so a longer wait repeated at
    // every write would break the limit.
    EXPECT_LT(std::chrono::steady_clock::now() - start, 25s);
}

TEST_F(Stores, ADamagedFileIsReportedLeftAloneAndTriedAgain) {
    PlayALittle();
    const std::vector<std::pair<SavedGame::File, Action>> uses{
        {Player, [] { Database().GetPlayerData("coins"); }},
        {Achievements, [] { Database().DbAchievements(); }},
        {Statistics, [] { Database().GetStPlayerAnalytics("wins"); }},
        {Stars, [] { Database().LoadBasicFieldsStarData(); }},
    };
    for (const auto& [file, use] : uses) {
        const std::string sound = saved.Bytes(file);
        // The damage ranges from foreign bytes through a file cut after 4096 bytes and one lacking
        // its last 9 to a single byte. None has zero length, since that would count as a new
        // database.
        for (const std::string& damaged :
             {std::string(4096, 'x'), sound.substr(0, 4096), sound.substr(0, sound.size() - 9), sound.substr(0, 1)}) {
            saved.Overwrite(file, damaged);
            device.console.lines.clear();
            StartEngine();
            // Init reports the damage without throwing; the error is thrown at the first use of
            // the file.
            Database().Init();
            EXPECT_THAT(device.console.lines, ElementsAre(StartsWith("error: " + saved.PathOf(file).string())));
            EXPECT_THAT(use, FailsNaming(file));
            EXPECT_TRUE(saved.Bytes(file) == damaged);

            saved.Overwrite(file, sound);
            // No restart comes between, so the store must open the file anew after a failure and
            // not hold on to the first verdict.
            EXPECT_NO_THROW(use());
        }
    }
}

TEST_F(Stores, ADamagedAnswerLogDoesNotCostTheStatistics) {
    saved.Overwrite(AnswerLog, std::string(5000, 'x'));
    Restart();
    // This writes to the answer log and to the statistics. The log's damage must not throw, or the
    // calls after it would be lost.
    PlayALittle();
    EXPECT_EQ(saved.Value("wins", "ASTDATA"), "1");
    EXPECT_THAT(device.console.lines, ElementsAre(StartsWith("error: " + saved.PathOf(AnswerLog).string())));
}

TEST_F(Stores, AFullDiskOrAReadOnlyFileIsAnErrorThatLosesNothing) {
    const auto spend = [] { Database().SetPlayerData("coins", "1"); };
    std::string bytes = saved.Bytes(Player);

    // The limit binds the test's own output too, so nothing is expected until it is lifted.
    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    // Only the soft limit drops to 0. The hard one stays, because a process without privileges
    // could not raise it again.
    const rlimit full{0, usual.rlim_max};
    // Going over the limit raises SIGXFSZ, which by default ends the process; ignored, it lets the
    // write fail with an error that SQLite can pass on.
    const auto usualHandler = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &full);
    const bool failed = Value(spend, FailsNaming(Player));
    setrlimit(RLIMIT_FSIZE, &usual);
    std::signal(SIGXFSZ, usualHandler);
    EXPECT_TRUE(failed);

    // A write version from the future makes a file read-only even for a user whom permissions do not bind.
    bytes[18] = 3;
    // These bytes were copied before the first failed write, so reading 150 shows that a read-only
    // file can still be loaded.
    saved.Overwrite(Player, bytes);
    Restart();
    EXPECT_EQ(Database().GetPlayerData("coins"), "150");
    EXPECT_THAT(spend, FailsNaming(Player));
}

} // namespace
} // namespace quorvex
