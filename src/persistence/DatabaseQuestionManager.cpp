/*
 * Turns the question banks of the current language into shared records, and keeps in three files
 * what the player has answered, starred or completed. Loading questions goes through CL, which
 * refreshes the language first; basic and travel questions then leave out the ids already stored.
 * Progress itself needs no banks. The settings of levels and blocks do not depend on the language
 * and come straight from DatabaseQuestionManagerGO.
 */
#include "persistence/DatabaseQuestionManager.h"

#include "core/EventManager.h"
#include "core/SettingsManager.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

namespace quorvex {

namespace {

using Row = DatabaseFile::Row;

// Takes any entry type with a fifth answer. The banks hold the right answer in ans1, so the
// record's first answer is the true one.
template <class Entry>
requires requires(Entry multipleChoice) {
    multipleChoice.ans5;
}
BasicQuestion RecordOf(const Entry& entry) {
    return {entry.id,
            entry.question,
            {{entry.ans1, true}, {entry.ans2, false}, {entry.ans3, false}, {entry.ans4, false}, {entry.ans5, false}}};
}

TrueFalseQuestion RecordOf(const TFSQDataContainer& entry) {
    // Any other text, even an empty one, makes the statement false.
    const bool isTrue = entry.ans == "T" || entry.ans == "t";
    return {entry.id, entry.question, {Answer(isTrue), Answer(!isTrue)}};
}

PexesoQuestion RecordOf(const PEXSQDataContainer& entry) {
    // Both parts carry the entry's id, which marks them as a pair.
    return {entry.id, {{entry.first_part, entry.id}, {entry.second_part, entry.id}}};
}

TravelQuestion RecordOf(const TRAVSQDataContainer& entry) {
    return {entry.id,
            {{entry.question1, entry.ans1},
             {entry.question2, entry.ans2},
             {entry.question3, entry.ans3},
             {entry.question4, entry.ans4}}};
}

// Keeps the order of the banks and of their entries; the overload of RecordOf for the entry type
// decides the record type.
template <class Entry, class Filter>
auto Records(const std::vector<QuestionBank<Entry>>& banks, Filter wanted) {
    using Record = decltype(RecordOf(std::declval<Entry>()));
    QuestionList<Record> records;
    for (const QuestionBank<Entry>& bank : banks)
        for (const Entry& entry : bank.otazky)
            if (wanted(entry))
                records.push_back(std::make_shared<const Record>(RecordOf(entry)));
    return records;
}

// With ids 1, 2 and 3 in the banks and 1 and 3 answered, this gives 2. Once all three are answered
// it gives all of them again, so the result is empty only when the banks are.
template <class Entry>
auto UnansweredOrAll(const std::vector<QuestionBank<Entry>>& banks, const std::set<int>& answered) {
    auto rest = Records(banks, [&](const Entry& entry) { return !answered.contains(entry.id); });
    if (rest.empty())
        rest = Records(banks, [](const Entry&) { return true; });
    return rest;
}

// The fallback carries the id that is searched for, so an entry without settings comes back with
// that id and the fallback's other values.
template <class Entry>
Entry FindOr(const LevelSettings<Entry>& settings, int Entry::*id, const Entry& fallback) {
    const auto found = std::ranges::find(settings.nastavenia, fallback.*id, id);
    return found == settings.nastavenia.end() ? fallback : *found;
}

// Reads the first column. Repeated ids collapse in the set, cells without a fitting number are
// skipped, and a missing file gives an empty set.
std::set<int> ReadIds(const DatabaseFile& file, const DatabaseFile::Statement& query) {
    std::set<int> ids;
    file.Read(query, [&ids](const Row& row) {
        if (const auto id = row.Int(0))
            ids.insert(*id);
    });
    return ids;
}

} // namespace

DatabaseQuestionManager::DatabaseQuestionManager()
    : languageChanges(Hub().OnSystemLanguageChange.Add([this] { SetLanguage(); })),
      basicFile("/Databases/Questions/player_ans_basic_data.db",
                {"CREATE TABLE BASIC (QUESTION_ID INTEGER NOT NULL); "}),
      specialFile(
          "/Databases/Questions/player_ans_special_data.db",
          {"CREATE TABLE SPECIAL (LEVEL_ID INTEGER NOT NULL, MOZNOSTI_POCET INTEGER DEFAULT (0), "
           "TF_POCET INTEGER DEFAULT (0), PEXESO_POCET INTEGER DEFAULT (0)); ",
           "CREATE TABLE TRAVEL (TROJLEVEL_ID INTEGER NOT NULL UNIQUE ON CONFLICT IGNORE, ID INTEGER NOT NULL); ",
           "CREATE TABLE DIARY (LEVEL_ID INTEGER NOT NULL); "}),
      starFile("/Databases/Questions/player_ans_basic_fields_star_data.db",
               {"CREATE TABLE STARS (FIELD_ID INTEGER NOT NULL, IS_STAR BOOLEAN NOT NULL); "}) {
    SetLanguage();
}

const QuestionsLanguageSO& DatabaseQuestionManager::CL() {
    // Refreshed at each use, because the scene with the banks may have loaded after the
    // constructor ran.
    SetLanguage();
    if (!currentLanguage)
        throw std::logic_error("no loaded scene holds the questions");
    return *currentLanguage;
}

void DatabaseQuestionManager::SetLanguage() {
    // Progress can be read and written before the banks are there.
    const DatabaseQuestionManagerGO* banks = DatabaseQuestionManagerGO::skript;
    if (!banks)
        return;

    // A display language without a bank keeps the set already in use; English steps in only when
    // there is none yet.
    if (const QuestionsLanguageSO* set = banks->Find(SettingsManager::Instance().DisplayLanguage()))
        currentLanguage = set;
    else if (!currentLanguage)
        currentLanguage = banks->Find(SystemLanguage::English);
}

QuestionList<BasicQuestion> DatabaseQuestionManager::LoadBasicQuestionsFromDb(bool reset) {
    // A reset here only ignores the stored answers for this load and deletes nothing.
    return UnansweredOrAll(CL().basicBasicQuestions, reset ? std::set<int>() : LoadAnsweredBBQuestions());
}

QuestionList<TravelQuestion> DatabaseQuestionManager::LoadTravelQuestionsFromDb(bool reset) {
    return UnansweredOrAll(CL().travelSpecialQuestions, reset ? std::set<int>() : LoadAnsweredTRAVQuestions());
}

SpecialQuestions::QuestionsContainer DatabaseQuestionManager::LoadSpecialQuestionsFromDb(int level_id) {
    const QuestionsLanguageSO& set = CL();
    // Answered questions are not left out here: a level always gets its full set.
    const auto ofLevel = [level_id](const auto& entry) { return entry.level_id == level_id; };
    return {Records(set.trueFalseSpecialQuestions, ofLevel), Records(set.pexesoSpecialQuestions, ofLevel),
            Records(set.basicSpecialQuestions, ofLevel)};
}

SpecialQuestionsSettingsDataContainer DatabaseQuestionManager::LoadSpecialQuestionsSettingsFromDb(int level_id) {
    return FindOr(DatabaseQuestionManagerGO::Instance().specialQuestionsSettings,
                  &SpecialQuestionsSettingsDataContainer::level_id, {.level_id = level_id});
}

TravelQuestionsSettingsDataContainer DatabaseQuestionManager::LoadTravelQuestionsSettingsFromDb(int trojlevel_id) {
    return FindOr(DatabaseQuestionManagerGO::Instance().travelQuestionsSettings,
                  &TravelQuestionsSettingsDataContainer::trojlevel_id,
                  {.trojlevel_id = trojlevel_id, .level_ids = {0}});
}

void DatabaseQuestionManager::SetBasicQuestionsAsAnswered(const QuestionList<BasicQuestion>& questions) {
    // Repeated rows do no harm, since BASIC is read back as a set.
    std::vector<DatabaseFile::Statement> inserts;
    for (const auto& question : questions)
        inserts.push_back({"INSERT INTO BASIC (QUESTION_ID) VALUES (@Id);", {{"@Id", question->QuestionId()}}});
    basicFile.Write(inserts);
}

void DatabaseQuestionManager::SetBasicFieldsStarData(int fieldId, bool isStar) {
    // STARS has no unique key; that a field is stored once is up to BasicPoleStars.
    starFile.Write({{"INSERT INTO STARS (FIELD_ID, IS_STAR) VALUES (@FieldId, @IsStar);",
                     {{"@FieldId", fieldId}, {"@IsStar", isStar}}}});
}

std::map<int, bool> DatabaseQuestionManager::LoadBasicFieldsStarData() const {
    std::map<int, bool> stars;
    // A row with an unreadable cell is skipped, and of two rows for one field emplace keeps the
    // first one read.
    starFile.Read({"SELECT FIELD_ID, IS_STAR FROM STARS; "}, [&stars](const Row& row) {
        if (const auto field = row.Int(0), isStar = row.Int(1); field && isStar)
            stars.emplace(*field, *isStar != 0);
    });
    return stars;
}

void DatabaseQuestionManager::SetSpecialQuestionsAsAnswered(int level_id, SpecialQuestion typ, int hodnota) {
    constexpr std::array columns{"MOZNOSTI_POCET", "TF_POCET", "PEXESO_POCET"};
    // The value of typ is the index, so the enum and this array must keep the same order. A column
    // name cannot be an SQL parameter, so it is formatted into the text from this fixed list.
    const char* column = columns.at(static_cast<std::size_t>(typ));
    // SPECIAL has no unique key on LEVEL_ID, so this check is what keeps a level to one row.
    const bool isNew =
        ReadIds(specialFile, {"SELECT LEVEL_ID FROM SPECIAL WHERE LEVEL_ID = @Id;", {{"@Id", level_id}}}).empty();
    // The stored count never falls: with 3 stored, 2 changes nothing and 5 replaces it. A new row
    // leaves the other two counts at their default of 0.
    const std::string sql =
        isNew ? fmt::format("INSERT INTO SPECIAL (LEVEL_ID, {}) VALUES (@Id, @Hodnota);", column)
              : fmt::format("UPDATE SPECIAL SET {0} = @Hodnota WHERE LEVEL_ID = @Id AND {0} < @Hodnota;", column);
    specialFile.Write({{sql, {{"@Id", level_id}, {"@Hodnota", hodnota}}}});
}

SpecialQuestions::SpecialQuestionStats DatabaseQuestionManager::LoadSpecialQuestionsStatsFromDb(int level_id) const {
    // A level without a row keeps these initial stats; in a row, an unreadable count becomes 0.
    SpecialQuestions::SpecialQuestionStats stats{level_id};
    specialFile.Read({"SELECT MOZNOSTI_POCET, TF_POCET, PEXESO_POCET FROM SPECIAL WHERE LEVEL_ID = @LevelId;",
                      {{"@LevelId", level_id}}},
                     [&](const Row& row) {
                         stats = {level_id, row.Int(0).value_or(0), row.Int(1).value_or(0), row.Int(2).value_or(0)};
                     });
    return stats;
}

void DatabaseQuestionManager::SetSpecialQuestionsDiaryAsCompleted(int level_id) {
    // Checked before memory is touched, so that a level is not held as completed when its row
    // would be dropped.
    if (!specialFile.AcceptsWrites())
        return;
    Diary().insert(level_id);
    specialFile.Write({{"INSERT INTO DIARY (LEVEL_ID) VALUES (@LevelId); ", {{"@LevelId", level_id}}}});
}

void DatabaseQuestionManager::SetTravelQuestionAsAnswered(int trojlevel_id, int q_id) {
    // TROJLEVEL_ID is unique and conflicts are ignored, so a block keeps its first question and a
    // second insert does nothing.
    specialFile.Write(
        {{"INSERT INTO TRAVEL (TROJLEVEL_ID, ID) VALUES (@Tid, @Id);", {{"@Tid", trojlevel_id}, {"@Id", q_id}}}});
}

std::set<int> DatabaseQuestionManager::LoadCompletedTravelTrojlevelIds() const {
    // A row in TRAVEL is itself the sign of a completed block; LoadAnsweredTRAVQuestions reads the
    // question ids from the same rows.
    return ReadIds(specialFile, {"SELECT TROJLEVEL_ID FROM TRAVEL; "});
}

void DatabaseQuestionManager::ResetQuestionProgress() {
    basicFile.Clear({{"DELETE FROM BASIC;"}});
    // One Clear empties the three tables in a single transaction, so they go together or not at
    // all.
    specialFile.Clear({{"DELETE FROM SPECIAL;"}, {"DELETE FROM TRAVEL;"}, {"DELETE FROM DIARY;"}});
    starFile.Clear({{"DELETE FROM STARS;"}});
}

std::set<int> DatabaseQuestionManager::LoadAnsweredBBQuestions() const {
    return ReadIds(basicFile, {"SELECT QUESTION_ID FROM BASIC;"});
}

std::set<int> DatabaseQuestionManager::LoadAnsweredTRAVQuestions() const {
    return ReadIds(specialFile, {"SELECT ID FROM TRAVEL;"});
}

std::set<int>& DatabaseQuestionManager::Diary() {
    // Read once and then kept, even when empty. A read that throws leaves it unset, so the next
    // call reads again.
    if (!completedSpecialQuestionsDiaryIds)
        completedSpecialQuestionsDiaryIds = ReadIds(specialFile, {"SELECT LEVEL_ID FROM DIARY; "});
    return *completedSpecialQuestionsDiaryIds;
}

} // namespace quorvex
