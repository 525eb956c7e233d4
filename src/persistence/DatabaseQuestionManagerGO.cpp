/*
 * Builds the question sets and level settings from JSON. The constructor reads the two settings
 * lists first, because the bonus levels they name decide which levels each set must have questions
 * for. Each set folder then passes through ReadSet, ReadBanks and ReadList down to a reader for
 * one entry. The small readers throw plain complaints through Require, and the layers above them
 * add the entry, file or folder as an AssetError.
 */
#include "persistence/DatabaseQuestionManagerGO.h"

#include "core/GV.h"
#include "core/JsonAsset.h"
#include "core/UILanguageSO.h"
#include "platform/Unicode.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <set>

namespace quorvex {

namespace {

using nlohmann::json;
using std::filesystem::path;

// The arguments are evaluated even when the condition holds, so they must be valid in both cases;
// only the formatting waits for a failure.
template <class... Args>
void Require(bool condition, fmt::format_string<Args...> complaint, Args&&... args) {
    if (!condition)
        throw std::runtime_error(fmt::format(complaint, std::forward<Args>(args)...));
}

int AsInt(const json& value, std::string_view key) {
    // The range is checked on the JSON value, before the conversion, because get<int> would
    // silently narrow a larger number. 2147483647 passes, while 2147483648, -1 and 3.0 are
    // refused.
    Require(value.is_number_integer() && value >= 0 && value <= std::numeric_limits<int>::max(),
            "\"{}\" needs a whole number from 0 to {}", key, std::numeric_limits<int>::max());
    return value.get<int>();
}

int Int(const json& entry, std::string_view key) {
    // at() throws for an absent key, so a forgotten field is an error and not a 0.
    return AsInt(entry.at(key), key);
}

std::string Text(const json& entry, std::string_view key) {
    // get_ptr gives null for a value that is not a string, which the next check turns into a
    // complaint.
    const auto* text = entry.at(key).get_ptr<const std::string*>();
    Require(text && text->find_first_not_of(" \t\r\n") != std::string::npos, "\"{}\" needs a text", key);
    return *text;
}

/// A travel answer, which must fit the slots and be made of letters that could as well be on a wrong tile.
std::string Spelling(const json& entry, std::string_view key, const std::u32string& alphabet) {
    static_assert(GV::TravelAnswerSlots <= GV::TravelLetterTiles, "whatever fits the slots must fit the tiles");

    std::string answer = Text(entry, key);
    // The checks look at a trimmed upper-case copy, but the answer is returned as it was written.
    // Decoding first makes the limit count characters and not bytes.
    const std::u32string letters = unicode::Decode(unicode::ToUpper(unicode::Trim(answer)));
    Require(!letters.empty() && std::ssize(letters) <= GV::TravelAnswerSlots, "\"{}\" needs 1 to {} characters", key,
            GV::TravelAnswerSlots);
    // A space inside the answer is accepted although the alphabet need not contain it.
    for (const char32_t letter : letters)
        Require(letter == U' ' || alphabet.find(letter) != std::u32string::npos,
                "\"{}\" holds \"{}\", which is not in the alphabet", key, unicode::Encode(letter));
    return answer;
}

/// Reads a file that is a label and one list, and tells in any complaint which entry it is about.
template <class Asset, class Reader>
Asset ReadList(const path& file, const char* listKey, Reader readEntry) {
    return ReadJsonAsset(file, [&](const json& asset) {
        const json& list = asset.at(listKey);
        Require(list.is_array(), "\"{}\" needs a list", listKey);

        // Only the type of this call is used; the reader is not run here.
        std::vector<decltype(readEntry(list))> entries;
        entries.reserve(list.size());
        for (const json& entry : list) {
            try {
                entries.push_back(readEntry(entry));
            } catch (const std::exception& error) {
                // contains() is false for an entry that is no object, so the const [] is reached
                // only when the key exists. A failed entry was not added, so after two good ones
                // the complaint says "entry 3".
                const std::string id = entry.contains("id") ? fmt::format(" (id {})", entry["id"].dump()) : "";
                throw AssetError(file, fmt::format("entry {}{}: {}", entries.size() + 1, id, error.what()));
            }
        }
        return Asset{asset.value("kod", ""), std::move(entries)};
    });
}

/// Reads every bank in a folder, and has `check` judge them together.
template <class Reader, class Check>
auto ReadBanks(const path& folder, Reader readEntry, Check check) {
    using Bank = QuestionBank<decltype(readEntry(json()))>;
    std::vector<Bank> banks;
    for (const path& file : ListAssets(folder, ".json"))
        banks.push_back(ReadList<Bank>(file, "otazky", readEntry));
    // The check needs the banks of all files at once, so its complaint can name only the folder.
    try {
        check(banks);
    } catch (const std::runtime_error& error) {
        throw AssetError(folder, error.what());
    }
    return banks;
}

// Adds up all files of a folder: banks of 30 and 25 entries count as 55, however they are split.
auto AtLeast(int least) {
    return [least](const auto& banks) {
        std::ptrdiff_t count = 0;
        for (const auto& bank : banks)
            count += std::ssize(bank.otazky);
        Require(count >= least, "has {} entries and needs at least {}", count, least);
    };
}

// The returned check holds the level set by reference, so it must run while that set lives.
// ReadBanks does so before it returns.
auto AtLeastForEach(int least, const std::set<int>& bonusLevels) {
    return [least, &bonusLevels](const auto& banks) {
        std::map<int, int> counts;
        for (const auto& bank : banks)
            for (const auto& entry : bank.otazky)
                ++counts[entry.level_id];
        // Going by the expected levels, and not by those counted, catches a level without any
        // entry: [] then gives it a count of 0.
        for (const int level : bonusLevels)
            Require(counts[level] >= least, "has {} entries for bonus level {} and needs at least {}", counts[level],
                    level, least);
    };
}

// The values fill the struct by position, so their order must match its fields. Two swapped texts
// would still compile, and ans1 has to stay the right answer.
BBQDataContainer ReadBasic(const json& entry) {
    return {Int(entry, "id"),    Text(entry, "question"), Text(entry, "ans1"), Text(entry, "ans2"),
            Text(entry, "ans3"), Text(entry, "ans4"),     Text(entry, "ans5")};
}

BSQDataContainer ReadChoice(const json& entry) {
    return {Int(entry, "id"),    Int(entry, "level_id"), Text(entry, "question"), Text(entry, "ans1"),
            Text(entry, "ans2"), Text(entry, "ans3"),    Text(entry, "ans4"),     Text(entry, "ans5")};
}

TFSQDataContainer ReadStatement(const json& entry) {
    // The answer is converted straight to a string, so a JSON true or false throws a type error
    // here.
    return {Int(entry, "id"), Int(entry, "level_id"), Text(entry, "question"), entry.at("ans")};
}

TRAVSQDataContainer ReadTravel(const json& entry, const std::u32string& alphabet) {
    const auto clue = [&](int number) { return Text(entry, fmt::format("question{}", number)); };
    const auto answer = [&](int number) { return Spelling(entry, fmt::format("ans{}", number), alphabet); };
    return {Int(entry, "id"), clue(1), answer(1), clue(2), answer(2), clue(3), answer(3), clue(4), answer(4)};
}

SpecialQuestionsSettingsDataContainer ReadBonusLevel(const json& entry) {
    return {Int(entry, "level_id"), Int(entry, "success_limit")};
}

TravelQuestionsSettingsDataContainer ReadBlock(const json& entry) {
    const json& list = entry.at("level_ids");
    // The size is checked before the ids, which then pass AsInt one by one.
    Require(list.is_array() && (list.size() == 3 || list.size() == 4), "\"level_ids\" needs three or four levels");
    std::vector<int> levels;
    for (const json& level : list)
        levels.push_back(AsInt(level, "level_ids"));
    return {Int(entry, "trojlevel_id"), levels, Int(entry, "success_limit")};
}

// The language in set.json must be known before the banks are read, since its alphabet decides
// which travel answers can be spelled.
QuestionsLanguageSO ReadSet(const path& folder, const std::vector<UILanguageSO>& languages,
                            const std::set<int>& bonusLevels) {
    QuestionsLanguageSO set = ReadJsonAsset(folder / "set.json", [](const json& asset) {
        return QuestionsLanguageSO{asset.value("kod", ""), ReadJazyk(asset)};
    });
    const auto language = std::ranges::find(languages, set.jazyk, &UILanguageSO::jazyk);
    if (language == languages.end())
        throw AssetError(folder / "set.json", fmt::format("the game has no texts in {}", NameOf(set.jazyk)));

    // Cards are matched by their pair's id, so two pairs of a level cannot share one.
    std::set<std::pair<int, int>> pairsSeen;
    // The set is captured by reference, so copies of this reader share it across all files of the
    // folder. Id 7 may occur in levels 3 and 4, but not twice in level 3.
    const auto readPair = [&pairsSeen](const json& entry) {
        PEXSQDataContainer pair{Int(entry, "id"), Int(entry, "level_id"), Text(entry, "first_part"),
                                Text(entry, "second_part")};
        Require(pairsSeen.emplace(pair.level_id, pair.id).second, "another pair of its level has the same id");
        return pair;
    };
    // The alphabet is decoded once and kept in the reader, not decoded again for each entry.
    const auto readTravel = [alphabet = unicode::Decode(language->abeceda)](const json& entry) {
        return ReadTravel(entry, alphabet);
    };

    set.basicBasicQuestions = ReadBanks(folder / "basic", ReadBasic, AtLeast(GV::PocetBasicOtazokVJednejHre));
    set.basicSpecialQuestions = ReadBanks(folder / "bonus-choice", ReadChoice, AtLeastForEach(1, bonusLevels));
    set.pexesoSpecialQuestions =
        ReadBanks(folder / "bonus-pairs", readPair, AtLeastForEach(GV::PocetSpecialPexesoOtazok, bonusLevels));
    set.trueFalseSpecialQuestions =
        ReadBanks(folder / "bonus-true-false", ReadStatement, AtLeastForEach(1, bonusLevels));
    set.travelSpecialQuestions = ReadBanks(folder / "travel", readTravel, AtLeast(1));
    return set;
}

/// The tiles that an answer leaves over are filled from the alphabet of the display language.
void CheckAlphabets(const path& textsFolder, const std::vector<UILanguageSO>& languages) {
    for (const UILanguageSO& language : languages) {
        const std::u32string letters = unicode::Decode(language.abeceda);
        // The std::set drops repeats, so "ABBA" counts as two letters.
        if (std::ssize(std::set(letters.begin(), letters.end())) < GV::TravelLetterTiles)
            throw AssetError(textsFolder, fmt::format("\"abeceda\" of {} needs at least {} different letters",
                                                      NameOf(language.jazyk), GV::TravelLetterTiles));
    }
}

// Merges both sources, so a level that only a block names needs questions too, and one named twice
// is checked once.
std::set<int> BonusLevels(const SpecialQuestionsSettingsSO& levels, const TravelQuestionsSettingsSO& blocks) {
    std::set<int> ids;
    for (const auto& level : levels.nastavenia)
        ids.insert(level.level_id);
    for (const auto& block : blocks.nastavenia)
        ids.insert(block.level_ids.begin(), block.level_ids.end());
    return ids;
}

std::vector<QuestionsLanguageSO> ReadSets(const path& folder, const std::vector<UILanguageSO>& languages,
                                          const std::set<int>& bonusLevels) {
    std::vector<QuestionsLanguageSO> sets;
    // Plain files beside the set folders are passed over.
    for (const path& setFolder : ListAssets(folder, ""))
        if (std::filesystem::is_directory(setFolder))
            sets.push_back(ReadSet(setFolder, languages, bonusLevels));
    return sets;
}

} // namespace

// Members are initialised in the order of their declaration, so both settings must stay declared
// before the questions, whose initialiser reads them.
DatabaseQuestionManagerGO::DatabaseQuestionManagerGO(const path& assets, const std::vector<UILanguageSO>& languages)
    : specialQuestionsSettings(
          ReadList<SpecialQuestionsSettingsSO>(assets / "levels/bonus-levels.json", "nastavenia", ReadBonusLevel)),
      travelQuestionsSettings(
          ReadList<TravelQuestionsSettingsSO>(assets / "levels/blocks.json", "nastavenia", ReadBlock)),
      questions(
          ReadSets(assets / "questions", languages, BonusLevels(specialQuestionsSettings, travelQuestionsSettings))) {
    // English is the set in use at first, so it has to exist whatever the display language.
    if (!Find(SystemLanguage::English))
        throw AssetError(assets / "questions", "holds no English set");
    // Covers languages without a question set as well, since one of them can be the display
    // language while another set is in use.
    CheckAlphabets(assets / "texts", languages);
}

// The pointer leads into the constant vector and stays valid as long as this object lives. If two
// sets share a language, the first is found.
const QuestionsLanguageSO* DatabaseQuestionManagerGO::Find(SystemLanguage jazyk) const {
    const auto found = std::ranges::find(questions, jazyk, &QuestionsLanguageSO::jazyk);
    return found == questions.end() ? nullptr : &*found;
}

} // namespace quorvex
