#pragma once

#include "platform/engine/Singleton.h"

#include <map>

namespace quorvex {

/// Remembers for each won basic field whether it earned its star.
class BasicPoleStars : public Singleton<BasicPoleStars> {
public:
    BasicPoleStars();

    bool IsBasicFieldsStarDataSet(int fieldId) const { return basicFieldsStars.contains(fieldId); }
    /// False for a field without a record.
    bool GetBasicFieldsStarStatus(int fieldId) const;
    /// A field keeps its first record.
    void SetBasicFieldsStarData(int fieldId, bool isStar);

private:
    std::map<int, bool> basicFieldsStars;
};

} // namespace quorvex
