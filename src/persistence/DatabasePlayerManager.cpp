/*
 * Opens the player's table and seeds the values of a new game. Seeding happens only in this
 * constructor, so after a reset they return when the store is next constructed.
 */
#include "persistence/DatabasePlayerManager.h"

#include "core/GV.h"
#include "persistence/SessionData.h"
#include "persistence/StoredTime.h"
#include "platform/Platform.h"

namespace quorvex {

DatabasePlayerManager::DatabasePlayerManager()
    : file("/Databases/Player/player_data.db", {"CREATE TABLE PDATA (DKEY VARCHAR (25) NOT NULL UNIQUE ON CONFLICT "
                                                "IGNORE, DVALUE VARCHAR (25) NOT NULL); "}),
      data(file, "PDATA", "DKEY", "DVALUE") {
    // A stored date also marks student1 as bought. If study took 60 minutes, a first start at
    // 12:00 would store 11:00, and the first click would pay coins.
    data.Seed({
        {SessionData::MaxLivesString, std::to_string(GV::InitialPocetMaxZivotov)},
        {SessionData::LivesString, std::to_string(GV::InitialPocetZivotov)},
        {SessionData::CoinsString, std::to_string(GV::InitialPocetMinci)},
        {SessionData::DollarsString, std::to_string(GV::InitialPocetDolarov)},
        {SessionData::PocetZodpovedanychBasicPolicokString, "0"},
        {SessionData::NextLifeRefillString, FormatStoredTime(UtcNow())},
        // The first student is ready at once.
        {SessionData::GetStudentNextRefillSessionString("student1"),
         FormatStoredTime(UtcNow() - GV::CasNaUniverzitu())},
    });
}

} // namespace quorvex
