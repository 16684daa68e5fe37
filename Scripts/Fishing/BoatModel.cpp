#include "Scripts/Fishing/BoatModel.h"

#include "Corvex/Debug/Console.h"
#include "Engine/Core/Object.h"

void BoatModel::awake() {
    Corvex::Console::check(m_particleFrontDummy.get() != nullptr, "BoatModel m_particleFrontDummy is null");
    Corvex::Console::check(m_particleEndDummy.get() != nullptr, "BoatModel m_particleEndDummy is null");
}

void BoatModel::Dispose(bool disposing) {
    DisposableBehaviour::Dispose(disposing);
    if (disposing) Engine::Object::destroy(object());
}
