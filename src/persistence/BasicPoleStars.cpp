/*
 * Mirrors the stored stars in a map loaded once at construction. A new record goes to the database
 * first, so a write that throws leaves the map unchanged.
 */
#include "persistence/BasicPoleStars.h"

#include "persistence/DatabaseManager.h"

namespace quorvex {

BasicPoleStars::BasicPoleStars() : basicFieldsStars(Database().LoadBasicFieldsStarData()) {}

bool BasicPoleStars::GetBasicFieldsStarStatus(int fieldId) const {
    return IsBasicFieldsStarDataSet(fieldId) && basicFieldsStars.at(fieldId);
}

void BasicPoleStars::SetBasicFieldsStarData(int fieldId, bool isStar) {
    if (IsBasicFieldsStarDataSet(fieldId))
        return;
    Database().SetBasicFieldsStarData(fieldId, isStar);
    basicFieldsStars.emplace(fieldId, isStar);
}

} // namespace quorvex
