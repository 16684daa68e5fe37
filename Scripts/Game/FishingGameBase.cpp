#include "Scripts/Game/FishingGameBase.h"

#include "Corvex/Debug/Console.h"

void FishingGameBase::awake() {
    Corvex::Console::check(!m_mapMgr.empty(), "m_mapMgr is null");
    Corvex::Console::check(!m_cameraController.empty(), "m_cameraController is null");
}
