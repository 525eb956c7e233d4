/*
 * Decides when the arrow to a neighbouring block is seen, can be tapped and carries its marker.
 * Start works all this out; later a won travel game refreshes the arrow, and
 * OnPocetNacitanychPolicokChange the marker. A tap passes through BoardPiece::Tap to Open, which
 * asks SceneManager for the switch.
 */
#include "gameplay/board/AnotherLevelGO.h"

#include "core/EventManager.h"
#include "core/GV.h"
#include "core/SceneManager.h"
#include "core/SoundManager.h"
#include "gameplay/minigames/TravelQuestions.h"
#include "platform/Platform.h"

namespace quorvex {

AnotherLevelGO::AnotherLevelGO(Direction direction, SceneObject& obsah, Image& sprite, Image* marker)
    : direction(direction), obsah(obsah), sprite(sprite) {
    if (marker)
        zobacik.emplace(*marker);
}

void AnotherLevelGO::OnEnable() {
    Listen(Hub().OnTravelQuestionsGameEnd, [this](const TravelResult& result) {
        if (result.win)
            UpdateVizual();
    });
    Listen(Hub().OnPocetNacitanychPolicokChange, [this] { NastavZobacik(); });
    if (direction.vyssiLevel)
        SceneManager::Instance().PripojPrechodDoDalsiehoLevelu(Object());
}

void AnotherLevelGO::Start() {
    UpdateVizual();
    NastavZobacik();
}

void AnotherLevelGO::OnDisable() {
    SceneManager::Instance().OdpojPrechodDoDalsiehoLevelu(Object());
}

void AnotherLevelGO::Open() {
    if (direction.vyssiLevel == direction.nizsiLevel) {
        Log("poradie levelov nie je nastavene");
        return;
    }
    // Tap ignores the arrow from here on, so a second tap cannot ask for another switch.
    isEnabled = false;
    Sounds().DefaultUISound();
    SceneManager::Instance().SwitchToNeighbour(direction.vyssiLevel);
}

void AnotherLevelGO::UpdateVizual() {
    const std::optional<int> neighbour = SceneManager::Instance().Neighbour(direction.vyssiLevel);
    // With progress at block 3 and one block of preview, the higher arrow works up to neighbour 4,
    // the lower one up to 3. An existing neighbour beyond that leaves the arrow visible but grey.
    const int farthest = GV::LevelToLoad() + (direction.vyssiLevel ? GV::PocetLevelovKNahliadnutiu : 0);
    isEnabled = neighbour && *neighbour <= farthest;
    obsah.SetActive(neighbour.has_value());
    Paint({&sprite}, isEnabled);
}

void AnotherLevelGO::NastavZobacik() {
    if (!zobacik)
        return;
    const int block = GV::BlockOfField(SceneManager::Instance().NajvyssieNacitaneBasicPole());
    const int progress = GV::LevelToLoad();
    // With progress at 3, block 2 shows the marker, block 3 only once its travel question is
    // completed, and block 4 does not.
    zobacik->SetShown(block < progress ||
                      (block == progress && TravelQuestions::Instance().IsTravelQuestionCompleted(block)));
}

} // namespace quorvex
