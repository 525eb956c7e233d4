/*
 * Works out the game's rules and passes on its remotely tunable values. The prices and waits are
 * read from RemoteConfigManager at each call, so nothing here holds an old value. Progress rules
 * start from the number of basic fields won in the session: LevelToLoad turns it into a block, and
 * IsPulleyNext compares that block with the blocks fully won.
 */
#include "core/GV.h"

#include "core/Extensions.h"
#include "core/RemoteConfigManager.h"
#include "core/UITextManager.h"
#include "gameplay/minigames/TravelQuestions.h"
#include "persistence/SessionManager.h"
#include "platform/Platform.h"
#include "platform/Unicode.h"

#include <algorithm>
#include <cmath>

namespace quorvex {

namespace {

struct Student {
    std::string_view name;
    int price = 0;
    int reward = 0;
};

Student StudentNamed(std::string_view name) {
    static constexpr auto students = std::to_array<Student>({
        {"student1", 0, 10},
        {"student2", 10, 10},
        {"student3", 20, 20},
        {"student4", 30, 30},
        {"student5", 40, 40},
        {"student6", 50, 50},
    });
    const auto found = std::ranges::find(students, name, &Student::name);
    // An unknown name gives zeros. A price of 0 alone does not mean unknown, since student1 is
    // free too but has a reward of 10.
    return found == students.end() ? Student{} : *found;
}

const RemoteConfigManager& Remote() {
    return RemoteConfigManager::Instance();
}

/// A result's share of a bonus level, rounded up. Whole numbers keep a full score from ever rounding past its share.
int Share(int count, int outOf, int percent) {
    // Adding outOf - 1 before the division rounds up: 5 of 12 at 50 per cent is (250 + 11) / 12 =
    // 21, and 12 of 12 is 611 / 12 = 50. The clamp turns a count of -1 into 0.
    return (std::clamp(count, 0, outOf) * percent + outOf - 1) / outOf;
}

} // namespace

SystemLanguage GV::DefaultDisplayLanguage() {
    try {
        const SystemLanguage device = Device().system.Language();
        if (UITextManagerGO::Instance().Find(device))
            return device;
    } catch (const std::exception& error) {
        // A failure to find the language is logged and falls through to English, so the caller
        // still gets a usable value.
        Log(std::string("chyba pri nastavovani jazyka: ") + error.what());
    }
    return SystemLanguage::English;
}

// clang-format off
std::chrono::seconds GV::CasNaLifeRefill() { return 1s * Remote().LifeRefillTime(); }
std::chrono::seconds GV::CasNaUniverzitu() { return 1s * Remote().UniversityRewardWaitingTime(); }
std::chrono::seconds GV::UnlockCasNaBonus() { return 1s * Remote().UnlockTimeForBonus(); }
int GV::CenaHintuCasBasic() { return Remote().HintCasBasicPrice(); }
int GV::CenaHintuBombaBasic() { return Remote().HintBombaBasicPrice(); }
int GV::CenaHintuMozogBasic() { return Remote().HintMozogBasicPrice(); }
int GV::CenaHintuCasSpecial() { return Remote().HintCasSpecialPrice(); }
int GV::CenaHintuBombaSpecial() { return Remote().HintBombaSpecialPrice(); }
int GV::CenaHintuMozogSpecial() { return Remote().HintMozogSpecialPrice(); }
int GV::CenaHintuPismeno() { return Remote().HintPismenoTravelPrice(); }
int GV::CenaZaVstupDoBonusu() { return Remote().PriceForBonusEnter(); }
int GV::CenaZaSkipCelehoBonusu() { return Remote().PriceForBonusSkip(); }
int GV::MaxPocetDennychReklam() { return Remote().MaxDailyAdsPerPerson(); }
// clang-format on

std::chrono::seconds GV::CasOtazky(std::string_view otazka) {
    // Counts white space and adds one, so an empty text is one word and a double space adds a
    // word.
    const auto words = std::ranges::count_if(unicode::Decode(unicode::Trim(otazka)), unicode::IsSpace) + 1;
    const auto reading = 1s * std::lrint(static_cast<double>(words) / ReadingSpeedPerMinute * 60);
    const auto time = reading + CasNaPochopenieOtazky;
    // Times over 13 seconds get 3 more. 12 words take 7 s to read, 13 s in all, and stay there; 13
    // words take 8 s, 14 s in all, and become 17 s.
    return time <= 13s ? time : time + 3s;
}

GV::BonusStats GV::VypocitajBonusStats(int stats_moznosti_pocet, int stats_tf_pocet, int stats_pexeso_pocet) {
    const int moznosti = Share(stats_moznosti_pocet, PocetSpecialMoznostiOtazok, PocetSpecialMoznostiPercent);
    const int tf = Share(stats_tf_pocet, PocetSpecialTfOtazok, PocetSpecialTfPercent);
    const int pexeso = Share(stats_pexeso_pocet, PocetSpecialPexesoOtazok, PocetSpecialPexesoPercent);
    // The three shares are worth at most 30, 20 and 50, so the total cannot pass 100.
    return {moznosti, tf, pexeso, moznosti + tf + pexeso};
}

int GV::LevelToLoad() {
    const int won = Session().PocetZodpovedanychBasicPolicok();
    if (won <= 0)
        return 1;
    const int block = BlockOfField(won);
    // With 20 fields won the block is 1 until its travel question is completed, then 2. With 21
    // won it is 2 in either case.
    const bool crossed =
        won % PocetBasicPolicokVLeveli == 0 && TravelQuestions::Instance().IsTravelQuestionCompleted(block);
    return crossed ? block + 1 : block;
}

bool GV::IsPulleyNext() {
    // With 20 won, 20 / 20 = 1 reaches block 1 while the question is open. Once it is completed,
    // LevelToLoad gives 2 and this turns false. With 19 won, the division gives 0.
    return Session().PocetZodpovedanychBasicPolicok() / PocetBasicPolicokVLeveli >= LevelToLoad();
}

std::string GV::GenerateId() {
    // The 64 characters are digits, letters, hyphen and underscore.
    constexpr std::string_view alphabet = "0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ-_";
    std::string id(16, ' ');
    for (char& character : id)
        character = Randomer::Instance().Pick(alphabet);
    return id;
}

std::string GV::GenerateTestingGroup() {
    return Randomer::Instance().Next(0, 2) == 0 ? "A" : "B";
}

int GV::CenaZaJednotliveStudentskeUnlocky(std::string_view studentMeno) {
    return StudentNamed(studentMeno).price;
}

int GV::OdmenaZaJednotliveStudentskeUnlocky(std::string_view studentMeno) {
    return StudentNamed(studentMeno).reward;
}

} // namespace quorvex
