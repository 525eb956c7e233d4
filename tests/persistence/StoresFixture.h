/*
 * Sets up the text, question, database and session managers in one scene, with no screens. SetUp
 * builds that scene through Restart, and a test may call Restart again to start the engine anew:
 * the assets and the saved game are members that Restart leaves alone, so the new managers meet
 * what the earlier ones left behind.
 */
#pragma once

#include "core/UITextManager.h"
#include "persistence/DatabaseManager.h"
#include "persistence/SessionManager.h"
#include "platform/Errors.h"
#include "platform/engine/SceneObject.h"
#include "support/SavedGame.h"
#include "support/Simulation.h"
#include "support/SmallAssets.h"

#include <gmock/gmock.h>

namespace quorvex {

/// The stores, the economy and small question banks without any screens, just after a first start.
class StoresFixture : public testing::Test, public Simulation {
protected:
    void SetUp() override { Restart(); }

    void Restart() {
        StartEngine();
        LoadScene("main", [this](SceneObject& root) {
            // The texts are added first because their languages are handed to the question
            // manager.
            const auto& texts = root.Add<UITextManagerGO>(UILanguageSO::LoadAll(assets.Path() / "texts"));
            root.Add<DatabaseQuestionManagerGO>(assets.Path(), texts.languages);
            root.Add<DatabaseManagerGO>();
            root.Add<SessionManagerGO>();
        });
    }

    /// Matches a call that fails over that file.
    auto FailsNaming(SavedGame::File file) const {
        // The message must open with the file's whole path and a colon, so a failure over another
        // file doesn't match.
        return testing::ThrowsMessage<StorageError>(testing::StartsWith(saved.PathOf(file).string() + ": "));
    }

    template <class Record>
    static std::vector<int> Ids(const QuestionList<Record>& questions) {
        std::vector<int> ids;
        for (const auto& question : questions)
            ids.push_back(question->QuestionId());
        return ids;
    }

    SmallAssets assets;
    SavedGame saved{device.system.data.Path()};
};

} // namespace quorvex
