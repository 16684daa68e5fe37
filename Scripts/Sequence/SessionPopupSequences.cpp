#include "Scripts/Sequence/SessionPopupSequences.h"

#include <memory>

#include "Corvex/Pattern/ServiceSlot.h"
#include "Corvex/Sequence/Sequence.h"
#include "Corvex/Sequence/SequenceManager.h"
#include "Scripts/Services/ISessionPopups.h"
#include "Scripts/Sequence/CheckFirstPopupSequenceItem.h"
#include "Scripts/Sequence/EventMapEndPopupSequenceItem.h"
#include "Scripts/Sequence/GrayWhalePackagePopupSequenceItem.h"
#include "Scripts/Sequence/HatcheryEventSequenceItem.h"
#include "Scripts/Sequence/LeviathanPackagePopupSequenceItem.h"
#include "Scripts/Sequence/LoginBaitPopupSequenceItem.h"
#include "Scripts/Sequence/MoreGamePopupSequenceItem.h"
#include "Scripts/Sequence/NewbiePackagePopupSequenceItem.h"
#include "Scripts/Sequence/ObserveMapPopupSequenceItem.h"
#include "Scripts/Sequence/ReservePopupSequenceItem.h"
#include "Scripts/Sequence/SummonablePopupSequenceItem.h"
#include "Scripts/Sequence/UnlockMapPopupSequenceItem.h"

namespace {
// The game manager builds its chains through this when it is made.
class SessionPopupBuilder final : public ISessionPopups {
public:
    void build(Corvex::Sequence& playerIdle, Corvex::Sequence& eventMap) override {
        SessionPopupSequences::build(playerIdle, eventMap);
    }
    bool play(Corvex::Sequence& sequence) override { return SessionPopupSequences::play(sequence); }
};
SessionPopupBuilder s_builder;
// Never destroyed: the installer may still be asked to go during static destruction.
ScopedService<ISessionPopups>& builderInstaller() {
    static auto* installer = new ScopedService<ISessionPopups>();
    return *installer;
}
// Installed at start-up too, so that a program linking the chains has them before any scene is registered.
const bool kBuilderInstalled = (SessionPopupSequences::install(), true);
}  // namespace

void SessionPopupSequences::install() {
    if (!builderInstaller().installed()) builderInstaller().install(&s_builder);
}

void SessionPopupSequences::build(Corvex::Sequence& playerIdle, Corvex::Sequence& eventMap) {
    if (playerIdle.itemCount() == 0) {
        playerIdle.append(std::make_shared<CheckFirstPopupSequenceItem>());
        playerIdle.append(std::make_shared<LoginBaitPopupSequenceItem>());
        playerIdle.append(std::make_shared<ReservePopupSequenceItem>());
        playerIdle.append(std::make_shared<NewbiePackagePopupSequenceItem>());
        playerIdle.append(std::make_shared<GrayWhalePackagePopupSequenceItem>());
        playerIdle.append(std::make_shared<LeviathanPackagePopupSequenceItem>());
        playerIdle.append(std::make_shared<MoreGamePopupSequenceItem>());
        playerIdle.append(std::make_shared<SummonablePopupSequenceItem>());
        playerIdle.append(std::make_shared<UnlockMapPopupSequenceItem>());
        playerIdle.append(std::make_shared<ObserveMapPopupSequenceItem>());
        playerIdle.append(std::make_shared<HatcheryEventSequenceItem>());
    }
    if (eventMap.itemCount() == 0) eventMap.append(std::make_shared<EventMapEndPopupSequenceItem>());
}

bool SessionPopupSequences::isRunning(Corvex::Sequence& sequence) {
    if (!Corvex::SequenceManager::initialized()) return false;
    auto shared = sequence.weak_from_this().lock();
    return shared && Corvex::SequenceManager::instance()->contains(shared);
}

bool SessionPopupSequences::play(Corvex::Sequence& sequence) {
    // The manager updates a sequence once per entry, so playing a listed one again would run its step twice a
    // frame, and the idle state asks for the event-map chain every frame.
    if (isRunning(sequence)) return false;
    sequence.play();
    return true;
}
